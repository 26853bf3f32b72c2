/*
 * Checks the TexasCowboy object against fixed numbers and against the BacCarRat object, which the
 * fixture loads beside it. Rate recommendations are exercised through GetRate, while the remaining
 * tables are read straight from the object's fields. Tables shared with baccarat are compared as
 * JSON text, so a change to one module's ladder, ceilings or art has to be made in the other too.
 * Machines 1 and 2 here correspond to baccarat's rows 3 and 4.
 */
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class TexasCowboy : public ::testing::Test {
 protected:
  // The list type is spelled out because two string literals in bare braces can also initialise a
  // single string or string_view as a begin and end pointer.
  TestHost h{std::initializer_list<std::string_view>{"ini/cfgtexascowboy", "ini/baccarrat"}};
  Value field(const char* name) { return h.host.object("TexasCowboy")->get(name); }
  Value baccarat(const char* name) { return h.host.object("BacCarRat")->get(name); }
};

TEST_F(TexasCowboy, HandsOutItsObjectOnly) {
  const ModuleRecord* m = h.host.module("ini/cfgtexascowboy");
  EXPECT_TRUE(m->names.empty());
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(field("MONEY"), Value(0));
  EXPECT_EQ(field("EMONEY"), Value(1));
  EXPECT_EQ(json(field("MACHINE")), R"([{"money_type":0},{"money_type":1}])");
  Value chip = field("CHIP");
  // Six entries in total leave room for the five rates and the end marker alone, so an extra key
  // fails here.
  EXPECT_EQ(chip.table()->size(), 6u);
  for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(chip[Value("DICE_CHIP_RATE_" + std::to_string(r))], Value(r));
  EXPECT_EQ(chip["DICE_CHIP_RATE_END"], Value(6));
}

TEST_F(TexasCowboy, RateRecommendsTheLowestRateWhoseThresholdReachesTheWealth) {
  // The first argument is the machine, the second the wealth. Past the last threshold the answer
  // stays at 5, but a machine without thresholds answers 1 however large the wealth. Numeric text
  // is not converted: "100000000001" answers 1, where the number answers 5.
  const Case cases[] = {
      {{1, 10000000}, 1},  // inclusive
      {{1, 10000001}, 2},
      {{1, 0}, 1},
      {{1, -1}, 1},
      {{1, 1000000000}, 3},
      {{1, 10000000000}, 4},
      {{1, 100000000000}, 5},
      {{1, 100000000001}, 5},
      {{1, INT64_MAX}, 5},
      {{2, 1000}, 1},
      {{2, 50000}, 4},
      {{2, 50001}, 5},
      {{2, 1000000}, 5},
      {{3, INT64_MAX}, 1},  // machines without thresholds
      {{0, INT64_MAX}, 1},
      {{{}, INT64_MAX}, 1},
      {{1, {}}, 1},  // a wealth that is not a number
      {{1, "100000000001"}, 1},
      {{1, kNaN}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h.object_call("TexasCowboy", "GetRate", {c.args[0], c.args[1]}), c.want) << args_text(c.args);
}

TEST_F(TexasCowboy, CoinThresholdsRiseTenfoldFromTenMillion) {
  Value coin = field("Rate")[1];
  ASSERT_EQ(coin.table()->length(), 5);
  EXPECT_EQ(coin[1], Value(10000000));
  // Five thresholds from 10,000,000 end at 100,000,000,000, the wealth that still matches rate 5
  // by comparison in the cases above.
  for (std::int64_t r = 2; r <= 5; ++r) EXPECT_EQ(*coin[r].whole(), *coin[r - 1].whole() * 10);
  EXPECT_EQ(json(field("Rate")[2]), json(baccarat("Rate")[4]));  // 50,001 on top, as baccarat
}

// Ladders, ceilings, effects and card art are baccarat's, under machines 1 and 2.
TEST_F(TexasCowboy, LaddersCeilingsAndArtAsBaccarat) {
  for (const char* name : {"Bet", "BetMax"}) {
    EXPECT_EQ(json(field(name)[1]), json(baccarat(name)[3])) << name;
    EXPECT_EQ(json(field(name)[2]), json(baccarat(name)[4])) << name;
    EXPECT_EQ(field(name).table()->size(), 2u) << name;
  }
  EXPECT_EQ(json(field("Transition")), json(baccarat("Transition")));
  EXPECT_EQ(json(field("Spine")), json(baccarat("Spine")));
  // Each machine's icons map its own ladder, in rate order.
  for (std::int64_t machine : {1, 2}) {
    // Icons are keyed by the bet amount and not by the rate, so the lookup goes from rate r to
    // ladder[r] to the icon numbered r. With five entries checked, no icon can remain for an
    // amount that has left the ladder.
    Value ladder = field("Bet")[machine], icons = field("BetIcon")[machine];
    EXPECT_EQ(icons.table()->size(), 5u);
    for (std::int64_t r = 1; r <= 5; ++r) EXPECT_EQ(icons[ladder[r]], Value("tbmain_iconcm" + std::to_string(r)));
  }
  EXPECT_TRUE(field("BetIcon")[3].is_nil());
}

TEST_F(TexasCowboy, ElevenAreaTexts) {
  Value areas = field("AreaRate");
  EXPECT_EQ(areas.table()->size(), 11u);
  // Size counts every entry and length the run from 1, so both being 11 rules out stray keys
  // beside the eleven areas.
  EXPECT_EQ(areas.table()->length(), 11);
  EXPECT_EQ(areas[1], Value("x2"));
  EXPECT_EQ(areas[3], Value("x24"));
  EXPECT_EQ(areas[4], Value("x1.7"));
  EXPECT_EQ(areas[6], Value("x110"));
  EXPECT_EQ(areas[11], Value("x270"));
  EXPECT_TRUE(areas[12].is_nil());
  EXPECT_TRUE(areas[0].is_nil());
}

}  // namespace
}  // namespace hall::test
