#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tiers end at the running totals 5, 15, 30 and 50; the next count is
// the HurtCount of the first tier whose total lies strictly above the count.
TEST(ThorHurt, NextHurtCount) {
  TestHost h({"ini/thorhurt"});
  expect_cases(h, "ThorHurt_GetNextHurtCount", {{{0}, 5},    {{4}, 5},     {{4.5}, 5},   {{5}, 10},
                                                {{14}, 10},  {{15}, 15},   {{29}, 15},   {{30}, 20},
                                                {{49}, 20},  {{50}, 20},   {{500}, 20},  {{-3}, 5},
                                                {{}, 20},    {{"3"}, 20},  {{kNaN}, 20}});
}

// The shown tier is the first whose total lies at or above the count, so the
// two getters part at the totals themselves.
TEST(ThorHurt, ShownTierAndItsFields) {
  TestHost h({"ini/thorhurt"});
  expect_cases(h, "ThorHurt_GetThorHurtInfo", {{{0, "Name"}, "Thor_Onecool"},
                                               {{5, "Name"}, "Thor_Onecool"},
                                               {{5.5, "Name"}, "Thor_Twogood"},
                                               {{6, "Name"}, "Thor_Twogood"},
                                               {{15, "Name"}, "Thor_Twogood"},
                                               {{16, "Name"}, "Thor_Threeperfect"},
                                               {{30, "Name"}, "Thor_Threeperfect"},
                                               {{31, "Name"}, "Thor_Threeperfect"},
                                               {{50, "Name"}, "Thor_Threeperfect"},
                                               {{51, "Name"}, "Thor_Threeperfect"},
                                               {{5, "Interval1"}, 20},
                                               {{6, "Interval1"}, 22},
                                               {{31, "Interval1"}, 32},
                                               {{16, "Interval2"}, 32},
                                               {{6, "X"}, "Thor_TwoX"},
                                               {{1, "Num"}, "Thor_OneNum"},
                                               {{16, "HurtCount"}, 15},
                                               {{31, "HurtCount"}, 20},  // past tier 2: tier 3
                                               {{{}, "HurtCount"}, 20},  // no count: past every tier
                                               {{1, "Colour"}, {}},
                                               {{1}, {}}});
}

TEST(ThorHurt, FadeOutSettings) {
  TestHost h({"ini/thorhurt"});
  expect_cases(h, "ThorHurt_GetFadeOutInfo", {{{"ClearTime"}, 5000},
                                              {{"Amount"}, 4},
                                              {{"PosX"}, 20},
                                              {{"PosY"}, -100},
                                              {{"FadeOutTime"}, 800},
                                              {{"FadeOutLength"}, 200},
                                              {{"FadeOutScale"}, 10},
                                              {{"FadeIn"}, {}},
                                              {{}, {}}});
  // The tiers are the record's list from 0, counted by Amount.
  EXPECT_EQ(h("ThorHurt_GetFadeOutInfo", {3})["Name"], Value("Thor_Threeperfect"));
  EXPECT_EQ(h("ThorHurt_GetFadeOutInfo", {4}), Value());
}

TEST(ThorHurt, ReleaseDropsTheComboRecord) {
  TestHost h({"ini/thorhurt"});
  EXPECT_TRUE(h.host.release("ini/thorhurt"));
  EXPECT_EQ(h("ThorHurt_GetFadeOutInfo", {"ClearTime"}), Value());
  EXPECT_EQ(h("ThorHurt_GetNextHurtCount", {0}), Value());
  EXPECT_EQ(h("ThorHurt_GetThorHurtInfo", {0, "Name"}), Value());
  EXPECT_EQ(h.object_call("ThorHurt", "GetFadeOutInfo", {"Amount"}), Value());
}

}  // namespace
}  // namespace hall::test
