/*
 * Checks the strength advisor of ini/strengthdevelop, which turns scores into rates and rates into
 * progress bounds, advice, limits and images. StrengthDevelop_GetSelfRate rates the overall score,
 * and StrengthDevelop_ValueToRate rates a value within one category.
 * StrengthDevelop_GetProgressGrade gives the value at which a category's bar is full, and a sweep
 * feeds that bound back into StrengthDevelop_ValueToRate to prove that the two agree. The last
 * test unloads the module and pins what each getter answers without data.
 */
#include <limits>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Category codes and rates as the advisor numbers them.
constexpr std::int64_t LEV = 0, QUALITY = 1, GEM = 2, APPEND = 3, REDUCE = 4, ENCHANT = 5, SOUL = 6, QUENCH = 7,
                       REFINE = 8, VIALITY = 9, KONGFU = 10, OFFICIAL = 11, ATTRI = 12, SUB_PRO = 13, METE = 14,
                       NEIGONG = 15, QL = 16;
// A smaller number is a better rate, so rate - 1 means the next better one and a loop from SSS to
// E runs from 1 to 8. 0 is not a rate.
constexpr std::int64_t SSS = 1, SS = 2, S = 3, A = 4, B = 5, C = 6, D = 7, E = 8;

TEST(StrengthDevelop, OverallRateBandsIncludeTheirUpperEnd) {
  TestHost h({"ini/strengthdevelop"});
  // A score equal to a band's upper end still belongs to that band: 40000 is E, while 40000.5 is
  // already D. Anything above 500000 is SSS. Text, NaN and a missing score give 0, which lies
  // outside the rates, so a caller can tell bad input from a poor score.
  expect_cases(h, "StrengthDevelop_GetSelfRate",
               {
                   {{40000}, E},
                   {{40000 + 1}, D},
                   {{40000.5}, D},
                   {{80000}, D},
                   {{150000}, C},
                   {{150000 + 1}, B},
                   {{200000}, B},
                   {{300000}, A},
                   {{400000}, S},
                   {{500000}, SS},
                   {{500000 + 1}, SSS},
                   {{INT64_MAX}, SSS},
                   {{0}, E},
                   {{-5}, E},
                   {{"100000"}, 0},
                   {{kNaN}, 0},
                   {{}, 0},
               });
  EXPECT_EQ(h("StrengthDevelop_GetTopScore"), Value(695460));
}

TEST(StrengthDevelop, CategoryRateTestsTheBestRateFirst) {
  TestHost h({"ini/strengthdevelop"});
  // Here the thresholds are minimums, not upper ends as in the overall rate: LEV needs 961 for
  // SSS, and 960 is still SS. Fractions are compared as they are, so KONGFU at 80999.5 stays SS.
  // An unknown category, text and NaN give E, not the 0 of the overall rate.
  expect_cases(h, "StrengthDevelop_ValueToRate",
               {
                   {{LEV, 961}, SSS},
                   {{LEV, 960}, SS},
                   {{LEV, 0}, E},
                   {{LEV, -1}, E},
                   {{ATTRI, 449}, E},
                   {{ATTRI, 450}, E},
                   {{ATTRI, 500}, D},
                   {{METE, 0}, E},
                   {{METE, 1}, A},
                   {{METE, 2}, SSS},
                   {{OFFICIAL, 0}, D},
                   {{OFFICIAL, -1}, E},
                   {{ENCHANT, 1778 - 1}, S},
                   {{ENCHANT, 1778}, SS},
                   {{KONGFU, 80999.5}, SS},
                   {{QL, 126}, SSS},
                   {{17, 1000000}, E},
                   {{-1, 1000000}, E},
                   {{"0", 1000000}, E},
                   {{LEV, "961"}, E},
                   {{LEV, kNaN}, E},
                   {{}, E},
               });
  // A rebirth count never earns SS, S, B, C or D.
  std::set<std::int64_t> mete_rates;
  // Dereferencing whole() requires a number for each value from -2 to 10, so a nil answer here
  // would break the test instead of being counted.
  for (int v = -2; v <= 10; ++v) mete_rates.insert(*h("StrengthDevelop_ValueToRate", {METE, v}).whole());
  EXPECT_EQ(mete_rates, (std::set<std::int64_t>{SSS, A, E}));
}

TEST(StrengthDevelop, ProgressBoundIsTheNextBetterRatesMinimum) {
  TestHost h({"ini/strengthdevelop"});
  // A pair without a bound gives 0, as for category 17 or the rates 0 and 9. That 0 can also be a
  // real minimum, as for OFFICIAL at E, so callers cannot read it as a miss.
  expect_cases(h, "StrengthDevelop_GetProgressGrade",
               {
                   {{ENCHANT, S}, 1775},
                   {{LEV, E}, 200},
                   {{LEV, SSS}, 961},
                   {{METE, SSS}, 2},
                   {{METE, A}, 2},
                   {{METE, E}, 1},
                   {{METE, D}, 0},
                   {{OFFICIAL, E}, 0},
                   {{OFFICIAL, D}, 1},
                   {{17, SSS}, 0},
                   {{LEV, 0}, 0},
                   {{LEV, 9}, 0},
                   {{}, 0},
               });
  // Where the bar is full the category reaches the next better rate; at SS
  // and SSS the bound is the SSS minimum. Exceptions: ENCHANT at S, METE and
  // OFFICIAL at E.
  for (std::int64_t cat = LEV; cat <= QL; ++cat) {
    // METE skips rates: its bound at A is 2, which earns SSS and not the adjacent S, so the step
    // of one tested below does not hold for it.
    if (cat == METE) continue;
    const Value top = h("StrengthDevelop_GetProgressGrade", {cat, SSS});
    EXPECT_EQ(h("StrengthDevelop_GetProgressGrade", {cat, SS}), top) << cat;
    EXPECT_EQ(h("StrengthDevelop_ValueToRate", {cat, top}), Value(SSS)) << cat;
    for (std::int64_t rate = SS; rate <= E; ++rate) {
      if ((cat == ENCHANT && rate == S) || (cat == OFFICIAL && rate == E)) continue;
      const Value bound = h("StrengthDevelop_GetProgressGrade", {cat, rate});
      // For LEV at E the bound is 200, and a value of 200 must rate D, that is 8 - 1 = 7.
      EXPECT_EQ(h("StrengthDevelop_ValueToRate", {cat, bound}), Value(rate - 1)) << cat << " " << rate;
      if (rate > SS) {
        // One less than the bound must keep the old rate, which pins the bound as the exact
        // threshold: for LEV at E, 199 is still E.
        EXPECT_EQ(h("StrengthDevelop_ValueToRate", {cat, *bound.whole() - 1}), Value(rate)) << cat << " " << rate;
      }
    }
  }
}

TEST(StrengthDevelop, AdviceAndItsLimits) {
  TestHost h({"ini/strengthdevelop"});
  // For all 8 rates and 17 categories the advice is the rate itself, so -1 would show a missing
  // entry.
  for (std::int64_t rate = SSS; rate <= E; ++rate)
    for (std::int64_t cat = LEV; cat <= QL; ++cat)
      EXPECT_EQ(h("StrengthDevelop_GetRateAdvise", {rate, cat, -1}), Value(rate)) << rate << " " << cat;
  // Whole doubles such as 3.0 are accepted. With no arguments there is no fallback either, so the
  // answer is nil.
  expect_cases(h, "StrengthDevelop_GetRateAdvise",
               {{{3, QL, -1}, 3}, {{8, LEV, -1}, 8}, {{9, LEV, -1}, -1}, {{0, LEV, -1}, -1}, {{3, 17, -1}, -1},
                {{3.0, 2.0, -1}, 3}, {{}, kNil}});
  // LEV has a stored level limit of 0, while QUALITY has none and returns the fallback -1. A 0 is
  // therefore data, not a miss.
  expect_cases(h, "StrengthDevelop_GetAdviseLimit",
               {
                   {{METE, "levlimit", -1}, 120},
                   {{METE, "mete", -1}, 0},
                   {{ATTRI, "mete", -1}, 1},
                   {{KONGFU, "levlimit", -1}, 30},
                   {{VIALITY, "mete", -1}, 2},
                   {{OFFICIAL, "levlimit", -1}, 100},
                   {{LEV, "levlimit", -1}, 0},
                   {{QUALITY, "levlimit", -1}, -1},
                   {{METE, "Levlimit", -1}, -1},
                   {{17, "mete", -1}, -1},
               });
}

TEST(StrengthDevelop, IconsAndBadges) {
  TestHost h({"ini/strengthdevelop"});
  expect_cases(h, "StrengthDevelop_GetIconAni",
               {{{LEV, "d"}, "WoYaoQiang_TB14"},
                {{REDUCE, "d"}, "WoYaoQiang_TB7"},
                {{QL, "d"}, "WoYaoQiang_TB1"},
                {{17, "d"}, "d"},
                {{-1, "d"}, "d"}});
  // Two categories sharing an image would leave fewer than 17 names in the set.
  std::set<std::string> icons;
  for (std::int64_t cat = LEV; cat <= QL; ++cat)
    icons.insert(std::string(*h("StrengthDevelop_GetIconAni", {cat, "d"}).text()));
  EXPECT_EQ(icons.size(), 17u) << "one icon per category";
  expect_cases(h, "StrengthDevelop_GetRateAni",
               {{{SSS, "d"}, "WoYaoQiang_SSS"}, {{A, "d"}, "WoYaoQiang_A"}, {{E, "d"}, "WoYaoQiang_E"},
                {{0, "d"}, "d"}, {{9, "d"}, "d"}});
}

TEST(StrengthDevelop, UnboundNamesAndRelease) {
  TestHost h({"ini/strengthdevelop"});
  const ModuleRecord* m = h.host.module("ini/strengthdevelop");
  // These two names are recorded as unbound and must have no operation. Binding one means changing
  // both this list and the checks below.
  EXPECT_EQ(m->unbound,
            (std::vector<std::string>{"StrengthDevelop_GetCurAdviseRate", "StrengthDevelop_GetRecommend"}));
  EXPECT_FALSE(h.has_op("StrengthDevelop_GetCurAdviseRate"));
  EXPECT_FALSE(h.has_op("StrengthDevelop_GetRecommend"));
  EXPECT_EQ(m->release, "StrengthDevelop_Unload");
  EXPECT_EQ(h.object_call("StrengthDevelop", "ValueToRate", {LEV, 961}), Value(SSS));
  // After the unload the getters keep their own miss answers: the fallback, 0, E or nil. The
  // inputs are ones that gave something else before: 600000 rated SSS overall and LEV 961 rated
  // SSS in its category.
  h("StrengthDevelop_Unload");
  expect_cases(h, "StrengthDevelop_GetIconAni", {{{LEV, "d"}, "d"}});
  expect_cases(h, "StrengthDevelop_GetRateAni", {{{SSS, "d"}, "d"}});
  expect_cases(h, "StrengthDevelop_GetSelfRate", {{{600000}, 0}});
  expect_cases(h, "StrengthDevelop_ValueToRate", {{{LEV, 961}, E}});
  expect_cases(h, "StrengthDevelop_GetProgressGrade", {{{LEV, SSS}, 0}});
  expect_cases(h, "StrengthDevelop_GetRateAdvise", {{{3, QL, "d"}, "d"}});
  expect_cases(h, "StrengthDevelop_GetAdviseLimit", {{{METE, "levlimit", "d"}, "d"}});
  expect_cases(h, "StrengthDevelop_GetTopScore", {{{}, kNil}});
}

}  // namespace
}  // namespace hall::test
