/*
 * Looks up the blend time for a pair of motions, the next one first and the current one second,
 * and then checks the lookup again after the module is unloaded. An unlisted pair, a missing
 * argument and one of the wrong kind give 0, which is also the answer for a pair listed with 0, so
 * callers can't tell these cases apart.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(ActionTransition, BlendTimeNextMotionFirst) {
  TestHost h({"ini/actiontransition"});
  // Whole-valued doubles match the integer motions, so 120.0 finds the row of 120, while 120.5 and
  // the text "120" find nothing.
  expect_cases(h, "ActionTransition_GetActionTransitionTime", {{{120, 100}, 150},
                                                               {{130, 100}, 150},
                                                               {{100, 120}, 150},
                                                               {{121, 101}, 150},
                                                               {{100, 250}, 150},
                                                               {{100, 130}, 150},
                                                               {{101, 120}, 0},  // listed with 0
                                                               {{120, 121}, 0},
                                                               {{120, 130}, 0},  // unlisted pair
                                                               {{100, 100}, 0},
                                                               {{100, 999}, 0},  // unlisted current motion
                                                               {{120.0, 100.0}, 150},
                                                               {{120.5, 100}, 0},
                                                               {{"120", 100}, 0},
                                                               {{120}, 0},
                                                               {{}, 0}});
}

TEST(ActionTransition, ReleaseDropsTheTable) {
  TestHost h({"ini/actiontransition"});
  ASSERT_TRUE(h.host.object("ActionTransition"));
  h("ActionTransition_Unload");
  // The same pair gives 150 while the table is loaded. After the unload the call still answers
  // with the number 0 and not with nil.
  EXPECT_EQ(h("ActionTransition_GetActionTransitionTime", {120, 100}), Value(0));
}

}  // namespace
}  // namespace hall::test
