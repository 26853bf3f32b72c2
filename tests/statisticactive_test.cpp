// The savings-rebate page: digit images, the savings record found through
// its activity type, and the release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/statisticactive";

TEST(Statisticactive, SavingsPageThroughTheActivityType) {
  TestHost h({kModule});
  Value id = h("Statisticactive_GetActiveTypeId", {0});
  EXPECT_EQ(id, Value(111));
  expect_cases(h, "Statisticactive_GetActiveData",
               {{{id, 222}, 3},  // the savings-progress event's entry, under a number
                {{id, 222.0}, 3},
                {{id, "222"}, {}},
                {{id, "Percent"}, 1000},
                {{id, "MaxProcess"}, 1000000},
                {{id, "AwardRequestID"}, 999},
                {{id, "Type"}, 0},
                {{id, "TypeID"}, 0},
                {{id, "Effect"}, "vlm_jinbi"},
                {{id, "EffOffsetX"}, 700},
                {{id, "EffOffsetY"}, 300},
                {{id, "Sound"}, "sound/levelup.wav"},
                {{id, "GotoGameId"}, 2},
                {{id, "percent"}, {}},
                {{id}, {}},
                {{{}, "Percent"}, {}},
                {{"111", "Percent"}, {}}});
  // The display period is a date window "YYYYMMDD-YYYYMMDD" running forward.
  std::string window(h("Statisticactive_GetActiveData", {id, "ShowTime"}).text().value_or(""));
  ASSERT_EQ(window.size(), 17u);
  EXPECT_EQ(window[8], '-');
  EXPECT_LE(window.substr(0, 8), window.substr(9));
  EXPECT_EQ(window, "20200428-20200511");

  // Type 1 names an activity that has no record.
  Value other = h("Statisticactive_GetActiveTypeId", {1});
  EXPECT_EQ(other, Value(3333));
  for (Value key : {Value("Percent"), Value("Type"), Value(222), Value("ShowTime")})
    EXPECT_TRUE(h("Statisticactive_GetActiveData", {other, key}).is_nil()) << json(key);
  expect_cases(h, "Statisticactive_GetActiveTypeId", {{{2}, {}}, {{-1}, {}}, {{"0"}, {}}, {{}, {}}});
}

TEST(Statisticactive, DigitImages) {
  TestHost h({kModule});
  expect_cases(h, "Statisticactive_GetRebateDigit",
               {{{"num"}, "huodong_num%d"}, {{"split"}, "huodong_numdh"}, {{"Num"}, {}}, {{0}, {}}, {{}, {}}});
  EXPECT_EQ(h.object_call("Statisticactive", "GetRebateDigit", {"split"}), Value("huodong_numdh"));
}

TEST(Statisticactive, ReleaseDropsTheRecordsAndKeepsTheDigits) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "Statisticactive_Unload");
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_TRUE(h("Statisticactive_GetActiveTypeId", {0}).is_nil());
  EXPECT_TRUE(h("Statisticactive_GetActiveData", {111, "Percent"}).is_nil());
  EXPECT_TRUE(h("Statisticactive_GetActiveData", {111, 222}).is_nil());
  EXPECT_EQ(h("Statisticactive_GetRebateDigit", {"num"}), Value("huodong_num%d"));
  EXPECT_TRUE(h.host.release(kModule));  // a second release is harmless
  // Loading again brings the records back.
  EXPECT_TRUE(h.host.load(kModule));
  EXPECT_EQ(h("Statisticactive_GetActiveData", {111, "Percent"}), Value(1000));
}

}  // namespace
}  // namespace hall::test
