/*
 * Checks how ini/c3dgamemap turns coordinates into cell numbers, with cells 1334 wide and 750
 * high. The origin is state kept between calls: it is added to x before the division and ends with
 * the release, while y never uses it.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(C3DGameMap, CellsAreFlooredScreens) {
  TestHost h({"ini/c3dgamemap"});
  // Division rounds down, not towards zero, so -1334 is in cell -1 and -1335 in cell -2. C++
  // integer division truncates, hence the extra -1 in the INT64_MIN case.
  expect_cases(h, "C3DGameMap_GetAOIIndexX", {{{0}, 0},
                                              {{1333}, 0},
                                              {{1334}, 1},
                                              {{-1}, -1},
                                              {{-1334}, -1},
                                              {{-1335}, -2},
                                              {{1333.9}, 0},
                                              {{-0.5}, -1},
                                              {{INT64_MIN}, INT64_MIN / 1334 - 1},
                                              {{}, {}},
                                              {{"1334"}, {}}});
  expect_cases(h, "C3DGameMap_GetAOIIndexY", {{{749}, 0}, {{750}, 1}, {{-1}, -1}, {{-750}, -1}, {{true}, {}}});
}

TEST(C3DGameMap, OnlyTheOriginsXShiftsTheColumns) {
  TestHost h({"ini/c3dgamemap"});
  EXPECT_EQ(h("C3DGameMap_SetOriginPos", {100, 500}), Value());
  // With an origin of 100, x 1234 makes 1334 and enters cell 1.
  expect_cases(h, "C3DGameMap_GetAOIIndexX", {{{1234}, 1}, {{1233}, 0}, {{-100}, 0}, {{-101}, -1}});
  expect_cases(h, "C3DGameMap_GetAOIIndexY", {{{749}, 0}, {{750}, 1}});
  // Each call replaces the origin; a part that is no number stays as it was.
  h("C3DGameMap_SetOriginPos", {-1334, 0});
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {0}), Value(-1));
  h("C3DGameMap_SetOriginPos", {{}, 7});
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {0}), Value(-1));
  h("C3DGameMap_SetOriginPos", {0.5, 0});
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {1333.5}), Value(1));
  // Coordinates whose sum leaves 64 bits still answer their cell.
  h("C3DGameMap_SetOriginPos", {INT64_MAX, 0});
  // The expected value is computed in doubles because the sum overflows an int64.
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {INT64_MAX}), Value(static_cast<std::int64_t>(2.0 * INT64_MAX / 1334)));
}

TEST(C3DGameMap, ReleaseDropsTheOriginAndKeepsTheNames) {
  TestHost h({"ini/c3dgamemap"});
  EXPECT_TRUE(h.host.release("ini/c3dgamemap"));
  for (const char* n : {"C3DGameMap_GetAOIIndexX", "C3DGameMap_GetAOIIndexY", "C3DGameMap_SetOriginPos",
                        "C3DGameMap_Unload"})
    EXPECT_TRUE(h.has_op(n)) << n;
  // Without an origin the columns answer nil, and setting one again does not revive them.
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {0}), Value());
  h("C3DGameMap_SetOriginPos", {1, 1});
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexX", {0}), Value());
  EXPECT_EQ(h("C3DGameMap_GetAOIIndexY", {750}), Value(1));
  EXPECT_EQ(h.object_call("C3DGameMap", "GetAOIIndexY", {-1}), Value(-1));
}

}  // namespace
}  // namespace hall::test
