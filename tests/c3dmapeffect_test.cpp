/*
 * Checks the size lookup of ini/c3dmapeffect by effect name and field. An unknown name answers 363
 * for "r" and 0 for "dz", and an unknown field answers 0.
 */
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(C3DMapEffect, EntriesAndTheirDefaults) {
  TestHost h({"ini/c3dmapeffect"});
  // Names match by exact case, so "Exit" has its own radius of 92 while "exit" gets the default
  // 363.
  expect_cases(h, "C3DMapEffect_GetSize", {{{"Exit", "dz"}, 0},  // an entry of 0 is an answer
                                           {{"Exit", "r"}, 92},
                                           {{"tuzi2", "dz"}, 380},
                                           {{"jiuhutu1", "dz"}, 43},
                                           {{"flyriband02", "r"}, 92},
                                           {{"cloudmist1", "dz"}, 300},
                                           {{"Nowhere", "r"}, 363},
                                           {{"Nowhere", "dz"}, 0},
                                           {{"tuzi2", "x"}, 0},
                                           {{"tuzi2", "R"}, 0},
                                           {{"tuzi2"}, 0},
                                           {{{}, "r"}, 363},
                                           {{7, "r"}, 363},
                                           {{"exit", "r"}, 363}});
}

// The s-ff effects: colours g, b, y, r, w and digits 1 to 6, thirty in all.
TEST(C3DMapEffect, TheThirtySffEffects) {
  TestHost h({"ini/c3dmapeffect"});
  for (char colour : std::string("gbyrw"))
    for (char digit = '1'; digit <= '6'; ++digit) {
      // Builds names such as s-ffg1. A stored 300 differs from the default 0, so a missing entry
      // shows.
      std::string name = std::string("s-ff") + colour + digit;
      EXPECT_EQ(h("C3DMapEffect_GetSize", {name, "dz"}), Value(300)) << name;
    }
  // Digits just outside the range and another colour fall to the default, which bounds the set.
  expect_cases(h, "C3DMapEffect_GetSize", {{{"s-ffg0", "dz"}, 0}, {{"s-ffg7", "dz"}, 0}, {{"s-ffx1", "dz"}, 0}});
}

TEST(C3DMapEffect, ReleaseWithdrawsBothNames) {
  TestHost h({"ini/c3dmapeffect"});
  h("C3DMapEffect_Unload");
  EXPECT_FALSE(h.has_op("C3DMapEffect_GetSize"));
  EXPECT_FALSE(h.has_op("C3DMapEffect_Unload"));
  // The object still finds its entries after both published names are gone.
  EXPECT_EQ(h.object_call("C3DMapEffect", "GetSize", {"tuzi1", "dz"}), Value(60));
}

}  // namespace
}  // namespace hall::test
