// The teen patti table: the object TeenPatti that the teen patti screen
// holds. Machine 7 plays for gold coins, machine 8 for the premium currency;
// unlike baccarat, the icons are keyed by machine id and Machine maps money
// type -> machine id. The module publishes no entry points and has no release.
#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

constexpr std::int64_t kMachineMoney = 7;
constexpr std::int64_t kMachineEMoney = 8;

constexpr Machine kMachines[] = {
    {kMachineMoney, kMoney},
    {kMachineEMoney, kEMoney},
};

// The same odds on both machines.
constexpr BetArea same_odds(std::int64_t id, std::string_view name, DataNumber odds) { return {id, name, odds, odds}; }
constexpr BetArea kAreas[] = {
    same_odds(1, "BANKER", 2.1),
    same_odds(2, "PLAYER", 2.1),
    same_odds(3, "TIE", 14),
    same_odds(4, "HIGH_CARD", 3),
    same_odds(5, "PAIR", 3.1),
    same_odds(6, "FLUSH", 10),
    same_odds(7, "STRAIGHT", 15),
    same_odds(8, "FLUSHSTRAIGHT_3KIND", 110),
};

// Baccarat's coin ladder; a premium ladder of its own.
constexpr Amounts kTeenPremiumLadder = {10, 30, 100, 300, 1000};
constexpr RateRow kBet[] = {
    {kMachineMoney, kCoinLadder},
    {kMachineEMoney, kTeenPremiumLadder},
};

// BetMax, and BetAllMax for all of a player's bets together: the same amounts.
constexpr AmountRow kBetMax[] = {
    {kMachineMoney, kCoinBetMax},
    {kMachineEMoney, kPremiumBetMax},
};

// Keyed by machine id.
constexpr IconRow kBetIcon[] = {
    {kMachineMoney, kCoinLadder, kTableChipIcons},
    {kMachineEMoney,
     kTeenPremiumLadder,
     {"tbmain_choumat1", "tbmain_choumat2", "tbmain_choumat3", "tbmain_choumat4", "tbmain_choumat5"}},
};

constexpr RateRow kRate[] = {
    {kMachineMoney, kCoinThresholds},
    {kMachineEMoney, kPremiumThresholds},
};

constexpr AreaBetTable kTable = {kMachineMoney, kMachineEMoney, kAreas, kBet, kBetMax, kBetIcon, kRate};

struct Sound {
  std::string_view key;
  std::string_view file;
};
// The screen plays a given file at most once in any 10 seconds.
constexpr Sound kSounds[] = {
    {"pk", "sound/vlm_goldenflower_vs.mp3"},
    {"chip_settle", "sound/vlm_pokermaster_chip_02.mp3"},
    {"win", "sound/vlm_pokermaster_win.mp3"},
    {"jackpot", "sound/vlm_jackpot_prize.mp3"},
    {"chip_change", "sound/vlm_jackpot_changechips.mp3"},
    {"chip_move", "sound/vlm_pokermaster_chip_01.mp3"},
    {"card_deal", "sound/vlm_goldenflower_deal.mp3"},
    {"card_open", "sound/vlm_goldenflower_flip.mp3"},
};

// The states of the banker's and the player's figure (the same for both).
struct FigureState {
  std::string_view state;
  std::string_view act;
  std::string_view eft;
};
constexpr FigureState kFigureStates[] = {
    {"idle", "act1", ""},
    {"win", "act3", "mst_shengli"},
    {"lose", "act2", "mst_shibai"},
};

Value figure(std::string_view spine) {
  Table t;
  for (const FigureState& s : kFigureStates)
    t.set(s.state, Value(Table{{"spine", spine}, {"act", s.act}, {"eft", s.eft}}));
  return Value(std::move(t));
}

}  // namespace

void load_teenpatti(ModuleBuilder& m) {
  m.object("TeenPatti");

  m.field("MACHINE_MONEY", kMachineMoney);
  m.field("MACHINE_EMONEY", kMachineEMoney);
  put_money_types(m);
  m.field("MACHINE", machine_records(kMachines));
  m.field("Machine", money_type_machines(kMachines));
  m.field("DealTime", 0.3);
  m.field("LayWinTime", 0.4);
  Table open_time;
  open_time.set(1, 0.7);
  open_time.set(2, 0.7);
  m.field("OpenTime", Value(std::move(open_time)));
  Table sounds;
  for (const Sound& s : kSounds) sounds.set(s.key, s.file);
  m.field("Sound", Value(std::move(sounds)));
  m.field("Banker", figure("jinhua_falao"));
  m.field("Player", figure("jinhua_wanghou"));
  put_area_bet_table(m, kTable);
  m.field("BetAllMax", amount_rows(kBetMax));
  // The recommendation threshold of a rate (not a chip value).
  m.object_op("GetChip", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> rate) {
    return amount_at(kRate, machine, rate);
  });
  // The money type whose machine in Machine is the id given (the same rows
  // read the other way round).
  m.object_op("GetMoneyType",
              [](std::optional<std::int64_t> machine) { return money_type_of(kMachines, machine); });
  m.object_op("GetChipIcon", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> chip) {
    return chip_icon(kBetIcon, machine, chip);
  });
  m.object_op("GetJackpotIcon", [](std::optional<std::int64_t> machine) {
    return machine == kMachineEMoney ? "tbmain_tianshi" : "tbmain_jinbi";
  });
  // The index in decimal; "" when it is not a whole number (no icon to name).
  m.object_op("GetBetRateIcon", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> index) {
    if (!index) return std::string();
    return (machine == kMachineEMoney ? "tbmain_choumat" : "tbmain_chouma") + std::to_string(*index);
  });
}

}  // namespace hall
