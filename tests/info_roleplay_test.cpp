// The client settings module's role-playing settings: attack permission,
// skill reach, look checks, quest files, the rebate shop and the bag glow.
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// An attack is refused when the life value is a number below the limit and the third argument is
// exactly false; a 0, a missing flag or a missing life value allows it. The limit falls between
// 899998.5 (refused) and 899999.5 (allowed), so the last refused whole number is 899999.
TEST(InfoRolePlay, AttackForbiddenOnlyForCheckedTargetsWithLifeHidden) {
  TestHost h({"ini/info"});
  // The list starts with one empty value, so an unset mode runs through the same rows as modes 0
  // to 11.
  std::vector<Value> modes{{}};
  for (int mode = 0; mode <= 11; ++mode) modes.push_back(mode);
  for (const Value& mode : modes) {
    expect_cases(h, "Info_CanPK",
                 {
                     {{mode, 899999, false}, false},
                     {{mode, 1, false}, false},
                     {{mode, 899998.5, false}, false},
                     {{mode, 900000, false}, true},
                     {{mode, 899999.5, false}, true},
                     {{mode, 1, true}, true},
                     {{mode, 1, {}}, true},
                     {{mode, 1}, true},
                     {{mode, 1, 0}, true},
                     {{mode, {}, false}, true},
                 });
  }
}

// The fourth argument is the distance: 6 gives 5 and 1.5 gives 0.5, while 1 and anything lower
// come back unchanged. INT64_MIN shows that no subtraction happens down there, where it would
// overflow. Text and infinity give no value.
TEST(InfoRolePlay, SkillDistanceIsOneLessAboveOne) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetMagicAtkRange",
               {
                   {{1, 1, 1, 6, 99}, 5},
                   {{1, 1, 1, 2, 99}, 1},
                   {{1, 1, 1, 1, 99}, 1},
                   {{1, 1, 1, 0, 99}, 0},
                   {{1, 1, 1, -3, 99}, -3},
                   {{1, 1, 1, 1.5, 99}, 0.5},
                   {{{}, "x", 500, 6, {}}, 5},
                   {{9, 9, 9, INT64_MIN, 99}, INT64_MIN},
                   {{1, 1, 1, {}, 99}, {}},
                   {{1, 1, 1, "6", 99}, {}},
                   {{1, 1, 1, std::numeric_limits<double>::infinity(), 99}, {}},
               });
}

TEST(InfoRolePlay, SkillDefaultsAndTargetEffect) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetInfo",
               {{{"Magic", "DefAtkDis", 0}, 6}, {{"Magic", "AtkAngle", 0}, 120}, {{"Magic", "MaxChgNum", 0}, 5}});
  EXPECT_EQ(h("Info_GetMagicTargetEffect", {7}), Value("TargetEffect"));
}

// The look must equal a whole number from 5 to 8, so 7.0 counts but 6.5 and the text "5" do not.
// The second argument does not affect the answer.
TEST(InfoRolePlay, LooksFiveToEightNeedChecking) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_IsNeedCheckLook",
               {
                   {{4, true}, false},
                   {{5, false}, true},
                   {{6}, true},
                   {{7.0, false}, true},
                   {{8, false}, true},
                   {{9, true}, false},
                   {{6.5, true}, false},
                   {{{}, true}, false},
                   {{"5", true}, false},
               });
}

// Types 0 and 16 have a file of their own. Other types hand back the caller's default, which is no
// value when it is left out, as for 17.
TEST(InfoRolePlay, QuestFileByRawServerType) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetMissionIni",
               {
                   {{0, "d"}, "ini/Questinfo.ini"},
                   {{16, "d"}, "ini/QuestinfoPassionServer.ini"},
                   {{8, "d"}, "d"},
                   {{20, "d"}, "d"},
                   {{28, "d"}, "d"},
                   {{{}, "d"}, "d"},
                   {{17}, {}},
               });
}

TEST(InfoRolePlay, RebateShopFieldsAndRefreshCost) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetRebateInfo", {{{"npcID", 0}, 24702}, {{"costType", 0}, 3322775}, {{"npc", 7}, 7}});
  // The cost is the count plus one, capped at 30: 28 gives 29, while 29 and 30 both give 30.
  // INT64_MAX must reach the cap without the addition overflowing.
  expect_cases(h, "Info_GetRebateRefreshCost",
               {
                   {{0}, 1},
                   {{1}, 2},
                   {{28}, 29},
                   {{29}, 30},
                   {{30}, 30},
                   {{100}, 30},
                   {{INT64_MAX}, 30},
                   {{{}}, {}},
                   {{2.5}, {}},
               });
}

TEST(InfoRolePlay, BagGlowFields) {
  TestHost h({"ini/info"});
  // Unknown or missing fields answer 0, so a caller cannot tell them from ShadinessScaleX, which
  // also reads 0.
  expect_cases(h, "Info_GetMpcGoodsInfo",
               {{{"ShadinessOffsetX"}, 45}, {{"ShadinessOffsetY"}, 40}, {{"ShadinessScaleX"}, 0}, {{"Nope"}, 0}, {{}, 0}});
}

}  // namespace
}  // namespace hall::test
