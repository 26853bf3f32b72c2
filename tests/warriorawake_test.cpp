// Warrior awakening: conditions, quests, the skills' drop timing, and the
// release that keeps the drop timing.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/warriorawake";
// A lookup that finds nothing is expected to equal this empty value, since neither getter is
// passed a default here.
const Value kNone;

TEST(WarriorAwake, ConditionsAndDropTiming) {
  TestHost h({kModule});
  // Field names match by exact case, so "Mete" gives 2 and "mete" gives nothing.
  expect_cases(h, "WarriorAwake_GetAwakeInfo",
               {{{"Mete"}, 2},
                {{"Level"}, 100},
                {{"FirstMissionID"}, 4177},
                {{"FinalMissionID"}, 4177},
                {{"CartoonIndex"}, 1},
                {{"TotalTime"}, kNone},
                {{"mete"}, kNone},
                {{1}, kNone},
                {{kNone}, kNone}});
  // Times here are 1500 between drops and 1000 for a whole drop, which leaves 500 spare.
  expect_cases(h, "WarriorAwake_GetNewSkillInfo",
               {{{"Interval"}, 1500}, {{"TotalTime"}, 1000}, {{"Mete"}, kNone}, {{kNone}, kNone}});
  // Two drops never overlap.
  EXPECT_GE(*h("WarriorAwake_GetNewSkillInfo", {"Interval"}).whole(),
            *h("WarriorAwake_GetNewSkillInfo", {"TotalTime"}).whole());
  EXPECT_EQ(h.host.object("WarriorAwake"), nullptr);  // no module object
}

TEST(WarriorAwake, ReleaseDropsOnlyTheAwakening) {
  TestHost h({kModule});
  // Stops the test if the release fails, because the checks after it would then read tables that
  // are still loaded.
  ASSERT_TRUE(h.host.release(kModule));
  expect_cases(h, "WarriorAwake_GetAwakeInfo", {{{"FinalMissionID"}, kNone}, {{"Level"}, kNone}});
  expect_cases(h, "WarriorAwake_GetNewSkillInfo", {{{"Interval"}, 1500}, {{"TotalTime"}, 1000}});
  const ModuleRecord* m = h.host.module(kModule);
  ASSERT_NE(m, nullptr);
  // The module record outlives the release and still lists all three functions, so the getters
  // stay callable and simply answer nothing for the dropped table.
  EXPECT_EQ(m->names, (std::vector<std::string>{"WarriorAwake_GetAwakeInfo", "WarriorAwake_GetNewSkillInfo",
                                                "WarriorAwake_Unload"}));
}

}  // namespace
}  // namespace hall::test
