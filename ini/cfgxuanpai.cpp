// The card pick of the main screen: the money paid per turn and its total.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;

// Turns 1 to 10 pay 1000 times the turn.
constexpr int64_t kRounds = 10;
constexpr int64_t kRoundMoneyUnit = 1000;

Table round_money() {
  Table t;
  for (int64_t turn = 1; turn <= kRounds; ++turn) t.set(turn, turn * kRoundMoneyUnit);
  return t;
}

}  // namespace

void load_cfgxuanpai(ModuleBuilder& m) {
  m.object("xuanpai");
  auto rounds = Table::share(round_money());
  m.field("RoundMoney", rounds);
  // The sum of every turn's money.
  m.object_op("GetTotalMoney", [rounds] {
    int64_t total = 0;
    for (int64_t turn = 1; turn <= rounds->length(); ++turn) total += rounds->get(turn).whole().value_or(0);
    return total;
  });
}

}  // namespace hall
