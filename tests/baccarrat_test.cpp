/*
 * Checks the tables and calls of the BacCarRat object: the rate recommended for a player's wealth,
 * the threshold of a rate, the money type, chip icon and odds caption of a machine, and the card
 * art and timings. The module publishes no global names, so everything is reached through the
 * object. Several tests compare tables with each other, since a chip value or a machine id is a
 * key in more than one of them.
 */
#include <cmath>
#include <limits>

#include "frame/text.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

// NaN compares false with every number, so a plain search for a threshold that reaches it would
// run off the end. GetRate must answer 1 for it, as for a wealth that is not a number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The test framework makes a new fixture for each test, so each one starts with a fresh host and
// with none of another test's log lines.
class BacCarRat : public ::testing::Test {
 protected:
  TestHost h{{"ini/baccarrat"}};
  Value field(const char* name) { return h.host.object("BacCarRat")->get(name); }
  // The operation is taken from the object as a value and invoked through the registry, because
  // there is no global name to call it by.
  void expect(std::string_view op, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Value got = h.host.registry().invoke(field(std::string(op).c_str()), Args(c.args));
      EXPECT_EQ(got, c.want) << op << " " << args_text(c.args) << " answered " << json(got);
    }
  }
};

TEST_F(BacCarRat, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/baccarrat");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MACHINE_MONEY"), Value(3));
  EXPECT_EQ(field("MACHINE_EMONEY"), Value(4));
  EXPECT_EQ(field("MONEY"), Value(0));
  EXPECT_EQ(field("EMONEY"), Value(1));
}

TEST_F(BacCarRat, RateRecommendsTheLowestRateWhoseThresholdReachesTheWealth) {
  // On machine 3 a wealth of 11000001 passes the first threshold of 11000000 and takes rate 2,
  // whose threshold is 110000000. A fraction counts too: 11000000.5 is already above the first.
  // Wealth beyond the last threshold stays at rate 5, and a machine without thresholds answers 1
  // whatever the wealth.
  expect("GetRate", {
                        {{3, 11000000}, 1},  // inclusive
                        {{3, 11000001}, 2},
                        {{3, 0}, 1},
                        {{3, -5}, 1},
                        {{3, 1100000000}, 3},
                        {{3, 11000000000}, 4},
                        {{3, 110000000000}, 5},
                        {{3, 110000000001}, 5},
                        {{3, INT64_MAX}, 5},
                        {{3, 11000000.5}, 2},
                        {{4, 1000}, 1},
                        {{4, 1001}, 2},
                        {{4, 50000}, 4},
                        {{4, 50001}, 5},
                        {{4, 1000000000000}, 5},
                        {{1, 1}, 1},  // machines without thresholds
                        {{7, INT64_MAX}, 1},
                        {{99, 110000000001}, 1},
                        {{{}, 110000000001}, 1},
                        {{3.5, 110000000001}, 1},
                        {{3, {}}, 1},  // a wealth that is not a number
                        {{3, "110000000001"}, 1},
                        {{3, kNaN}, 1},
                        {{3, kInf}, 5},
                        {{3, -kInf}, 1},
                    });
}

// The chip values run from 10000 to 100000000 and the thresholds from 11000000 to 110000000000, so
// a threshold is 1100 times the chip value of its rate. Machine 4 does not follow this rise.
TEST_F(BacCarRat, LaddersAndThresholdsRiseTenfoldOnTheCoinMachine) {
  for (const char* name : {"Bet", "Rate"}) {
    Value coin = field(name)[3];
    ASSERT_EQ(coin.table()->length(), 5) << name;
    for (std::int64_t r = 2; r <= 5; ++r) EXPECT_EQ(*coin[r].whole(), *coin[r - 1].whole() * 10) << name << r;
  }
  EXPECT_EQ(field("Bet")[3][1], Value(10000));
  EXPECT_EQ(field("Rate")[3][1], Value(11000000));
}

TEST_F(BacCarRat, ChipAnswersTheThresholdAndLogsTheCall) {
  expect("GetChip", {
                        {{3, 2}, 110000000},  // the threshold, not the chip value 100000
                        {{4, 5}, 50001},
                        {{3, 6}, 0},
                        {{3, 0}, 0},
                        {{1, 1}, 0},
                        {{}, 0},
                    });
  // Each call adds one line to the output, also when the answer is 0, and the lines come in call
  // order.
  EXPECT_EQ(h.output(),
            "BacCarRat.GetChip idMachine:3 nRate:2\n"
            "BacCarRat.GetChip idMachine:4 nRate:5\n"
            "BacCarRat.GetChip idMachine:3 nRate:6\n"
            "BacCarRat.GetChip idMachine:3 nRate:0\n"
            "BacCarRat.GetChip idMachine:1 nRate:1\n"
            "BacCarRat.GetChip idMachine:%d nRate:%d\n");  // missing numbers: the format unfilled
}

TEST_F(BacCarRat, ChipLogLineTakesOnlyWholeNumbers) {
  // The line is filled when both arguments are whole numbers, and 3.0 is then printed as 3. One
  // bad argument leaves both slots open, as with 3 and 2.5, and text holding format signs or line
  // breaks never enters the log.
  expect("GetChip", {{{"%s%n", "\"\n"}, 0}, {{3.0, 2}, 110000000}, {{3, 2.5}, 0}});
  EXPECT_EQ(h.output(),
            "BacCarRat.GetChip idMachine:%d nRate:%d\n"
            "BacCarRat.GetChip idMachine:3 nRate:2\n"
            "BacCarRat.GetChip idMachine:%d nRate:%d\n");
}

TEST_F(BacCarRat, MoneyTypeOfMachine) {
  expect("GetMoneyType", {{{3}, 0}, {{4}, 1}, {{1}, 0}, {{8}, 0}, {{}, 0}, {{"4"}, 0}});
  // The money type is kept twice, in the machine's record and in a flat table by machine id. The
  // two must agree.
  Value records = field("MACHINE"), flat = field("Machine");
  for (std::int64_t id : {3, 4}) EXPECT_EQ(records[id]["money_type"], flat[id]);
}

TEST_F(BacCarRat, ChipIconGoesThroughTheMachinesMoneyType) {
  // The second argument is the chip's value, not its rate. On machine 4 the value 5 is the second
  // chip, hence icon 2; on machine 3 it is no chip at all and answers an empty string.
  expect("GetChipIcon", {
                            {{4, 5}, "tbmain_iconcm2"},
                            {{3, 10000}, "tbmain_iconcm1"},
                            {{3, 100000000}, "tbmain_iconcm5"},
                            {{3, 5}, ""},
                            {{4, 10000}, ""},
                            {{99, 10000}, "tbmain_iconcm1"},  // an unknown machine counts as coin
                            {{3, {}}, ""},
                            {{3, 10000.5}, ""},
                        });
  // Every icon row maps its money type's ladder, in rate order.
  for (std::int64_t machine : {3, 4}) {
    Value ladder = field("Bet")[machine];
    Value icons = field("BetIcon")[field("Machine")[machine]];
    // The icon row is keyed by chip values such as 10000, not by 1 to 5, so its entries are
    // counted with size(). Five entries and five matches below mean that no stray icon is left
    // over.
    EXPECT_EQ(icons.table()->size(), 5u);
    for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(icons[ladder[r]], Value("tbmain_iconcm" + std::to_string(r)));
  }
}

TEST_F(BacCarRat, OddsCaptions) {
  // The machine matters: area 3 pays 2.1 on machine 3 but 13 on machine 4. An unknown area or
  // machine shows "1:1".
  expect("GetOddsShow", {
                            {{3, 3}, "1:2.1"},
                            {{4, 8}, "1:18"},
                            {{3, 1}, "1:16"},
                            {{3, 7}, "1:1.6"},
                            {{4, 3}, "1:13"},
                            {{3, 9}, "1:1"},
                            {{3, 0}, "1:1"},
                            {{1, 3}, "1:1"},
                            {{}, "1:1"},
                        });
  // The captions show the odds table of every named area on both machines.
  Value areas = field("BET_AREA"), odds = field("BetOdds");
  // The loop rebuilds each caption from the numeric odds, so a rate changed in one table but not
  // in the other fails here.
  EXPECT_EQ(areas.table()->size(), 8u);
  for (std::int64_t machine : {3, 4})
    for (const auto& [name, id] : areas.table()->entries())
      expect("GetOddsShow", {{{machine, id}, Value("1:" + display_text(odds[machine][id]))}});
  EXPECT_EQ(areas["LUCKY"], Value(8));
}

TEST_F(BacCarRat, CardArtNamesSuitAndRankWithTheAceFirst) {
  Value art = field("Spine");
  EXPECT_EQ(art.table()->size(), 4u);
  // Suits are numbered from 0 but ranks from 1, so position 0 within a suit is nil and 13 is the
  // king.
  for (std::int64_t suit = 0; suit <= 3; ++suit) EXPECT_EQ(art[suit].table()->length(), 13);
  EXPECT_EQ(art[0][1], Value("hongxinA"));
  EXPECT_EQ(art[1][10], Value("heitao10"));
  EXPECT_EQ(art[2][11], Value("meihuaJ"));
  EXPECT_EQ(art[3][13], Value("fangkuaiK"));
  EXPECT_EQ(art[3][2], Value("fangkuai2"));
  EXPECT_TRUE(art[0][0].is_nil());
  EXPECT_TRUE(art[4].is_nil());
}

TEST_F(BacCarRat, ChipRatesAndTimings) {
  Value chip = field("CHIP");
  for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(chip[Value("CHIP_RATE_" + std::to_string(r))], Value(r));
  // The end mark is one past the last rate, so a loop over the rates stops before it.
  EXPECT_EQ(chip["CHIP_RATE_END"], Value(6));
  EXPECT_EQ(field("Transition").table()->length(), 5);
  EXPECT_EQ(field("Dealer")["idle"]["Time"], Value(0));
  EXPECT_EQ(field("Dealer")["fapai"]["Time"], Value(1.5));
  // 0.6 has no exact binary form, so this equality holds for the very same double as the literal
  // and not for a value computed close to it.
  EXPECT_EQ(field("DealTime"), Value(0.6));
}

}  // namespace
}  // namespace hall::test
