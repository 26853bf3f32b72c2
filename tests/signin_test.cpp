// The monthly sign-in prizes and their release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/signin";

TEST(SignIn, PrizesByRow) {
  TestHost h({kModule});
  EXPECT_EQ(h("signin_GetAmount"), Value(6));
  EXPECT_EQ(h("signin_GetWarnEffect"), Value("placardbtnclew_sig"));
  // Rows run from 1 to the amount, 6, so 7 lies just past the end. It answers 0, as do 0 and a
  // call without arguments.
  expect_cases(h, "signin_GetNeedDays", {{{1}, 2}, {{5}, 28}, {{6}, 1}, {{7}, 0}, {{0}, 0}, {{}, 0}});
  expect_cases(h, "signin_GetItemType", {{{1}, 3100013}, {{6}, 3100011}, {{7}, 0}, {{-1}, 0}});
  // Rows 1 and 6 answer the same 0 as the absent row 7, so this getter cannot show whether a row
  // exists.
  expect_cases(h, "signin_GetMonopoly", {{{1}, 0}, {{6}, 0}, {{7}, 0}});
}

TEST(SignIn, ReleaseClearsThePrizesAndSaysSo) {
  TestHost h({kModule});
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h.output(), "close signin\n");
  EXPECT_EQ(h("signin_GetItemType", {1}), Value(0));
  EXPECT_EQ(h("signin_GetNeedDays", {6}), Value(0));
  EXPECT_EQ(h("signin_GetAmount"), Value(0));
  EXPECT_EQ(h("signin_GetWarnEffect"), Value(""));
}

}  // namespace
}  // namespace hall::test
