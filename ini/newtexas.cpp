// The fast Texas hold'em and Omaha tables (five or nine seats): the lobby's
// table lists, recommendation, buy-ins and matchmaking waits, and what the
// table shows and plays while a hand runs: sounds, dealer and tip-chip
// animations, art, action labels, hand classes and hand-history labels.
#include <array>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"
#include "ini/position_list.hpp"
#include "frame/stakes.hpp"
#include "frame/text.hpp"

namespace hall {

namespace {

using namespace std::string_view_literals;

// ---------------------------------------------------------------------------
// Lobby: table lists, recommendation, buy-ins, waits.

// NEWTEXASRACETYPE: 0 to 2 the five-seat tables, 3 to 5 the nine-seat tables.
// (0 FAST_TEXAS_5_NORMAL, 1 FAST_TEXAS_5_CRAZY, 2 FAST_OMAHA_5_NORMAL,
// 3 CLASS_TEXAS_9_NORMAL, 4 CLASS_TEXAS_9_CRAZY, 5 CLASS_OMAHA_9_NORMAL).
constexpr std::int64_t kRaceTypes = 6;
constexpr double kFirstNineSeatRace = 3;
constexpr bool five_seat(double race) { return race < kFirstNineSeatRace; }

// Big blinds with a buy-in entry. The five-seat blinds are also the bet units
// of the table types 1 to 3 in the table list.
constexpr std::int64_t kFiveSeatBlinds[] = {200, 1000, 2000, 20000, 200000, 1000000, 5000000, 10000000};
constexpr std::int64_t kNineSeatBlinds[] = {200000,   1000000,  5000000,   10000000,
                                            20000000, 50000000, 100000000, 200000000};
// A buy-in ranges from 50 to 500 big blinds.
constexpr std::int64_t kBuyInMin = 50;
constexpr std::int64_t kBuyInMax = 500;

// Table list: type 0 enters with 100 bet units, types 1 to 3 with 50; the
// most to enter with is ten times the least.
constexpr std::int64_t kType0BetUnits[] = {2000, 20000, 200000, 2000000, 20000000, 200000000};

using position_list::TableRow;
using position_list::table_field;

constexpr std::array<TableRow, 30> make_table_list() {
  std::array<TableRow, 30> rows{};
  std::size_t n = 0;
  std::int64_t id = 1;
  for (std::int64_t bet : kType0BetUnits) rows[n++] = {id++, 100 * bet, 1000 * bet, bet, 0};
  id = 9;  // match ids 7 and 8 are not used
  for (std::int64_t type = 1; type <= 3; ++type)
    for (std::int64_t bet : kFiveSeatBlinds) rows[n++] = {id++, 50 * bet, 500 * bet, bet, type};
  return rows;
}
constexpr auto kTableList = make_table_list();

// Friend rooms: a room's ID is its position; 50 to 500 bet units to enter.
constexpr std::int64_t kFriendBetUnits[] = {200000, 1000000, 2000000, 10000000, 20000000, 100000000, 200000000};

struct FriendRow {
  std::int64_t min_enter, max_enter, bet_unit, type, max_player;
};

constexpr std::array<FriendRow, 21> make_friend_list() {
  std::array<FriendRow, 21> rows{};
  std::size_t n = 0;
  for (std::int64_t type = 1; type <= 3; ++type)
    for (std::int64_t bet : kFriendBetUnits) rows[n++] = {50 * bet, 500 * bet, bet, type, 0};
  return rows;
}
constexpr auto kFriendList = make_friend_list();

// Durations a friend room can be opened for; the same choices for the room
// types 1 to 3.
constexpr DataNumber kFriendRoomTimes[] = {0.5, 1, 2, 3, 4, 8};  // as written: only 0.5 is a real

Value friend_field(const FriendRow& r, std::optional<std::string_view> f) {
  if (f == "min_enter") return r.min_enter;
  if (f == "max_enter") return r.max_enter;
  if (f == "bet_unit") return r.bet_unit;
  if (f == "type") return r.type;
  if (f == "max_player") return r.max_player;
  return {};
}

Value table_info(std::optional<std::int64_t> match_id, std::optional<std::string_view> field) {
  if (match_id)
    for (const TableRow& r : kTableList)
      if (r.id == *match_id) return table_field(r, field);
  return 0;
}

// Marks the rows of a type's list that suit the money: v is the highest row
// of the type whose min_enter the money reaches (the type's first row when
// it reaches none); rows v and v - 1 are recommended.
bool is_recommend_table(std::optional<double> money, std::optional<double> type, std::optional<std::int64_t> pos) {
  if (!row_from_1(kTableList, pos) || !money || !type) return false;
  auto of_type = [&](const TableRow& r) { return static_cast<double>(r.type) == *type; };
  std::int64_t v = 0;
  for (std::size_t i = 0; i < kTableList.size(); ++i) {
    const TableRow& row = kTableList[i];
    if (!of_type(row)) continue;
    auto here = static_cast<std::int64_t>(i + 1);
    if (v == 0) v = here;
    bool last = i + 1 == kTableList.size();
    if (*money >= static_cast<double>(row.min_enter) &&
        (last || *money < static_cast<double>(kTableList[i + 1].min_enter) || !of_type(kTableList[i + 1]))) {
      v = here;
      break;
    }
  }
  return *pos == v || *pos == v - 1;
}

Value friend_room_time(std::optional<std::int64_t> type, std::optional<std::int64_t> index) {
  if (!type || *type < 1 || *type > 3 || !index || *index < 0 || *index >= std::ssize(kFriendRoomTimes)) return {};
  return kFriendRoomTimes[*index];
}

std::span<const std::int64_t> buy_in_blinds(std::optional<std::int64_t> race) {
  if (!race || *race < 0 || *race >= kRaceTypes) return {};
  if (five_seat(static_cast<double>(*race))) return kFiveSeatBlinds;
  return kNineSeatBlinds;
}

// A buy-in bound for a listed big blind only; 0 for anything unlisted.
std::int64_t game_buy_info(std::optional<std::int64_t> race, std::optional<std::int64_t> big_blind,
                           std::optional<std::string_view> bound) {
  if (!big_blind) return 0;
  for (std::int64_t listed : buy_in_blinds(race)) {
    if (listed != *big_blind) continue;
    if (bound == "Min") return kBuyInMin * listed;
    if (bound == "Max") return kBuyInMax * listed;
    return 0;
  }
  return 0;
}

// Matchmaking wait in seconds by the number of users waiting; an absent
// count waits longest.
std::int64_t wait_time(std::optional<double> users) {
  if (!users || *users < 2) return 60;
  if (*users < 10) return 30;
  if (*users < 20) return 10;
  return 5;
}

// ---------------------------------------------------------------------------
// Play: sounds, buttons, timings.

struct Sound {
  std::string_view key, file;
};
constexpr Sound kSounds[] = {
    {"bet", "sound/holdem_game_raise.ogg"},
    {"call", "sound/holdem_game_call.ogg"},
    {"allin", "sound/holdem_game_allin.ogg"},
    {"raise", "sound/holdem_game_raise.ogg"},
    {"fold", "sound/holdem_game_fold.ogg"},
    {"check", "sound/holdem_game_pass.ogg"},
    {"dealcard", "sound/holdem_game_deal.ogg"},
    {"flopcard", "sound/holdem_game_flop.ogg"},
    {"bestcard", "sound/holdem_game_brand.ogg"},
    {"activehero", "sound/holdem_game_turn.ogg"},
    {"autobuy", "sound/holdem_game_renewal.ogg"},
    {"chippos", "sound/holdem_game_count.ogg"},
    {"timered", "sound/holdem_game_countdown.ogg"},
    {"compare", "sound/holdem_game_compare.ogg"},
    {"comparebg", "sound/holdem_game_comparebgm.ogg"},
    {"winner", "sound/holdem_game_winner.ogg"},
    {"winnum", "sound/holdem_game_sum.ogg"},
    {"buyin", "sound/holdem_ui_buyin.ogg"},
    {"click", "sound/holdem_ui_click.ogg"},
};

// Quick-raise button images by raise kind (big blinds, pot, multiples) and slot.
constexpr std::string_view kQuickRaise[3][3] = {
    {"xdzzjm_3bbbtn", "xdzzjm_6bbbtn", "xdzzjm_10bbbtn"},
    {"xdzzjm_1potbtn", "xdzzjm_potbtn", "xdzzjm_2potbtn"},
    {"xdzzjm_x3btn", "xdzzjm_x4btn", "xdzzjm_x5btn"},
};

// Durations in seconds.
constexpr Field kDlgInfo[] = {
    {"chipmoneyShow", 0.5},  // a tip or bonus amount
    {"showEmotion", 2.0},    // an emote or a table chat line
    {"DealerTalk", 2.0},     // the dealer's speech
    {"ShowFHTime", 3.0},     // the bonus button
};

constexpr std::int64_t kPublicCardInterval = 700;  // "PubilcTime", milliseconds
constexpr std::int64_t kChipFallY = 30;
constexpr double kChipFlySpeed = 0.3;
constexpr std::int64_t kAddTimeTimes = 2;
constexpr std::int64_t kChipShowWait = 3000;      // milliseconds
constexpr std::int64_t kGameRecordTipTime = 3000;  // milliseconds
constexpr std::int64_t kQuickStartMinChip = 1000;

// ---------------------------------------------------------------------------
// Play: dealer, tip chips, art by stake index.

constexpr int kStakes = 8;

template <class T>
constexpr std::array<T, kStakes> same_at_every_stake(T v) {
  std::array<T, kStakes> a{};
  a.fill(v);
  return a;
}

// The dealer's model and animations by action code (0 idle, 1 dealing, 2 a
// tip, 3 a bonus) with their lengths; the sit-and-go dealer has no tip or
// bonus animation.
constexpr Field kDealer[] = {
    {"heguan0", "heguan4"sv}, {"Action0", "idle"sv},   {"Action1", "fapai"sv}, {"Action2", "feiwen"sv},
    {"Action3", "feiwen"sv},  {"Time0", 1.0},          {"Time1", 1.0},         {"Time2", 1.0},
    {"Time3", 1.0},
};
constexpr Field kSngDealer[] = {
    {"heguan0", "heguan4"sv}, {"Action0", "idle"sv}, {"Action1", "fapai"sv}, {"Time0", 1.0}, {"Time1", 1.0},
};
constexpr auto kDealerByStake = same_at_every_stake(Record(kDealer));
constexpr auto kSngDealerByStake = same_at_every_stake(Record(kSngDealer));

// The dealer field named prefix + the action code rounded down ("Action1",
// "heguan0"); no value without a big blind, a code or a prefix.
Value dealer_field(const std::array<Record, kStakes>& by_stake, std::optional<double> big_blind,
                   const Value& code, std::optional<std::string_view> prefix) {
  auto whole_code = code.floored();
  if (!big_blind || !whole_code || !prefix) return {};
  std::string name = std::string(*prefix) + display_text(Value(*whole_code));
  return field_of(by_stake[static_cast<std::size_t>(stake_index(big_blind))], name);
}

// Tip chips flying to the dealer, one set per table size: seat n flies the
// effect numbered n + 1 and shows the amount 0.5 seconds after it starts.
TablePtr chip_set(int seats) {
  Table t;
  for (int seat = 0; seat < seats; ++seat) {
    t.set(Value("ChipAction" + std::to_string(seat)), "act_choumadashang" + std::to_string(seat + 1));
    t.set(Value("chipActiontime" + std::to_string(seat)), 0.5);
  }
  return Table::share(std::move(t));
}

// Table image, background and race-type badge.
struct Art {
  std::string_view table_ani, bg_ani, race_type;
};
// By race type; the art does not change with the stake index.
constexpr std::array<std::array<Art, kStakes>, kRaceTypes> kRaceArt = {
    same_at_every_stake(Art{"xdzpz_5dezhou1", "xdzpz_bg1", "xdzzjm_zmpk2"}),
    same_at_every_stake(Art{"xdzpz_5dezhou1", "xdzpz_bg1", "xdzzjm_zmpk5"}),
    same_at_every_stake(Art{"xdzpz_5omaha1", "xdzpz_bg1", "xdzzjm_zmpk6"}),
    same_at_every_stake(Art{"xdzpz_9dezhou1", "xdzpz_bg1", "xdzzjm_zmpk2"}),
    same_at_every_stake(Art{"xdzpz_9dezhou1", "xdzpz_bg1", "xdzzjm_zmpk5"}),
    same_at_every_stake(Art{"xdzpz_9omaha1", "xdzpz_bg1", "xdzzjm_zmpk6"}),
};
// Three-card tables, whatever the race type.
constexpr auto kThreeCardArt = same_at_every_stake(Art{"xdzpz_3card1", "xdzpz_bg1", "xdzzjm_zmpk7"});

// Card kinds (the art lookup's last argument).
constexpr double CARDTYPE_3CARD = 1;

std::string_view art_field(const Art& a, std::optional<std::string_view> f) {
  if (f == "TableAni") return a.table_ani;
  if (f == "BgAni") return a.bg_ani;
  if (f == "RaceType") return a.race_type;
  return "";
}

// ---------------------------------------------------------------------------
// Play: action labels, hand classes, hand history.

// BetAction flags with their labels; only single flags have one.
struct ActionLabel {
  std::int64_t flag;
  std::string_view bg, type, icon;
  std::uint32_t font_color;  // ARGB
};
constexpr ActionLabel kActionLabels[] = {
    {0x001, "xdzzjm_chengsebtn", "STR_NEWEXAS_ACTION_RAISE", "", 0xffffeeff},     // ACTION_BET
    {0x002, "xdzzjm_lvsebtn", "STR_NEWEXAS_ACTION_CALL", "", 0xff8cff9d},         // ACTION_CALL
    {0x004, "xdzzjm_huisebtn", "STR_NEWEXAS_ACTION_FOLD", "", 0xffffffff},        // ACTION_FOLD
    {0x008, "xdzzjm_lvsebtn", "STR_NEWEXAS_ACTION_CHECK", "", 0xff8cff9d},        // ACTION_CHECK
    {0x010, "xdzzjm_chengsebtn", "STR_NEWEXAS_ACTION_RAISE", "", 0xffffea5a},     // ACTION_RAISE
    {0x020, "xdzzjm_hongsebtn", "STR_NEWEXAS_ACTION_ALLIN", "", 0xfffff17f},      // ACTION_ALLIN
    {0x040, "xdzzjm_lansebtn", "STR_NEWEXAS_ACTION_SB", "", 0xffffeeff},          // ACTION_SMALL
    {0x080, "xdzzjm_lansebtn", "STR_NEWEXAS_ACTION_BB", "", 0xffffeeff},          // ACTION_BIG
    {0x100, "xdzzjm_zisebtn", "STR_NEWEXAS_ACTION_BB", "", 0xffffeeff},           // ACTION_ANTE
    {0x200, "xdzzjm_lansebtn", "STR_NEWEXAS_ACTION_STRADDLE", "", 0xffffeeff},    // ACTION_STRADDLE
};

Value action_field(const ActionLabel& a, std::optional<std::string_view> f) {
  if (f == "ActionBg") return a.bg;
  if (f == "ActionType") return a.type;
  if (f == "ActionIcon") return a.icon;
  if (f == "ActionFontColor") return a.font_color;
  return "";
}

// HandClass 0 to 9: power and hand-history image.
struct HandClass {
  std::string_view host_name;
  std::int64_t power;
  std::string_view history_image;
};
constexpr HandClass kHandClasses[] = {
    {"HIGH_CARD", 5, "xdzdjjl_gaopai"},
    {"ONE_PAIR", 15, "xdzdjjl_yidui"},
    {"TWO_PAIR", 25, "xdzdjjl_liangdui"},
    {"THREE_OF_A_KIND", 45, "xdzdjjl_santiao"},
    {"STRAIGHT", 50, "xdzdjjl_shunzi"},
    {"FLUSH", 60, "xdzdjjl_tonghua"},
    {"FULL_HOUSE", 70, "xdzdjjl_hulu"},
    {"FOUR_OF_A_KIND", 80, "xdzdjjl_sitiao"},
    {"STRAIGHT_FLUSH", 90, "xdzdjjl_tonghuashun"},
    {"ROYAL_FLUSH", 100, "xdzdjjl_huangjia"},
};

const HandClass* hand_class(std::optional<std::int64_t> c) {
  if (!c || *c < 0 || *c >= std::ssize(kHandClasses)) return nullptr;
  return &kHandClasses[*c];
}

// TEXASGAMERECORD_GAMEMODE
constexpr std::int64_t TEXASGAMERECORD_GAMEMODE_DELUXE = 2;  // hall tables, keyed by VLMMATCHTYPE
constexpr std::int64_t TEXASGAMERECORD_GAMEMODE_BLITZ5 = 6;  // fast tables, keyed by race type
constexpr std::int64_t TEXASGAMERECORD_GAMEMODE_BLITZ3 = 9;  // fast three-card tables, keyed by race type

// Hand-history labels by game mode and type. Nine-seat games record 7 players.
// The hall tables' types are VLMMATCHTYPE: 0 TEXAS_5_NORMAL, 1 TEXAS_5_CRAZY,
// 2 TEXAS_9_NORMAL, 3 TEXAS_9_CRAZY, 4 OMAHA_5_NORMAL, 5 OMAHA_5_CRAZY, 6 OMAHA_9_NORMAL.
struct RecordLabel {
  std::int64_t mode, type;
  std::string_view game_type, bg;
  std::int64_t player_count;
};
constexpr RecordLabel kRecordLabels[] = {
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 0, "STR_TEXAS_GAMERECORD_GAMETYPE_NORMAL", "xdzdjjl_jwdezhou", 5},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 1, "STR_TEXAS_GAMERECORD_GAMETYPE_CRAZY", "xdzdjjl_jwkuaisu", 5},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 2, "STR_TEXAS_GAMERECORD_GAMETYPE_NORMAL", "xdzdjjl_jwdezhou", 7},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 3, "STR_TEXAS_GAMERECORD_GAMETYPE_CRAZY", "xdzdjjl_jwkuaisu", 7},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 4, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA", "xdzdjjl_jwmaha", 5},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 5, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA", "xdzdjjl_jwmaha", 5},
    {TEXASGAMERECORD_GAMEMODE_DELUXE, 6, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA", "xdzdjjl_jwmaha", 7},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 0, "STR_TEXAS_GAMERECORD_GAMETYPE_NORMAL", "xdzdjjl_jwdezhou", 5},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 1, "STR_TEXAS_GAMERECORD_GAMETYPE_CRAZY", "xdzdjjl_jwkuaisu", 5},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 2, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA", "xdzdjjl_jwmaha", 5},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 3, "STR_TEXAS_GAMERECORD_GAMETYPE_NORMAL", "xdzdjjl_jwdezhou", 7},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 4, "STR_TEXAS_GAMERECORD_GAMETYPE_CRAZY", "xdzdjjl_jwkuaisu", 7},
    {TEXASGAMERECORD_GAMEMODE_BLITZ5, 5, "STR_TEXAS_GAMERECORD_GAMETYPE_OMAHA", "xdzdjjl_jwmaha", 7},
    {TEXASGAMERECORD_GAMEMODE_BLITZ3, 3, "STR_NEWTEXAS_HISTORY_SPECIA", "xdzdjjl_jw3card", 7},
};

Value record_info(std::optional<std::int64_t> mode, std::optional<std::int64_t> type,
                  std::optional<std::string_view> f) {
  if (!mode || !type) return {};
  for (const RecordLabel& r : kRecordLabels) {
    if (r.mode != *mode || r.type != *type) continue;
    if (f == "GameType") return r.game_type;
    if (f == "Bg") return r.bg;
    if (f == "PlayerCount") return r.player_count;
    return {};
  }
  return {};
}

// The names the release withdraws.
constexpr std::string_view kWithdrawnAtRelease[] = {
    "newtexas_GetDlgInfo", "newtexas_GetDealActionInfo", "newtexas_GetChipToDealerInfo", "newtexas_GetChatBg"};

struct NewTexasState {
  // Set by the release: the sound, quick-raise, table-art, action-label,
  // hand-class and buy-in tables are gone and their getters answer defaults.
  bool dropped = false;
  TablePtr five_seat_chips = chip_set(5);
  TablePtr nine_seat_chips = chip_set(9);
};

}  // namespace

void load_newtexas(ModuleBuilder& m) {
  auto s = std::make_shared<NewTexasState>();
  HostLink host = m.host_link();
  m.prefix("newtexas_");
  m.object("newtexas");

  // Lobby.
  m.op("GetNewTexasTableList", [](const Value& key, std::optional<std::string_view> field) {
    return position_list::entry(kTableList, key, field, table_field);
  });
  m.op("GetNewTexasInfo", table_info);
  m.op("IsRecommendTable", is_recommend_table);
  m.op("GetNewTexasTableListFriend", [](const Value& key, std::optional<std::string_view> field) {
    return position_list::entry(kFriendList, key, field, friend_field);
  });
  m.op("GetNewTexasInfoFriend", [](std::optional<std::int64_t> id, std::optional<std::string_view> field) {
    const FriendRow* row = row_from_1(kFriendList, id);
    return row ? friend_field(*row, field) : Value(0);
  });
  m.op("GetTexasFriendRoomTime", friend_room_time);
  m.op("GetGameBuyInfo", [s](std::optional<std::int64_t> race, std::optional<std::int64_t> big_blind,
                             std::optional<std::string_view> bound) -> std::int64_t {
    if (s->dropped) return 0;
    return game_buy_info(race, big_blind, bound);
  });
  m.op("GetQuickStartMinChip", [] { return kQuickStartMinChip; });
  m.op("GetWaitTime", wait_time);
  m.op("GetWaitTimeStep", [](std::optional<double> step) -> std::int64_t { return step == 1.0 ? 30 : 5; });
  m.op("GetGameRecordTipTime", [] { return kGameRecordTipTime; });

  // Play.
  m.op("GetSound", [s](std::optional<std::string_view> key) -> Value {
    if (s->dropped) return {};
    for (const Sound& snd : kSounds)
      if (snd.key == key) return snd.file;
    return {};
  });
  m.op("GetQuickRaise", [s](std::optional<std::int64_t> kind, std::optional<std::int64_t> slot) -> Value {
    const auto* row = s->dropped ? nullptr : row_from_0(kQuickRaise, kind);
    return row ? Value(at_from_0(*row, slot)) : Value();
  });
  m.op("GetCardActiveInfo", [](std::optional<std::string_view> key) -> Value {
    if (key == "PubilcTime") return kPublicCardInterval;
    return "";
  });
  m.op("GetDlgInfo", [](std::optional<std::string_view> name) -> Value {
    return field_of(kDlgInfo, name);
  });
  m.op("GetDealActionInfo", [](std::optional<double> big_blind, const Value& code,
                               std::optional<std::string_view> prefix) {
    return dealer_field(kDealerByStake, big_blind, code, prefix);
  });
  m.op("GeSNGtDealActionInfo", [](std::optional<double> big_blind, const Value& code,
                                  std::optional<std::string_view> prefix) {
    return dealer_field(kSngDealerByStake, big_blind, code, prefix);
  });
  m.op("GetChipToDealerInfo", [s](std::optional<double> race, std::optional<std::string_view> field) -> Value {
    if (!race || !field) return {};
    return (five_seat(*race) ? s->five_seat_chips : s->nine_seat_chips)->get(*field);
  });
  // false for the seats on one side of the table (0 to 2 of five, 0 to 4 of
  // nine), true for the others.
  m.op("GetChatBg", [](std::optional<double> race, std::optional<double> seat) {
    if (!race || !seat) return false;
    return *seat >= (five_seat(*race) ? 3.0 : 5.0);
  });
  m.op("GetTableAni", [s](std::optional<std::int64_t> race, std::optional<double> big_blind,
                          std::optional<std::string_view> field, std::optional<double> card_kind) {
    if (s->dropped || !big_blind) return ""sv;
    auto stake = static_cast<std::size_t>(stake_index(big_blind));
    if (card_kind == CARDTYPE_3CARD) return art_field(kThreeCardArt[stake], field);
    if (!race || *race < 0 || *race >= kRaceTypes) return ""sv;
    return art_field(kRaceArt[static_cast<std::size_t>(*race)][stake], field);
  });
  m.op("GetDoAction", [s](std::optional<std::int64_t> flag, std::optional<std::string_view> field) -> Value {
    if (s->dropped || !flag) return "";
    for (const ActionLabel& a : kActionLabels)
      if (a.flag == *flag) return action_field(a, field);
    return "";
  });
  m.op("GetCardType", [s](std::optional<std::int64_t> c, std::optional<std::string_view> field) -> Value {
    const HandClass* h = s->dropped ? nullptr : hand_class(c);
    if (!h) return "";
    if (field == "power") return h->power;
    return {};
  });
  m.op("GetGameRecordCardType", [](std::optional<std::int64_t> c) -> std::string_view {
    const HandClass* h = hand_class(c);
    return h ? h->history_image : "";
  });
  m.op("GetGameRecordInfo", record_info);
  m.op("GetChipPos", [](std::optional<std::string_view> name) -> Value {
    if (name == "FallY") return kChipFallY;
    if (name == "FlySpeed") return kChipFlySpeed;
    return 0;
  });
  m.op("GetAddTimeTimes", [] { return kAddTimeTimes; });
  m.op("GetChipShowWait", [] { return kChipShowWait; });

  m.op("Unload", [s, host] {
    s->dropped = true;
    for (std::string_view name : kWithdrawnAtRelease) host->registry().withdraw(name);
  });
  m.release("newtexas_Unload");
}

}  // namespace hall
