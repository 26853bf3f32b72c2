// The team contests: rewards by server kind, level group and placing, the
// cross-server set that asks no server-type query, sign-up targets, bracket
// colours and release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/teampk";

TEST(TeamPK, OldServerMassTeamRewardsByGroupAndPlacing) {
  TestHost h({"ini/userdata", kModule});
  h("UserData_SetServerType", {4});
  // Level groups 1 and 2 (keys 100 and 200) hold the same placings.
  for (std::int64_t group : {1, 2}) {
    SCOPED_TRACE(group);
    expect_cases(h, "TeamPK_GetRewardNum",
                 {
                     {{"PopTeamReward", group, 1}, 5},
                     {{"PopTeamReward", group, 2}, 5},
                     {{"PopTeamReward", group, 3}, 5},
                     {{"PopTeamReward", group, 4}, 4},
                 });
    expect_cases(h, "TeamPK_GetReward",
                 {
                     {{"PopTeamReward", group, 4, 4, "IdItem"}, 3306978},
                     {{"PopTeamReward", group, 4, 4, "Num"}, 5},
                     {{"PopTeamReward", group, 4, 4, "Monopoly"}, 0},
                     {{"PopTeamReward", group, 4, 5, "IdItem"}, {}},
                     {{"PopTeamReward", group, 1, 1, "IdItem"}, 720894},
                     {{"PopTeamReward", group, 1, 5, "Num"}, 5},
                     {{"PopTeamReward", group, 3, 1, "Num"}, 2},
                     {{"PopTeamReward", group, 1, 0, "IdItem"}, {}},
                     {{"PopTeamReward", group, 1, 1, "ItemType"}, {}},
                 });
  }
}

TEST(TeamPK, StepsThatFindNothingAnswerNoValue) {
  TestHost h({kModule});
  expect_cases(h, "TeamPK_GetRewardNum",
               {
                   {{"PopTeamReward", 1.5, 1}, {}},  // key 150
                   {{"PopTeamReward", 1.0, 4.0}, 4},
                   {{"PopTeamReward", 3, 1}, {}},  // groups from 300 on are not known
                   {{"PopTeamReward", 0, 1}, {}},
                   {{"PopTeamReward", 1, 5}, {}},
                   {{"PopTeamReward", 1, 0}, {}},
                   {{"TeamReward", 1, 1}, {}},
                   {{"AutoRunTarget", 1, 1}, {}},
                   {{"popteamreward", 1, 1}, {}},
                   {{"PopTeamReward", 100, 10}, {}},  // groups and placings are passed as 1 to 4
                   {{{}, 1, 1}, {}},
                   {{"PopTeamReward"}, {}},
               });
}

// The "New" and "Fight" kinds are not known: the mass team contest answers
// nothing there.
TEST(TeamPK, OtherServerKindsHoldNoKnownRewards) {
  for (std::int64_t type : {8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    expect_cases(h, "TeamPK_GetRewardNum", {{{"PopTeamReward", 1, 4}, {}}});
    expect_cases(h, "TeamPK_GetReward", {{{"PopTeamReward", 1, 4, 1, "IdItem"}, {}}});
  }
}

// A user-data stand-in that counts the server-type queries.
struct CountingQueries {
  explicit CountingQueries(TestHost& h) {
    h.host.registry().publish("UserData_IsPassionServer", bind([this] {
                                ++asked;
                                return false;
                              }));
    h.host.registry().publish("UserData_IsNewServer", bind([this] {
                                ++asked;
                                return false;
                              }));
  }
  int asked = 0;
};

TEST(TeamPK, CrossServerSetAsksNoServerTypeQuery) {
  TestHost h({kModule});
  CountingQueries q(h);
  EXPECT_EQ(h("TeamPK_GetRewardNum", {"OSTeamReward", 1, 1}), Value());
  EXPECT_EQ(h("TeamPK_GetReward", {"OSTeamReward", 1, 1, 1, "IdItem"}), Value());
  EXPECT_EQ(q.asked, 0);
  EXPECT_EQ(h("TeamPK_GetRewardNum", {"PopTeamReward", 1, 4}), Value(4));
  EXPECT_EQ(q.asked, 2);  // the passion query, then the new-server query
}

TEST(TeamPK, SignUpTargetsAreNotKnown) {
  for (std::int64_t type : {0, 8, 16}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    expect_cases(h, "TeamPK_GetAutoRunTargetInfo",
                 {{{"PopTeamReward", "mapid"}, {}}, {{"OSTeamReward", "x"}, {}}, {{{}, "npcid"}, {}}});
  }
}

TEST(TeamPK, BracketColours) {
  TestHost h({kModule});
  expect_cases(h, "TeamPK_GetDlgColor",
               {
                   {{"8to24", "LoadColor"}, 0xFF7D7E8B},
                   {{"24up", "WinnerColor"}, 0xffffc336},
                   {{"Final", "FinalColor"}, 0xFFFFFFFF},
                   {{"Final", "WinnerColor"}, {}},
                   {{"24up", "LoadColor"}, {}},
                   {{"Semi", "FightColor"}, {}},
                   {{"8To24", "LoadColor"}, {}},
                   {{"8to24"}, {}},
               });
}

TEST(TeamPK, ReleaseDropsRewardsAndColours) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "TeamPK_Unload");
  EXPECT_EQ(h.object_call("TeamPK", "GetRewardNum", {"PopTeamReward", 2, 1}), Value(5));
  h("TeamPK_Unload");
  expect_cases(h, "TeamPK_GetRewardNum", {{{"PopTeamReward", 1, 4}, {}}});
  expect_cases(h, "TeamPK_GetReward", {{{"PopTeamReward", 1, 4, 1, "IdItem"}, {}}});
  expect_cases(h, "TeamPK_GetDlgColor", {{{"8to24", "LoadColor"}, {}}});
}

}  // namespace
}  // namespace hall::test
