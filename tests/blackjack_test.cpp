/*
 * Checks the blackjack table through the one object its module publishes, since the module
 * registers neither named operations nor a release. The tests read that object's fields directly
 * for limits, bets, icons, dealers and hints, and call its GetDefaultRate for the chip rate that
 * suits an amount of money.
 */
#include "support.hpp"

namespace hall::test {
namespace {

class BlackJack : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for every test, so each one starts from a freshly loaded
  // module.
  TestHost h{{"ini/blackjack"}};
  Value field(const char* name) { return h.host.object("BlackJack")->get(name); }
};

TEST_F(BlackJack, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/blackjack");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MONEY"), Value(0));
  EXPECT_EQ(field("EMONEY"), Value(1));
  EXPECT_EQ(field("BETMAX"), Value(1000000000));
}

TEST_F(BlackJack, DefaultRateByMoneyType) {
  // A threshold belongs to the lower rate: 1000000 still gives 1 and 1000001 gives 2. Amounts past
  // the last threshold stay at 5, and an amount that is not a number falls back to 1.
  const Case cases[] = {
      {{0, 1000000}, 1},
      {{0, 1000001}, 2},
      {{0, 100000000}, 3},
      {{0, 10000000000}, 5},
      {{0, 10000000001}, 5},
      {{0, INT64_MAX}, 5},
      {{0, INT64_MIN}, 1},
      {{1, 0}, 1},
      {{1, 50000}, 4},
      {{1, 50001}, 5},
      {{2, INT64_MAX}, 1},  // no thresholds for any other money type
      {{-1, INT64_MAX}, 1},
      {{{}, INT64_MAX}, 1},
      {{0, {}}, 1},
      {{0, "10000000001"}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h.object_call("BlackJack", "GetDefaultRate", {c.args[0], c.args[1]}), c.want) << args_text(c.args);
}

TEST_F(BlackJack, CoinThresholdsRiseTenfoldAndIconsFollowTheLadders) {
  Value coin = field("Rate")[0];
  ASSERT_EQ(coin.table()->length(), 5);
  for (std::int64_t r = 2; r <= 5; ++r) EXPECT_EQ(*coin[r].whole(), *coin[r - 1].whole() * 10);
  for (std::int64_t type : {0, 1}) {
    Value ladder = field("Bet")[type], icons = field("BetIcon")[type];
    // Icons are keyed by the bet amount, not by the rate, so five entries also mean that the five
    // bets differ; two equal bets would share one key.
    EXPECT_EQ(icons.table()->size(), 5u);
    for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(icons[ladder[r]], Value("cm" + std::to_string(r) + "pic"));
  }
}

TEST_F(BlackJack, EightEqualDealerRecords) {
  Value dealers = field("heguan_Info");
  EXPECT_EQ(dealers.table()->size(), 8u);
  // The records are compared in their JSON form, so equality here means equal content.
  for (std::int64_t k = 0; k < 8; ++k) EXPECT_EQ(json(dealers[k]), json(dealers[0])) << k;
  EXPECT_TRUE(dealers[8].is_nil());
  Value d = dealers[0];
  EXPECT_EQ(d["heguan0"], Value("heguan4"));
  EXPECT_EQ(d["Action0"], Value("idle"));
  EXPECT_EQ(d["Action1"], Value("fapai"));
  EXPECT_EQ(d["Action2"], d["Action3"]);
  for (const char* t : {"Time0", "Time1", "Time2", "Time3"}) EXPECT_EQ(d[t], Value(1.0)) << t;
}

TEST_F(BlackJack, HintsChatAndAutoStop) {
  Value tips = field("CallTipBg");
  // The hint keys do not run from 1, so the entries are counted by size and key 1 is expected to
  // be nil.
  EXPECT_EQ(tips.table()->size(), 4u);
  EXPECT_EQ(tips[2], Value("21dianmain_biaoqian2"));
  EXPECT_EQ(tips[4], Value("21dianmain_biaoqian1"));
  EXPECT_TRUE(tips[1].is_nil());
  EXPECT_EQ(field("ChatBgDir")[2], Value(1));
  EXPECT_EQ(field("AutoStopRonud")[4], Value(100));
  EXPECT_EQ(field("AutoStopRonud").table()->length(), 4);
  EXPECT_EQ(field("CHIP")["CHIP_RATE_5"], Value(5));
  EXPECT_EQ(field("Transition")[1], Value("act_kapaichouma10k"));
}

}  // namespace
}  // namespace hall::test
