/*
 * Checks the joystick module's layout lookup by part and field, its four fixed numbers, and what
 * its release takes away. The lookup needs both a known part and a known field, otherwise it
 * answers nothing. After the release the operations remain callable, but only the layout data is
 * gone.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Joystick, DockBallAndFixedNumbers) {
  TestHost h({"ini/joystick"});
  // The dock and the ball share the centre 210, 550 and differ in radius and picture. A part named
  // without a field does not return its whole row.
  expect_cases(h, "joystick_GetJoyStickInfo", {{{"dock", "ani"}, "hud_directiondPic"},
                                               {{"dock", "x"}, 210},
                                               {{"dock", "y"}, 550},
                                               {{"dock", "r"}, 127},
                                               {{"ball", "ani"}, "hud_directionPic"},
                                               {{"ball", "x"}, 210},
                                               {{"ball", "y"}, 550},
                                               {{"ball", "r"}, 58},
                                               {{"ball", "z"}, Value()},
                                               {{"stick", "x"}, Value()},
                                               {{"ball"}, Value()},
                                               {{}, Value()}});
  EXPECT_EQ(h("joystick_GetJoyStickArea"), Value(80));
  EXPECT_EQ(h("joystick_GetJoyStickBallMoveRadius"), Value(80));
  EXPECT_EQ(h("joystick_GetJoyStickIntervalTime"), Value(1500));
  EXPECT_EQ(h("joystick_GetJoyStickMinMoveDistance"), Value(10));
}

TEST(Joystick, ReleaseDropsTheDockAndBall) {
  TestHost h({"ini/joystick"});
  EXPECT_EQ(h.object_call("joystick", "GetJoyStickInfo", {"ball", "r"}), Value(58));
  // The published release is used here, after the object has shown that the radius 58 was there to
  // lose.
  h("joystick_Unload");
  EXPECT_EQ(h("joystick_GetJoyStickInfo", {"ball", "r"}), Value());
  // The area does not depend on the dropped layout table, so it still answers 80.
  EXPECT_EQ(h("joystick_GetJoyStickArea"), Value(80));
}

}  // namespace
}  // namespace hall::test
