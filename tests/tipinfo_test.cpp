/*
 * Checks the fixed spacing, offset and width answers of ini/tipinfo, and that they still hold
 * after the module's unload call.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(TipInfo, SpacingOffsetAndWidthBounds) {
  TestHost h({"ini/tipinfo"});
  EXPECT_EQ(h("tipinfo_GetXDis"), Value(20));
  EXPECT_EQ(h("tipinfo_GetMinWide"), Value(100));
  EXPECT_EQ(h("tipinfo_GetMaxWide"), Value(300));
  // Keys match by exact text, so a capital X, a number or no key answers nil.
  expect_cases(h, "tipinfo_GetTipOffsetPos",
               {{{"x"}, 0}, {{"y"}, 10}, {{"z"}, Value()}, {{"X"}, Value()}, {{1}, Value()}, {{}, Value()}});
  EXPECT_FALSE(h.host.object("tipinfo"));
}

TEST(TipInfo, ReleaseChangesNothing) {
  TestHost h({"ini/tipinfo"});
  h("tipinfo_Unload");
  EXPECT_EQ(h("tipinfo_GetTipOffsetPos", {"y"}), Value(10));
  EXPECT_EQ(h("tipinfo_GetMaxWide"), Value(300));
}

}  // namespace
}  // namespace hall::test
