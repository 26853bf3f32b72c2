// The domino tables of the mini-game hall: the public tables (five kinds, six
// stake tiers each) and the friend-room tables (three kinds, seven tiers),
// the durations a friend room is opened for, the recommended tables, the
// matching waits, and what the domino table screen shows: tile models,
// dealing animation, tile scales, the last-tile show, result timings, the
// quick-emotion offer, the gaple multiplier art, the chat bubble side and
// the display of a player's betting action.
//
// The module object Domino holds the operations under their short names,
// each also published as Domino_<name>. The release drops the tile models,
// the public list, the animation values and the quick emotions (their
// getters then answer their defaults); the friend-room list, the friend-room
// durations, the gaple art and the action display stay.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "frame/host.hpp"
#include "ini/action_display.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"
#include "ini/position_list.hpp"
#include "ini/domino_tiles.hpp"

namespace hall {

namespace {

using namespace action_display;

// Table kinds, in the host's codes.
constexpr std::int64_t DMOTYPE_CRAZY = 0;
constexpr std::int64_t DMOTYPE_GAPLE = 1;
constexpr std::int64_t DMOTYPE_QIUQIU = 2;
constexpr std::int64_t GAMEMATCHTYPE_TRADITIONAL_DRAW = 3;
constexpr std::int64_t GAMEMATCHTYPE_TRADITIONAL_BLOCK = 4;
constexpr std::int64_t FRIEND_ROOM_TYPE_DOMINO_CRAZY = 5;
constexpr std::int64_t FRIEND_ROOM_TYPE_DOMINO_GAPLE = 6;
constexpr std::int64_t FRIEND_ROOM_TYPE_DOMINO_QIUQIU = 7;

// ---------------------------------------------------------------- tables

using position_list::TableRow;
using position_list::table_field;

// Least gold to enter each tier. Crazy, gaple and qiuqiu stake a hundredth
// of it; the traditional games stake all of it.
constexpr std::int64_t kTierEnter[] = {100000, 1000000, 10000000, 100000000, 1000000000, 10000000000};
constexpr std::int64_t kTraditionalEnter[] = {10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Rows 1 to 30, six per kind in kind order, each kind in rising min_enter
// (the recommendation walk relies on both). No row has an entry ceiling.
constexpr std::array<TableRow, 30> make_table_list() {
  std::array<TableRow, 30> rows{};
  std::size_t n = 0;
  auto add = [&](std::int64_t enter, std::int64_t bet_unit, std::int64_t type) {
    rows[n] = {static_cast<std::int64_t>(n + 1), enter, 0, bet_unit, type};
    ++n;
  };
  for (std::int64_t type : {DMOTYPE_CRAZY, DMOTYPE_GAPLE, DMOTYPE_QIUQIU})
    for (std::int64_t enter : kTierEnter) add(enter, enter / 100, type);
  for (std::int64_t type : {GAMEMATCHTYPE_TRADITIONAL_DRAW, GAMEMATCHTYPE_TRADITIONAL_BLOCK})
    for (std::int64_t enter : kTraditionalEnter) add(enter, enter, type);
  return rows;
}
constexpr auto kTableList = make_table_list();
static_assert(kTableList[0].id == 1 && kTableList[0].bet_unit == 1000 && kTableList[5].bet_unit == 100000000);
static_assert(kTableList[18].id == 19 && kTableList[18].bet_unit == 10000 && kTableList[29].type == 4);

struct FriendRow {
  std::int64_t min_enter, max_enter, bet_unit, type;
};

// The same seven tiers for each friend-room kind; a hundredth is staked.
constexpr std::int64_t kFriendEnter[] = {20000000,   100000000,   200000000,  1000000000,
                                         2000000000, 10000000000, 20000000000};

// Rows 1 to 21, seven per kind. These rows carry no id.
constexpr std::array<FriendRow, 21> make_friend_list() {
  std::array<FriendRow, 21> rows{};
  std::size_t n = 0;
  for (std::int64_t type : {FRIEND_ROOM_TYPE_DOMINO_CRAZY, FRIEND_ROOM_TYPE_DOMINO_GAPLE, FRIEND_ROOM_TYPE_DOMINO_QIUQIU})
    for (std::int64_t enter : kFriendEnter) rows[n++] = {enter, 0, enter / 100, type};
  return rows;
}
constexpr auto kFriendList = make_friend_list();
static_assert(kFriendList[0].bet_unit == 200000 && kFriendList[20].bet_unit == 200000000 && kFriendList[20].type == 7);

// Durations of a friend room by choice 0 to 3, the same for the kinds 5 to 7.
constexpr std::int64_t kFriendRoomTimes[] = {1, 2, 3, 4};

Value friend_field(const FriendRow& r, std::optional<std::string_view> f) {
  if (f == "min_enter") return r.min_enter;
  if (f == "max_enter") return r.max_enter;
  if (f == "bet_unit") return r.bet_unit;
  if (f == "type") return r.type;
  return {};
}

// The recommended tables of a kind for the player's gold: v is the highest
// row of the kind whose min_enter the gold reaches (the kind's first row
// when it reaches none); rows v and v - 1 are recommended. A gold that is
// missing or no number recommends nothing.
bool is_recommend_table(std::optional<double> gold, std::optional<std::int64_t> kind,
                        std::optional<std::int64_t> number) {
  if (!row_from_1(kTableList, number) || !gold || std::isnan(*gold) || !kind) return false;
  auto of_kind = [&](std::size_t i) { return i < kTableList.size() && kTableList[i].type == *kind; };
  std::int64_t v = 0;
  for (std::size_t i = 0; i < kTableList.size(); ++i) {
    if (!of_kind(i)) continue;
    auto here = static_cast<std::int64_t>(i + 1);
    if (v == 0) v = here;
    bool next_out = i + 1 == kTableList.size() || !of_kind(i + 1) ||
                    *gold < static_cast<double>(kTableList[i + 1].min_enter);
    if (*gold >= static_cast<double>(kTableList[i].min_enter) && next_out) {
      v = here;
      break;
    }
  }
  return *number == v || *number == v - 1;
}

// Matching wait in seconds by the number of players being matched; a
// missing count waits longest.
std::int64_t wait_time(std::optional<double> players) {
  if (!players || std::isnan(*players) || *players < 2) return 30;
  if (*players < 10) return 20;
  if (*players < 20) return 10;
  return 5;
}

// ------------------------------------------------------------ table screen

// Seconds where fractional or so marked, milliseconds where marked.
constexpr Field kCardAction[] = {
    {"CardWidth", 96},
    {"CardHeight", 198},
    {"InitHandCardX", 100},
    {"InitHandCardY", 100},
    {"CardFlyDuration", 0.5},        // one dealt tile (s)
    {"CardFlyInterval", 0.02},       // between two dealt tiles (s)
    {"CardPoolOffsetX", 40},         // the draw pool's position
    {"CardPoolOffsetY", 45},
    {"CardPoolScale", 0.1},          // tiles in the draw pool
    {"CardOtherScale", 0.3},         // other players' tiles
    {"CardRotationX", 15},           // degrees
    {"CardTimerInterval", 1000},     // dealing from the pool (ms)
    {"CardLastTimer", 2},            // whole show of the last tile (s)
    {"CardLastMoveTimer", 0.8},      // its movement part (s)
    {"CardLastScale", 1.5},          // its enlargement
    {"CardFlySpeed", 1},             // a tile moving onto the chain (ms)
    {"CardFlyMinDuration", 0.3},     // least time of that move (s)
    {"HeroCardInterval", 10},        // between the player's hand tiles
    {"PoolCardInterval", 5},         // between pool tiles
    {"GapleHandDuration", 0.02},     // dealing a hand in gaple (s)
    {"ResultTime", 5},               // settlement countdown (s)
    {"ResultEffectTime", 5},         // gaple settlement show (s)
    {"CrazyResultEffectTime", 2},    // crazy domino end show (s)
    {"MTTResultEffectTime", 5},      // tournament settlement show (s)
};

// Tile scales by index 0 to 4; any other index has the smallest.
constexpr double kCardScales[] = {0.80, 0.70, 0.60, 0.55, 0.45};
constexpr double kOtherCardScale = 0.40;

// Dealing from the pool speeds up by 200 ms a step down to 400 ms.
constexpr std::int64_t kFirstTimerInterval = 1000;
constexpr std::int64_t kTimerIntervalStep = 200;
constexpr std::int64_t kLeastTimerInterval = 400;

// Interval in ms of the step (a step below 0 waits longer than step 0): whole
// milliseconds for a whole step, a real for a fractional one. A missing or
// non-numeric step, or one so far below 0 that the interval has no finite
// value, reads as step 0.
Value card_timer_interval(std::optional<double> step) {
  if (!step) return kFirstTimerInterval;
  if (auto w = whole_number(*step)) {
    std::int64_t down = 0, ms = 0;
    if (!__builtin_mul_overflow(kTimerIntervalStep, *w, &down) &&
        !__builtin_sub_overflow(kFirstTimerInterval, down, &ms))
      return std::max(ms, kLeastTimerInterval);
  }
  double ms = static_cast<double>(kFirstTimerInterval) - static_cast<double>(kTimerIntervalStep) * *step;
  if (std::isnan(ms) || ms == HUGE_VAL) return kFirstTimerInterval;
  if (!(ms > static_cast<double>(kLeastTimerInterval))) return kLeastTimerInterval;
  return ms;
}

// Offered to a player whose consecutive draws exceed kTakeCardNumToEmotion:
// index 0 to the drawing player, 1 to another player.
struct QuickEmotion {
  std::int64_t emotion_index;
  std::string_view txt;
};
constexpr QuickEmotion kQuickEmotions[] = {
    {0, "STR_DLG_DOMINO_QUICKEMTION_TXT_0"},  // the player will turn the game around
    {1, "STR_DLG_DOMINO_QUICKEMTION_TXT_1"},  // a remark on the other's luck
};

struct GapleRate {
  std::string_view icon, effect;
};
// By multiplier 1 to 5.
constexpr GapleRate kGapleRates[] = {
    {"dominobl_beilv1", "gaple_passlv1"}, {"dominobl_beilv2", "gaple_passlv1"}, {"dominobl_beilv3", "gaple_passlv2"},
    {"dominobl_beilv4", "gaple_passlv2"}, {"dominobl_beilv5", "gaple_passlv3"},
};

constexpr std::int64_t kMinPlayMoney = 1000;
constexpr std::int64_t kTotalScore = 100;  // a traditional draw or block game
constexpr std::int64_t kCardRotateZ = 5;   // degrees
constexpr std::int64_t kTakeCardNumToEmotion = 2;
constexpr double kGapleTable = 1;
constexpr double kFirstRightSideSeat = 3;  // at a gaple table

struct DominoState {
  // Set by the release: the tile models, the public list, the animation
  // values and the quick emotions are gone.
  bool dropped = false;
};

}  // namespace

void load_domino(ModuleBuilder& m) {
  auto s = std::make_shared<DominoState>();
  m.prefix("Domino_");
  m.object("Domino");

  // Tables, friend rooms and matching.
  m.op("GetDominoTableList", [s](const Value& key, std::optional<std::string_view> field) -> Value {
    if (s->dropped) return 0;
    return position_list::entry(kTableList, key, field, table_field);
  });
  m.op("GetDominoInfo", [s](std::optional<std::int64_t> id, std::optional<std::string_view> field) -> Value {
    if (!s->dropped && id)
      for (const TableRow& r : kTableList)
        if (r.id == *id) return table_field(r, field);
    return 0;
  });
  m.op("GetDominoTableListFriend", [](const Value& key, std::optional<std::string_view> field) {
    return position_list::entry(kFriendList, key, field, friend_field);
  });
  // Friend-room rows carry no id; a match type names the row it numbers,
  // as the public tables' ids are their row numbers.
  m.op("GetDominoInfoFriend", [](std::optional<std::int64_t> match_type, std::optional<std::string_view> field) {
    const FriendRow* row = row_from_1(kFriendList, match_type);
    return row ? friend_field(*row, field) : Value(0);
  });
  m.op("GetDominoFriendTime", [](std::optional<std::int64_t> kind, std::optional<std::int64_t> choice) -> Value {
    if (!kind || *kind < FRIEND_ROOM_TYPE_DOMINO_CRAZY || *kind > FRIEND_ROOM_TYPE_DOMINO_QIUQIU) return {};
    const std::int64_t* t = row_from_0(kFriendRoomTimes, choice);
    return t ? Value(*t) : Value();
  });
  m.op("IsRecommendTable", [s](std::optional<double> gold, std::optional<std::int64_t> kind,
                               std::optional<std::int64_t> number) {
    return !s->dropped && is_recommend_table(gold, kind, number);
  });
  m.op("GetWaitTime", wait_time);
  m.op("GetWaitTimeStep", [](std::optional<double> step) -> std::int64_t { return step == 1.0 ? 30 : 5; });

  // The table screen.
  m.op("GetCardSimpleObjID", [s](std::optional<std::int64_t> code) -> Value {
    if (s->dropped) return {};
    return domino::tile_model(code);
  });
  m.op("GetCardAction", [s](std::optional<std::string_view> name) -> Value {
    return s->dropped ? Value() : field_of(kCardAction, name);
  });
  m.op("GetCardScale", [](std::optional<std::int64_t> index) {
    const double* scale = row_from_0(kCardScales, index);
    return scale ? *scale : kOtherCardScale;
  });
  m.op("GetCardRotateZ", [] { return kCardRotateZ; });
  m.op("GetCardTimerInterval", card_timer_interval);
  m.op("GetTakeCardNumToEmotion", [] { return kTakeCardNumToEmotion; });
  m.op("GetQuickEmotion", [s](std::optional<std::int64_t> index, std::optional<std::string_view> field) -> Value {
    const QuickEmotion* e = s->dropped ? nullptr : row_from_0(kQuickEmotions, index);
    if (e && field == "EmotionIndex") return e->emotion_index;
    if (e && field == "Txt") return e->txt;
    return 0;
  });
  m.op("GetGapleRateInfo", [](std::optional<std::int64_t> rate, std::optional<std::string_view> field) {
    const GapleRate* r = row_from_1(kGapleRates, rate);
    if (r && field == "icon") return r->icon;
    if (r && field == "effect") return r->effect;
    return std::string_view();
  });
  // Only at a gaple table are the seats from 3 up drawn the other way.
  m.op("GetChatBg", [](std::optional<double> gaple, std::optional<double> seat) {
    return gaple == kGapleTable && seat && *seat >= kFirstRightSideSeat;
  });
  m.op("GetMinPlayMoney", [] { return kMinPlayMoney; });
  m.op("GetTotalScore", [] { return kTotalScore; });
  // A player's betting action, shown as at the qiuqiu table.
  m.op("GetDoAction", [](std::optional<std::int64_t> flag, std::optional<std::string_view> field) {
    return action_field(kQiuQiuActions, flag, field);
  });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("Domino_Unload");
}

}  // namespace hall
