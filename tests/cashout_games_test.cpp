// The rocket, mouse and mines objects.
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// NaN makes every ordered comparison false, so a band search can only answer it by an explicit
// check or by falling through. The cases below pin band 1 for a NaN wealth and nil for a NaN
// multiplier.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Google Test builds a new fixture for each test, so the three modules are loaded afresh and no
// test sees state left by another.
class CashOutGame : public ::testing::Test {
 protected:
  TestHost h{{"ini/cfgrocket", "ini/cfgmouse", "ini/mines"}};
  // The object pointer is dereferenced unchecked, so the name has to be one that a loaded module
  // hands out: Rocket, Mouse or mines, in exactly that case.
  Value field(const char* object, const char* name) { return h.host.object(object)->get(name); }
  // Runs every case even after a mismatch, since EXPECT_EQ does not stop the test. The message
  // carries the operation, its arguments and the answer, because the failing line number is the
  // same for all cases.
  void expect(std::string_view object, std::string_view op, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // The operation is read from the object as a value and invoked through the registry, because
      // these modules publish no entry-point names to call it by.
      Value got = h.host.registry().invoke(h.host.object(object)->get(op), Args(c.args));
      EXPECT_EQ(got, c.want) << op << " " << args_text(c.args) << " answered " << json(got);
    }
  }
};

TEST_F(CashOutGame, ModulesHandOutTheirObjectsOnly) {
  for (const char* path : {"ini/cfgrocket", "ini/cfgmouse", "ini/mines"}) {
    const ModuleRecord* m = h.host.module(path);
    EXPECT_TRUE(m->names.empty()) << path;
    EXPECT_TRUE(m->release.empty()) << path;
  }
  EXPECT_EQ(h.host.module("ini/cfgrocket")->object_name, "Rocket");
  EXPECT_EQ(h.host.module("ini/cfgmouse")->object_name, "Mouse");
  EXPECT_EQ(h.host.module("ini/mines")->object_name, "mines");
  // Every repeat list ends in -1, repeating without limit.
  for (auto [object, name] : {std::pair{"Rocket", "RepeatDatas"}, {"Mouse", "Repeat"}, {"mines", "RepeatData"}}) {
    Value list = field(object, name);
    // Seven entries make index 7 the last one, which is what ties the -1 below to the end of the
    // list.
    EXPECT_EQ(list.table()->length(), 7) << object;
    EXPECT_EQ(list[7], Value(-1)) << object;
  }
}

// x1.1 to x1.9, then x2 to x1000 through every multiplier with one
// significant digit, strictly rising.
TEST_F(CashOutGame, RocketMultipliersRunFromX11ToX1000) {
  // Rates are whole numbers in ten-thousandths: 11000 is x1.1 and 10000000 is x1000.
  Value rates = field("Rocket", "RateDatas");
  ASSERT_EQ(field("Rocket", "RateNum"), Value(36));
  ASSERT_EQ(rates.table()->length(), 36);
  for (std::int64_t i = 1; i <= 36; ++i) {
    std::int64_t cur = *rates[i].whole();
    if (i > 1) {
      // The strict rise, the digit count and the two end values together leave no freedom: 9
      // two-digit rates fit from x1.1 to x1.9, and exactly 27 one-digit ones from x2 to x1000,
      // which makes 36.
      EXPECT_GT(cur, *rates[i - 1].whole()) << i;
    }
    std::string digits = std::to_string(cur);
    // Counts the digits left once trailing zeros are dropped: 19000 gives "19", so 2, and 20000
    // gives "2", so 1.
    std::size_t significant = digits.find_last_not_of('0') + 1;
    EXPECT_EQ(significant, i <= 9 ? 2u : 1u) << i << " " << cur;
  }
  EXPECT_EQ(rates[1], Value(11000));
  EXPECT_EQ(rates[36], Value(10000000));
  // An index outside 1 to 36, a missing one or a fractional one answers 10000, which is x1 on this
  // scale.
  expect("Rocket", "GetRate",
         {{{1}, 11000},
          {{9}, 19000},
          {{10}, 20000},
          {{18}, 100000},
          {{36}, 10000000},
          {{0}, 10000},
          {{37}, 10000},
          {{-1}, 10000},
          {{}, 10000},
          {{1.5}, 10000}});
  for (std::int64_t i = 1; i <= 36; ++i) expect("Rocket", "GetRate", {{{i}, rates[i]}});
  Value range = field("Rocket", "RoadRange");
  EXPECT_EQ(range.table()->length(), 4);
  EXPECT_EQ(field("Rocket", "RoadRangeTxt")[4], Value("x100.00-x1000.00"));
  EXPECT_EQ(field("Rocket", "RoadRangeTxtColor")[2]["g"], Value(255));
  EXPECT_EQ(field("Rocket", "BetDatas")[4], Value(5000000));
}

// A band includes its lower bound and excludes its upper one: 9999999 is in band 1 and 10000000
// already in band 2. A set flag switches to much lower bounds, so 5000 is band 3 with it and band
// 1 without. A missing, textual or NaN wealth answers 1, while a negative one answers 5.
TEST_F(CashOutGame, MouseRecommendsByHalfOpenBands) {
  expect("Mouse", "GetRecommend",
         {
             {{9999999}, 1},    {{9999999, false}, 1}, {{10000000}, 2},    {{99999999}, 2}, {{100000000}, 3},
             {{1000000000}, 4}, {{9999999999}, 4},     {{10000000000}, 5}, {{0}, 1},        {{9999999.5}, 1},
             {{999, true}, 1},  {{1000, true}, 2},     {{4999, 1}, 2},  // any flag other than nil and false
             {{5000, 0}, 3},    {{49999, "yes"}, 4},   {{50000, true}, 5}, {{-5}, 5},  // a negative wealth falls to 5
             {{-5, true}, 5},   {{-0.5}, 5},           {{INT64_MAX}, 5},   {{kInf}, 5},     {{}, 1},  // no wealth
             {{{}, true}, 1},   {{kNaN}, 1},           {{"100"}, 1},
         });
  EXPECT_EQ(field("Mouse", "RateText").table()->length(), 10);
  EXPECT_EQ(field("Mouse", "RateText")[10], Value("x350"));
  EXPECT_EQ(field("Mouse", "BetDatas")[5], Value(100000000));
}

TEST_F(CashOutGame, MinesChipsAndRecommendation) {
  // The chip amount must match a step of that money type's ladder exactly: 50 is level 4 for type
  // 1 but nil for type 0, where 10000 is the first step. An unknown or missing type answers nil as
  // well.
  expect("mines", "GetBetChipLev",
         {
             {{50, 1}, 4},
             {{1, 1}, 1},
             {{100, 1}, 5},
             {{50, 0}, {}},
             {{10000, 0}, 1},
             {{100000000, 0}, 5},
             {{10000, 1}, {}},
             {{50, 2}, {}},
             {{50, {}}, {}},
             {{{}, 1}, {}},
         });
  // Here a band includes its upper bound, the reverse of Mouse: 10000000 is still level 1 and
  // 10000001 is level 2. A negative wealth also stays at 1. Only a numeric 0, 0.0 included,
  // selects the gold bands; the text "0" does not, so 50001 with it answers 5 instead of 1.
  expect("mines", "GetRecommandChipLev",
         {
             {{10000000, 0}, 1},
             {{10000001, 0}, 2},
             {{1000000000, 0}, 3},
             {{10000000000, 0}, 4},
             {{10000000001, 0}, 5},
             {{INT64_MAX, 0}, 5},
             {{-1, 0}, 1},
             {{50000, 1}, 4},
             {{50001, 1}, 5},
             {{1000, 1}, 1},
             {{1001, 1}, 2},
             {{50001, 7}, 5},  // any other money type: the premium bands
             {{5000, {}}, 2},
             {{50001, "0"}, 5},
             {{10000001, 0.0}, 2},
             {{{}, 0}, 1},  // a wealth that is not a number
             {{kNaN, 1}, 1},
         });
  EXPECT_EQ(field("mines", "MONEY_TYPE")["GOLD"], Value(0));
  EXPECT_EQ(field("mines", "MONEY_TYPE")["EMONEY"], Value(1));
}

TEST_F(CashOutGame, OneMineStepsPayNinetySevenPercentOfTheFairMultiplier) {
  const double given[24] = {1.01, 1.05, 1.10, 1.15, 1.21, 1.27, 1.34, 1.42, 1.51, 1.61, 1.73,  1.86,
                            2.02, 2.20, 2.42, 2.69, 3.03, 3.46, 4.04, 4.85, 6.06, 8.08, 12.12, 24.25};
  // The first index of BetRate is the number of mines, the second the number of cells swept so
  // far.
  Value steps = field("mines", "BetRate")[1];
  ASSERT_EQ(steps.table()->length(), 24);
  for (std::int64_t k = 1; k <= 24; ++k) {
    EXPECT_EQ(steps[k]["rate"], Value(given[k - 1])) << k;
    EXPECT_EQ(steps[k]["fontsize"], Value(22)) << k;
    // Never above 97% of the fair 25 / (25 - k), and within a hundredth of it.
    double fair = 0.97 * 25 / (25 - k), rate = *steps[k]["rate"].number();
    // The slack is for floating-point error alone: at k = 24 the bound is 24.25 itself, equal to
    // the table's rate, and a last-bit difference would otherwise fail.
    EXPECT_LE(rate, fair + 1e-9) << k;
    EXPECT_GT(rate, fair - 0.01) << k;
  }
  // The rate comes back as text with its two decimals, the font size as a number. A step outside 1
  // to 24, an unknown field or a missing mine count answers nil.
  expect("mines", "GetBetRateInfo",
         {
             {{1, 3, "rate"}, "1.10"},
             {{1, 24, "rate"}, "24.25"},
             {{1, 1, "rate"}, "1.01"},
             {{1, 20, "rate"}, "4.85"},
             {{1, 14, "rate"}, "2.20"},
             {{1, 1, "fontsize"}, 22},
             {{1, 25, "rate"}, {}},
             {{1, 0, "rate"}, {}},
             {{1, 1, "size"}, {}},
             {{{}, 1, "rate"}, {}},
         });
}

// Every mine count 1 to 24 has one step per safe cell, each 97% of the fair
// multiplier C(25, k) / C(25 - m, k) cut to hundredths.
TEST_F(CashOutGame, EveryMineCountPaysNinetySevenPercentOfTheFairMultiplier) {
  Value rows = field("mines", "BetRate");
  for (std::int64_t m = 1; m <= 24; ++m) {
    Value steps = rows[m];
    ASSERT_EQ(steps.table()->length(), 25 - m) << m;
    double fair = 1;
    for (std::int64_t k = 1; k <= 25 - m; ++k) {
      // For m = 2 the factors are 25 / 23, then 24 / 22, whose product 300 / 253 is C(25, 2) /
      // C(23, 2). After all 23 safe cells the product is 300, hence the 291.00 below.
      fair *= double(25 - k + 1) / double(25 - m - k + 1);  // the chance to survive k sweeps, inverted
      double rate = *steps[k]["rate"].number();
      // The slack is relative here, because the multiplier grows into the millions and rounding
      // error grows with it through the repeated products. A fixed 1e-9 would be too tight at that
      // size.
      EXPECT_LE(rate, 0.97 * fair * (1 + 1e-12)) << m << " " << k;
      EXPECT_GT(rate, 0.97 * fair - 0.01) << m << " " << k;
      EXPECT_EQ(steps[k]["fontsize"], Value(22)) << m << " " << k;
      if (k > 1) {
        EXPECT_GT(rate, *steps[k - 1]["rate"].number()) << m << " " << k;
      }
      if (m > 1) {
        // The row for one mine fewer has one step more, so its step k always exists. More mines
        // must never pay less for the same number of sweeps.
        EXPECT_GE(rate, *rows[m - 1][k]["rate"].number()) << m << " " << k;
      }
    }
  }
  EXPECT_TRUE(rows[25].is_nil());  // a board of mines only has no safe cell
  expect("mines", "GetBetRateInfo",
         {
             {{2, 1, "rate"}, "1.05"},      // 0.97 x 25 / 23
             {{2, 23, "rate"}, "291.00"},   // 0.97 x 300
             {{24, 1, "rate"}, "24.25"},    // 0.97 x 25
             {{3, 22, "rate"}, "2231.00"},  // 0.97 x 2300
             {{12, 13, "rate"}, "5044291"},  // 0.97 x 5200300
             {{2, 24, "rate"}, {}},
             {{24, 2, "rate"}, {}},
             {{25, 1, "rate"}, {}},
             {{0, 1, "rate"}, {}},
             {{3, 1, "fontsize"}, 22},
         });
}

TEST_F(CashOutGame, MultiplierText) {
  // Short values are padded to two decimals, longer ones cut, not rounded, to seven digits:
  // 123.456789 becomes 123.4567. Integer digits are never dropped, so 12345678.25 keeps all eight.
  // Zeros left at the end after a cut go and are not padded back, which is why 1.1 gives "1.10"
  // but 1.1000001 gives "1.1". Whole numbers of five digits or more lose their decimals. Text,
  // NaN, infinity and nil answer nil.
  expect("mines", "validateAndTruncateFloat",
         {
             {{2}, "2.00"},
             {{1234}, "1234.00"},
             {{12345}, "12345"},
             {{0}, "0.00"},
             {{1.1}, "1.10"},
             {{24.25}, "24.25"},
             {{1.0000001}, "1"},
             {{123.456789}, "123.4567"},
             {{12345.5}, "12345.5"},  // five integer characters and one decimal: seven at most
             {{1234.5678}, "1234.567"},
             {{1234567.5}, "1234567"},
             {{12345678.25}, "12345678"},
             {{0.1234567}, "0.123456"},
             {{1.1000001}, "1.1"},
             {{-1.5}, "-1.50"},
             {{0.1 + 0.2}, "0.30"},              // 14 significant digits
             {{1e20}, "100000000000000000000"},  // plain decimal, no exponent
             {{1e-5}, "0.00001"},
             {{1e-9}, "0"},
             {{kNaN}, {}},
             {{kInf}, {}},
             {{}, {}},
             {{"2"}, {}},
         });
}

}  // namespace
}  // namespace hall::test
