// The flying-coin reward animation: the page layouts, the coin effects, the
// frame effect and the coin-flight player's easing curves.
#include <cmath>

#include "ini/coin_flight.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/activity_gold_effect";

// One list of expectations runs over four operations, so a change to the layout of one of these
// pages alone fails here.
TEST(ActivityGoldEffect, AchievementLayoutAndThePagesSharingIt) {
  TestHost h({kModule});
  // The first argument picks a coin from 1 to 14 or the "bowenEffect" row, and the two kinds hold
  // different fields: delayPlayTime is nil for coin 1, and endPosX is nil for "bowenEffect".
  // "count" is answered before the index is looked at, provided there is one. 2.0 finds coin 2,
  // but 1.5 and the text "1" find no coin.
  for (const char* op : {"activity_gold_effect_GetAchievementCfg", "activity_gold_effect_GetDailyTaskCfg",
                         "activity_gold_effect_GetLimitTaskCfg", "activity_gold_effect_GetNewTaskCfg"})
    expect_cases(h, op,
                 {
                     {{1, "count"}, 14},
                     {{"anything", "count"}, 14},  // whatever the index
                     {{{}, "count"}, {}},          // but an index must be given
                     {{1, {}}, {}},
                     {{14, "effectIndex"}, 7},
                     {{8, "beginOffsetX"}, -30},
                     {{8, "beginOffsetY"}, 50},
                     {{3, "endPosX"}, -200},
                     {{3, "endPosY"}, -80},
                     {{1, "totalTime"}, 0},
                     {{"bowenEffect", "delayPlayTime"}, 650},
                     {{"bowenEffect", "count"}, 14},
                     {{"bowenEffect", "endPosX"}, {}},
                     {{1, "delayPlayTime"}, {}},
                     {{15, "effectIndex"}, {}},
                     {{0, "effectIndex"}, {}},
                     {{"1", "effectIndex"}, {}},
                     {{1.5, "effectIndex"}, {}},
                     {{2.0, "effectIndex"}, 2},
                     {{"totalTime", "x"}, {}},
                     {{1, 1}, {}},
                 });
}

TEST(ActivityGoldEffect, SevenDaySavingsAndFruitMachineLayouts) {
  TestHost h({kModule});
  // This layout has eleven coins, so index 12 is the first one past its end.
  expect_cases(h, "activity_gold_effect_GetSeventDayCfg",
               {
                   {{3, "count"}, 11},
                   {{9, "beginOffsetX"}, 105},
                   {{11, "beginOffsetY"}, -3},
                   {{11, "endPosY"}, -80},
                   {{12, "beginOffsetX"}, {}},
               });
  expect_cases(h, "activity_gold_effect_GetSaveMoneyCfg",
               {
                   {{"bowenEffect", "delayPlayTime"}, 650},
                   {{1, "totalTime"}, 0},
                   {{1, "count"}, 14},
                   {{9, "effectIndex"}, 3},
                   {{10, "effectIndex"}, 5},
                   {{10, "beginOffsetY"}, 30},
                   {{15, "effectIndex"}, {}},
               });
  // A single coin with no start offset along x makes up this layout. Index 2 is already past the
  // end, yet the "bowenEffect" row is still there with the same delay as in the other layouts.
  expect_cases(h, "activity_gold_effect_GetFruitMoneyCfg",
               {
                   {{1, "count"}, 1},
                   {{1, "endPosX"}, 1345},
                   {{1, "endPosY"}, 40},
                   {{1, "beginOffsetX"}, 0},
                   {{1, "effectIndex"}, 1},
                   {{2, "endPosX"}, {}},
                   {{"bowenEffect", "delayPlayTime"}, 650},
               });
}

TEST(ActivityGoldEffect, EffectActionsAndTheirCounts) {
  TestHost h({kModule});
  // The arguments are effect, action and field. "count" belongs to the effect, so action 99 still
  // gives 6, though the action argument can't be nil. An action holds just the fields of its own
  // type, hence no beginFade on the move. A wait of 0 and no wait are different answers: action 1
  // gives 0 and action 2 gives nil.
  expect_cases(h, "activity_gold_effect_GetEffectCfg",
               {
                   {{1, 1, "count"}, 6},
                   {{2, 99, "count"}, 6},  // whatever the action index
                   {{1, {}, "count"}, {}},
                   {{1, 1, "actionType"}, 2},  // fade
                   {{1, 1, "castTime"}, 200},
                   {{1, 1, "delayPlayTime"}, 0},
                   {{1, 1, "beginFade"}, 1},
                   {{1, 1, "endFade"}, 255},
                   {{1, 2, "actionType"}, 3},  // scale
                   {{1, 2, "delayPlayTime"}, {}},  // no wait
                   {{1, 2, "beginScaleX"}, 0.1},
                   {{1, 2, "endScaleY"}, 2.5},
                   {{1, 3, "endScaleX"}, 1.0},
                   {{1, 3, "delayPlayTime"}, 200},
                   {{1, 4, "actionType"}, 1},  // move
                   {{1, 4, "actionAcceType"}, 1},
                   {{1, 4, "castTime"}, 500},
                   {{1, 4, "beginFade"}, {}},  // not a field of a move
                   {{1, 6, "castTime"}, 50},
                   {{1, 6, "delayPlayTime"}, 550},
                   {{1, 6, "endFade"}, 1},
                   {{1, 7, "actionType"}, {}},
                   {{1, 0, "actionType"}, {}},
                   {{2, 4, "delayPlayTime"}, 530},
                   {{7, 1, "count"}, 6},
                   {{8, 1, "count"}, {}},  // effects beyond the list: nothing, "count" included
                   {{8, 1, "actionType"}, {}},
                   {{0, 1, "count"}, {}},
                   {{1, 1}, {}},
                   {{{}, 1, "count"}, {}},
               });
}

// Effect 2 is effect 1 with its fade-in, shrink and move 30 ms later, and
// every later effect is the one before it shifted the same way.
TEST(ActivityGoldEffect, EachEffectShiftsThreeWaitsOfTheOneBefore) {
  TestHost h({kModule});
  // The list spans the fields of fades, scales and moves together. Nil equals nil in the
  // comparison below, so a field that an action lacks in one effect has to be lacking in the next
  // one too.
  const char* keys[] = {"actionType", "castTime", "delayPlayTime", "beginFade", "endFade", "beginScaleX",
                        "beginScaleY", "endScaleX", "endScaleY", "actionAcceType"};
  for (std::int64_t e = 2; e <= 7; ++e) {
    SCOPED_TRACE(e);
    // The inner loop runs over exactly six actions, so the count is settled first for each effect.
    ASSERT_EQ(h("activity_gold_effect_GetEffectCfg", {e, 1, "count"}), Value(6));
    for (std::int64_t a = 1; a <= 6; ++a) {
      for (const char* k : keys) {
        Value before = h("activity_gold_effect_GetEffectCfg", {e - 1, a, k});
        Value self = h("activity_gold_effect_GetEffectCfg", {e, a, k});
        // Only actions 1, 3 and 4 shift. Action 4 waits 530 in effect 2, so 500 in effect 1, and
        // six steps of 30 bring it to 680 in effect 7. Action 6 keeps its wait of 550 in all seven
        // effects.
        if (std::string_view(k) == "delayPlayTime" && (a == 1 || a == 3 || a == 4))
          EXPECT_EQ(*self.whole(), *before.whole() + 30) << a;
        else
          EXPECT_EQ(self, before) << a << " " << k;
      }
    }
  }
}

// The savings shower starts its coins where the achievement shower does.
TEST(ActivityGoldEffect, SavingsCoinsStartAsTheAchievementCoins) {
  TestHost h({kModule});
  // Nil equals nil, so a coin absent from both layouts would pass the loop below. Comparing the
  // counts first stops the test when one layout is longer than the other.
  ASSERT_EQ(h("activity_gold_effect_GetSaveMoneyCfg", {1, "count"}),
            h("activity_gold_effect_GetAchievementCfg", {1, "count"}));
  for (std::int64_t c = 1; c <= 14; ++c)
    for (const char* k : {"beginOffsetX", "beginOffsetY", "endPosX", "endPosY"})
      EXPECT_EQ(h("activity_gold_effect_GetSaveMoneyCfg", {c, k}), h("activity_gold_effect_GetAchievementCfg", {c, k}))
          << c << " " << k;
}

// Every coin of every layout plays an effect of 1 to 7 and flies to the
// layout's one end point.
TEST(ActivityGoldEffect, CoinsNameEffectsOneToSeven) {
  TestHost h({kModule});
  for (const char* op : {"activity_gold_effect_GetAchievementCfg", "activity_gold_effect_GetSeventDayCfg",
                         "activity_gold_effect_GetSaveMoneyCfg", "activity_gold_effect_GetFruitMoneyCfg"}) {
    // Any index will do for "count", so coin 1 is used for each layout, including the one that has
    // a single coin.
    std::int64_t n = *h(op, {1, "count"}).whole();
    for (std::int64_t c = 1; c <= n; ++c) {
      auto e = h(op, {c, "effectIndex"}).whole();
      ASSERT_TRUE(e) << op << " " << c;
      EXPECT_GE(*e, 1);
      EXPECT_LE(*e, 7);
      // An effect outside the list has a nil count, so a 6 proves that the coin's effectIndex
      // leads to a real entry of the effect table.
      EXPECT_EQ(h("activity_gold_effect_GetEffectCfg", {*e, 1, "count"}), Value(6));  // the effect is there
      EXPECT_EQ(h(op, {c, "endPosX"}), h(op, {1, "endPosX"}));
    }
  }
}

TEST(ActivityGoldEffect, FrameEffectAndNoObjectNoRelease) {
  TestHost h({kModule});
  EXPECT_EQ(h("activity_gold_effect_GetGoldBoxEffect"), Value("activity_fankui"));
  const ModuleRecord* m = h.host.module(kModule);
  // The record is dereferenced below, so a missing module has to stop the test here.
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->object_name, "");
  EXPECT_EQ(m->object, nullptr);
  EXPECT_EQ(m->release, "");
  // The record names no release operation, so there is nothing to run and the host reports false.
  EXPECT_FALSE(h.host.release(kModule));
}

// ---------------------------------------------------------- easing curves

using coin_flight::ease;

// ease gives an optional: a number for codes 0 to 24, and empty for a code outside that range or
// for an f that is not a number. An f outside 0 to 1 is no error, since it counts as the nearer
// end.
TEST(CoinFlight, EveryCurveRunsFromStartToEnd) {
  for (std::int64_t code = 0; code <= 24; ++code) {
    // The elastic curves leave their ends by less than 0.001.
    const double tol = (code >= 6 && code <= 8) ? 1e-3 : 1e-9;
    // This has to be an ASSERT, because the lines after it dereference the result for the same
    // code.
    ASSERT_TRUE(ease(code, 0)) << code;
    EXPECT_NEAR(*ease(code, 0), 0, tol) << code;
    EXPECT_NEAR(*ease(code, 1), 1, tol) << code;
    EXPECT_EQ(*ease(code, -2), *ease(code, 0)) << code;  // f is clamped
    EXPECT_EQ(*ease(code, 3), *ease(code, 1)) << code;
  }
  EXPECT_FALSE(ease(25, 0.5));
  EXPECT_FALSE(ease(-1, 0.5));
  // Clamping can't bring NAN into range, since comparisons with it are false. The result is empty
  // even though code 1 exists.
  EXPECT_FALSE(ease(1, NAN));
}

TEST(CoinFlight, StatedCurvesAtCheckPoints) {
  const double pi = std::acos(-1.0);
  struct Point {
    std::int64_t code;
    double f, want;
  };
  // Each expected value is written as a formula, so it can be checked by hand. Code 3 at 0.25
  // gives 0.03125 / 2 = 0.015625, and at 0.75 it gives 1 - 0.015625 = 0.984375, the mirror image
  // around the middle. Code 9 at 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.0877, so code 10
  // overshoots to about 1.0877 there.
  const Point points[] = {
      {0, 0.3, 0.3},
      {1, 0.5, 1 - std::cos(pi / 4)},
      {2, 0.5, std::cos(pi / 4)},
      {3, 0.25, std::pow(0.5, 5) / 2},
      {3, 0.5, 0.5},
      {3, 0.75, 1 - std::pow(0.5, 5) / 2},
      {4, 0.5, std::pow(0.5, 5)},
      {5, 0.5, 1 - std::pow(0.5, 5)},
      {6, 1, 1},  // -2^0 sin(-0.25 * 2 pi)
      {9, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {10, 0.5, 1 - 0.25 * (2.70158 * 0.5 - 1.70158)},
      {19, 0.5, 0.125},
  };
  for (const Point& p : points) EXPECT_NEAR(*ease(p.code, p.f), p.want, 1e-12) << p.code << " " << p.f;
  // With the formula used for code 9 above, f = 0.3 gives 0.09 * (0.810474 - 1.70158), about
  // -0.080.
  EXPECT_LT(*ease(9, 0.3), 0);  // back in dips below the start first
}

// Each "out" curve mirrors its "in" curve; each in-and-out curve is halfway
// at the middle.
TEST(CoinFlight, OutCurvesMirrorInCurves) {
  // The mirror rule is out(f) = 1 - in(1 - f). For codes 4 and 5 at 0.5, in gives 0.03125 and out
  // gives 0.96875. A change to one curve of a pair needs the matching change to the other.
  const std::int64_t pairs[][2] = {{4, 5}, {6, 7}, {9, 10}, {13, 14}, {16, 17}, {19, 20}, {22, 23}};
  for (auto [in, out] : pairs)
    for (double f : {0.1, 0.35, 0.6, 0.9}) EXPECT_NEAR(*ease(out, f), 1 - *ease(in, 1 - f), 1e-12) << in;
  for (std::int64_t code : {3, 8, 11, 15, 18, 21, 24}) EXPECT_NEAR(*ease(code, 0.5), 0.5, 1e-12) << code;
  for (double f : {0.1, 0.5, 0.8}) {
    EXPECT_NEAR(*ease(22, f), *ease(1, f), 1e-12);  // sine in is the accelerating curve
    EXPECT_NEAR(*ease(23, f), *ease(2, f), 1e-12);
  }
}

}  // namespace
}  // namespace hall::test
