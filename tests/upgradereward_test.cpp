// The level-up rewards: grades by the player's raw server type and the summary.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/upgradereward";
const Value kNil;

TEST(UpgradeReward, GradesOfOrdinaryServers) {
  TestHost h({kModule, "ini/userdata"});
  // The grade getter reads the server type held by the userdata module, so that module is loaded
  // too and the type set before any lookup.
  h("UserData_SetServerType", {0});
  // Grades are keyed by text, "Reward1" to "Reward10", so the number 1 finds nothing. A miss in
  // the grade or the field answers no value, which differs from a stored 0 such as mono1 of
  // Reward1.
  expect_cases(h, "UpgradeRewardNormal_GetRewordShowInfo",
               {
                   {{"Reward4", "idItemType3"}, 3326829},
                   {{"Reward1", "idTask"}, 2201},
                   {{"Reward1", "nGrade"}, 15},
                   {{"Reward1", "idItemType1"}, 3326827},
                   {{"Reward1", "mono1"}, 0},
                   {{"Reward1", "mono2"}, 1},
                   {{"Reward5", "nItemNum2"}, 3},
                   {{"Reward8", "mono1"}, 0},
                   {{"Reward9", "nItemNum2"}, 3},
                   {{"Reward10", "idTask"}, 2210},
                   {{"Reward10", "nGrade"}, 120},
                   // Grades 1 to 3 have two items.
                   {{"Reward1", "idItemType3"}, kNil},
                   {{"Reward3", "mono3"}, kNil},
                   // No such grade or field.
                   {{"Reward11", "idTask"}, kNil},
                   {{"Reward0", "idTask"}, kNil},
                   {{1, "idTask"}, kNil},
                   {{"Reward2", "idItemType4"}, kNil},
                   {{}, kNil},
               });
}

// The summary agrees with the grades: gradeAmount grades, none with more
// than rewardItemAmount items, grades 1 to 3 with two; levels rise.
TEST(UpgradeReward, SummaryAgreesWithTheGrades) {
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {0});
  auto amount = h("UpgradeRewardNormal_GetRewardInfo", {"gradeAmount"}).whole();
  auto most = h("UpgradeRewardNormal_GetRewardInfo", {"rewardItemAmount"}).whole();
  // Both numbers are dereferenced below, so the test stops here if either is not a whole number.
  ASSERT_TRUE(amount && most);
  auto field = [&](int64_t g, const std::string& f) {
    return h("UpgradeRewardNormal_GetRewordShowInfo", {"Reward" + std::to_string(g), f});
  };
  int64_t last_level = 0;
  for (int64_t g = 1; g <= *amount; ++g) {
    auto level = field(g, "nGrade").whole();
    ASSERT_TRUE(level) << g;
    // Levels must rise strictly, from 15 at grade 1 to 120 at grade 10. Starting last_level at 0
    // also requires the first to be positive.
    EXPECT_GT(*level, last_level) << g;
    last_level = *level;
    // Items are counted by probing idItemType1, idItemType2 and so on until one is not a number.
    // Grade 1 has no idItemType3, so its count is 2.
    int64_t items = 0;
    while (field(g, "idItemType" + std::to_string(items + 1)).whole()) ++items;
    EXPECT_EQ(items, g <= 3 ? 2 : *most) << g;
    // The amounts must end where the item types do: grade 1 with two items may have no nItemNum3.
    EXPECT_EQ(field(g, "nItemNum" + std::to_string(items + 1)), kNil) << g;
  }
  // One past the summary's count, Reward11, must not exist, so gradeAmount is neither too small
  // nor too large.
  EXPECT_EQ(field(*amount + 1, "idTask"), kNil);
}

TEST(UpgradeReward, OnlyTheOrdinaryEntryIsKnown) {
  TestHost h({kModule, "ini/userdata"});
  EXPECT_EQ(h("UpgradeRewardNormal_GetRewordShowInfo", {"Reward4", "idItemType3"}), kNil);  // type not yet known
  // Each pass overwrites the type from the pass before. The text "0" is not the number 0 and finds
  // no entry.
  for (const Value& type : {Value(3), Value(8), Value(16), Value(28), Value("0")}) {
    h("UserData_SetServerType", {type});
    EXPECT_EQ(h("UpgradeRewardNormal_GetRewordShowInfo", {"Reward4", "idItemType3"}), kNil) << json(type);
  }
  // A reset returns to type 0, whose entry answers.
  h("UserData_ResetDynamicData");
  EXPECT_EQ(h("UpgradeRewardNormal_GetRewordShowInfo", {"Reward4", "idItemType3"}), Value(3326829));
}

TEST(UpgradeReward, WithoutTheUserDataModule) {
  TestHost h({kModule});
  // With no userdata module to supply a type, the getter answers no value instead of failing.
  EXPECT_EQ(h("UpgradeRewardNormal_GetRewordShowInfo", {"Reward1", "idTask"}), kNil);
}

TEST(UpgradeReward, Summary) {
  // The summary does not depend on the server type, so this module alone is enough. Grade names
  // are not keys of it.
  TestHost h({kModule});
  expect_cases(h, "UpgradeRewardNormal_GetRewardInfo",
               {{{"gradeAmount"}, 10}, {{"rewardItemAmount"}, 3}, {{"Reward1"}, kNil}, {{}, kNil}});
}

TEST(UpgradeReward, ObjectAndNoRelease) {
  TestHost h({kModule, "ini/userdata"});
  const ModuleRecord* m = h.host.module(kModule);
  ASSERT_TRUE(m);
  // An empty release name means the module offers nothing to run on release, so the host's release
  // call returns false.
  EXPECT_EQ(m->release, "");
  EXPECT_FALSE(h.host.release(kModule));
  for (const std::string& name : m->names) EXPECT_FALSE(name.ends_with("_Unload")) << name;
  // Set after the refused release, the type still leads to the grades, which shows that the data
  // stayed in place.
  h("UserData_SetServerType", {0});
  EXPECT_EQ(h.object_call("UpgradeRewardNormal", "GetRewordShowInfo", {"Reward2", "idItemType1"}), Value(723017));
  EXPECT_EQ(h.object_call("UpgradeRewardNormal", "GetRewardInfo", {"rewardItemAmount"}), Value(3));
}

}  // namespace
}  // namespace hall::test
