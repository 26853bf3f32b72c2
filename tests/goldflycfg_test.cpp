// The windows on which the flying-gold effect may play.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(GoldFlyCfg, ListedWindowsOnly) {
  TestHost h({"ini/goldflycfg"});
  const Value kNil;
  expect_cases(h, "GoldFlyCfg_IsPageCanShow",
               {{{2627}, true}, {{2415}, true}, {{3612}, true}, {{2626}, kNil}, {{0}, kNil}, {{"2627"}, kNil}, {{}, kNil}});
}

TEST(GoldFlyCfg, ObjectHoldsTheOperation) {
  TestHost h({"ini/goldflycfg"});
  EXPECT_EQ(h.host.module("ini/goldflycfg")->object_name, "GoldFlyCfg");
  EXPECT_EQ(h.object_call("GoldFlyCfg", "IsPageCanShow", {1237}), Value(true));
  EXPECT_TRUE(h.object_call("GoldFlyCfg", "IsPageCanShow", {1238}).is_nil());
}

}  // namespace
}  // namespace hall::test
