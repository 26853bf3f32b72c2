// The baccarat table: the object BacCarRat that the baccarat screen holds.
// Machine 3 plays for gold coins, machine 4 for the premium currency. The
// module publishes no entry points and has no release.
#include "frame/host.hpp"
#include "frame/debug_log.hpp"
#include "frame/text.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

constexpr std::int64_t kMachineMoney = 3;
constexpr std::int64_t kMachineEMoney = 4;

constexpr Machine kMachines[] = {
    {kMachineMoney, kMoney},
    {kMachineEMoney, kEMoney},
};

constexpr BetArea kAreas[] = {
    // id, name, odds on machine 3, odds on machine 4
    {1, "B_PAIR", 16, 11},
    {2, "P_PAIR", 16, 12},
    {3, "BANKER", 2.1, 13},
    {4, "PLAYER", 2.2, 14},
    {5, "TIE", 10, 15},
    {6, "SMALL", 2.6, 16},
    {7, "BIG", 1.6, 17},
    {8, "LUCKY", 18, 18},
};

constexpr RateRow kBet[] = {
    {kMachineMoney, kCoinLadder},     // 10,000 to 100,000,000, x10 a rate
    {kMachineEMoney, kPremiumLadder},  // 1, 5, 10, 50, 100
};

constexpr AmountRow kBetMax[] = {
    {kMachineMoney, kCoinBetMax},
    {kMachineEMoney, kPremiumBetMax},
};

// Keyed by money type; each row is the ladder of that money type's machine.
constexpr IconRow kBetIcon[] = {
    {kMoney, kCoinLadder, kTableChipIcons},
    {kEMoney, kPremiumLadder, kTableChipIcons},
};

constexpr RateRow kRate[] = {
    {kMachineMoney, kCoinThresholds},     // 11,000,000 to 110,000,000,000, x10 a rate
    {kMachineEMoney, kPremiumThresholds},  // 1,000, 5,000, 10,000, 50,000, 50,001
};

constexpr AreaBetTable kTable = {kMachineMoney, kMachineEMoney, kAreas, kBet, kBetMax, kBetIcon, kRate};

struct DealerAct {
  std::string_view name;
  DataNumber time;  // seconds, as written
};
constexpr DealerAct kDealer[] = {
    {"idle", 0},
    {"fapai", 1.5},
    {"happy", 1},
};

}  // namespace

void load_baccarrat(ModuleBuilder& m) {
  PlatformLink platform = m.platform_link();
  m.object("BacCarRat");

  m.field("MACHINE_MONEY", kMachineMoney);
  m.field("MACHINE_EMONEY", kMachineEMoney);
  put_money_types(m);
  m.field("MACHINE", machine_records(kMachines));
  m.field("Machine", machine_money_types(kMachines));
  m.field("DealTime", 0.6);
  m.field("DrawDelay", 0.8);
  m.field("DrawTime", 1);
  Table dealer;
  for (const DealerAct& d : kDealer) dealer.set(d.name, Value(Table{{"Time", d.time}}));
  m.field("Dealer", Value(std::move(dealer)));
  put_area_bet_table(m, kTable);
  // The recommendation threshold of a rate (not a chip value); logs its call.
  m.object_op("GetChip", [platform](const Value& machine, const Value& rate) {
    const Value args[] = {machine, rate};
    platform->out(printf_fill("BacCarRat.GetChip idMachine:%d nRate:%d", args) + "\n");
    return amount_at(kRate, machine.whole(), rate.whole());
  });
  m.object_op("GetMoneyType",
              [](std::optional<std::int64_t> machine) { return money_type_of(kMachines, machine); });
  m.object_op("GetChipIcon", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> chip) {
    return chip_icon(kBetIcon, money_type_of(kMachines, machine), chip);
  });
}

}  // namespace hall
