// The blackjack table: the object BlackJack that the blackjack screen holds.
// It has no machines: ladders, icons and recommendation thresholds are keyed
// by money type, which the screen passes. The module publishes no entry
// points and has no release.
#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

// The most that one player may stake on one bet, either money type.
constexpr std::int64_t kBetMax = 1000000000;

// Baccarat's ladders, by money type.
constexpr RateRow kBet[] = {
    {kMoney, kCoinLadder},
    {kEMoney, kPremiumLadder},
};

constexpr Names kIcons = {"cm1pic", "cm2pic", "cm3pic", "cm4pic", "cm5pic"};
constexpr IconRow kBetIcon[] = {
    {kMoney, kCoinLadder, kIcons},
    {kEMoney, kPremiumLadder, kIcons},
};

// Coin thresholds of its own, x10 a rate; baccarat's premium thresholds.
constexpr RateRow kRate[] = {
    {kMoney, {1000000, 10000000, 100000000, 1000000000, 10000000000}},
    {kEMoney, kPremiumThresholds},
};

struct DealerState {
  std::string_view action;
  double time;  // seconds
};
// The dealer's states 0 waiting, 1 dealing, 2 tipped by a player, 3 sharing out.
constexpr std::string_view kDealerSpine = "heguan4";
constexpr DealerState kDealerStates[] = {
    {"idle", 1.0},
    {"fapai", 1.0},
    {"feiwen", 1.0},
    {"feiwen", 1.0},
};
constexpr std::int64_t kDealerKeys = 8;  // dealer keys 0 to 7, all alike

struct KeyText {
  std::int64_t key;
  std::string_view text;
};
// Action hint code -> background (not in the order of the codes).
constexpr KeyText kCallTipBg[] = {
    {2, "21dianmain_biaoqian2"},
    {3, "21dianmain_biaoqian4"},
    {4, "21dianmain_biaoqian1"},
    {5, "21dianmain_biaoqian3"},
};

struct KeyNumber {
  std::int64_t key;
  std::int64_t value;
};
// Chat position -> facing of its bubble.
constexpr KeyNumber kChatBgDir[] = {
    {0, 0},
    {1, 0},
    {2, 1},
};
// Choice -> the rounds after which automatic play stops.
constexpr KeyNumber kAutoStopRounds[] = {
    {1, 10},
    {2, 20},
    {3, 50},
    {4, 100},
};

Value dealer_record() {
  Table t;
  t.set("heguan0", kDealerSpine);
  for (std::size_t i = 0; i < std::size(kDealerStates); ++i) {
    const std::string n = std::to_string(i);
    t.set(Value("Action" + n), kDealerStates[i].action);
    t.set(Value("Time" + n), kDealerStates[i].time);
  }
  return Value(std::move(t));
}

template <class Row>
Value keyed(std::span<const Row> rows) {
  Table t;
  for (const Row& r : rows) {
    if constexpr (std::is_same_v<Row, KeyText>)
      t.set(r.key, r.text);
    else
      t.set(r.key, r.value);
  }
  return Value(std::move(t));
}

}  // namespace

void load_blackjack(ModuleBuilder& m) {
  m.object("BlackJack");

  m.field("BETMAX", kBetMax);
  Table dealers;
  const Value dealer = dealer_record();
  for (std::int64_t k = 0; k < kDealerKeys; ++k) dealers.set(k, dealer);
  m.field("heguan_Info", Value(std::move(dealers)));
  put_money_types(m);
  m.field("CHIP", chip_rates("CHIP_RATE_"));
  m.field("Bet", rate_rows(kBet));
  m.field("BetIcon", icon_rows(kBetIcon));
  m.field("Rate", rate_rows(kRate));
  m.field("Transition", rate_names(kCardChipEffects));
  m.field("CallTipBg", keyed<KeyText>(kCallTipBg));
  m.field("ChatBgDir", keyed<KeyNumber>(kChatBgDir));
  m.field("AutoStopRonud", keyed<KeyNumber>(kAutoStopRounds));

  m.object_op("GetDefaultRate", [](std::optional<std::int64_t> money_type, const Value& wealth) {
    return recommend_rate(kRate, money_type, wealth);
  });
}

}  // namespace hall
