// The battle-power contest: groups by battle power with this contest's own
// bounds, rewards and sign-up target by the passion switch, the group texts,
// the all-contests view and release.
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/battlepk";
const Value kDefault = "dflt";

// Each bound is tried on both sides: 300 is still group 1 and 301 already group 2. The ranges are
// closed and joined only at whole numbers, so 300.5 lies above the first and below the second and
// answers the default.
TEST(BattlePK, GroupByClosedRangesWithinTheTop) {
  TestHost h({kModule});
  expect_cases(h, "BattlePK_GetIndexByBattle",
               {
                   {{0, kDefault}, 1},
                   {{300, kDefault}, 1},
                   {{301, kDefault}, 2},
                   {{375, kDefault}, 2},
                   {{376, kDefault}, 3},
                   {{450, kDefault}, 3},
                   {{450.0, kDefault}, 3},
                   {{451, kDefault}, 4},
                   {{999999, kDefault}, 4},
                   // Outside every range: below 0, above the top, between two ranges.
                   {{-1, kDefault}, kDefault},
                   {{-0.5, kDefault}, kDefault},
                   {{1000000, kDefault}, kDefault},
                   {{999999.5, kDefault}, kDefault},
                   {{300.5, kDefault}, kDefault},
                   {{375.5, kDefault}, kDefault},
                   {{450.2, kDefault}, kDefault},
                   // Not a number.
                   {{"300", kDefault}, kDefault},
                   {{NAN, kDefault}, kDefault},
                   {{INFINITY, kDefault}, kDefault},
                   {{{}, kDefault}, kDefault},
                   {{true, kDefault}, kDefault},
                   {{}, {}},
               });
}

// One server set-up and the passion state it must lead to; an empty list leaves the server type
// unset and counts as ordinary.
struct PassionCase {
  std::vector<std::int64_t> types;  // server types set in turn
  bool passion;
};

// Only the passion switch picks the set and the target: a new server without
// the passion bit reads the ordinary ones.
TEST(BattlePK, RewardsAndTargetFollowThePassionSwitchAlone) {
  // Every true case sets 16, alone or within a sum: 24 is 16 + 8 and 28 is 16 + 8 + 4. The pair
  // {16, 8} ends on a type that is ordinary by itself yet still expects passion, so a later type
  // without the bit does not switch it off.
  const PassionCase cases[] = {{{}, false}, {{0}, false}, {{8}, false},     {{4}, false},
                               {{16}, true}, {{24}, true}, {{16, 8}, true}, {{28}, true}};
  for (const PassionCase& c : cases) {
    // A new host per case keeps the types set by one case out of the next. This matters because
    // the switch outlasts a later ordinary type, so an ordinary case placed after a passion one
    // would otherwise read the wrong set.
    TestHost h({"ini/userdata", kModule});
    for (auto t : c.types) h("UserData_SetServerType", {t});
    // The trace names only the switch state, and four cases share each label, so a failure does
    // not tell which list of types was set.
    SCOPED_TRACE(c.passion ? "passion" : "ordinary");
    expect_cases(h, "BattlePK_GetAutoRunTargetInfo",
                 {
                     {{"mapid", kDefault}, c.passion ? 10364 : 1002},
                     {{"x", kDefault}, c.passion ? 295 : 456},
                     {{"y", kDefault}, c.passion ? 141 : 291},
                     {{"npcid", kDefault}, 4990},
                     {{"Radius", kDefault}, kDefault},  // no radius on either server
                     {{"MapID", kDefault}, kDefault},
                     {{{}, kDefault}, kDefault},
                 });
    // Both reward sets hold the same values, so this loop proves that all four groups are filled
    // on either server, not which set answered. The release test below tells the two sets apart.
    for (std::int64_t g = 1; g <= 4; ++g) {
      expect_cases(h, "BattlePK_GetRewardNum", {{{g, kDefault}, 3}});
      expect_cases(h, "BattlePK_GetReward",
                   {
                       {{g, 1, "ItemType", kDefault}, 3327104},
                       {{g, 2, "ItemType", kDefault}, 723700},
                       {{g, 3, "ItemType", kDefault}, 725126},
                       {{g, 3, "Num", kDefault}, 1},
                       {{g, 1, "Mono", kDefault}, 0},
                   });
    }
  }
}

// A reward is reached by group, then position, then field name, and a miss at any of the three
// answers the default. Position 1.5 is not rounded to a neighbour.
TEST(BattlePK, MissingRewardStepsAnswerTheDefault) {
  TestHost h({kModule});
  expect_cases(h, "BattlePK_GetRewardNum",
               {{{2, kDefault}, 3}, {{5, kDefault}, kDefault}, {{0, kDefault}, kDefault}, {{"2", kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetReward",
               {
                   {{2, 4, "ItemType", kDefault}, kDefault},  // lists hold three rewards, from 1
                   {{2, 0, "ItemType", kDefault}, kDefault},
                   {{5, 1, "ItemType", kDefault}, kDefault},
                   {{2, 1, "IdItem", kDefault}, kDefault},  // this table's names only
                   {{2, 1, "Monopoly", kDefault}, kDefault},
                   {{2, 1, {}, kDefault}, kDefault},
                   {{2, 1.5, "Num", kDefault}, kDefault},
               });
}

TEST(BattlePK, GroupTextsAndTheAllContestsView) {
  TestHost h({kModule});
  expect_cases(h, "BattlePK_GetBeginTimeByIndex",
               {{{1, kDefault}, "10:45"}, {{4, kDefault}, "21:45"}, {{0, kDefault}, kDefault}, {{5, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetBattleRangeByIndex",
               {{{1, kDefault}, "0-300 BP"}, {{4, kDefault}, "451+ BP"}, {{5, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetPKDescByIndex",
               {{{2, kDefault}, "<color=0xfbec8a>301-375 BP: </color><color=0xb3b3b2>15:45 - 16:00</color>"},
                {{-1, kDefault}, kDefault}});
  // One operation serves two kinds of key: "page" answers the number of pages, and a page number
  // answers that page's text. With one page, 2 is already past the end.
  expect_cases(h, "BattlePK_GetAllPKInfo",
               {{{"page", kDefault}, 1}, {{2, kDefault}, kDefault}, {{0, kDefault}, kDefault},
                {{"1", kDefault}, kDefault}, {{"Page", kDefault}, kDefault}});
  Value page = h("BattlePK_GetAllPKInfo", {1.0, kDefault});
  // The text is dereferenced below, so the test has to stop here if the page is not a text.
  ASSERT_TRUE(page.is_text());
  const std::string text(*page.text());
  EXPECT_TRUE(text.starts_with("<color=0xffc38963>300- BP:</color> 10:45 - 11:00\n \n \n")) << text;
  // Every group's line, starting at its start time, is followed by two lines of one blank.
  std::size_t from = 0;
  // Each search starts where the previous group's block ended, so the groups must appear in order
  // 1 to 4. For group 1 it looks for "</color> 10:45 - " from position 0.
  for (std::int64_t g = 1; g <= 4; ++g) {
    // The start time is copied into a string because the Value it comes from is a temporary that
    // ends with this statement.
    const std::string begin(*h("BattlePK_GetBeginTimeByIndex", {g, kDefault}).text());
    const std::size_t at = text.find("</color> " + begin + " - ", from);
    ASSERT_NE(at, std::string::npos) << g;
    const std::size_t end = text.find('\n', at);
    // Five characters are compared: the line's own break, then two lines of one blank each with
    // their breaks. The next search starts just after them.
    EXPECT_EQ(text.substr(end, 5), "\n \n \n") << g;
    from = end + 5;
  }
  // After the last group the position must equal the text's length, so nothing may follow the
  // final blank line.
  EXPECT_EQ(from, text.size());
}

TEST(BattlePK, ReleaseKeepsOnlyThePassionRewards) {
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "BattlePK_Unload");
  // The server type is still unset, so the reward checks that follow read the ordinary set. They
  // have to run before the passion type is set further down.
  h("BattlePK_Unload");
  expect_cases(h, "BattlePK_GetRewardNum", {{{1, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetReward", {{{1, 1, "ItemType", kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetBeginTimeByIndex", {{{1, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetBattleRangeByIndex", {{{1, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetPKDescByIndex", {{{1, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetAllPKInfo", {{{"page", kDefault}, kDefault}, {{1, kDefault}, kDefault}});
  expect_cases(h, "BattlePK_GetAutoRunTargetInfo", {{{"mapid", kDefault}, kDefault}});
  // Grouping by battle power does not depend on the released data: 376 still falls into group 3.
  expect_cases(h, "BattlePK_GetIndexByBattle", {{{376, kDefault}, 3}});
  // Switching to passion after the release makes the rewards answer again, which shows that this
  // set was kept. The target still misses, so the passion target went with the ordinary one.
  h("UserData_SetServerType", {16});
  expect_cases(h, "BattlePK_GetRewardNum", {{{1, kDefault}, 3}});
  expect_cases(h, "BattlePK_GetReward", {{{4, 2, "ItemType", kDefault}, 723700}});
  expect_cases(h, "BattlePK_GetAutoRunTargetInfo", {{{"mapid", kDefault}, kDefault}});
}

// The object's keys are the operation names without the module prefix, and they give the same
// answers: 451 is the lowest value of group 4.
TEST(BattlePK, ObjectHoldsTheOperationsUnderShortNames) {
  TestHost h({kModule});
  EXPECT_EQ(h.object_call("BattlePK", "GetIndexByBattle", {451, 0}), Value(4));
  EXPECT_EQ(h.object_call("BattlePK", "GetBattleRangeByIndex", {2, ""}), Value("301-375 BP"));
  // Names the host may look up that the module does not offer.
  EXPECT_FALSE(h.has_op("BattlePK_GetRewardByBattle"));
  EXPECT_TRUE(h.host.object("BattlePK")->get("GetBattleLevel").is_nil());
}

}  // namespace
}  // namespace hall::test
