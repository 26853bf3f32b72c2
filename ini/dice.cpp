// The older sic bo table: three dice under a cup. It has no machines; its
// chips, ceilings and pictures follow the money type (0 gold coins, 1
// premium stones) and the player's seat class (bronze, silver, gold,
// diamond), and its stakes come in seven kinds with their own icons, cursors
// and chip pictures. Also the screen layout of the dice, cup, countdown and
// effects, the operation guide, the settlement effects, the tax on winnings
// and two per-seat windows.
//
// Every operation is published as Dice_<name> and held by the object Dice
// under <name>. Dice_Unload drops the layout and effect tables, the stake
// kinds (except their cursor pictures), the base amounts and the chips with
// their pictures and flying pictures; their getters then answer their
// missing-key defaults. The entry points stay published.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

struct XY {
  int64_t x;
  int64_t y;
};

// The "x" or "y" of a point; 0 for any other field or no point.
Value axis(const XY* p, optional<string_view> field) {
  if (!p || !field) return 0;
  if (*field == "x") return p->x;
  if (*field == "y") return p->y;
  return 0;
}

// ------------------------------------------------------------------ layout

constexpr XY kImageNumOffset = {123, 70};  // the countdown digits
constexpr XY kDiceBase = {435, 370};
constexpr XY kDieOffsets[] = {{-110, -100}, {-60, -100}, {-10, -100}};  // dice 0 to 2, from the base
constexpr int64_t kDiceRotateX = -90, kDiceRotateY = 0, kDiceRotateZ = 90;  // degrees

constexpr string_view kBtnEffect = "happybtn";
constexpr string_view kFailEffect = "Nexttime";
constexpr XY kFailEffectPos = {410, 260};

struct Effect {
  string_view name;
  XY pos;
};
constexpr Effect kWinEffects[] = {  // tiers 0 to 2
    {"Dice1", {380, 200}},
    {"Dice2", {380, 200}},
    {"Dice3", {380, 200}},
};

constexpr XY kPointOffsets[] = {{40, 17}, {20, -5}};     // point displays 0 and 1
constexpr XY kCoverOffsets[] = {{320, -30}, {320, -50}};  // the cup: 0 before the draw, 1 after

// ------------------------------------------------------------- stake kinds

using Four = std::array<string_view, 4>;  // by chip position 1 to 4

constexpr Four kGoldCursors = {"Data/Cursor/Gold1.ani", "Data/Cursor/Gold2.ani", "Data/Cursor/Gold3.ani",
                               "Data/Cursor/Gold4.ani"};
constexpr Four kGoldChipPics = {"Betting_J10WPic", "Betting_J100WPic", "Betting_J300WPic", "Betting_J1000WPic"};
constexpr Four kGoldCursorPics = {"Betting_Gold1Pic", "Betting_Gold2Pic", "Betting_Gold3Pic", "Betting_Gold4Pic"};

constexpr Four kColourCursors = {"Data/Cursor/Redindex.ani", "Data/Cursor/Greenindex.ani",
                                 "Data/Cursor/Blueindex.ani", "Data/Cursor/Yellowindex.ani"};
constexpr Four kColourChipPics = {"Betting_10cPic", "Betting_20cPic", "Betting_50cPic", "Betting_100cPic"};
constexpr Four kColourCursorPics = {"Betting_RedchipsPic", "Betting_GreenchipsPic", "Betting_BluechipsPic",
                                    "Betting_YellowchipsPic"};

struct StakeKind {
  int64_t item_type;
  int64_t coefficient;  // a chip's amount in the kind's currency is its base amount times this
  string_view icon;
  const Four* cursors;
  const Four* chip_pics;
  const Four* cursor_pics;
};
constexpr StakeKind kStakeKinds[] = {  // BetCurrency 0 to 6
    {0, 10000, "Betting_JgoldPic", &kGoldCursors, &kGoldChipPics, &kGoldCursorPics},                // gold coins
    {0, 1, "Betting_EmoneyPic", &kColourCursors, &kColourChipPics, &kColourCursorPics},             // premium stones
    {0, 1, "Button120", &kColourCursors, &kColourChipPics, &kColourCursorPics},                     // gift premium stones
    {0, 1, "Betting_RidingpointsPic", &kColourCursors, &kColourChipPics, &kColourCursorPics},       // riding points
    {0, 1, "Betting_GoldscoringPic", &kColourCursors, &kColourChipPics, &kColourCursorPics},        // gold-league points
    {0, 1, "Betting_IntegralPic", &kColourCursors, &kColourChipPics, &kColourCursorPics},           // vigour
    {3303926, 1, "Betting_DitemPic", &kColourCursors, &kColourChipPics, &kColourCursorPics},        // an item
};

constexpr int64_t kBaseAmounts[] = {10, 100, 300, 1000};  // indexes 0 to 3

// Picture pos (1 to 4) of a kind's list; no value outside them.
Value kind_list(const Four* StakeKind::*list, optional<int64_t> kind, optional<int64_t> pos) {
  const StakeKind* k = row_from_0(kStakeKinds, kind);
  const string_view* name = k ? row_from_1(*(k->*list), pos) : nullptr;
  return name ? Value(*name) : Value();
}

// ------------------------------------------------------------- seat classes

constexpr int64_t DICES_ENTER_TYPE_1 = 0;  // bronze
constexpr int64_t DICES_ENTER_TYPE_2 = 1;  // silver
constexpr int64_t DICES_ENTER_TYPE_3 = 2;  // gold
constexpr int64_t DICES_ENTER_TYPE_4 = 3;  // diamond

// The default seat class from wealth, strict comparisons; the premium stones
// are measured by the same bounds as the gold coins. No wealth, or NaN, sits
// in the lowest class.
int64_t enter_type(optional<double> wealth) {
  if (!wealth) return DICES_ENTER_TYPE_1;
  if (*wealth > 500000000) return DICES_ENTER_TYPE_4;
  if (*wealth > 5000000) return DICES_ENTER_TYPE_3;
  if (*wealth > 500000) return DICES_ENTER_TYPE_2;
  return DICES_ENTER_TYPE_1;
}

// The four chips of a money type and seat class. A class's ceiling is its top
// chip, and its first chip is the top chip of the class below. Premium chips
// carry the labels their pictures bear; gold chips are labelled by their
// value's short form (short_form).
struct ChipRow {
  int64_t money_type;
  int64_t seat;
  std::array<int64_t, 4> chips;
  Four labels;
};
constexpr ChipRow kChips[] = {
    {0, DICES_ENTER_TYPE_1, {1000, 2000, 10000, 20000}, {}},
    {0, DICES_ENTER_TYPE_2, {20000, 40000, 200000, 500000}, {}},
    {0, DICES_ENTER_TYPE_3, {500000, 1000000, 2000000, 5000000}, {}},
    {0, DICES_ENTER_TYPE_4, {5000000, 10000000, 50000000, 100000000}, {}},
    {1, DICES_ENTER_TYPE_1, {20, 40, 100, 200}, {"1", "2", "5", "10"}},
    {1, DICES_ENTER_TYPE_2, {200, 400, 1000, 2000}, {"10", "20", "30", "50"}},
    {1, DICES_ENTER_TYPE_3, {2000, 4000, 10000, 20000}, {"50", "100", "150", "200"}},
    {1, DICES_ENTER_TYPE_4, {20000, 40000, 100000, 200000}, {"200", "300", "500", "1000"}},
};

const ChipRow* chip_row(optional<int64_t> money_type, optional<int64_t> seat) {
  if (!money_type || !seat) return nullptr;
  for (const ChipRow& r : kChips)
    if (r.money_type == *money_type && r.seat == *seat) return &r;
  return nullptr;
}

// Thousands as "k", millions as "m": 1000 "1k", 500000 "500k", 1000000 "1m".
std::string short_form(int64_t value) {
  if (value >= 1000000) return std::to_string(value / 1000000) + "m";
  return std::to_string(value / 1000) + "k";
}

std::string chip_label(const ChipRow& r, std::size_t i) {
  return r.money_type == 0 ? short_form(r.chips[i]) : std::string(r.labels[i]);
}

Value chip_value(optional<int64_t> money_type, optional<int64_t> seat, optional<int64_t> index) {
  const ChipRow* r = chip_row(money_type, seat);
  const int64_t* chip = r ? row_from_0(r->chips, index) : nullptr;
  return chip ? *chip : 0;
}

Value chip_pic(optional<int64_t> money_type, optional<int64_t> seat, optional<int64_t> index) {
  const ChipRow* r = chip_row(money_type, seat);
  if (!r || !index || *index < 0 || *index > 3) return "";
  const std::string label = chip_label(*r, static_cast<std::size_t>(*index));
  return (r->money_type == 0 ? "toubaozm_cm" : "toubaozm_tscm") + label + "pic";
}

// One flying-chip picture per distinct chip value of a money type.
Value fly_chip_pic(optional<int64_t> money_type, optional<int64_t> value) {
  if (!money_type || !value) return "";
  for (const ChipRow& r : kChips) {
    if (r.money_type != *money_type) continue;
    for (std::size_t i = 0; i < r.chips.size(); ++i)
      if (r.chips[i] == *value) return "toubaozm_zmcm" + chip_label(r, i) + (r.money_type == 0 ? "" : "ts") + "pic";
  }
  return "";
}

Value bet_max(optional<int64_t> money_type, optional<int64_t> seat) {
  const ChipRow* r = chip_row(money_type, seat);
  return r ? r->chips.back() : 0;
}

struct SeatLook {
  string_view jackpot_gold;
  string_view jackpot_premium;
  string_view jackpot_effect;
  string_view status_bar;
  string_view badge;  // the record's ani and move
  int64_t fontcolor;  // 0xAARRGGBB
  string_view effect;
};
// The badges run from 4 down to 1 while the effects run from 1 up to 4.
constexpr SeatLook kSeatLooks[] = {  // seat classes 0 to 3
    {"toubaojh_jc1pic", "toubaojh_tsjc1pic", "dicecup_jlc1", "toubaozm_lvdipic", "toubaojh_djc4xpic", 0xFFF3F083,
     "dicecup_djc1"},
    {"toubaojh_jc2pic", "toubaojh_tsjc2pic", "dicecup_jlc2", "toubaozm_zidipic", "toubaojh_djc3xpic", 0xFFFCFFFF,
     "dicecup_djc2"},
    {"toubaojh_jc3pic", "toubaojh_tsjc3pic", "dicecup_jlc3", "toubaozm_hdipic", "toubaojh_djc2xpic", 0xFFFFCE36,
     "dicecup_djc3"},
    {"toubaojh_jc4pic", "toubaojh_tsjc4pic", "dicecup_jlc4", "toubaozm_hongdipic", "toubaojh_djc1xpic", 0xFFFFE432,
     "dicecup_djc4"},
};

const SeatLook* seat_look(optional<int64_t> seat) { return row_from_0(kSeatLooks, seat); }

// A field of the seat-class record; 0 for no class or another field.
Value enter_type_info(optional<int64_t> seat, optional<string_view> field) {
  const SeatLook* s = seat_look(seat);
  if (!s || !field) return 0;
  if (*field == "ani" || *field == "move") return s->badge;
  if (*field == "fontcolor") return s->fontcolor;
  if (*field == "effect") return s->effect;
  return 0;
}

Value jackpot_pic(optional<int64_t> money_type, optional<int64_t> seat) {
  const SeatLook* s = seat_look(seat);
  if (!s || !money_type) return "";
  if (*money_type == 0) return s->jackpot_gold;
  if (*money_type == 1) return s->jackpot_premium;
  return "";
}

// -------------------------------------------------- guide and seat windows

struct GuideStep {
  string_view ani;
  XY pos;
};
constexpr GuideStep kGuide[] = {
    {"toubaoyd_mb2pic", {530, 600}},
    {"toubaoyd_mb1pic", {530, 340}},
};

// 0 for a missing step, no value for a field the step lacks.
Value guide_info(optional<int64_t> step, optional<string_view> field) {
  const GuideStep* g = row_from_0(kGuide, step);
  if (!g) return 0;
  if (field == "ani") return g->ani;
  if (field == "x") return g->pos.x;
  if (field == "y") return g->pos.y;
  return {};
}

// Seats 0 to 6, seats 1 to 6 counted clockwise from the player's left.
constexpr XY kPropDialog[] = {{-105, -110}, {-116, -264}, {-186, -164}, {-225, -124},
                              {-267, -124}, {-311, -148}, {-386, -264}};
constexpr XY kPlayerDetail[] = {{0, 0}, {150, 0}, {80, 100}, {40, 140}, {0, 140}, {-45, 115}, {-120, 0}};

// ---------------------------------------------------------------- release

struct State {
  bool dropped = false;  // set by Dice_Unload
};
using StatePtr = std::shared_ptr<const State>;

// An operation over a table that Dice_Unload drops: get's answer while the
// table is held, the getter's default after the release.
template <class... A>
auto held(const StatePtr& s, Value dropped, Value (*get)(A...)) {
  return [s, dropped, get](A... a) -> Value { return s->dropped ? dropped : get(a...); };
}

}  // namespace

void load_dice(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  const StatePtr held_by = s;
  m.prefix("Dice_");
  m.object("Dice");

  // Layout and effects.
  m.op("GetImageNumOffsetX", held(held_by, 0, +[]() -> Value { return kImageNumOffset.x; }));
  m.op("GetImageNumOffsetY", held(held_by, 0, +[]() -> Value { return kImageNumOffset.y; }));
  m.op("GetDiceOffsetX", held(held_by, 0, +[]() -> Value { return kDiceBase.x; }));
  m.op("GetDiceOffsetY", held(held_by, 0, +[]() -> Value { return kDiceBase.y; }));
  m.op("GetDiceOffsetXByIndex", held(held_by, 0, +[](optional<int64_t> die) -> Value {
         const XY* p = row_from_0(kDieOffsets, die);
         return p ? p->x : 0;
       }));
  m.op("GetDiceOffsetYByIndex", held(held_by, 0, +[](optional<int64_t> die) -> Value {
         const XY* p = row_from_0(kDieOffsets, die);
         return p ? p->y : 0;
       }));
  m.op("GetDiceRotateX", held(held_by, 0, +[]() -> Value { return kDiceRotateX; }));
  m.op("GetDiceRotateY", held(held_by, 0, +[]() -> Value { return kDiceRotateY; }));
  m.op("GetDiceRotateZ", held(held_by, 0, +[]() -> Value { return kDiceRotateZ; }));
  m.op("GetBtnEffect", held(held_by, {}, +[]() -> Value { return kBtnEffect; }));
  m.op("GetFailEffect", held(held_by, {}, +[]() -> Value { return kFailEffect; }));
  m.op("GetWinEffectByIndex", held(held_by, {}, +[](optional<int64_t> tier) -> Value {
         const Effect* e = row_from_0(kWinEffects, tier);
         return e ? Value(e->name) : Value();
       }));
  m.op("GetDiceFailEffectOffsetX", held(held_by, 0, +[]() -> Value { return kFailEffectPos.x; }));
  m.op("GetDiceFailEffectOffsetY", held(held_by, 0, +[]() -> Value { return kFailEffectPos.y; }));
  m.op("GetDiceWinEffectOffsetX", held(held_by, 0, +[](optional<int64_t> tier) -> Value {
         const Effect* e = row_from_0(kWinEffects, tier);
         return e ? e->pos.x : 0;
       }));
  m.op("GetDiceWinEffectOffsetY", held(held_by, 0, +[](optional<int64_t> tier) -> Value {
         const Effect* e = row_from_0(kWinEffects, tier);
         return e ? e->pos.y : 0;
       }));
  m.op("GetDicePointOffsetXByIndex", held(held_by, 0, +[](optional<int64_t> display) -> Value {
         const XY* p = row_from_0(kPointOffsets, display);
         return p ? p->x : 0;
       }));
  m.op("GetDicePointOffsetYByIndex", held(held_by, 0, +[](optional<int64_t> display) -> Value {
         const XY* p = row_from_0(kPointOffsets, display);
         return p ? p->y : 0;
       }));
  m.op("GetDiceCoverOffsetXByIndex", held(held_by, 0, +[](optional<int64_t> state) -> Value {
         const XY* p = row_from_0(kCoverOffsets, state);
         return p ? p->x : 0;
       }));
  m.op("GetDiceCoverOffsetYByIndex", held(held_by, 0, +[](optional<int64_t> state) -> Value {
         const XY* p = row_from_0(kCoverOffsets, state);
         return p ? p->y : 0;
       }));

  // Stake kinds; the cursor pictures outlast the release.
  m.op("GetDiceBetTypeByIndex", held(held_by, {}, +[](optional<int64_t> kind) -> Value {
         const StakeKind* k = row_from_0(kStakeKinds, kind);
         return k ? Value(k->item_type) : Value();
       }));
  m.op("GetDiceBetRateByIndex", held(held_by, {}, +[](optional<int64_t> kind) -> Value {
         const StakeKind* k = row_from_0(kStakeKinds, kind);
         return k ? Value(k->coefficient) : Value();
       }));
  m.op("GetDiceBetAniByIndex", held(held_by, {}, +[](optional<int64_t> kind) -> Value {
         const StakeKind* k = row_from_0(kStakeKinds, kind);
         return k ? Value(k->icon) : Value();
       }));
  m.op("GetDiceCursor", held(held_by, {}, +[](optional<int64_t> kind, optional<int64_t> pos) {
         return kind_list(&StakeKind::cursors, kind, pos);
       }));
  m.op("GetDiceTypeAni", held(held_by, {}, +[](optional<int64_t> kind, optional<int64_t> pos) {
         return kind_list(&StakeKind::chip_pics, kind, pos);
       }));
  m.op("GetDiceCursorAni", [](optional<int64_t> kind, optional<int64_t> pos) {
    return kind_list(&StakeKind::cursor_pics, kind, pos);
  });
  m.op("GetDiceBaseAmount", held(held_by, {}, +[](optional<int64_t> index) -> Value {
         const int64_t* a = row_from_0(kBaseAmounts, index);
         return a ? Value(*a) : Value();
       }));

  // Seat classes: ceilings, chips, jackpot, status bar. The ceilings outlast
  // the release; the chips and their pictures do not.
  m.op("GetDiceBetMax", bet_max);
  m.op("GetDiceChipTypeMoney", held(held_by, 0, chip_value));
  m.op("GetDiceChipAni", held(held_by, "", chip_pic));
  m.op("GetFlyChipAni", held(held_by, "", fly_chip_pic));
  m.op("GetFlyChipSpeed", [] { return 2.5; });
  m.op("GetDiceEnterTypeInfo", enter_type_info);
  m.op("GetDiceJackPotAni", jackpot_pic);
  m.op("GetDiceJackPotEffect", [](optional<int64_t> seat) {
    const SeatLook* l = seat_look(seat);
    return l ? l->jackpot_effect : "";
  });
  m.op("GetDiceTableBG", [](optional<int64_t> seat) {
    const SeatLook* l = seat_look(seat);
    return l ? l->status_bar : "";
  });
  m.op("GetDiceDefaultEnterType", enter_type);
  m.op("GetEMoneyDiceDefaultEnterType", enter_type);

  // Guide, broadcasts, settlement, tax and the per-seat windows.
  m.op("GetDiceGuideCount", [] { return static_cast<int64_t>(std::size(kGuide)); });
  m.op("GetDiceGuideInfo", guide_info);
  m.op("GetDiceBroadcastTime", [] { return 10000; });  // ms between two announced winners
  m.op("GetHasBetEffect", [] { return "vlm_trslgx"; });
  // The avatar effects at settlement: winnings above 1,000, or more than
  // 1,000 staked and nothing won.
  m.op("GetWinMoneyEffect", [](optional<double> won) { return won && *won > 1000 ? "jiesuan_hongyun" : ""; });
  m.op("GetBetMoneyEffect", [](optional<double> lost) { return lost && *lost > 1000 ? "jiesuan_xiaoxin" : ""; });
  m.op("GetWinRate", [] { return 5; });  // percent of a player's winnings
  m.op("GetPropDialogPos", [](optional<int64_t> seat, optional<string_view> field) {
    return axis(row_from_0(kPropDialog, seat), field);
  });
  m.op("GetPlayerDetailOffset", [](optional<int64_t> seat, optional<string_view> field) {
    return axis(row_from_0(kPlayerDetail, seat), field);
  });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("Dice_Unload");
}

}  // namespace hall
