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

}  // namespace
}  // namespace hall::test
