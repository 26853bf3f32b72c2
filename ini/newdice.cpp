// The new sic bo: the object NewDice that the dice screen of the mini-game
// hall holds. Machine 1 plays for gold coins, machine 2 for the premium
// currency. Its ladder and icons are keyed by money type and its ceiling by
// machine id; the operations go from a machine to its money type first. The
// module publishes no entry points and has no release.
#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

constexpr std::int64_t kCoinMachine = 1;
constexpr std::int64_t kPremiumMachine = 2;

constexpr Machine kMachines[] = {
    {kCoinMachine, kMoney},
    {kPremiumMachine, kEMoney},
};

// Baccarat's ladders, by money type.
constexpr RateRow kDiceBet[] = {
    {kMoney, kCoinLadder},
    {kEMoney, kPremiumLadder},
};

constexpr AmountRow kDiceBetMax[] = {
    {kCoinMachine, kCoinBetMax},
    {kPremiumMachine, kPremiumBetMax},
};

constexpr IconRow kDiceBetIcon[] = {
    {kMoney, kCoinLadder, kTableChipIcons},
    {kEMoney, kPremiumLadder, kTableChipIcons},
};

constexpr Names kTransition = {"act_chouma10k", "act_chouma100k", "act_chouma1M", "act_chouma10M",
                               "act_chouma100M"};

std::int64_t bet_max(std::optional<std::int64_t> machine) {
  if (machine)
    for (const AmountRow& r : kDiceBetMax)
      if (r.key == *machine) return r.amount;
  return 0;
}

}  // namespace

void load_newdice(ModuleBuilder& m) {
  m.object("NewDice");

  put_money_types(m);
  m.field("MACHINE", machine_records(kMachines));
  m.field("CHIP", chip_rates("DICE_CHIP_RATE_"));
  m.field("DiceBet", rate_rows(kDiceBet));
  m.field("DiceBetMax", amount_rows(kDiceBetMax));
  m.field("DiceBetIcon", icon_rows(kDiceBetIcon));
  m.field("Transition", rate_names(kTransition));

  m.object_op("GetMoneyType",
              [](std::optional<std::int64_t> machine) { return money_type_of(kMachines, machine); });
  m.object_op("GetDiceBetChipMax", bet_max);
  // The chip of a rate in the ladder of the machine's money type (a machine
  // without a record counts as coin).
  m.object_op("GetDiceBetChip", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> rate) {
    return amount_at(kDiceBet, money_type_of(kMachines, machine), rate);
  });
  m.object_op("GetChipIcon", [](std::optional<std::int64_t> machine, std::optional<std::int64_t> chip) {
    return chip_icon(kDiceBetIcon, money_type_of(kMachines, machine), chip);
  });
  m.object_op("GetChipTransition", [](std::optional<std::int64_t> rate) { return by_rate(kTransition, rate); });
}

}  // namespace hall
