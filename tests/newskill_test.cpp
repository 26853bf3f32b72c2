/*
 * Checks the skill effect names and attack icons, with a new host for each test so that a release
 * in one cannot affect another. Effect names come from a table that the release drops, and unknown
 * keys answer nil. The attack icon is the same for every input tried, with or without that table.
 */
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kIcon = "MainUI_MainNoSkillPic";

TEST(NewSkill, EffectNamesByKey) {
  TestHost h({"ini/newskill"});
  expect_cases(h, "NewSkill_GetEffectName", {{{"LevUp"}, "ygskill_up"},
                                             {{"XPInsertHint"}, "ygskill_xqtsd"},
                                             {{"SkillLock"}, "skill_skillsuopic"},
                                             {{"SkillMask"}, "Image1"},
                                             {{"SkillCD"}, "skill_cdwc"},  // the cooldown-finished effect
                                             {{"SkillCDRun"}, "skill_cd"},
                                             {{1}, kIcon},
                                             {{1.0}, kIcon},
                                             {{"1"}, Value()},
                                             {{"skilllock"}, Value()},
                                             {{}, Value()}});
}

TEST(NewSkill, EveryFamilyHasTheCommonAttackIcon) {
  TestHost h({"ini/newskill"});
  // The values include -1 and a missing argument further down, so the icon must not depend on a
  // match.
  for (std::int64_t sort : {0, 1, 2, 4, 5, 9, 13, 16, 17, -1})
    EXPECT_EQ(h("NewSkill_GetAttackImg", {sort}), Value(kIcon)) << sort;
  // Texts are effect keys, not families.
  expect_cases(h, "NewSkill_GetAttackImg", {{{"LevUp"}, kIcon}, {{}, kIcon}, {{1.5}, kIcon}});
}

TEST(NewSkill, ReleaseDropsTheTable) {
  TestHost h({"ini/newskill"});
  EXPECT_EQ(h.object_call("NewSkill", "GetEffectName", {"Click"}), Value("yaogan_xcrdj"));
  h("NewSkill_Unload");
  EXPECT_EQ(h("NewSkill_GetEffectName", {"Click"}), Value());
  // The effect name above turns nil after the release, while the attack icon still answers.
  EXPECT_EQ(h("NewSkill_GetAttackImg", {1}), Value(kIcon));
}

}  // namespace
}  // namespace hall::test
