// The team contests: rewards by server kind, level group and placing, the
// cross-server set that asks no server-type query, sign-up targets, bracket
// colours and release.
#include "support.hpp"

namespace hall::test {
namespace {

// The same path loads the module and finds its record in the release test, so both must name one
// catalogue entry.
constexpr const char* kModule = "ini/teampk";

TEST(TeamPK, OldServerMassTeamRewardsByGroupAndPlacing) {
  TestHost h({"ini/userdata", kModule});
  // The kind is set before the first lookup because PopTeamReward asks for the server kind when it
  // is called, not when the module loads.
  h("UserData_SetServerType", {4});
  // Every level group (keys 100 to 400) holds the same placings.
  for (std::int64_t group : {1, 2, 3, 4}) {
    SCOPED_TRACE(group);
    // The first three placings hold five rewards and the fourth holds four; the row numbers in the
    // next table build on these counts.
    expect_cases(h, "TeamPK_GetRewardNum",
                 {
                     {{"PopTeamReward", group, 1}, 5},
                     {{"PopTeamReward", group, 2}, 5},
                     {{"PopTeamReward", group, 3}, 5},
                     {{"PopTeamReward", group, 4}, 4},
                 });
    // Rows count from 1 up to the placing's reward count. Placing 4 has four rows, so row 4
    // answers and row 5 gives no value, while placing 1 still has a row 5. Row 0 and a field the
    // row does not hold give no value either.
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
  // User data is left out here, and the lookup for group 1, placing 4 still answers 4, so the
  // module works without the server queries being published.
  TestHost h({kModule});
  // The group is multiplied by 100 to make the key: 1.0 finds 100, 1.5 gives 150, which lies
  // between two stored keys, and 100 gives 10000. Contest names match by exact case, and a missing
  // argument ends in no value rather than an error.
  expect_cases(h, "TeamPK_GetRewardNum",
               {
                   {{"PopTeamReward", 1.5, 1}, {}},  // key 150
                   {{"PopTeamReward", 1.0, 4.0}, 4},
                   {{"PopTeamReward", 5, 1}, {}},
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

// Every kind holds the mass contest's rewards; on each, every placing's
// ItemRow is the number of its rewards, and a better placing never has fewer.
TEST(TeamPK, EveryKindHoldsEveryGroupAndPlacing) {
  // These are the four combinations of the bits 8 and 16, so a type with both set is covered as
  // well as each alone.
  for (std::int64_t type : {0, 8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    for (const char* contest : {"PopTeamReward", "OSTeamReward"})
      for (std::int64_t group = 1; group <= 4; ++group) {
        // Starts above the expected counts so that placing 1 passes, and is reset for each group
        // because counts are compared only within a group.
        std::int64_t better = 99;
        for (std::int64_t placing = 1; placing <= 4; ++placing) {
          Value rows = h("TeamPK_GetRewardNum", {contest, group, placing});
          // This stops the test on a missing count, since the value is dereferenced below and
          // bounds the row loop.
          ASSERT_TRUE(rows.whole()) << contest << " " << group << " " << placing;
          EXPECT_LE(*rows.whole(), better);
          better = *rows.whole();
          for (std::int64_t i = 1; i <= *rows.whole(); ++i) {
            EXPECT_TRUE(h("TeamPK_GetReward", {contest, group, placing, i, "IdItem"}).whole());
            // A missing number becomes 0 and fails the comparison, so no empty optional is
            // dereferenced.
            EXPECT_GE(h("TeamPK_GetReward", {contest, group, placing, i, "Num"}).whole().value_or(0), 1);
            EXPECT_EQ(h("TeamPK_GetReward", {contest, group, placing, i, "Monopoly"}), Value(0));
          }
          // By now better holds this placing's own count, so better + 1 is the first row past its
          // end.
          EXPECT_TRUE(h("TeamPK_GetReward", {contest, group, placing, better + 1, "IdItem"}).is_nil());
        }
      }
    expect_cases(h, "TeamPK_GetReward", {{{"PopTeamReward", 1, 4, 4, "IdItem"}, 3306978}});
  }
}

// A user-data stand-in that counts the server-type queries.
struct CountingQueries {
  // The published functions hold a pointer to this object, so it must stay in place for as long as
  // the host may call them. Both answer false, and a mass contest lookup then asks both.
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
  // One total for both queries; it is never reset, so the order of the checks in a test matters.
  int asked = 0;
};

TEST(TeamPK, CrossServerSetAsksNoServerTypeQuery) {
  // The real user-data module is not loaded, which leaves the two counting functions as the ones
  // the lookups reach.
  TestHost h({kModule});
  CountingQueries q(h);
  EXPECT_EQ(h("TeamPK_GetRewardNum", {"OSTeamReward", 1, 1}), Value(5));
  EXPECT_EQ(h("TeamPK_GetReward", {"OSTeamReward", 4, 4, 1, "IdItem"}), Value(723341));
  EXPECT_EQ(h("TeamPK_GetRewardNum", {"OSTeamReward", 5, 1}), Value());
  // Checked before the mass contest lookup below adds to the count; the lookup of the unknown
  // group 5 must not have asked either.
  EXPECT_EQ(q.asked, 0);
  EXPECT_EQ(h("TeamPK_GetRewardNum", {"PopTeamReward", 1, 4}), Value(4));
  EXPECT_EQ(q.asked, 2);  // the passion query, then the new-server query
}

// The sign-up targets follow the server kind; the passion servers have
// their own maps. A target carries no radius.
TEST(TeamPK, SignUpTargetsByServerKind) {
  for (std::int64_t type : {0, 8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    // Bit 16 alone decides the map, so type 24, which also has bit 8, expects the same maps as
    // type 16. The npc ids do not change with the type.
    const bool fight = (type & 16) != 0;
    SCOPED_TRACE(type);
    expect_cases(h, "TeamPK_GetAutoRunTargetInfo",
                 {{{"PopTeamReward", "mapid"}, fight ? 10364 : 1002},
                  {{"OSTeamReward", "mapid"}, fight ? 1036 : 1002},
                  {{"PopTeamReward", "npcid"}, 6700},
                  {{"OSTeamReward", "npcid"}, 19425},
                  {{"PopTeamReward", "Radius"}, {}},
                  {{"TeamReward", "x"}, {}},
                  {{{}, "npcid"}, {}},
                  {{"PopTeamReward"}, {}}});
  }
}

TEST(TeamPK, BracketColours) {
  TestHost h({kModule});
  // Each bracket holds only its own colours: Final has FinalColor but no WinnerColor, and 24up has
  // no LoadColor. The hex literals are unsigned, 0xFF7D7E8B being 4286414475, so an answer turned
  // into a negative 32-bit number would fail.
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
  // A count read before the release shows that the empty answers after it come from the release,
  // here also through the module object.
  EXPECT_EQ(h.object_call("TeamPK", "GetRewardNum", {"PopTeamReward", 2, 1}), Value(5));
  h("TeamPK_Unload");
  // The getters must stay published after the release: expect_cases fails on a missing operation,
  // so what is wanted here is a call that answers no value.
  expect_cases(h, "TeamPK_GetRewardNum", {{{"PopTeamReward", 1, 4}, {}}});
  expect_cases(h, "TeamPK_GetReward", {{{"PopTeamReward", 1, 4, 1, "IdItem"}, {}}});
  expect_cases(h, "TeamPK_GetDlgColor", {{{"8to24", "LoadColor"}, {}}});
  expect_cases(h, "TeamPK_GetAutoRunTargetInfo", {{{"PopTeamReward", "mapid"}, {}}});
}

}  // namespace
}  // namespace hall::test
