/*
 * Checks how a weapon id is reduced to its sort, the floor of the id divided by 1000, and how the
 * ArrowObj calls answer from it. In the cases here sort 626 gives a delay of 300 and the others
 * 100, while the height offset and the speed stay the same whatever is passed.
 */
#include "ini/weapon_sort.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(WeaponSort, FloorOfTheShownIdByAThousand) {
  static_assert(weapon_sort(613999) == 613 && weapon_sort(0) == 0 && weapon_sort(999) == 0);
  // Integer division in C++ rounds toward zero, so -1 / 1000 is 0. A floor has to step down once
  // more when there is a remainder: -1 gives -1 and -1001 gives -2, but -1000 stays -1.
  static_assert(weapon_sort(-1) == -1 && weapon_sort(-1000) == -1 && weapon_sort(-1001) == -2);
  EXPECT_EQ(weapon_sort(Value(626000.0)), 626);
  EXPECT_EQ(weapon_sort(Value(613999.5)), 613);
  EXPECT_EQ(weapon_sort(Value(-0.5)), -1);
  // INT64_MIN is not a multiple of 1000, so its floor lies one below the truncated quotient.
  EXPECT_EQ(weapon_sort(Value(INT64_MIN)), INT64_MIN / 1000 - 1);
  // A number beyond the 64-bit range has no sort, and neither does text or nil. ArrowObj_GetDelay
  // answers 100 for such a weapon.
  EXPECT_EQ(weapon_sort(Value(1e300)), std::nullopt);
  EXPECT_EQ(weapon_sort(Value("613000")), std::nullopt);
  EXPECT_EQ(weapon_sort(Value()), std::nullopt);
}

TEST(ArrowObj, DelayByTheRightWeaponsSort) {
  TestHost h({"ini/arrowobj"});
  expect_cases(h, "ArrowObj_GetDelay", {{{613000, 1}, 100},
                                        {{613999, 1}, 100},
                                        {{626000, 1}, 300},
                                        {{626999}, 300},
                                        {{626999.9, 5}, 300},
                                        {{625999, 1}, 100},
                                        {{627000, 1}, 100},
                                        {{410123, 1}, 100},
                                        {{0, 1}, 100},
                                        {{626, 1}, 100},  // sort 0: an empty hand
                                        {{}, 100},
                                        {{"626000"}, 100}});
  // The motion type and the left weapon change nothing.
  EXPECT_EQ(h("ArrowObj_GetDelay", {626500, 999}), Value(300));
  EXPECT_EQ(h("ArrowObj_GetOffsetZ", {626000, 3}), Value(128));
  EXPECT_EQ(h("ArrowObj_GetOffsetZ"), Value(128));
  EXPECT_EQ(h("ArrowObj_GetSpeed", {613000, 626000}), Value(2560));
}

TEST(ArrowObj, ReleaseWithdrawsTheFourNames) {
  TestHost h({"ini/arrowobj"});
  h("ArrowObj_Unload");
  for (const char* n : {"ArrowObj_GetDelay", "ArrowObj_GetOffsetZ", "ArrowObj_GetSpeed", "ArrowObj_Unload"})
    EXPECT_FALSE(h.has_op(n)) << n;
  // The object keeps its method after the global names are gone.
  EXPECT_EQ(h.object_call("ArrowObj", "GetDelay", {626000}), Value(300));
}

}  // namespace
}  // namespace hall::test
