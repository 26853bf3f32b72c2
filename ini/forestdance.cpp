// The forest dance table: the object ForestDance that the forest dance screen
// holds. Players stake on an animal, a colour or an animal of a colour, and a
// double wheel with a ball picks the result. Machine 5 plays for gold coins,
// machine 6 for the premium currency; the ladders and chip icons are keyed by
// money type. The module publishes no entry points and has no release.
#include <array>
#include <limits>

#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

constexpr Machine kMachines[] = {
    {5, kMoney},
    {6, kEMoney},
};
// MACHINE is keyed by money type: one record per money type.
constexpr Machine kMoneyRecords[] = {
    {kMoney, kMoney},
    {kEMoney, kEMoney},
};

constexpr Amounts kPremiumLadder = {1, 10, 20, 30, 50};
constexpr RateRow kBetRate[] = {
    {kMoney, kCoinLadder},
    {kEMoney, kPremiumLadder},
};
constexpr AmountRow kBetMaxChip[] = {
    {5, kCoinBetMax},
    {6, kPremiumBetMax},
};
constexpr IconRow kBetIcon[] = {
    {kMoney, kCoinLadder, kTableChipIcons},
    {kEMoney, kPremiumLadder, kTableChipIcons},
};

// The recommended rate on the coin machine: inclusive bands up to 10^7, 10^8,
// 10^9 and 10^10, rate 5 above; the premium money type has none.
constexpr RateRow kCoinBands[] = {
    {kMoney, {10000000, 100000000, 1000000000, 10000000000, std::numeric_limits<std::int64_t>::max()}},
};

struct Named {
  std::string_view name;
  std::int64_t value;
};

// Colours of the board (COLOR) and the ARGB colour of each one's text.
enum Color : std::int64_t { kNormal = 0, kRed = 1, kYellow = 2, kBlue = 3 };
constexpr Named kColors[] = {
    {"E_COLOR_NORMAL", kNormal}, {"E_COLOR_RED", kRed}, {"E_COLOR_YELLOW", kYellow}, {"E_COLOR_BLUE", kBlue}};
constexpr std::int64_t kTextColor[] = {0xfffff3bb, 0xffffdfc0, 0xfffff3bb, 0xffbbf6ff};  // by Color

// The result codes.
constexpr Named kResultCodes[] = {
    {"BET_FORESTDANCE_ANIMAL_TYPE_MONKEY", 1}, {"BET_FORESTDANCE_ANIMAL_TYPE_RABBIT", 2},
    {"BET_FORESTDANCE_ANIMAL_TYPE_PANDA", 3},  {"BET_FORESTDANCE_ANIMAL_TYPE_LION", 4},
    {"BET_FORESTDANCE_COLOR_TYPE_READ", 1},    {"BET_FORESTDANCE_COLOR_TYPE_YELLOW", 2},
    {"BET_FORESTDANCE_COLOR_TYPE_BLUE", 3},
};

constexpr std::string_view kMonkey = "slwhmain_iconhouzi";
constexpr std::string_view kRabbit = "slwhmain_icontuzi";
constexpr std::string_view kPanda = "slwhmain_iconxiongmao";
constexpr std::string_view kLion = "slwhmain_iconshizi";
constexpr std::string_view kAnimalIcons[] = {kMonkey, kRabbit, kPanda, kLion};  // by animal code 1 to 4

// The bet board: four rows of cells, each row in one colour.
struct BoardCell {
  std::string_view icon;
  std::string_view rate;  // the payout shown
};
struct BoardRow {
  Color color;
  std::string_view background;
  std::array<BoardCell, 5> cells;  // an empty icon ends a shorter row
};
constexpr BoardRow kBoard[] = {
    {kNormal, "slwhmain_liebiaocheng", {{{kMonkey, "x2.4"}, {kRabbit, "x3.2"}, {kPanda, "x4.8"}, {kLion, "x9.7"}}}},
    {kRed,
     "slwhmain_liebiaohong",
     {{{"slwhmain_iconred", "x1.9"}, {kMonkey, "x4.8"}, {kRabbit, "x6.5"}, {kPanda, "x9.7"}, {kLion, "x19"}}}},
    {kYellow,
     "slwhmain_liebiaohuang",
     {{{"slwhmain_iconyellow", "x2.9"}, {kMonkey, "x7.2"}, {kRabbit, "x9.7"}, {kPanda, "x14.5"}, {kLion, "x29"}}}},
    {kBlue,
     "slwhmain_liebiaolan",
     {{{"slwhmain_iconblue", "x5.8"}, {kMonkey, "x14.5"}, {kRabbit, "x19"}, {kPanda, "x29"}, {kLion, "x58"}}}},
};

// RaffleIcon, positions 1 to 10.
constexpr std::string_view kRaffleIcons[] = {kLion, kMonkey, kRabbit, kPanda, kMonkey,
                                             kRabbit, kMonkey, kPanda, kRabbit, kMonkey};

// The route history's colour icons by colour code 1 to 3: on the route page
// and on the board.
constexpr std::string_view kRoutePageColors[] = {"slwhld_ludanhong1", "slwhld_ludanhuang1", "slwhld_ludanlan1"};
constexpr std::string_view kRouteBoardColors[] = {"slwhld_ludanhong2", "slwhld_ludanhuang2", "slwhld_ludanlan2"};
constexpr std::int64_t kBoardPageMaxShow = 12;  // most history entries on the board

// DrawTimeInfo, seconds.
constexpr Named kDrawTimes[] = {
    {"OutSide", 9},  {"InSide", 11},    {"ball", 10},        {"drawtotal", 12},
    {"settle", 5},   {"SettleStay", 1}, {"TimeDownLeft", 5},
};

Value named_record(std::span<const Named> rows) {
  Table t;
  for (const Named& r : rows) t.set(r.name, r.value);
  return Value(std::move(t));
}

Value icons_from_1(std::span<const std::string_view> icons) {
  Table t;
  for (std::string_view i : icons) t.push(i);
  return Value(std::move(t));
}

Value board() {
  Table rows;
  for (const BoardRow& r : kBoard) {
    Table cells;
    for (const BoardCell& c : r.cells) {
      if (c.icon.empty()) break;
      cells.push(Value(Table{{"color", static_cast<std::int64_t>(r.color)},
                             {"Icon", c.icon},
                             {"IconBg", r.background},
                             {"txtcolor", kTextColor[r.color]},
                             {"rate", c.rate}}));
    }
    rows.push(Value(std::move(cells)));
  }
  return Value(std::move(rows));
}

Value raffle_icons() {
  Table t;
  for (std::size_t i = 0; i < std::size(kRaffleIcons); ++i)
    t.push(Value(Table{{"icon", kRaffleIcons[i]}, {"rate", std::to_string(i + 1)}}));
  return Value(std::move(t));
}

Value route_info() {
  Table t;
  t.set("color1", icons_from_1(kRoutePageColors));
  t.set("color2", icons_from_1(kRouteBoardColors));
  t.set("animal", icons_from_1(kAnimalIcons));
  t.set("BoardPageMaxShow", kBoardPageMaxShow);
  return Value(std::move(t));
}

Value text_colors() {
  Table t;
  for (const Named& c : kColors) t.set(c.name, kTextColor[c.value]);
  return Value(std::move(t));
}

}  // namespace

void load_forestdance(ModuleBuilder& m) {
  m.object("ForestDance");

  put_money_types(m);
  m.field("MachineId", money_type_machines(kMachines));
  m.field("MACHINE", machine_records(kMoneyRecords));
  m.field("CHIP", chip_rates("CHIP_RATE_"));
  m.field("BetRate", rate_rows(kBetRate));
  m.field("BetMaxChip", amount_rows(kBetMaxChip));
  m.field("ForestDanceBetIcon", icon_rows(kBetIcon));
  m.field("Transition", rate_names(kCardChipEffects));
  m.field("COLOR", named_record(kColors));
  m.field("TXT_COLOR", text_colors());
  for (const Named& r : kResultCodes) m.field(r.name, r.value);
  const Value board_rows = board();
  m.field("BetViewBoard", board_rows);
  m.field("RaffleIcon", raffle_icons());
  const Value routes = route_info();
  m.field("RouteInfo", routes);
  m.field("DrawTimeInfo", named_record(kDrawTimes));

  m.object_op("GetForestBetData", [board_rows](const Value& row, const Value& cell, const Value& field) {
    return board_rows[row][cell][field];
  });
  m.object_op("GetForestBetDataRowCount", [] { return static_cast<std::int64_t>(std::size(kBoard)); });
  m.object_op("GetForestBetDataColCount", [board_rows](const Value& row) -> std::int64_t {
    const Table* cells = board_rows[row].table();
    return cells ? cells->length() : 0;
  });
  m.object_op("GetForestBetChipMax", [](std::optional<std::int64_t> machine) -> Value {
    if (machine)
      for (const AmountRow& r : kBetMaxChip)
        if (r.key == *machine) return r.amount;
    return {};
  });
  m.object_op("GetChipTransition", [](std::optional<std::int64_t> rate) { return by_rate(kCardChipEffects, rate); });
  m.object_op("GetMoneyType",
              [](std::optional<std::int64_t> machine) { return money_type_of(kMachines, machine); });
  m.object_op("GetForestDanceBetChip", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> rate) {
    return amount_at(kBetRate, money_type_of(kMachines, machine), rate);
  });
  m.object_op("GetChipIcon", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> chip) {
    return chip_icon(kBetIcon, money_type_of(kMachines, machine), chip);
  });
  // Recommended chip rate on a coin machine; no value on a premium one. A
  // wealth that is no number answers rate 1.
  m.object_op("GetForestDanceRate", [](std::optional<std::int64_t> machine, const Value& wealth) -> Value {
    std::int64_t money_type = money_type_of(kMachines, machine);
    if (money_type != kMoney) return {};
    return recommend_rate(kCoinBands, money_type, wealth);
  });
  // "color" reads the route page's icons when the flag is set, else the
  // board's; any other kind reads the row of that name.
  m.object_op("GetRouteInfo", [routes](const Value& kind, const Value& code, bool route_page) {
    Value row = kind == Value("color") ? routes[route_page ? "color1" : "color2"] : routes[kind];
    return row[code];
  });
}

}  // namespace hall
