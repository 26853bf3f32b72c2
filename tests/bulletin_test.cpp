/*
 * Pins the two lookups of ini/bulletin, one by position key and axis, one by show-data key. Both
 * answer 0 on a miss, so a caller cannot tell an unknown key from a stored 0.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Bulletin, PositionsByKeyAndAxis) {
  TestHost h({"ini/bulletin"});
  // Keys and axes match by exact case: "mainpos" and "X" both miss.
  expect_cases(h, "Bulletin_GetPos",
               {
                   {{"MainPos", "y"}, 111100},
                   {{"MainPos", "x"}, 200},
                   {{"TwolinePos", "y"}, 35},
                   {{"WindowHeight", "x"}, 54},  // one line
                   {{"WindowHeight", "y"}, 82},  // two lines
                   {{"MainPos", "z"}, 0},
                   {{"MainPos", "X"}, 0},
                   {{"MainPos", {}}, 0},
                   {{"NoSuchPos", "x"}, 0},
                   {{"mainpos", "x"}, 0},
                   {{{}, "x"}, 0},
               });
}

TEST(Bulletin, ShowDataNumbersAndTexts) {
  TestHost h({"ini/bulletin"});
  expect_cases(h, "Bulletin_GetShowData",
               {
                   {{"HornEffect"}, "vlm_laba"},
                   {{"MsgTipSound"}, "sound/music.mp3"},
                   {{"NoticeMsgCount"}, 3},
                   {{"NoticeMsgIntervalTime"}, 1000},
                   {{"NoSuchKey"}, 0},
                   {{"OnelinePos"}, 0},  // a position, not show data
                   {{{}}, 0},
                   {{1}, 0},
               });
}

TEST(Bulletin, ReleaseAnswersZeroEverywhere) {
  TestHost h({"ini/bulletin"});
  // The names stay callable after release, and even keys that answered text now answer the number
  // 0.
  EXPECT_TRUE(h.host.release("ini/bulletin"));
  EXPECT_EQ(h("Bulletin_GetPos", {"MainPos", "y"}), Value(0));
  EXPECT_EQ(h("Bulletin_GetShowData", {"NoticeMsgTime"}), Value(0));
  EXPECT_EQ(h("Bulletin_GetShowData", {"HornEffect"}), Value(0));  // the text keys too
}

}  // namespace
}  // namespace hall::test
