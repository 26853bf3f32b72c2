// The weekly contest panel: award groups, server-dependent awards and NPCs,
// the calendar by row and by contest, titles, tips, icon rectangles and
// release.
#include <cmath>
#include <sstream>

#include "ini/contest_common.hpp"
#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/competitiveweek";
// A text that none of the expected records holds, so getting it back proves that the getter fell
// back to the caller's default and did not find a value.
const Value kDefault = "dflt";

// The upper end belongs to its group: 300 is still group 1 and 301 is group 2. Values between two
// whole bounds go up, so 300.5 is already past 300 and lands in group 2. The infinities fall into
// the outermost groups.
TEST(CompetitiveWeek, BattlePowerContestsGroupByClosedUpperEnds) {
  TestHost h({kModule});
  // Contests 7, 10 and 11 read only the battle power; the level may be absent.
  for (std::int64_t act : {7, 10, 11})
    expect_cases(h, "CompetitiveWeek_GetType",
                 {
                     {{act, {}, 300}, 1},
                     {{act, {}, 301}, 2},
                     {{act, {}, 375}, 2},
                     {{act, {}, 376}, 3},
                     {{act, {}, 450}, 3},
                     {{act, {}, 451}, 4},
                     {{act, {}, -5}, 1},
                     {{act, 200, 2000000}, 4},
                     {{act, 200, 0}, 1},  // the level is not read
                     {{act, {}, 300.5}, 2},  // compared exactly, no rounding
                     {{act, {}, 450.01}, 4},
                     {{act, {}, INFINITY}, 4},
                     {{act, {}, -INFINITY}, 1},
                 });
}

// Here the upper end belongs to the next group: 99.5 is below 100 and stays in group 1, while 100
// itself starts group 2. The battle power of 9999 beside level 99 shows that these contests ignore
// it.
TEST(CompetitiveWeek, OtherContestsGroupByLevelWithOpenUpperEnds) {
  TestHost h({kModule});
  for (std::int64_t act : {1, 4, 8, 12, 13, 0})
    expect_cases(h, "CompetitiveWeek_GetType",
                 {
                     {{act, 99, 9999}, 1},
                     {{act, 100, 0}, 2},
                     {{act, 119, 0}, 2},
                     {{act, 120, 0}, 3},
                     {{act, 129, 0}, 3},
                     {{act, 130, 0}, 4},
                     {{act, 99.5, 0}, 1},
                     {{act, 129.9, 0}, 3},
                     {{act, -3, 0}, 1},
                     {{act, 5000, 0}, 4},
                 });
}

// The group always answers: a value the contest reads that is missing, not a
// number or NaN gives the weakest group rather than a failure.
TEST(CompetitiveWeek, MissingOrNonNumericGroupingValueGivesTheFirstGroup) {
  // Text is not converted, so level "130" counts as missing. NaN needs care because it compares
  // false with any bound; a plain chain of upper-bound tests would let it fall through to group 4.
  // A contest id of 10.0 still counts as contest 10: by level 0 the answer would be 1, by battle
  // power 451 it is 4.
  TestHost h({kModule});
  expect_cases(h, "CompetitiveWeek_GetType",
               {
                   {{4}, 1},
                   {{4, "130", 0}, 1},
                   {{4, NAN, 0}, 1},
                   {{10, 130}, 1},
                   {{10, 130, "451"}, 1},
                   {{10, 130, NAN}, 1},
                   {{"10", 130, 451}, 4},  // a text contest id is no battle-power contest
                   {{10.0, 0, 451}, 4},
                   {{{}, 120, 451}, 3},  // no contest: by level
               });
}

// The shared brackets hold the bounds stated for them: battle power 1 up to
// 300, 2 from 301 to 375, 3 from 376 to 450, 4 from 451; level 1 below 100,
// 2 from 100 to 119, 3 from 120 to 129, 4 from 130.
TEST(CompetitiveWeek, SharedBracketsHoldTheStatedBounds) {
  // One probe of a bracket function: the value handed in and the group it must give.
  struct Bound {
    double value;
    int group;
  };
  // Each inner pair is the last value of one group and the first of the next, such as 375 and 376,
  // so a bound moved by one fails here. These calls go straight to the shared functions and need
  // no host.
  const Bound power[] = {{0, 1}, {300, 1}, {301, 2}, {375, 2}, {376, 3}, {450, 3}, {451, 4}, {1e9, 4}};
  for (const Bound& b : power) EXPECT_EQ(contest::battle_power_bracket(b.value), b.group) << b.value;
  const Bound level[] = {{1, 1}, {99, 1}, {100, 2}, {119, 2}, {120, 3}, {129, 3}, {130, 4}, {250, 4}};
  for (const Bound& b : level) EXPECT_EQ(contest::level_bracket(b.value), b.group) << b.value;
  // The group bounds other contest modules read.
  EXPECT_EQ(std::vector<std::int64_t>(std::begin(contest::kBattlePowerLower), std::end(contest::kBattlePowerLower)),
            (std::vector<std::int64_t>{0, 301, 376, 451}));
  // Four groups have three upper ends, since the last group is open. These ends are inclusive,
  // unlike the level ends below: 300 is the last value of power group 1, but 100 is the first of
  // level group 2. Code reading both arrays must compare them differently.
  EXPECT_EQ(std::vector<std::int64_t>(std::begin(contest::kBattlePowerUpper), std::end(contest::kBattlePowerUpper)),
            (std::vector<std::int64_t>{300, 375, 450}));
  EXPECT_EQ(std::vector<std::int64_t>(std::begin(contest::kLevelBracketUpper), std::end(contest::kLevelBracketUpper)),
            (std::vector<std::int64_t>{100, 120, 130}));
}

// A sequence of server types for one host and the kind that must hold after the last of them. An
// empty sequence leaves the type unset.
struct KindCase {
  std::vector<std::int64_t> types;  // server types set in turn
  const char* kind;
};

// ServerKind: passion first, then new; the switches never fall back.
TEST(CompetitiveWeek, ServerKindPicksTheNpcRecords) {
  // The types combine as bits: 24 is 16 + 8 and 28 adds 4, and both are "Fight" because 16 wins
  // over 8. Setting 8 after 16 keeps "Fight", and setting 0 after 8 keeps "New".
  const KindCase cases[] = {
      {{}, "Old"}, {{0}, "Old"}, {{4}, "Old"}, {{8}, "New"}, {{16}, "Fight"}, {{24}, "Fight"},
      {{16, 8}, "Fight"}, {{8, 0}, "New"}, {{28}, "Fight"},
  };
  for (const KindCase& c : cases) {
    // A kind once reached outlasts later types on the same host, so each case needs a new one.
    TestHost h({"ini/userdata", kModule});
    for (auto t : c.types) h("UserData_SetServerType", {t});
    // "Old" and "New" expect the same NPC values here; only "Fight" has its own. The string_view
    // makes this a comparison of text, not of pointers.
    const bool fight = std::string_view(c.kind) == "Fight";
    SCOPED_TRACE(c.kind);
    expect_cases(h, "CompetitiveWeek_GetNpcInfo",
                 {
                     {{"mapid", kDefault}, fight ? 10364 : 1002},
                     {{"x", kDefault}, fight ? 222 : 317},
                     {{"y", kDefault}, fight ? 237 : 318},
                     {{"npcid", kDefault}, 380},
                     {{"Radius", kDefault}, 4},
                 });
    // An unknown or nil name hands back the caller's default with its type, as the number 7 for
    // "Count" shows. The npcid differs by kind here, while the ordinary NPC above keeps 380
    // throughout.
    expect_cases(h, "CompetitiveWeek_GetCrossNpcInfo",
                 {
                     {{"mapid", kDefault}, fight ? 10364 : 1002},
                     {{"y", kDefault}, fight ? 240 : 323},
                     {{"npcid", kDefault}, fight ? 8713 : 17981},
                     {{"radius", kDefault}, kDefault},  // names are exact
                     {{"Count", 7}, 7},
                     {{{}, kDefault}, kDefault},
                     {{1, kDefault}, kDefault},
                 });
  }
}

// The answer must not be kept between calls: the same lookup gives 17981, then 8713 once the type
// is 16. UserData_ResetDynamicData is the way back to "Old", since setting a lower type would
// leave the kind as it is.
TEST(CompetitiveWeek, ServerKindIsAskedAtEveryCall) {
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h("CompetitiveWeek_GetCrossNpcInfo", {"npcid", 0}), Value(17981));
  h("UserData_SetServerType", {16});
  EXPECT_EQ(h("CompetitiveWeek_GetCrossNpcInfo", {"npcid", 0}), Value(8713));
  h("UserData_ResetDynamicData");
  EXPECT_EQ(h("CompetitiveWeek_GetCrossNpcInfo", {"npcid", 0}), Value(17981));
}

TEST(CompetitiveWeek, OldServerAwardsByContestGroupAndIndex) {
  TestHost h({"ini/userdata", kModule});
  h("UserData_SetServerType", {4});
  // Groups run from 1 to 4, so 0 and 5 answer nil. A whole number stored as 4.0 finds the same
  // entry as 4, but the text "2" does not match contest 2.
  expect_cases(h, "CompetitiveWeek_GetAwardNum",
               {
                   {{2, 3}, 1},
                   {{3, 1}, 1},
                   {{4, 4}, 1},
                   {{4.0, 4.0}, 1},
                   {{2, 0}, {}},
                   {{2, 5}, {}},
                   {{13, 1}, {}},
                   {{2}, {}},
                   {{"2", 3}, {}},
               });
  // Awards inside a group are numbered from 0, unlike the groups. With a count of 1, index 0 is
  // the only award and index 1 is already nil.
  expect_cases(h, "CompetitiveWeek_GetAward",
               {
                   {{2, 3, 0, "IdItem"}, 3314709},
                   {{2, 3, 0, "Num"}, 1},
                   {{2, 3, 0, "Monopoly"}, 0},
                   {{3, 2, 0, "IdItem"}, 3314726},
                   {{4, 1, 0, "IdItem"}, 3327132},
                   {{2, 3, 1, "IdItem"}, {}},
                   {{2, 3, -1, "IdItem"}, {}},
                   {{2, 3, "Num", "IdItem"}, {}},  // the count is no award
                   {{2, 3, 0, "ItemType"}, {}},
                   {{2, 3, 0}, {}},
                   {{13, 1, 0, "IdItem"}, {}},
               });
}

// The kind is chosen at each call: "New" gives the "Old" awards, "Fight" the
// same items as gifts.
TEST(CompetitiveWeek, AwardsFollowTheServerKindAtEachCall) {
  // Monopoly is the field that tells the kinds apart: it goes from 0 to 1 when type 24 brings
  // "Fight", while IdItem stays 3314709. The reset at the end must bring the 0 back.
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "IdItem"}), Value(3314709));  // no type yet: "Old"
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "Monopoly"}), Value(0));
  h("UserData_SetServerType", {8});
  EXPECT_EQ(h("CompetitiveWeek_GetAwardNum", {2, 1}), Value(1));
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "IdItem"}), Value(3314709));
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "Monopoly"}), Value(0));
  h("UserData_SetServerType", {24});
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "IdItem"}), Value(3314709));
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "Monopoly"}), Value(1));
  h("UserData_ResetDynamicData");
  EXPECT_EQ(h("CompetitiveWeek_GetAward", {2, 1, 0, "Monopoly"}), Value(0));
}

// On every kind, each contest with an award tip has its awards in all four
// groups (count then each award, as the panel walks them); the qualifier and
// the flag wars have none.
TEST(CompetitiveWeek, EveryContestWithATipHasAwardsInEveryGroup) {
  // The three types stand for "Old", "New" and "Fight" in turn, each on its own host.
  for (std::int64_t type : {0, 8, 16}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    for (std::int64_t act = 1; act <= 13; ++act) {
      // The tip decides what the award table must hold, so adding a tip to a contest without
      // adding awards for its four groups, or the reverse, fails here.
      const bool has_tip = !h("CompetitiveWeek_GetAwardTip", {act}).is_nil();
      for (std::int64_t group = 1; group <= 4; ++group) {
        Value num = h("CompetitiveWeek_GetAwardNum", {act, group});
        if (!has_tip) {
          EXPECT_TRUE(num.is_nil()) << act;
          continue;
        }
        // The count is dereferenced below, so a missing one has to end the test at this point.
        ASSERT_TRUE(num.whole()) << act << " " << group;
        ASSERT_GE(*num.whole(), 1);
        ASSERT_LE(*num.whole(), 5);  // the icon layout's widest row
        for (std::int64_t i = 0; i < *num.whole(); ++i) {
          // A missing item turns into 0, which fails the lower limit instead of reading an empty
          // result.
          const std::int64_t item = h("CompetitiveWeek_GetAward", {act, group, i, "IdItem"}).whole().value_or(0);
          EXPECT_GE(item, 100000);
          EXPECT_LE(item, 9999999);
          EXPECT_GE(h("CompetitiveWeek_GetAward", {act, group, i, "Num"}).whole().value_or(0), 1);
          const Value mono = h("CompetitiveWeek_GetAward", {act, group, i, "Monopoly"});
          EXPECT_TRUE(mono == Value(0) || mono == Value(1));
          // The award count and index are also the keys of the icon layout, so an award without a
          // rectangle would have no place on the panel.
          EXPECT_TRUE(h("CompetitiveWeek_GetPositionInfo", {num, i}).is_text());
        }
        // The index equal to the count must be empty; otherwise the count would hide an award from
        // a caller that walks up to it.
        EXPECT_TRUE(h("CompetitiveWeek_GetAward", {act, group, num, "IdItem"}).is_nil());
      }
      EXPECT_TRUE(h("CompetitiveWeek_GetAwardNum", {act, 5}).is_nil());
    }
  }
}

TEST(CompetitiveWeek, IconRectanglesTipsAndTitles) {
  TestHost h({kModule});
  // The first key is the number of awards in the row and the second the slot from 0: {3, 1} is the
  // middle of three icons. Counts outside 1 to 5 have no layout.
  expect_cases(h, "CompetitiveWeek_GetPositionInfo",
               {
                   {{1, 0}, "160,160,65,65"},
                   {{3, 1}, "140,160,65,65"},
                   {{5, 4}, "240,160,65,65"},
                   {{3, 3}, {}},
                   {{6, 0}, {}},
                   {{0, 0}, {}},
                   {{3, -1}, {}},
                   {{3}, {}},
               });
  // Each row of n awards has exactly n slots.
  for (std::int64_t n = 1; n <= 5; ++n) {
    // The last slot and the one after it are probed: for three awards, index 2 has a rectangle and
    // index 3 has none.
    EXPECT_TRUE(h("CompetitiveWeek_GetPositionInfo", {n, n - 1}).is_text()) << n;
    EXPECT_TRUE(h("CompetitiveWeek_GetPositionInfo", {n, n}).is_nil()) << n;
  }
  // The number in the tip is not the contest id: contest 2 has TIPS1, contest 7 TIPS4 and contest
  // 12 TIPS9. This getter takes no default, so a contest without a tip answers nil.
  expect_cases(h, "CompetitiveWeek_GetAwardTip",
               {
                   {{2}, "STR_PK_ATTENDAWARD_TIPS1"},
                   {{7}, "STR_PK_ATTENDAWARD_TIPS4"},
                   {{12}, "STR_PK_ATTENDAWARD_TIPS9"},
                   {{1}, {}},
                   {{5}, {}},
                   {{6}, {}},
                   {{13}, {}},
                   {{}, {}},
               });
  // Titles are numbered from 0 to 12. The x and y of 0 are stored values: had they been absent,
  // the answer would be the default text.
  expect_cases(h, "CompetitiveWeek_GetTitleInfo",
               {
                   {{0, "AniSection", kDefault}, "Arena_WZzypksPic"},
                   {{7, "AniSection", kDefault}, "Arena_WZzdlpksPic"},
                   {{12, "AniSection", kDefault}, "Team_WZkfzdpksPic"},
                   {{12, "x", kDefault}, 0},
                   {{0, "y", kDefault}, 0},
                   {{13, "AniSection", kDefault}, kDefault},
                   {{-1, "AniSection", kDefault}, kDefault},
                   {{1, "Name", kDefault}, kDefault},
                   {{{}, "AniSection", kDefault}, kDefault},
               });
}

TEST(CompetitiveWeek, CalendarByRowAndByContest) {
  TestHost h({kModule});
  // While the calendar is loaded its size wins over the caller's default, which may also be left
  // out.
  expect_cases(h, "CompetitiveWeek_GetCompetitiveWeekNum", {{{kDefault}, 11}, {{}, 11}});
  // The first key is a row position from 0, not a contest id: row 6 holds contest 8. Optional
  // fields are absent from some rows, so row 0 answers the default for NoticeTime and EnableCross.
  expect_cases(h, "CompetitiveWeek_GetCompetitiveWeekInfo",
               {
                   {{0, "id", kDefault}, 1},
                   {{0, "OpenDate", kDefault}, "1,2,3,4,5,6,7"},
                   {{0, "NoticeTime", kDefault}, kDefault},
                   {{0, "EnableCross", kDefault}, kDefault},
                   {{5, "EnableCross", kDefault}, true},
                   {{6, "id", kDefault}, 8},
                   {{9, "DateType", kDefault}, 3},
                   {{9, "OpenDate", kDefault}, "2020-02-18,2020-02-25"},
                   {{10, "NoticeTime", kDefault}, kDefault},
                   {{11, "id", kDefault}, kDefault},
                   {{-1, "id", kDefault}, kDefault},
                   {{"Count", "id", kDefault}, kDefault},  // the count field is no row
                   {{0, "Count", kDefault}, kDefault},
               });
  // The first key is now the contest id, so 9 reaches another row than above: DateType is 2 here
  // and 3 for row 9. The space at the end of the contest name is part of the stored text, and the
  // comparison is exact.
  expect_cases(h, "CompetitiveWeek_GetActInfo",
               {
                   {{5, "name", kDefault}, "Capture the Flag "},
                   {{6, "EnableCross", kDefault}, true},
                   {{9, "DateType", kDefault}, 2},
                   {{12, "id", kDefault}, 12},
                   {{12, "NoticeTime", kDefault}, kDefault},
                   {{2, "NoticeTime", kDefault}, "19:55"},
                   {{7, "name", kDefault}, kDefault},  // the battle-power PK has no row
                   {{0, "name", kDefault}, kDefault},
                   {{13, "name", kDefault}, kDefault},
                   {{{}, "name", kDefault}, kDefault},
               });
  // Every row is found again by its own id.
  for (std::int64_t row = 0; row < 11; ++row) {
    // Going from row to id and back must reach the same name. Two rows sharing an id, or an index
    // pointing at the wrong row, would show up as a different name.
    Value id = h("CompetitiveWeek_GetCompetitiveWeekInfo", {row, "id", kDefault});
    EXPECT_EQ(h("CompetitiveWeek_GetActInfo", {id, "name", kDefault}),
              h("CompetitiveWeek_GetCompetitiveWeekInfo", {row, "name", kDefault}))
        << row;
  }
}

TEST(CompetitiveWeek, NoticeTimingIgnoresTheDefault) {
  TestHost h({kModule});
  // Both timings are fixed answers: an argument of 5 changes nothing, and neither does leaving it
  // out.
  expect_cases(h, "CompetitiveWeek_GetNoticeTime", {{{5}, 120}, {{}, 120}});
  expect_cases(h, "CompetitiveWeek_GetNoticeInterval", {{{5}, 2000}, {{}, 2000}});
}

TEST(CompetitiveWeek, ReleaseDropsCalendarLayoutBattleListAndNpcs) {
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "CompetitiveWeek_Unload");
  // The lookup by contest fills an index that the release must drop as well; a stale one would
  // still answer 5 for this contest afterwards.
  EXPECT_EQ(h("CompetitiveWeek_GetActInfo", {5, "id", kDefault}), Value(5));  // index built before release
  h("CompetitiveWeek_Unload");
  // With the calendar gone, the default that was ignored before becomes the answer. The layout
  // getter further down has no default to return and gives nil.
  expect_cases(h, "CompetitiveWeek_GetCompetitiveWeekNum", {{{kDefault}, kDefault}});
  expect_cases(h, "CompetitiveWeek_GetCompetitiveWeekInfo", {{{0, "id", kDefault}, kDefault}});
  expect_cases(h, "CompetitiveWeek_GetActInfo", {{{5, "id", kDefault}, kDefault}});
  expect_cases(h, "CompetitiveWeek_GetPositionInfo", {{{1, 0}, {}}});
  expect_cases(h, "CompetitiveWeek_GetNpcInfo", {{{"mapid", kDefault}, kDefault}});
  expect_cases(h, "CompetitiveWeek_GetCrossNpcInfo", {{{"npcid", kDefault}, kDefault}});
  // Without the battle-power list every contest groups by level.
  expect_cases(h, "CompetitiveWeek_GetType", {{{10, 120, 451}, 3}});
  // Awards, titles, tips and timings stay.
  expect_cases(h, "CompetitiveWeek_GetAwardNum", {{{2, 3}, 1}});
  // The same award lookup works after the release, so a caller may still ask for awards but can no
  // longer place their icons.
  expect_cases(h, "CompetitiveWeek_GetAward", {{{4, 2, 0, "IdItem"}, 3327132}});
  expect_cases(h, "CompetitiveWeek_GetTitleInfo", {{{0, "AniSection", kDefault}, "Arena_WZzypksPic"}});
  expect_cases(h, "CompetitiveWeek_GetAwardTip", {{{12}, "STR_PK_ATTENDAWARD_TIPS9"}});
  expect_cases(h, "CompetitiveWeek_GetNoticeTime", {{{kDefault}, 120}});
  expect_cases(h, "CompetitiveWeek_GetNoticeInterval", {{{kDefault}, 2000}});
}

TEST(CompetitiveWeek, ContestIndexFirstBuiltAfterReleaseIsEmpty) {
  // No contest is looked up before the release, which covers the other order: the index is built
  // from a calendar that is already gone and must give the default, not fail.
  TestHost h({kModule});
  h("CompetitiveWeek_Unload");
  EXPECT_EQ(h("CompetitiveWeek_GetActInfo", {5, "name", kDefault}), kDefault);
}

TEST(CompetitiveWeek, ObjectHoldsTheOperationsUnderShortNames) {
  TestHost h({kModule});
  // The object's operations take the same arguments as the published ones. Battle power 376 is the
  // first value of group 3, and level 0 would have given group 1.
  EXPECT_EQ(h.object_call("CompetitiveWeek", "GetType", {10, 0, 376}), Value(3));
  EXPECT_EQ(h.object_call("CompetitiveWeek", "GetAwardTip", {3}), Value("STR_PK_ATTENDAWARD_TIPS2"));
  // The 0 is the caller's default and is ignored while the calendar holds its 11 rows.
  EXPECT_EQ(h.object_call("CompetitiveWeek", "GetCompetitiveWeekNum", {0}), Value(11));
}

// The session calls operations of several modules, so the whole host is loaded. The mapid of 10364
// is the "Fight" record, which means the session must have set such a server type before asking
// for the NPC.
TEST(CompetitiveWeek, DefaultSessionWalksTheContestPanel) {
  Host host;
  host.load_all();
  std::istringstream in{std::string(tool::kDefaultSession)};
  std::ostringstream out, err;
  ASSERT_EQ(tool::run_session(host, in, out, err, "default"), 0) << err.str();
  // The lines are searched as exact text, so the key order and spacing of the output matter, but
  // not where in the output they stand. A failed search prints the full output beside the expected
  // line.
  for (const char* line : {R"({"call":"CompetitiveWeek_GetType","args":[4,125,0],"answer":3})",
                           R"({"call":"CompetitiveWeek_GetAward","args":[4,3,0,"IdItem"],"answer":3327132})",
                           R"({"call":"CompetitiveWeek_GetNpcInfo","args":["mapid",0],"answer":10364})"})
    EXPECT_NE(out.str().find(line), std::string::npos) << line << "\n" << out.str();
}

}  // namespace
}  // namespace hall::test
