/*
 * Checks how far a screen effect shifts when the picture is enlarged, and what remains reachable
 * once ini/hero is released.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// The offset is a base per effect and axis times the enlargement minus one. A base of 512 gives
// 256 at 1.5, 0 at 1 and -256 at 0.5. An unknown axis, or an enlargement that is missing or text,
// gives 0.
TEST(Hero, OffsetsScaleWithTheEnlargementBeyondOne) {
  TestHost h({"ini/hero"});
  expect_cases(h, "Hero_GetScreenEffectOffset", {{{"danger1024", "y", 2}, -30.0},
                                                 {{"danger1024", "x", 2}, 0.0},
                                                 {{"red-flower-full", "x", 1.5}, 256.0},
                                                 {{"red-flower-full", "y", 1.5}, 500.0},
                                                 {{"red-flower-small", "y", 3}, 510.0},
                                                 {{"tulip-flower-small", "y", 2}, 280.0},
                                                 {{"NEW-flower-rain", "x", 1.25}, 75.0},
                                                 {{"red-flower-small", "x", 1.1}, 395 * (1.1 - 1)},
                                                 {{"red-flower-full", "x", 0.5}, -256.0},
                                                 {{"red-flower-full", "x", 1}, 0.0},
                                                 {{"RedOpen", "x", 2}, 0},
                                                 {{"openxiao", "y", 2}, 0},
                                                 {{"danger1024", "z", 2}, 0},
                                                 {{"danger1024", "y"}, 0},
                                                 {{"danger1024", "y", "2"}, 0},
                                                 {{{}, "y", 2}, 0}});
}

TEST(Hero, ReleaseWithdrawsBothNames) {
  TestHost h({"ini/hero"});
  // The release is called as an operation here, and it also withdraws its own name.
  h("Hero_Unload");
  EXPECT_FALSE(h.has_op("Hero_GetScreenEffectOffset"));
  EXPECT_FALSE(h.has_op("Hero_Unload"));
  // The object keeps its entry, which still computes: -30 × (2 - 1).
  EXPECT_EQ(h.object_call("Hero", "GetScreenEffectOffset", {"danger1024", "y", 2}), Value(-30));
}

}  // namespace
}  // namespace hall::test
