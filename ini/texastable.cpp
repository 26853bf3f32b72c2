// The hall Texas tables of the card hall: the select and flat table lists,
// entry limits and pop-ups, the staging of the 3D table (dealer, table and
// card models, tip flights, board, streaks and win waits), the toys, the
// seat and widget layout, the rebate wheel, the materialised pot and quick
// chat.
//
// One module object TexasTable holds the operations under their short names,
// each also published as TexasTable_<name>; a few names are published beside
// the object (see the publish block). Release drops the data tables, after
// which every table getter answers its default, and withdraws three entry
// points.
#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"
#include "frame/stakes.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------------ records

struct XY {
  std::int64_t x;
  std::int64_t y;
};

Value to_record(const XY& p) { return Table{{"x", p.x}, {"y", p.y}}; }

// The member key of v, then its member sub when given: nil as soon as a
// level is missing or is not a table.
Value member(const Value& v, const Value& key, const Value& sub) {
  Value e = v[key];
  return sub.is_nil() ? e : e[sub];
}

// -------------------------------------------------------------- table lists

// Art number of the scene and profit icons by big blind, the same in every list.
struct Art {
  std::int64_t big_blind;
  std::int64_t number;
};
constexpr Art kArt[] = {
    {10000, 2},
    {100000, 1},
    {500000, 1},
    {1000000, 3},
    {1500000, 4},
    {2500000, 5},
    {3000000, 6},
    {5000000, 7},
    {10000000, 8},
    {20000000, 9},
    {50000000, 10},
    {100000000, 11},
    {200000000, 12},
};

constexpr std::int64_t art_number(std::int64_t big_blind) {
  for (const Art& a : kArt)
    if (a.big_blind == big_blind) return a.number;
  return 0;
}

// The select lists by kind: the big blinds of rows 0, 1, 2, ...
constexpr std::int64_t kNormalTexasBlinds[] = {10000, 100000, 500000, 1000000, 3000000,
                                               5000000, 10000000, 20000000, 50000000};
constexpr std::int64_t kCrazyTexasBlinds[] = {10000, 1000000, 1500000, 3000000, 5000000,
                                              10000000, 20000000, 50000000, 100000000, 200000000};
constexpr std::int64_t kOmahaBlinds[] = {10000, 1000000, 1500000, 2500000, 5000000, 10000000, 20000000, 50000000};

struct SelectList {
  std::int64_t code;  // the game server's kind code of the hall table
  std::string_view profit_prefix;
  std::span<const std::int64_t> big_blinds;
};
constexpr SelectList kSelectLists[] = {
    {0, "profit_poker_nor", kNormalTexasBlinds},   // kind 0 normal Texas
    {7, "profit_poker_crazy", kCrazyTexasBlinds},  // kind 1 crazy Texas
    {0, "profit__omaha", kOmahaBlinds},            // kind 2 Omaha
};

// The select screen never shows a 50/100 table: were row 0 of kind 0 such a
// table, room type 0 would see kind 0 from row 1.
constexpr std::int64_t kHiddenFirstBigBlind = 100;

// The flat lists, rows from 1: match type and big blind.
struct FlatRow {
  std::int64_t match_type;
  std::int64_t big_blind;
};
constexpr FlatRow kAllTexasTable[] = {
    {2, 10000},
    {3, 10000},
    {0, 100000},
    {0, 500000},
    {1, 1000000},
    {3, 1000000},
    {2, 1000000},
    {1, 1500000},
    {1, 3000000},
    {0, 3000000},
    {1, 5000000},
    {2, 5000000},
    {3, 5000000},
    {3, 10000000},
    {1, 10000000},
    {2, 10000000},
    {0, 20000000},
    {1, 20000000},
    {2, 50000000},
    {3, 50000000},
    {3, 100000000},
    {1, 200000000},
};
constexpr FlatRow kAllOmahaTable[] = {
    {6, 10000},
    {6, 1000000},
    {4, 1000000},
    {6, 1500000},
    {4, 1500000},
    {4, 2500000},
    {6, 2500000},
    {4, 5000000},
    {6, 5000000},
    {6, 10000000},
    {4, 10000000},
    {4, 20000000},
    {6, 50000000},
};

// Profit icon prefix of a match type: normal Texas 0 and 2, crazy Texas 1
// and 3, Omaha 4 to 6.
constexpr std::string_view profit_prefix(std::int64_t match_type) {
  if (match_type == 1 || match_type == 3) return "profit_poker_crazy";
  if (match_type >= 4 && match_type <= 6) return "profit__omaha";
  return "profit_poker_nor";
}

constexpr bool every_blind_has_art() {
  for (const SelectList& l : kSelectLists)
    for (std::int64_t b : l.big_blinds)
      if (art_number(b) == 0) return false;
  for (const FlatRow& r : kAllTexasTable)
    if (art_number(r.big_blind) == 0) return false;
  for (const FlatRow& r : kAllOmahaTable)
    if (art_number(r.big_blind) == 0) return false;
  return true;
}
static_assert(every_blind_has_art(), "every big blind of the lists has an art number");

// A list row as the host reads it by position 1 to 5: code, big blind, entry
// fee (ten big blinds), scene icon and profit icon.
struct ListRow {
  std::int64_t code;
  std::int64_t big_blind;
  std::int64_t fee;
  std::string scene_icon;
  std::string profit_icon;
};

ListRow make_row(std::int64_t code, std::int64_t big_blind, std::string_view prefix) {
  std::string art = std::to_string(art_number(big_blind));
  return {code, big_blind, 10 * big_blind, "ryjf_jianzhu" + art, std::string(prefix) + art};
}

Value position(const ListRow& r, std::optional<std::int64_t> pos) {
  if (!pos) return {};
  switch (*pos) {
    case 1: return r.code;
    case 2: return r.big_blind;
    case 3: return r.fee;
    case 4: return r.scene_icon;
    case 5: return r.profit_icon;
    default: return {};
  }
}

// Game server name by hall id 1 to 40 (eleven names, in runs of hall ids):
// deployment data of the live service, left out, so every hall answers no value.
struct ServerName {
  std::int64_t hall;
  std::string_view name;
};
constexpr std::array<ServerName, 0> kServerNames{};

// The higher-stakes pop-up conditions.
constexpr Field kMsgBoxMoney[] = {{"Multiple", 10000}, {"GameNum", 2000}};
constexpr Field kMsgBoxWinGame[] = {{"GameNum1", 10000}, {"GameNum2", 2000}};
constexpr NamedRecord kMsgBoxCondition[] = {{"Money", kMsgBoxMoney}, {"WinGame", kMsgBoxWinGame}};

constexpr Field kTipsInfo[] = {{"TexasSingleWaitTime", 10000}, {"BlindsNum", 10000}};

constexpr std::int64_t kBlindsNumStandard = 10000;  // below it a table is a novice table
constexpr std::int64_t kHallNeedMoney = 100000;     // Texas and Omaha hall tables
constexpr std::int64_t kQuickNeedMoney = 1000;      // quick games and every quick-start kind
constexpr std::int64_t kNoviceGuideMoney = 1000;
constexpr std::int64_t kInviteLowerLimit = 10000;
constexpr std::int64_t kNoMoneyTimerMs = 3000;

// --------------------------------------------------------------- the scene

constexpr Field kTexasDealer[] = {
    {"Look", 7077},
    {"X", 680},
    {"Y", 400},
    {"Scale", 100},
    {"ObliqueAngle", -30},
    {"PublicCardEmtion", "heguan_fanpai"},
    {"PlayerCardEmtionLeft", "heguan_fanpai"},
    {"PlayerCardEmtionCenter", "heguan_fanpai"},
    {"PlayerCardEmtionRight", "heguan_fanpai"},
    {"IdleEmtion", "heguan_daiji"},
};

// The dealer's actions (0 idle, 1 deal, 2 tip, 3 bonus share) and their lengths.
constexpr Field kDealerActions[] = {
    {"heguan0", "heguan4"},
    {"Action0", "idle"},
    {"Action1", "fapai"},
    {"Action2", "feiwen"},
    {"Action3", "feiwen"},
    {"Time0", 1.0},
    {"Time1", 1.0},
    {"Time2", 1.0},
    {"Time3", 1.0},
};
// By stake index 0 to 7; the eight rows are equal.
constexpr Record kDealerActionRows[] = {kDealerActions, kDealerActions, kDealerActions, kDealerActions,
                                        kDealerActions, kDealerActions, kDealerActions, kDealerActions};

// The table model.
constexpr Field kTableModel[] = {
    {"Look", 287},
    {"LookOmaha", 286},
    {"X", 690},
    {"Y", 350},
    {"Z", 850},
    {"Scale", 100},
    {"StandBy", 9992850100},
};

constexpr Field kTexasCardData[] = {
    {"ObliqueAngle", 0},
    {"OffsetZ", 10},
    {"FaceEmotion", 99930000100},
    {"BackEmotion", 99930001041},
    {"DealEmotion", 99930001038},
    {"DrawEmotion", 99930001040},
    {"PublicCardScale", 90},
    {"HeroCardScale", 90},
    {"PlayerCardScale", 40},
    {"HeroCardRotateZ0", 10},
    {"HeroCardRotateZ1", -10},
    {"PlayerCardRotateZ0", 0},
    {"PlayerCardRotateZ1", -10},
    {"PublicCardMoveSpeed", 0.3},
    {"FoldCardMoveSpeed", 0.8},
    {"HandCardMoveSpeed0", 0.8},
    {"HandCardMoveSpeed1", 0.8},
    {"HandCardMoveSpeed2", 0.9},
    {"HandCardMoveSpeed3", 0.9},
    {"HandCardMoveSpeed4", 0.6},
    {"HandCardMoveSpeed5", 0.6},
    {"HandCardMoveSpeed6", 0.9},
    {"HandCardMoveSpeed7", 0.9},
    {"HandCardMoveSpeed8", 0.8},
    {"DealTimeInterval1", 1050},
    {"DealTimeInterval2", 525},
    {"DealTimeInterval3", 263},
    {"HeroZooming", 0.1},
    {"HeroZoomingBase", 1},
    {"PlayerZooming", 0.1},
    {"PlayerZoomingBase", 1},
    {"HandCardMoveSpeedDealer", 3},
    {"BankerCardAddScalePlayer", 50},
    {"BankerCardAddScaleHero", 10},
    {"BankerCardShowTime", 3500},
};

// Card model base by suit (0 hearts, 1 spades, 2 clubs, 3 diamonds): the Ace
// (rank 12) is the base, rank r from 0 (the two) to 11 (the king) base + r + 1.
constexpr std::int64_t kCardModelBase[] = {3026, 3013, 3039, 3000};
constexpr std::int64_t kRanks = 13;

// Tip flights: row 1 for tables of five, row 2 for tables of nine; seat n
// flies "act_choumadashang" n + 1 and shows the amount after 0.5 seconds.
constexpr std::int64_t kChipFlightSeats[] = {5, 9};
constexpr std::string_view kChipFlightAction = "act_choumadashang";
constexpr double kChipAmountShowSeconds = 0.5;

constexpr Field kDlgInfo[] = {
    {"chipmoneyShow", 0.5},
    {"showEmotion", 2.0},
    {"DealerTalk", 2.0},
    {"ShowFHTime", 3.0},
};

// Card backs of the in-table board; an image name also keys its own scale
// (the Omaha card back has none).
constexpr Field kBoardInfo[] = {
    {"CardBgOmaha", "omaha_pbpic"},
    {"CardBg", "MetropolisMainUIHandsBG"},
    {"CardBgDealer", "NewSqu_BackPic"},
    {"MetropolisMainUIHandsBG", 100},
    {"NewSqu_BackPic", 50},
    {"CardBgSpeed", 0.8},
    {"PublicCardBgSpeed0", 0.9},
    {"PublicCardBgSpeed1", 0.7},
    {"PublicCardBgSpeed2", 0.5},
    {"PublicCardBgSpeed3", 0.7},
    {"PublicCardBgSpeed4", 0.9},
    {"PublicCardBgScale", 80},
    {"ColckAmount", 10},
};
struct NamedXY {
  std::string_view name;
  XY at;
};
constexpr NamedXY kBoardOffsets[] = {
    {"CardBgOffset", {0, 0}},
    {"vlm_txdjsd", {61, 57}},
    {"vlm_txdjsx", {79, 75}},
};
// Where a folded hand's cards end their flight, by seat 0 to 8.
constexpr XY kFoldTargets[] = {{0, -150}, {100, -130}, {190, -40}, {190, 40}, {30, 160},
                               {30, 160}, {-120, 40},  {-110, 50}, {-20, -130}};

// Milliseconds before the win effect, read at num + 1 (indexes 1 to 9).
constexpr std::int64_t kWinWaitTime[] = {2500, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000};
constexpr std::int64_t kWinWaitDefault = 1000;

constexpr double kBestCardZoom = 1.2;
constexpr std::int64_t kResultCount = 5;
constexpr std::int64_t kTableBlindIndex = 0;

// ---------------------------------------------------------------- the toys

// The one cooldown all toys share, in milliseconds.
constexpr std::int64_t kShareCoolTime = 1000;

constexpr Field kToyBomb[] = {
    {"Icon", "daojubiaoqing_bombpic"},
    {"Price", 1000},
    {"TargetEffect", "pzhd_zhadan"},
    {"Sound", "sound/vlm_toys_bomb.mp3"},
    {"CoolTime", 4000},
    {"BoYiLev", 1},
    {"TargetEmotion", "emotionico_zhahei"},
    {"SenderEmotion", "emotionico_jianxiao"},
    {"TargetWords", "STR_TEXAS_PROP_WORDS_HATE"},
    {"ActionType", "act_zhadan"},
    {"FIcon", "bombpic"},
    {"Is5xUse", true},
    {"Is10xUse", true},
    {"5xType", 0},
    {"10xType", 1},
};
constexpr Field kToyEgg[] = {
    {"Icon", "daojubiaoqing_eggpic"},
    {"Price", 1000},
    {"TargetEffect", "pzhd_jidan"},
    {"Sound", "sound/vlm_toys_egg.mp3"},
    {"CoolTime", 4000},
    {"BoYiLev", 1},
    {"TargetEmotion", "emotionico_dan"},
    {"SenderEmotion", "emotionico_emo"},
    {"TargetWords", "STR_TEXAS_PROP_WORDS_HATE"},
    {"ActionType", "act_zhadan"},
    {"FIcon", "eggpic"},
    {"Is5xUse", true},
    {"Is10xUse", true},
};
// The other toys (those the bars and bursts name) have records of the same
// form, but the art gives pictures, effects, sounds, emotes and motions for
// the bomb and the egg only, so their records name none: each such field
// answers no value (the host's own default), and a toy without words shows
// the generic target line (STR_TEXAS_PROP_TARGET_CHAT). Their prices, cooldowns and levels copy
// the server's rows and are left out too. What they hold is where they may
// be used: the ten-toy burst toys 4 and 6 and toy 18 (also in fives, held
// back there too).
constexpr Field kToyTenBurst[] = {{"Is5xUse", true}, {"Is10xUse", true}, {"5xType", 0}, {"10xType", 1}};
constexpr Field kToyBothBursts[] = {{"Is5xUse", true}, {"Is10xUse", true}, {"5xType", 1}, {"10xType", 1}};
constexpr Record kToyPlain{};
struct Toy {
  std::int64_t type;
  Record fields;
};
constexpr Toy kToys[] = {
    {1, kToyBomb},
    {2, kToyEgg},
    {3, kToyPlain},
    {4, kToyTenBurst},
    {5, kToyPlain},
    {6, kToyTenBurst},
    {7, kToyPlain},
    {8, kToyPlain},
    {9, kToyPlain},
    {10, kToyPlain},
    {11, kToyPlain},
    {14, kToyPlain},
    {15, kToyPlain},
    {16, kToyPlain},
    {17, kToyPlain},
    {18, kToyBothBursts},
    {19, kToyPlain},
    {20, kToyPlain},
    {21, kToyPlain},
    {24, kToyPlain},
    {25, kToyPlain},
    {26, kToyPlain},
    {27, kToyPlain},
    {29, kToyPlain},
    {30, kToyPlain},
    {31, kToyPlain},
    {32, kToyPlain},
    {33, kToyPlain},
    {34, kToyPlain},
    {35, kToyPlain},
};

// Toy bars by dialog id: the block's fields, and the toy type of each cell.
struct BarCell {
  std::int64_t cell;
  std::int64_t prop_type;
};
constexpr Field kBar1849Block[] = {{"Count", 28}, {"HSpace", 113}, {"VSpace", 90}};
constexpr BarCell kBar1849Cells[] = {
    {1, 3},   {2, 4},   {3, 5},   {4, 6},   {5, 7},   {6, 8},   {7, 9},   {8, 10},  {9, 11},
    {11, 14}, {12, 15}, {13, 16}, {14, 17}, {15, 19}, {16, 20}, {17, 21}, {18, 24}, {19, 25},
    {20, 26}, {21, 27}, {22, 29}, {23, 30}, {24, 31}, {25, 32}, {26, 33}, {27, 34}, {28, 35},
};
// The mocking bar: the missiles, in the cell layout of 1849.
constexpr Field kBar1853Block[] = {{"Count", 8}, {"HSpace", 113}, {"VSpace", 90}};
constexpr BarCell kBar1853Cells[] = {
    {1, 1}, {2, 2}, {3, 18}, {4, 4}, {5, 6}, {6, 8}, {7, 10}, {8, 34},
};
struct Bar {
  std::int64_t dialog;
  Record block;
  std::span<const BarCell> cells;
};
constexpr Bar kBars[] = {
    {1849, kBar1849Block, kBar1849Cells},
    {1853, kBar1853Block, kBar1853Cells},
};
constexpr std::string_view kBarBlockFields[] = {"Count", "HSpace", "VSpace", "Width", "Height"};
constexpr std::int64_t kCongratulateBar = 1849;
constexpr std::int64_t kMockBar = 1853;

// The toy list window's offset by place 1 to 10 (9 and 10 the duel sides).
constexpr XY kPropDialogPos[] = {{-45, -70}, {-160, -70}, {0, 0},    {-70, 85},   {-225, 85},
                                 {-280, 0},  {-125, -70}, {-125, -70}, {1, 1},    {-150, 0}};

constexpr Field kPropMotion[] = {
    {"Time", 500},
    {"FlyDelay", 1000},
    {"TargetEffDuration", 1000},
    {"TargetEffDurationDValue", 1500},
};

// Held-back bursts by use kind: the toy types with an entry, and the
// offsets of the toys from the single toy's place, from 0.
constexpr std::int64_t kBurstDelayFrame = 5;
constexpr std::int64_t kBurstHideTime = 1600;
constexpr std::int64_t kBurstFlyToAroundTime = 350;
constexpr std::int64_t kBurst5Toys[] = {18};
constexpr XY kBurst5Offsets[] = {{65, 55}, {90, -45}, {0, -120}, {-90, -45}, {-65, 55}};
constexpr std::int64_t kBurst10Toys[] = {18, 1, 4, 6};
constexpr XY kBurst10Offsets[] = {{38, -96}, {91, -48}, {120, 0},  {91, 48},   {38, 96},
                                  {-38, 96}, {-91, 48}, {-120, 0}, {-91, -48}, {-38, -96}};
struct BurstKind {
  std::string_view kind;
  std::int64_t active_time;
  std::span<const std::int64_t> toys;
  std::span<const XY> offsets;
};
constexpr BurstKind kBursts[] = {
    {"Type5X", 3000, kBurst5Toys, kBurst5Offsets},
    {"Type10X", 3500, kBurst10Toys, kBurst10Offsets},
};

constexpr Field kBounce[] = {{"CD", 5000}};

// ------------------------------------------------------- seats and widgets

// The action countdown's offset by seat count and seat, and the card
// comparison's at both seat counts.
constexpr XY kBoardClock5[] = {{-80, 170}, {-620, 65}, {-319, -300}, {173, -300}, {474, 65}};
constexpr XY kBoardClock9[] = {{-80, 170},  {-356, 150}, {-620, 65}, {-582, -190}, {-319, -300},
                               {173, -300}, {436, -190}, {474, 65},  {210, 150}};
constexpr XY kBoardClockCompareCards = {-100, 0};
struct SeatXY {
  std::int64_t seats;
  std::span<const XY> by_seat;
};
constexpr SeatXY kBoardClock[] = {{5, kBoardClock5}, {9, kBoardClock9}};

// The duel layout: three slide settings, and per client seat the widget
// offset and extra hole-card offset on the left and the right side (seat 0,
// the player, only on the left).
constexpr Field kPkSlide[] = {{"Speed", 40}, {"MoveEnd", 580}, {"Back", 30}};
struct PkSide {
  bool present;
  std::int64_t x, y, hand_x, hand_y;
};
struct PkSeat {
  PkSide left;
  PkSide right;
};
constexpr PkSide kNoSide = {false, 0, 0, 0, 0};
constexpr PkSeat kPkWidgetOffset[] = {
    {{true, -567, -165, 0, 0}, kNoSide},
    {{true, -307, -159, 0, 0}, {true, 828, -159, -65, 0}},
    {{true, -43, -84, 0, 0}, {true, 1092, -84, -65, 0}},
    {{true, -81, 170, 30, -65}, {true, 1054, 170, -30, -65}},
    {{true, -344, 290, 30, -65}, {true, 794, 290, 30, -65}},
    {{true, -800, 290, 65, 0}, {true, 299, 290, 0, 0}},
    {{true, -1100, 170, 65, 0}, {true, 35, 170, 0, 0}},
    {{true, -1137, -84, 65, 0}, {true, -3, -84, 0, 0}},
    {{true, -810, -165, 65, 0}, {true, 280, -165, 0, 0}},
};

// The seat invitation menu's offset from the "+", the same at places 1 to 8.
constexpr XY kInviteDialogPos = {-70, -68};
constexpr std::int64_t kInvitePlaces = 8;

// The sofa image's rotation in degrees by seat 0 to 8.
constexpr std::int64_t kSeatRotateAngle[] = {180, -135, -45, 0, 0, 0, 45, 135, 180};

// The player detail panel's offset by seat count and place (9 and 10 the duel sides).
struct PlaceXY {
  std::int64_t place;
  XY at;
};
constexpr PlaceXY kPlayerDetail5[] = {
    {1, {100, 0}}, {2, {0, 155}}, {3, {0, 155}}, {4, {-100, 10}}, {9, {1, 1}}, {10, {-150, 0}},
};
constexpr PlaceXY kPlayerDetail9[] = {
    {1, {0, 0}},   {2, {100, 0}},   {3, {40, 0}}, {4, {0, 115}}, {5, {0, 115}},
    {6, {-40, 0}}, {7, {-100, 10}}, {8, {0, 0}},  {9, {1, 1}},   {10, {-150, 0}},
};
struct SeatPlaces {
  std::int64_t seats;
  std::span<const PlaceXY> places;
};
constexpr SeatPlaces kPlayerDetailOffset[] = {{5, kPlayerDetail5}, {9, kPlayerDetail9}};

// Widget positions {X, Y} by seat count, widget and seat.
struct Widget {
  std::string_view name;
  std::span<const XY> by_seat;
};
struct WidgetBlock {
  std::int64_t seats;
  std::span<const Widget> widgets;
};

// The table-select screen (five-seat tables only).
constexpr XY kSelectImgPlayer[] = {{605, 5}, {760, 305}, {380, 400}, {5, 305}, {175, 5}};
constexpr XY kSelectImgPlayerFlag[] = {{560, 480}, {32, 400}, {332, 25}, {824, 25}, {1125, 400}};
constexpr XY kSelectStaPlayerName[] = {{607, 85}, {762, 385}, {382, 480}, {7, 385}, {177, 85}};
constexpr Widget kSelectTable5[] = {
    {"ImgPlayer", kSelectImgPlayer},
    {"ImgPlayerFlag", kSelectImgPlayerFlag},
    {"StaPlayerName", kSelectStaPlayerName},
};
constexpr WidgetBlock kSelectTableUI[] = {{5, kSelectTable5}};

// The in-table screen, five-seat block; the widgets of BtnProp and BtnInvite
// belong to the other seats 1 to 4 (index 0 is seat 1).
constexpr XY kBoardBtnProp[] = {{200, 445}, {265, 100}, {1010, 100}, {1095, 480}};
constexpr XY kBoardImgPlayerFace[] = {{587, 485}, {63, 404}, {364, 29}, {856, 29}, {1157, 404}};
constexpr XY kBoardBtnInvite[] = {{78, 419}, {379, 44}, {871, 44}, {1172, 419}};
constexpr XY kBoardImgPlayerFaceBg[] = {{587, 485}, {63, 404}, {364, 29}, {856, 29}, {1157, 404}};
constexpr XY kBoardStaRoleName[] = {{429, 494}, {43, 515}, {344, 145}, {836, 145}, {1137, 515}};
constexpr Widget kBoardUI5[] = {
    {"BtnProp", kBoardBtnProp},
    {"ImgPlayerFace", kBoardImgPlayerFace},
    {"BtnInvite", kBoardBtnInvite},
    {"ImgPlayerFaceBg", kBoardImgPlayerFaceBg},
    {"StaRoleName", kBoardStaRoleName},
};
// The nine-seat block of the same widgets. The five seats stand on nine-seat
// seats 0, 2, 4, 5 and 7 (their countdown offsets are the same); seats 1 and
// 3 take the place of seat 2 and seats 6 and 8 that of seat 7, moved by the
// difference of their countdown offsets. Further in-table widgets are not
// known here and answer no value.
constexpr std::int64_t kNineOfFive[] = {0, 2, 4, 5, 7};
constexpr std::int64_t kNineSource[] = {0, 2, 2, 2, 4, 5, 7, 7, 7};  // the nine seat each seat is placed from
constexpr std::int64_t five_of_nine(std::int64_t nine) {
  for (std::size_t s = 0; s < std::size(kNineOfFive); ++s)
    if (kNineOfFive[s] == nine) return static_cast<std::int64_t>(s);
  return -1;
}
constexpr XY nine_seat_pos(std::span<const XY> five, std::int64_t first_seat, std::int64_t nine) {
  const std::int64_t src = kNineSource[nine];
  const XY at = five[static_cast<std::size_t>(five_of_nine(src) - first_seat)];
  return {at.x + kBoardClock9[nine].x - kBoardClock9[src].x, at.y + kBoardClock9[nine].y - kBoardClock9[src].y};
}
// By seat 0 to 8, or (first_seat 1) by the other seats 1 to 8.
template <std::size_t N>
constexpr std::array<XY, N> nine_seats(std::span<const XY> five, std::int64_t first_seat) {
  std::array<XY, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = nine_seat_pos(five, first_seat, static_cast<std::int64_t>(i) + first_seat);
  return out;
}
constexpr auto kBoard9BtnProp = nine_seats<8>(kBoardBtnProp, 1);
constexpr auto kBoard9ImgPlayerFace = nine_seats<9>(kBoardImgPlayerFace, 0);
constexpr auto kBoard9BtnInvite = nine_seats<8>(kBoardBtnInvite, 1);
constexpr auto kBoard9ImgPlayerFaceBg = nine_seats<9>(kBoardImgPlayerFaceBg, 0);
constexpr auto kBoard9StaRoleName = nine_seats<9>(kBoardStaRoleName, 0);
constexpr Widget kBoardUI9[] = {
    {"BtnProp", kBoard9BtnProp},
    {"ImgPlayerFace", kBoard9ImgPlayerFace},
    {"BtnInvite", kBoard9BtnInvite},
    {"ImgPlayerFaceBg", kBoard9ImgPlayerFaceBg},
    {"StaRoleName", kBoard9StaRoleName},
};
constexpr WidgetBlock kTexasBoardUI[] = {{5, kBoardUI5}, {9, kBoardUI9}};

// The chair positions are the host's table of this name, read at call time.
constexpr std::string_view kHostChairPos = "TexasChairPos";
constexpr std::int64_t kNoChairPos = -1;

constexpr Field kFaceScaleInfo[] = {{"ScaleMax", 1.3}, {"ScaleSpeed", 0.02}};
constexpr std::int64_t kTopLeftMenuShowTimeMs = 5000;

// ----------------------------------------- rebate wheel, pot and quick chat

// The rebate wheel's prize and server reward number by segment 0 to 7;
// segment 0 also holds the switch that maps reward numbers through TransIndex.
struct Segment {
  std::int64_t reward_amount;
  std::int64_t trans_index;
};
constexpr Segment kLotteryType[] = {
    {100000, 0},
    {200000, 1},
    {500000, 2},
    {800000, 3},
    {1000000, 4},
    {2000000, 5},
    {5000000, 6},
    {10000000, 7},
};
constexpr std::int64_t kTransIndexEnable = 0;

// The needle: animation interval, correction angle, and one step list per
// segment k under "NeedleAngle" k: four whole turns of 45-degree steps, then
// k + 1 steps of 45, then the settling steps.
constexpr Field kLotteryNeedle[] = {{"NeedleTimeInterval", 10}, {"NeedleRanAngleAdd", -10}};
constexpr std::string_view kNeedleTurns = "45X32";
constexpr std::int64_t kNeedleStep = 45;
constexpr std::string_view kNeedleSettle = "15,-30,0,15,0,-15,5,0,-5,3,0,-3,1,-1";

std::string needle_steps(std::int64_t segment) {
  const std::int64_t steps = segment + 1;
  std::string out(kNeedleTurns);
  out += ',' + std::to_string(kNeedleStep);
  if (steps > 1) out += 'X' + std::to_string(steps);
  out += ',';
  out += kNeedleSettle;
  return out;
}

// The materialised pot by big blind and step 0 to 3: the pot of the step and
// its part's flight effect.
struct PotStep {
  std::int64_t deposit;
  std::string_view part_eff;
};
constexpr PotStep kToyFlag100M[] = {
    {600000000, "dichi_flylt"},
    {900000000, "dichi_flyfxp"},
    {900000000, "dichi_flypc"},
    {1500000000, "dichi_flyys"},
};
struct PotByBlind {
  std::int64_t big_blind;
  std::span<const PotStep> steps;
};
constexpr PotByBlind kToyFlag[] = {{100000000, kToyFlag100M}};
constexpr std::int64_t kNoToyFlag = 0;

// Images of the materialised pot by index 1 to 3, car badges by id 0 to 2.
constexpr std::string_view kToyFlagImg[] = {"vlmpaizhuo_jxhpcpic", "vlmpaizhuo_jxhpcpic", "vlmpaizhuo_jxhpcpic"};
constexpr std::string_view kCarFlag[] = {"fruitpc_infinitixpic", "fruitpc_maybachxpic", "fruitpc_cadillacxpic"};

struct NamedText {
  std::string_view name;
  std::string_view text;
};
constexpr NamedText kToyFlagSound[] = {
    {"vlm_cars_showup", "sound/vlm_cars_showup.wav"},
    {"vlm_cars_flashing", "sound/vlm_cars_flashing.wav"},
};
constexpr std::string_view kPkSound = "sound/vlm_cars_flashing.wav";

// The pot's trail effect by seat count: start {x, y} per seat, the trail's
// number of moves, and the pot turning into parts 1 to 4 (all at y -200).
struct TrailBlock {
  std::int64_t seats;
  std::span<const XY> starts;
  std::int64_t trail_times;
  std::array<std::int64_t, 4> part_x;
  bool has_compare_cards;
};
constexpr XY kTrailStarts5[] = {{-380, 280}, {-520, 160}, {-220, -160}, {220, -160}, {520, 160}};
constexpr XY kTrailStarts9[] = {{-360, 380}, {-280, 230}, {-520, 160}, {-480, -100}, {-220, -160},
                                {220, -160}, {480, -100}, {520, 160},  {300, 210}};
constexpr TrailBlock kToyFlagTrailEff[] = {
    {5, kTrailStarts5, 10, {-520, -470, -420, -380}, false},
    {9, kTrailStarts9, 20, {-500, -450, -400, -350}, true},
};
constexpr std::int64_t kPotChgTimes = 10;
constexpr std::int64_t kPotChgPartY = -200;
constexpr XY kTrailCompareCards = {-100, 0};

// Quick-chat emotes by hand outcome 0 to 17: the count of choices, the
// emote always shown (key -1) and the choices 0 to count - 1.
struct QuickEmo {
  std::int64_t count;
  std::string_view fixed;
  std::array<std::string_view, 8> choices;
};
constexpr QuickEmo kQuickChatEmo[] = {
    {6, "48", {"08", "18", "53", "49", "45", "14"}},
    {6, "48", {"08", "18", "53", "49", "45", "14"}},
    {6, "18", {"08", "53", "48", "49", "45", "14"}},
    {6, "45", {"08", "18", "48", "49", "53", "14"}},
    {6, "14", {"08", "18", "48", "49", "45", "53"}},
    {8, "62", {"17", "24", "72", "60", "10", "50", "51", "58"}},
    {8, "62", {"17", "24", "72", "60", "10", "50", "51", "58"}},
    {8, "17", {"10", "24", "72", "60", "62", "50", "51", "58"}},
    {8, "58", {"17", "24", "72", "60", "62", "50", "51", "10"}},
    {8, "51", {"17", "24", "72", "60", "62", "50", "10", "58"}},
    {3, "52", {"47", "55", "55"}},
    {3, "13", {"67", "65", "67"}},
    {3, "47", {"68", "69", "47"}},
    {3, "57", {"49", "54", "54"}},
    {3, "58", {"55", "52", "58"}},
    {3, "20", {"61", "62", "20"}},
    {3, "58", {"72", "51", "51"}},
    {3, "62", {"14", "60", "57"}},
};

constexpr bool quick_emo_counts_match() {
  for (const QuickEmo& e : kQuickChatEmo)
    for (std::int64_t i = 0; i < 8; ++i)
      if (e.choices[static_cast<std::size_t>(i)].empty() != (i >= e.count)) return false;
  return true;
}
static_assert(quick_emo_counts_match(), "each emote row lists exactly count choices");

// Quick texts by row 0 to 17, keys 0 to 5: "STR_QUICK_CHAT_TYPE" t "_CHAT"
// key, with t 0 win, 1 lose, 2 fold; rows 3 to 15 repeat row r mod 3, rows
// 16 and 17 repeat row 0.
constexpr std::int64_t kQuickTextRows = 18;
constexpr std::int64_t kQuickTextKeys = 6;
constexpr std::int64_t kQuickTextTypes = 3;
constexpr std::int64_t quick_text_type(std::int64_t row) { return row < 16 ? row % 3 : 0; }

// ------------------------------------------------------- the module's data

// What load builds from the rows above; release drops it.
struct Tables {
  std::array<std::vector<ListRow>, 3> select;
  std::vector<ListRow> all_texas;
  std::vector<ListRow> all_omaha;
  std::array<Value, 2> chip_flight;  // frozen records by field name
  Value board_info;                  // frozen: key -> value or {x, y}
  Value bursts;                      // frozen: use kind -> toy type -> entry
  Value pk_widget;                   // frozen: slide settings and seat records
  Value lottery_ui;                  // frozen: needle settings and step lists
  Value trail_eff;                   // frozen: seat count -> seat or block -> field
  std::array<std::array<std::string, kQuickTextKeys>, kQuickTextTypes> quick_text;
};

Value chip_flight_row(std::int64_t seats) {
  Table t;
  for (std::int64_t n = 0; n < seats; ++n) {
    t.set(Value("ChipAction" + std::to_string(n)), std::string(kChipFlightAction) + std::to_string(n + 1));
    t.set(Value("chipActiontime" + std::to_string(n)), kChipAmountShowSeconds);
  }
  return t;
}

Value board_info() {
  Table t;
  put_fields(t, kBoardInfo);
  for (const NamedXY& o : kBoardOffsets) t.set(o.name, to_record(o.at));
  for (std::size_t seat = 0; seat < std::size(kFoldTargets); ++seat)
    t.set(static_cast<std::int64_t>(seat), to_record(kFoldTargets[seat]));
  return t;
}

Value bursts() {
  Table kinds;
  for (const BurstKind& b : kBursts) {
    Table entry{{"DelayFrame", kBurstDelayFrame},
                {"ActiveTime", b.active_time},
                {"HideTime", kBurstHideTime},
                {"FlyToAroundTime", kBurstFlyToAroundTime}};
    for (std::size_t i = 0; i < b.offsets.size(); ++i) entry.set(static_cast<std::int64_t>(i), to_record(b.offsets[i]));
    Value shared(std::move(entry));  // the toy types of a kind have equal entries
    Table by_toy;
    for (std::int64_t toy : b.toys) by_toy.set(toy, shared);
    kinds.set(b.kind, std::move(by_toy));
  }
  return kinds;
}

Value pk_side(const PkSide& p) { return Table{{"x", p.x}, {"y", p.y}, {"HandX", p.hand_x}, {"HandY", p.hand_y}}; }

Value pk_widget() {
  Table t;
  put_fields(t, kPkSlide);
  for (std::size_t seat = 0; seat < std::size(kPkWidgetOffset); ++seat) {
    const PkSeat& p = kPkWidgetOffset[seat];
    Table sides;
    if (p.left.present) sides.set("Left", pk_side(p.left));
    if (p.right.present) sides.set("Right", pk_side(p.right));
    t.set(static_cast<std::int64_t>(seat), std::move(sides));
  }
  return t;
}

Value lottery_ui() {
  Table t;
  put_fields(t, kLotteryNeedle);
  for (std::int64_t k = 0; k < static_cast<std::int64_t>(std::size(kLotteryType)); ++k)
    t.set(Value("NeedleAngle" + std::to_string(k)), needle_steps(k));
  return t;
}

Value trail_eff() {
  Table by_seats;
  for (const TrailBlock& b : kToyFlagTrailEff) {
    Table t;
    for (std::size_t seat = 0; seat < b.starts.size(); ++seat)
      t.set(static_cast<std::int64_t>(seat), to_record(b.starts[seat]));
    t.set("TrailEffMoveDis", Table{{"times", b.trail_times}});
    Table pot{{"times", kPotChgTimes}};
    for (std::size_t i = 0; i < b.part_x.size(); ++i) {
      pot.set(Value("x" + std::to_string(i + 1)), b.part_x[i]);
      pot.set(Value("y" + std::to_string(i + 1)), kPotChgPartY);
    }
    t.set("PotChgEff", std::move(pot));
    if (b.has_compare_cards) t.set("CompareCards", to_record(kTrailCompareCards));
    by_seats.set(b.seats, std::move(t));
  }
  return by_seats;
}

std::unique_ptr<const Tables> build_tables() {
  auto t = std::make_unique<Tables>();
  for (std::size_t k = 0; k < std::size(kSelectLists); ++k)
    for (std::int64_t bb : kSelectLists[k].big_blinds)
      t->select[k].push_back(make_row(kSelectLists[k].code, bb, kSelectLists[k].profit_prefix));
  for (const FlatRow& r : kAllTexasTable) t->all_texas.push_back(make_row(r.match_type, r.big_blind, profit_prefix(r.match_type)));
  for (const FlatRow& r : kAllOmahaTable) t->all_omaha.push_back(make_row(r.match_type, r.big_blind, profit_prefix(r.match_type)));
  for (std::size_t i = 0; i < std::size(kChipFlightSeats); ++i) t->chip_flight[i] = chip_flight_row(kChipFlightSeats[i]);
  t->board_info = board_info();
  t->bursts = bursts();
  t->pk_widget = pk_widget();
  t->lottery_ui = lottery_ui();
  t->trail_eff = trail_eff();
  for (std::int64_t type = 0; type < kQuickTextTypes; ++type)
    for (std::int64_t key = 0; key < kQuickTextKeys; ++key)
      t->quick_text[static_cast<std::size_t>(type)][static_cast<std::size_t>(key)] =
          "STR_QUICK_CHAT_TYPE" + std::to_string(type) + "_CHAT" + std::to_string(key);
  return t;
}

struct State {
  const Tables* tables = nullptr;  // null after release
};

// An operation over the data tables: F(tables, args...) with tables null
// after release, so each getter answers its own default then.
template <auto F, class R, class... A>
auto bind_tables(std::shared_ptr<const State> s, R (*)(const Tables*, A...)) {
  return [s = std::move(s)](A... a) -> R { return F(s->tables, a...); };
}
template <auto F>
auto on_tables(const std::shared_ptr<State>& s) {
  return bind_tables<F>(s, F);
}

// ---------------------------------------------------- lists and limits ops

const std::vector<ListRow>* select_list(const Tables* t, std::optional<std::int64_t> kind) {
  if (!t || !kind || *kind < 0 || *kind >= static_cast<std::int64_t>(t->select.size())) return nullptr;
  return &t->select[static_cast<std::size_t>(*kind)];
}

// Rows of kind 0 that room type 0 skips at the top (see kHiddenFirstBigBlind).
std::int64_t hidden_rows(std::optional<std::int64_t> kind, std::optional<std::int64_t> room) {
  return (room == 0 && kind == 0 && kNormalTexasBlinds[0] == kHiddenFirstBigBlind) ? 1 : 0;
}

// The row a select-screen index reads, or null.
const ListRow* select_row(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> index,
                          std::optional<std::int64_t> room) {
  const std::vector<ListRow>* list = select_list(t, kind);
  if (!list) return nullptr;
  std::int64_t skip = hidden_rows(kind, room);
  auto visible = std::span<const ListRow>(*list).subspan(static_cast<std::size_t>(skip));
  return row_from_0(visible, index);
}

Value table_amount(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> room) {
  const std::vector<ListRow>* list = select_list(t, kind);
  if (!list) return 0;
  return static_cast<std::int64_t>(list->size()) - hidden_rows(kind, room);
}

Value table_info(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> index,
                 std::optional<std::int64_t> room) {
  const ListRow* r = select_row(t, kind, index, room);
  return r ? Value(r->big_blind) : Value();
}

Value lower_limit(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> index,
                  std::optional<std::int64_t> room) {
  const ListRow* r = select_row(t, kind, index, room);
  return r ? Value(r->fee) : Value();
}

// The icon getters read the rows as stored (no room type, no shift).
Value scene_icon(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> index) {
  const std::vector<ListRow>* list = select_list(t, kind);
  const ListRow* r = list ? row_from_0(*list, index) : nullptr;
  return r ? Value(r->scene_icon) : Value();
}

Value profit_icon(const Tables* t, std::optional<std::int64_t> kind, std::optional<std::int64_t> index) {
  const std::vector<ListRow>* list = select_list(t, kind);
  const ListRow* r = list ? row_from_0(*list, index) : nullptr;
  return r ? Value(r->profit_icon) : Value();
}

// List type 0 is the Texas list, any other value the Omaha list.
const std::vector<ListRow>& flat_list(const Tables& t, const Value& list_type) {
  return list_type.whole() == 0 ? t.all_texas : t.all_omaha;
}

Value all_table_amount(const Tables* t, const Value& list_type) {
  if (!t) return 0;
  return static_cast<std::int64_t>(flat_list(*t, list_type).size());
}

Value table_info_by_key(const Tables* t, const Value& list_type, std::optional<std::int64_t> row,
                        std::optional<std::int64_t> pos) {
  if (!t) return {};
  const ListRow* r = row_from_1(flat_list(*t, list_type), row);
  return r ? position(*r, pos) : Value();
}

// Board and room images by family (0 Omaha, 1 Texas, 2 the "saishidz" rooms)
// and blind class 1 to 8.
Value board_bg(const Tables* t, std::optional<std::int64_t> family, std::optional<std::int64_t> blinds_class,
               std::optional<std::string_view> field) {
  if (!t || !family || *family < 0 || *family > 2 || !blinds_class || *blinds_class < 1 || *blinds_class > 8 || !field)
    return {};
  const std::string k = std::to_string(*blinds_class);
  const bool saishi = *family == 2;
  if (*field == "BgAni") return "pzbg_lv" + k;
  if (*field == "TableAni") return "pz_lv" + k;
  if (*field == "RoomBg") return saishi ? std::string("saishidz_bg") : "xz_bglv" + k;
  if (*field == "RoomTable") return saishi ? std::string("saishidz_zhuozi") : "xz_lv" + k;
  return {};
}

Value table_bg_in_game(std::optional<std::int64_t> match_type) {
  return (match_type && *match_type >= 4 && *match_type <= 6) ? "omaha_zzbg" : "texas_zzbg";
}

Value server_name(const Tables* t, std::optional<std::int64_t> hall) {
  if (!t || !hall) return {};
  for (const ServerName& s : kServerNames)
    if (s.hall == *hall) return s.name;
  return {};
}

Value msg_box_condition(const Tables* t, std::optional<std::string_view> record, std::optional<std::string_view> field) {
  const NamedRecord* r = t ? find_record(kMsgBoxCondition, record) : nullptr;
  return r ? field_of(r->fields, field, 0) : Value(0);
}

Value tips_info(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kTipsInfo, field) : Value();
}

// ---------------------------------------------------------------- scene ops

Value dealer_data(const Tables* t, std::optional<std::string_view> field, const Value& def) {
  return t ? field_of(kTexasDealer, field, def) : def;
}

// The field stem + the action number rounded down, in the row of the big
// blind's stake index; texts and absent arguments find nothing.
Value deal_action_info(const Tables* t, std::optional<double> big_blind, std::optional<double> action,
                       std::optional<std::string_view> stem) {
  if (!t || !big_blind || !action || !stem) return {};
  auto n = floor_number(*action);
  if (!n) return {};
  const Record row = kDealerActionRows[stake_index(big_blind)];
  return field_of(row, std::string(*stem) + std::to_string(*n));
}

Value table_model(const Tables* t, std::optional<std::string_view> field, const Value& def) {
  return t ? field_of(kTableModel, field, def) : def;
}

Value card_data(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kTexasCardData, field, 0) : Value(0);
}

Value hand_card(const Tables* t, std::optional<std::int64_t> suit, std::optional<std::int64_t> rank) {
  if (!t || !suit || *suit < 0 || *suit >= static_cast<std::int64_t>(std::size(kCardModelBase)) || !rank || *rank < 0 ||
      *rank >= kRanks)
    return 0;
  return kCardModelBase[*suit] + (*rank + 1) % kRanks;
}

// Row 1 (five seats) below race type 2, else row 2 (nine seats).
Value chip_to_dealer(const Tables* t, std::optional<double> race_type, const Value& field) {
  if (!t || !race_type) return {};
  return t->chip_flight[*race_type < 2 ? 0 : 1][field];
}

Value dlg_info(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kDlgInfo, field) : Value();
}

// The entry of key; with an axis, that member of the entry ("x" or "y" of an
// offset), no value when the entry is missing or a single value.
Value board_info_of(const Tables* t, const Value& key, const Value& axis) {
  return t ? member(t->board_info, key, axis) : Value();
}

Value kill_effect(std::optional<double> streak) {
  if (!streak) return "";
  if (*streak <= 3) return "liansha_bg3";
  if (*streak <= 6) return "liansha_bg2";
  if (*streak <= 8) return "liansha_bg1";
  return "";
}

// Only the text "bg" and the numbers 1 and 2 have a sound suffix.
Value kill_music(const Value& kind) {
  if (kind.text() == "bg") return "bg";
  if (kind.is_number() && kind.whole() == 1) return "1";
  if (kind.is_number() && kind.whole() == 2) return "2";
  return "";
}

Value win_wait(const Tables* t, std::optional<std::int64_t> num) {
  if (!t || !num || *num < 0 || *num >= static_cast<std::int64_t>(std::size(kWinWaitTime))) return kWinWaitDefault;
  return kWinWaitTime[*num];
}

// ----------------------------------------------------------------- toy ops

Value prop_type(const Tables* t, std::optional<std::int64_t> toy, std::optional<std::string_view> field) {
  if (field == "ShareCoolTime") return kShareCoolTime;
  if (!t || !toy) return {};
  for (const Toy& k : kToys)
    if (k.type == *toy) return field_of(k.fields, field);
  return {};
}

// Block fields ignore the cell; other fields are the cell's: its column
// (n - 1) mod 2, its row floor((n - 1) / 2) and its toy type.
Value prop_ui(const Tables* t, std::optional<std::int64_t> dialog, std::optional<std::int64_t> cell,
              std::optional<std::string_view> field) {
  if (!t || !dialog || !field) return {};
  for (const Bar& b : kBars) {
    if (b.dialog != *dialog) continue;
    for (std::string_view f : kBarBlockFields)
      if (*field == f) return field_of(b.block, field);
    if (!cell) return {};
    for (const BarCell& c : b.cells) {
      if (c.cell != *cell) continue;
      if (*field == "CellX") return (c.cell - 1) % 2;
      if (*field == "CellY") return (c.cell - 1) / 2;
      if (*field == "PropType") return c.prop_type;
      return {};
    }
    return {};
  }
  return {};
}

// 1849 (congratulating) for the number 0, 1853 (mocking) for anything else.
Value prop_ui_dialog_id(const Value& kind) {
  return (kind.is_number() && kind.whole() == 0) ? kCongratulateBar : kMockBar;
}

Value prop_motion(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kPropMotion, field) : Value();
}

Value prop_dialog_pos(const Tables* t, std::optional<std::int64_t> place, std::optional<std::string_view> axis) {
  const XY* p = t ? row_from_1(kPropDialogPos, place) : nullptr;
  if (!p) return {};
  if (axis == "x") return p->x;
  if (axis == "y") return p->y;
  return {};
}

// No value when the use kind, the toy type or the key has no entry; with an
// axis, that member of the entry under key.
Value burst_info(const Tables* t, const Value& toy, const Value& use_kind, const Value& key, const Value& axis) {
  return t ? member(t->bursts[use_kind][toy], key, axis) : Value();
}

Value bounce(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kBounce, field) : Value();
}

// --------------------------------------------------- seat and widget ops

Value xy_axis(const XY& p, std::optional<std::string_view> axis, std::string_view x, std::string_view y) {
  if (axis == x) return p.x;
  if (axis == y) return p.y;
  return {};
}

template <class Block>
const Block* block_of(std::span<const Block> blocks, std::optional<std::int64_t> seats) {
  if (!seats) return nullptr;
  for (const Block& b : blocks)
    if (b.seats == *seats) return &b;
  return nullptr;
}

Value board_clock(const Tables* t, std::optional<std::int64_t> seats, const Value& seat,
                  std::optional<std::string_view> axis) {
  const SeatXY* b = t ? block_of(std::span<const SeatXY>(kBoardClock), seats) : nullptr;
  if (!b) return {};
  if (seat.text() == "CompareCards") return xy_axis(kBoardClockCompareCards, axis, "x", "y");
  const XY* p = row_from_0(b->by_seat, seat.whole());
  return p ? xy_axis(*p, axis, "x", "y") : Value();
}

// 0 when any of the three levels has no entry.
Value pk_widget_offset(const Tables* t, const Value& seat, const Value& side, const Value& field) {
  Value v = t ? t->pk_widget[seat][side][field] : Value();
  return v.is_nil() ? Value(0) : v;
}

// The slide settings by name; a seat number reaches that seat's record.
Value pk_widget_data(const Tables* t, const Value& name) {
  Value v = t ? t->pk_widget[name] : Value();
  return v.is_nil() ? Value(0) : v;
}

Value invite_dialog_pos(const Tables* t, std::optional<std::int64_t> place, std::optional<std::string_view> axis) {
  if (!t || !place || *place < 1 || *place > kInvitePlaces) return {};
  return xy_axis(kInviteDialogPos, axis, "x", "y");
}

Value seat_rotate_angle(const Tables* t, std::optional<std::int64_t> seat) {
  const std::int64_t* a = t ? row_from_0(kSeatRotateAngle, seat) : nullptr;
  return a ? Value(*a) : Value();
}

Value player_detail_offset(const Tables* t, std::optional<std::int64_t> seats, std::optional<std::int64_t> place,
                           std::optional<std::string_view> axis) {
  const SeatPlaces* b = t ? block_of(std::span<const SeatPlaces>(kPlayerDetailOffset), seats) : nullptr;
  if (!b || !place) return {};
  for (const PlaceXY& p : b->places)
    if (p.place == *place) return xy_axis(p.at, axis, "x", "y");
  return {};
}

Value widget_pos(std::span<const WidgetBlock> blocks, std::optional<std::int64_t> seats,
                 std::optional<std::string_view> widget, std::optional<std::int64_t> seat,
                 std::optional<std::string_view> axis) {
  const WidgetBlock* b = block_of(blocks, seats);
  if (!b || !widget) return {};
  for (const Widget& w : b->widgets) {
    if (w.name != *widget) continue;
    const XY* p = row_from_0(w.by_seat, seat);
    return p ? xy_axis(*p, axis, "X", "Y") : Value();
  }
  return {};
}

Value select_table_ui(const Tables* t, std::optional<std::int64_t> seats, std::optional<std::string_view> widget,
                      std::optional<std::int64_t> seat, std::optional<std::string_view> axis) {
  return t ? widget_pos(kSelectTableUI, seats, widget, seat, axis) : Value();
}

Value texas_board_ui(const Tables* t, std::optional<std::int64_t> seats, std::optional<std::string_view> widget,
                     std::optional<std::int64_t> seat, std::optional<std::string_view> axis) {
  return t ? widget_pos(kTexasBoardUI, seats, widget, seat, axis) : Value();
}

// The host's chair table at seat count, seat and field: -1 when the host
// publishes none or has no entry for the seat count; within an entry, a
// missing seat or field answers no value.
Value chair_pos(const Host& host, Handle& chairs, const Value& seats, const Value& seat, const Value& field) {
  const Value& entry = host.lookup(chairs).lookup(seats);
  if (entry.is_nil()) return kNoChairPos;
  return entry.lookup(seat).lookup(field);
}

Value face_scale_info(const Tables* t, std::optional<std::string_view> field) {
  return t ? field_of(kFaceScaleInfo, field) : Value();
}

// ---------------------------------------------------- wheel, pot and chat ops

Value lottery_type(const Tables* t, std::optional<std::int64_t> segment, std::optional<std::string_view> field) {
  const Segment* g = t ? row_from_0(kLotteryType, segment) : nullptr;
  if (!g) return {};
  if (field == "RewardAmount") return g->reward_amount;
  if (field == "TransIndex") return g->trans_index;
  if (field == "TransIndexEnable" && segment == 0) return kTransIndexEnable;
  return {};
}

Value lottery_ui_of(const Tables* t, const Value& field) { return t ? t->lottery_ui[field] : Value(); }

// 0 when the big blind or the step has no entry.
Value toy_flag(const Tables* t, std::optional<std::int64_t> big_blind, std::optional<std::int64_t> step,
               std::optional<std::string_view> field) {
  if (!t || !big_blind) return kNoToyFlag;
  for (const PotByBlind& p : kToyFlag) {
    if (p.big_blind != *big_blind) continue;
    const PotStep* s = row_from_0(p.steps, step);
    if (!s) return kNoToyFlag;
    if (field == "Deposit") return s->deposit;
    if (field == "PartEff") return s->part_eff;
    return {};
  }
  return kNoToyFlag;
}

Value toy_flag_img(const Tables* t, std::optional<std::int64_t> index) {
  const std::string_view* img = t ? row_from_1(kToyFlagImg, index) : nullptr;
  return img ? Value(*img) : Value();
}

Value toy_flag_trail_eff(const Tables* t, const Value& seats, const Value& key, const Value& field) {
  return t ? t->trail_eff[seats][key][field] : Value();
}

Value car_flag(const Tables* t, std::optional<std::int64_t> id) {
  const std::string_view* img = t ? row_from_0(kCarFlag, id) : nullptr;
  return img ? Value(*img) : Value();
}

Value toy_flag_sound(const Tables* t, std::optional<std::string_view> key) {
  if (!t || !key) return {};
  for (const NamedText& n : kToyFlagSound)
    if (n.name == *key) return n.text;
  return {};
}

// "count", -1 for the emote always shown, or a choice 0 to count - 1.
Value quick_chat_emo(const Tables* t, std::optional<std::int64_t> outcome, const Value& key) {
  const QuickEmo* e = t ? row_from_0(kQuickChatEmo, outcome) : nullptr;
  if (!e) return {};
  if (key.text() == "count") return e->count;
  auto k = key.whole();
  if (k == -1) return e->fixed;
  if (!k || *k < 0 || *k >= e->count) return {};
  return e->choices[static_cast<std::size_t>(*k)];
}

Value quick_chat_str(const Tables* t, std::optional<std::int64_t> row, const Value& key) {
  if (!t || !row || *row < 0 || *row >= kQuickTextRows) return {};
  if (key.text() == "count") return kQuickTextKeys;
  auto k = key.whole();
  if (!k || *k < 0 || *k >= kQuickTextKeys) return {};
  return t->quick_text[static_cast<std::size_t>(quick_text_type(*row))][static_cast<std::size_t>(*k)];
}

// The entry points the release withdraws.
constexpr std::string_view kWithdrawnOnRelease[] = {"TexasTable_GetDlgInfo", "TexasTable_GetDealActionInfo",
                                                    "TexasTable_GetChipToDealerInfo"};

}  // namespace

void load_texastable(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  // The tables never change: built once for the process (kept_for_process).
  s->tables = kept_for_process([] { return build_tables(); }).get();
  HostLink host = m.host_link();
  m.prefix("TexasTable_");
  m.object("TexasTable");

  // Lists, entry limits and pop-ups.
  m.op("GetTexasTableAmount", on_tables<table_amount>(s));
  m.op("GetTexasTableInfo", on_tables<table_info>(s));
  m.op("GetTexasLowerLimit", on_tables<lower_limit>(s));
  m.op("GetTexasAni", on_tables<scene_icon>(s));
  m.op("GetTexasScoreAni", on_tables<profit_icon>(s));
  m.op("GetAllTableAmount", on_tables<all_table_amount>(s));
  m.op("GetTableInfoByKey", on_tables<table_info_by_key>(s));
  m.op("GetTexasBoardBgCfg", on_tables<board_bg>(s));
  m.op("GetTexasServerName", on_tables<server_name>(s));
  m.op("GetTexasMsgBoxCondition", on_tables<msg_box_condition>(s));
  m.op("GetTipsInfo", on_tables<tips_info>(s));
  m.op("GetBlindsNumStandard", [] { return kBlindsNumStandard; });
  m.op("GetNoviceGuideCondition", [] { return kNoviceGuideMoney; });
  m.op("GetTexasNeedMoney", [] { return kHallNeedMoney; });
  m.op("GetOmahaNeedMoney", [] { return kHallNeedMoney; });
  m.op("GetTexasQuickNeedMoney", [] { return kQuickNeedMoney; });
  m.op("GetOmahaQuickNeedMoney", [] { return kQuickNeedMoney; });
  m.op("GetNoMoneyTimer", [] { return kNoMoneyTimerMs; });
  m.op("GetInviteEnableLowerLimit", [] { return kInviteLowerLimit; });
  m.op("Unload", [s, host] {
    s->tables = nullptr;
    for (std::string_view name : kWithdrawnOnRelease) host->registry().withdraw(name);
  });
  m.release("TexasTable_Unload");
  // Published only under their full names, not held in the object.
  m.entry("TexasTable_GetTexasTableBgInGame", table_bg_in_game);
  m.entry("TexasTable_GetQuickNeedMoney", [] { return kQuickNeedMoney; });

  // The scene: dealer, cards and timings.
  m.op("GetTexasDealerData", on_tables<dealer_data>(s));
  m.op("GetDealActionInfo", on_tables<deal_action_info>(s));
  m.op("GetChipToDealerInfo", on_tables<chip_to_dealer>(s));
  m.op("GetDlgInfo", on_tables<dlg_info>(s));
  m.op("GetTexasTable", on_tables<table_model>(s));
  m.op("GetTexasCardData", on_tables<card_data>(s));
  m.op("GetTexasHandCards", on_tables<hand_card>(s));
  m.op("GetBestCardZoom", [] { return kBestCardZoom; });
  m.op("GetResultCount", [] { return kResultCount; });
  m.op("GetTexasBoardInfo", on_tables<board_info_of>(s));
  m.op("GetKillEffect", kill_effect);
  m.op("GetKillMusic", kill_music);
  m.op("GetWinEffWaitTime", on_tables<win_wait>(s));
  m.op("GetTableBlindIndex", [] { return kTableBlindIndex; });

  // The toys.
  m.op("GetPropType", on_tables<prop_type>(s));
  m.op("GetPropUI", on_tables<prop_ui>(s));
  m.op("GetPropUIDialogID", prop_ui_dialog_id);
  m.op("GetPropMotion", on_tables<prop_motion>(s));
  m.op("GetPropDialogPos", on_tables<prop_dialog_pos>(s));
  m.op("GetProp5X10XDelayEffectInfo", on_tables<burst_info>(s));
  m.op("GetBounce", on_tables<bounce>(s));

  // Seats and widget layout.
  // The host's table found again only when the host published since.
  auto chairs = std::make_shared<Handle>(kHostChairPos);
  m.op("GetTexasChairPos", [host, chairs](const Value& seats, const Value& seat, const Value& field) {
    return chair_pos(*host, *chairs, seats, seat, field);
  });
  m.op("GetTexasBoardClock", on_tables<board_clock>(s));
  m.op("GetPkWidgetOffset", on_tables<pk_widget_offset>(s));
  m.op("GetPkWidgetData", on_tables<pk_widget_data>(s));
  m.op("GetInviteDialogPos", on_tables<invite_dialog_pos>(s));
  m.op("GetSeatRotateAngle", on_tables<seat_rotate_angle>(s));
  m.op("GetPlayerDetailOffset", on_tables<player_detail_offset>(s));
  m.publish("GetSelectTableUI", m.op("GetSelectTableUI", on_tables<select_table_ui>(s)));
  m.publish("GetTexasBoardUI", m.op("GetTexasBoardUI", on_tables<texas_board_ui>(s)));
  m.op("GetFaceScaleInfo", on_tables<face_scale_info>(s));
  m.op("GetTopLeftMenuShowTime", [] { return kTopLeftMenuShowTimeMs; });

  // The rebate wheel, the materialised pot and quick chat.
  m.op("GetLotteryType", on_tables<lottery_type>(s));
  m.op("GetLotteryUI", on_tables<lottery_ui_of>(s));
  m.op("GetToyFlag", on_tables<toy_flag>(s));
  m.op("GetToyFlagImg", on_tables<toy_flag_img>(s));
  m.op("GetToyFlagTrailEff", on_tables<toy_flag_trail_eff>(s));
  m.publish("GetToyFlagSound", m.op("GetToyFlagSound", on_tables<toy_flag_sound>(s)));
  m.publish("GetPKSound", m.op("GetPKSound", [] { return kPkSound; }));
  m.op("GetQuickChatEmo", on_tables<quick_chat_emo>(s));
  m.op("GetQuickChatStrInfo", on_tables<quick_chat_str>(s));
  // Published only without prefix.
  m.entry("GetCarFlag", on_tables<car_flag>(s));
}

}  // namespace hall
