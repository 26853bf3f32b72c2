/*
 * Pins the answers of the ini/boyitip operations as they are seen through a host. A test builds a
 * TestHost for its module and hands expect_cases pairs of an argument list and the expected
 * answer; where a whole ladder must obey a rule, it loops over the levels and compares answers
 * with each other instead of with fixed numbers. No test relies on what another left behind,
 * because each creates its own host. The blind class is checked twice, through the C++ helpers and
 * through the published operation, and the last test runs the default session and searches its
 * output.
 */
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <vector>

#include "frame/stakes.hpp"
#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {


// The fallback has the same value as level 249's own row, so {249} and {250} give equal answers by
// different paths.
constexpr std::int64_t kDefaultExp = 954300000;
// A default-constructed Value is nil. It differs from 0 and from "", and the cases below depend on
// that: several operations answer 0 or "" on a miss, others nil.
const Value kNil;

// Level 26 shows the rule at work: 102750000 times 1.01 is 103777500, which rounds to 103800000.
// Each level starts from the rounded value before it, so a change to one step moves all the later
// ones. A double such as 26.0 counts as the whole level 26, while 2.5 falls back.
TEST(BoYiTip, ExperienceFollowsTheGivenRowsTheRuleAndTheFallbacks) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBoYiTotalLevExp",
               {
                   {{1}, 210000},
                   {{20}, 51380000},
                   {{25}, 102750000},
                   // Check values of the rule (previous times 1.01, to 100000, halves up).
                   {{26}, 103800000},
                   {{50}, 131800000},
                   {{100}, 216600000},
                   {{101}, 218800000},
                   {{125}, 277800000},
                   {{150}, 356300000},
                   {{200}, 586000000},
                   {{221}, 722200000},
                   {{248}, 944900000},
                   {{249}, 954300000},
                   {{26.0}, 103800000},
                   // Fallbacks: above 249, below 1, not whole, no level.
                   {{250}, kDefaultExp},
                   {{INT64_MAX}, kDefaultExp},
                   {{0}, kDefaultExp},
                   {{-1}, kDefaultExp},
                   {{INT64_MIN}, kDefaultExp},
                   {{2.5}, kDefaultExp},
                   {{std::nan("")}, kDefaultExp},
                   {{}, kDefaultExp},
                   // Scale keys, both spellings of the premium scale.
                   {{"MoneyScale"}, 1},
                   {{"EMoneyScake"}, 56000},
                   {{"EMoneyScale"}, 56000},
                   {{"Max"}, kDefaultExp},
               });
}

// The arguments are level, game and money type. Only the level has a fallback: 250, 0, -7 and nil
// read row 3, but a game outside 1 to 4 or a money type other than 0 and 1 answers nil even then,
// as {250, 9, 0} shows.
TEST(BoYiTip, AmountLimitsReadRowThreeForALevelWithoutARow) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBoYiGameCondition",
               {
                   {{1, 3, 0}, 5000000000},
                   {{4, 4, 1}, 50000000},
                   {{2, 2, 0}, 100000000},
                   {{250, 1, 1}, 100000000},
                   {{0, 3, 1}, 5000000000},
                   {{-7, 4, 0}, 50000000},
                   {{{}, 3, 0}, 5000000000},
                   {{1, 1, 2}, kNil},
                   {{1, 1, {}}, kNil},
                   {{1, 5, 0}, kNil},
                   {{1, 0, 0}, kNil},
                   {{250, 9, 0}, kNil},
               });
}

// Every level 1 to 249 has its own row: the limits never fall as the level
// rises, levels 1 to 4 stand as given, and the top level's row is its own
// (above row 3's, which a level without a row reads).
TEST(BoYiTip, AmountLimitsOfEveryLevelNeverFallAsTheLevelRises) {
  // The reference values come from the module itself, so the loop pins relations between rows and
  // leaves the amounts to the cases after it.
  TestHost h({"ini/boyitip"});
  for (std::int64_t game = 1; game <= 4; ++game) {
    for (std::int64_t money = 0; money <= 1; ++money) {
      // The trace packs both loop counters into one number: game 3 with money type 1 reads as 31.
      SCOPED_TRACE(game * 10 + money);
      const Value row3 = h("BoYiTip_GetBoYiGameCondition", {3, game, money});
      std::int64_t last = 0;
      for (std::int64_t lev = 1; lev <= 249; ++lev) {
        auto limit = h("BoYiTip_GetBoYiGameCondition", {lev, game, money}).whole();
        // The assertion leaves the test when a level has no whole limit, because the lines below
        // dereference the optional.
        ASSERT_TRUE(limit) << lev;
        EXPECT_GE(*limit, last) << lev;
        if (lev <= 4) {
          EXPECT_EQ(Value(*limit), row3) << lev;
        }
        last = *limit;
      }
      // The strict comparison gives the next check its meaning. As the top row lies above row 3,
      // level 250 can equal row 3 only by falling back to it, not by being clamped to 249.
      EXPECT_GT(last, row3.whole().value_or(0));
      EXPECT_EQ(h("BoYiTip_GetBoYiGameCondition", {250, game, money}), row3);
    }
  }
  // Levels 19 and 20 straddle a step: for game 3 with money type 0 the limit doubles from
  // 5000000000 to 10000000000.
  expect_cases(h, "BoYiTip_GetBoYiGameCondition",
               {{{19, 3, 0}, 5000000000}, {{20, 3, 0}, 10000000000}, {{249, 1, 1}, 20000000000}});
  // The supplied rows carry no machine types: every level plays level 1's.
  expect_cases(h, "BoYiTip_GetBoYiGameProbabilityType", {{{5, 1, 0}, 3}, {{249, 1, 1}, 3}, {{100, 2, 0}, kNil}});
}

// The fallback here is level 1's entry, unlike the amount limits, which read row 3. The money type
// plays no part: 7 and nil still answer 3 for game 1. The other games answer nil because level 1
// has no entry for them either, so falling back finds nothing.
TEST(BoYiTip, SlotMachineTypeFallsBackToLevelOnesEntry) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBoYiGameProbabilityType",
               {
                   {{1, 1, 0}, 3},
                   {{1, 1, 1}, 3},
                   {{2, 1, 0}, 3},
                   {{4, 1, 1}, 3},
                   {{250, 1, 1}, 3},
                   {{0, 1, 0}, 3},
                   {{3, 1, 7}, 3},
                   {{{}, 1, {}}, 3},
                   {{1, 2, 0}, kNil},
                   {{2, 4, 1}, kNil},
                   {{250, 3, 0}, kNil},
                   {{1, 5, 0}, kNil},
               });
}

// Both arguments must match an entry. A missing money type answers nil and does not count as 0.
TEST(BoYiTip, GameNamesByGameAndMoneyType) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBoYiGameType",
               {
                   {{1, 0}, "STR_BOYI_TYPE_LHJ_MONEY"},
                   {{2, 1}, "STR_BOYI_TYPE_SGJ_EMONEY"},
                   {{4, 1}, "STR_BOYI_TYPE_AOMAHA_EMONEY"},
                   {{0, 0}, kNil},
                   {{5, 0}, kNil},
                   {{3, 2}, kNil},
                   {{3}, kNil},
               });
}

TEST(BoYiTip, ConstantsAnswerWhateverTheArguments) {
  TestHost h({"ini/boyitip"});
  const std::pair<const char*, std::int64_t> constants[] = {
      {"BoYiTip_GetBoYiTradeCondition", 0}, {"BoYiTip_GetBoYiTotalLevAmount", 249},
      {"BoYiTip_GetMoreThanLev", 90},       {"BoYiTip_GetBoYiMinLevel", 2},
      {"BoYiTip_GetShowEmoneyLevel", 0},    {"BoYiTip_GetUnlockedTypeCount", 10},
      {"BoYiTip_GetTypeNameLineHeight", 5}, {"BoYiTip_GetTypeNameOffsetY", -13},
      {"BoYiTip_GetSepX", 20},              {"BoYiTip_GetOffsetX", 10},
  };
  // Each name is called once with no arguments and once with arguments of mixed kinds, which shows
  // that the answer does not depend on them.
  for (auto [name, want] : constants) expect_cases(h, name, {{{}, want}, {{"x", 3}, want}});
  // This one does read its argument: the two known keys answer 1, and an unknown or missing key
  // answers nil.
  expect_cases(h, "BoYiTip_GetWorldTalkConditionLev", {{{"TextLock"}, 1}, {{"TalkLock"}, 1}, {{"x"}, kNil}, {{}, kNil}});
}

TEST(BoYiTip, LevelUpShowAndItsEmptyRewardRows) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBoYiLevelUpStyle",
               {
                   {{"HeroSmallLevelUpEffect"}, "boyi_levup"},
                   {{"Multiple"}, 3},
                   {{"FlashTime"}, 2500},
                   {{"CongratulateEffect"}, ""},
                   {{3}, kNil},
                   {{"x"}, kNil},
                   {{}, kNil},
               });
  // Levels 2 and 19 have reward rows that exist but are empty, so the answer is a table without
  // entries. Level 3 above has no row and answers nil.
  for (int level : {2, 19}) {
    Value row = h("BoYiTip_GetBoYiLevelUpStyle", {level});
    // The check for a table must come first and must stop the test, since the next line follows
    // the pointer that table() returns.
    ASSERT_TRUE(row.is_table()) << level;
    EXPECT_TRUE(row.table()->empty());
  }
  // The award lookup answers "" for an empty row, a missing row, a key that is no level and no
  // arguments, so a caller cannot tell these apart.
  expect_cases(h, "BoYiTip_GetBoYiLevelUpAward",
               {{{2, "item"}, ""}, {{3, "item"}, ""}, {{"Multiple", "x"}, ""}, {{}, ""}});
}

TEST(BoYiTip, GamesOpenedByTheLevelKeepTheLastMatch) {
  TestHost h({"ini/boyitip"});
  // Rows are numbered from 0, so a Count of 5 means rows 0 to 4 and row 5 is nil. Count ignores a
  // second argument, while a row number needs a field name.
  expect_cases(h, "BoYiTip_GetTotalLevPowerInfo",
               {
                   {{"Count"}, 5},
                   {{"Count", "Name"}, 5},
                   {{0, "ImgAni"}, "vlmmain_fruitbtn"},
                   {{4, "UnlockLev"}, 55},
                   {{3, "Name"}, "STR_LEVUP_POWER_NAME_4"},
                   {{5, "Name"}, kNil},
                   {{-1, "Name"}, kNil},
                   {{0, "x"}, kNil},
                   {{0}, kNil},
               });
  // The level must equal a row's unlock level exactly: 55 finds row 4, but 9 finds none. A miss is
  // -1 because 0 is a valid row number.
  expect_cases(h, "BoYiTip_GetCurLevUnlockedPower", {{{8}, 3}, {{55}, 4}, {{9}, -1}, {{0}, -1}, {{}, -1}});
  // The range includes its first level and excludes its second. With row 3 opening at 8 and row 4
  // at 55, {8, 55} stops short of 55 and answers 3, while {8, 56} reaches it and answers 4. A
  // reversed range such as {9, 1} and a missing bound answer -1.
  expect_cases(h, "BoYiTip_GetUnlockedPower",
               {
                   {{1, 8}, -1},
                   {{1, 9}, 3},
                   {{8, 9}, 3},
                   {{8, 55}, 3},
                   {{8, 56}, 4},
                   {{9, 56}, 4},
                   {{56, 1000}, -1},
                   {{9, 1}, -1},
                   {{1}, -1},
                   {{{}, 9}, -1},
               });
}

TEST(BoYiTip, UnlockTiersTextsAndTopText) {
  TestHost h({"ini/boyitip"});
  // The answer is the number of the highest tier whose level has been reached, and 0 when there is
  // none. For type 0 the seventh tier starts at 145, so 144 answers 6 and 145 answers 7. The pairs
  // on either side of a bound catch a comparison that is off by one. Unknown types and missing
  // arguments also answer 0.
  expect_cases(h, "BoYiTip_GetUnlockedLevel",
               {
                   {{0, 1}, 0},
                   {{0, 2}, 1},
                   {{0, 19}, 1},
                   {{0, 20}, 2},
                   {{0, 144}, 6},
                   {{0, 145}, 7},
                   {{0, 274}, 8},
                   {{0, 275}, 9},
                   {{0, 1000}, 9},
                   {{1, 1}, 0},
                   {{1, 2}, 1},
                   {{3, 9}, 0},
                   {{3, 10}, 1},
                   {{5, INT64_MAX}, 1},
                   {{7, 1000}, 0},
                   {{-1, 1000}, 0},
                   {{0}, 0},
                   {{{}, 20}, 0},
               });
  // The types counted but without rows, and the first type past the count,
  // are tier 0 at every level.
  for (int type = 6; type <= 10; ++type)
    for (Value level : {Value(1), Value(2), Value(10), Value(275), Value(INT64_MAX)})
      expect_cases(h, "BoYiTip_GetUnlockedLevel", {{{type, level}, 0}});
  // Tiers are numbered from 1 here, so the tier 0 that the lookup above gives for "nothing
  // unlocked" leads to an empty text, as does a type without texts.
  expect_cases(h, "BoYiTip_GetUnlockedText",
               {
                   {{0, 1}, "STR_TOTAL_LEV_UNLOCKED_TYPE_0_1"},
                   {{0, 9}, "STR_TOTAL_LEV_UNLOCKED_TYPE_0_9"},
                   {{5, 1}, "STR_TOTAL_LEV_UNLOCKED_TYPE_5_1"},
                   {{0, 10}, ""},
                   {{0, 0}, ""},
                   {{1, 2}, ""},
                   {{6, 1}, ""},
                   {{}, ""},
               });
  expect_cases(h, "BoYiTip_GetUnlockedTopText",
               {{{0}, "STR_TOTAL_LEV_UNLOCKED_TYPE_0_8"}, {{3}, ""}, {{1}, ""}, {{9}, ""}, {{}, ""}});
}

TEST(BoYiTip, BowlSpeedOfTheGreatestThresholdNotAboveTheLevel) {
  TestHost h({"ini/boyitip"});
  // Each bound is tested from both sides where a step could slip: 99 still has the speed of
  // threshold 20, and 100 takes its own. Levels below the first threshold, and a missing level,
  // answer 0.
  expect_cases(h, "BoYiTip_GetJuBaoPenSpeed",
               {{{0}, 0},
                {{-3}, 0},
                {{1}, 10},
                {{9}, 10},
                {{10}, 50},
                {{20}, 60},
                {{99}, 60},
                {{100}, 100},
                {{149}, 100},
                {{150}, 200},
                {{300}, 200},
                {{}, 0}});
}

TEST(BoYiTip, BadgeBandsAndShownLevel) {
  TestHost h({"ini/boyitip"});
  // The shown level restarts in each band: up to 100 it is the level itself, from 101 it is the
  // level less 100, and from 151 the level less 150. So 150 shows 50 and 249 shows 99. Without a
  // level or a field name the answer is nil.
  expect_cases(h, "BoYiTip_GetBoYiLevelUICfg",
               {
                   {{100, "level"}, 100},
                   {{101, "level"}, 1},
                   {{150, "level"}, 50},
                   {{151, "level"}, 1},
                   {{249, "level"}, 99},
                   {{5, "level"}, 5},
                   {{5, "bgAni"}, "boyidengji_t1lv2pic"},
                   {{5, "starCount"}, 2},
                   {{13, "compName"}, "ui://ui_gerenxinxi/com_grxxtubiao2"},
                   {{13, "starCount"}, 1},
                   {{5, "x"}, kNil},
                   {{0, "bgAni"}, kNil},
                   {{{}, "level"}, kNil},
                   {{5}, kNil},
               });
}

// The badge rows: the thirteen given rows, and the rule they follow over
// rows 1 to 100 (nine levels to a badge, three to a background, stars 1 to
// 3); the bands 101 and 151 show no stars. Rows past the art the text names
// (the first two badges, backgrounds up to t2lv2) name no badge or
// background.
TEST(BoYiTip, BadgeRowsFollowTheGivenRowsUpToOneHundredAndTheBands) {
  TestHost h({"ini/boyitip"});
  const char* kComp = "ui://ui_gerenxinxi/com_grxxtubiao";
  // One entry covers a run of three levels that share a badge and a background; only the stars
  // change within it.
  struct Given {
    int first, last, badge, background;
  } given[] = {{1, 3, 1, 1}, {4, 6, 1, 2}, {7, 9, 1, 3}, {10, 12, 2, 1}, {13, 15, 2, 2}};
  for (const Given& g : given) {
    for (int lev = g.first; lev <= g.last; ++lev) {
      // Level 13 lies in the run {13, 15, 2, 2}, so it expects a component ending in 2 and the
      // background boyidengji_t2lv2pic.
      EXPECT_EQ(h("BoYiTip_GetBoYiLevelUICfg", {lev, "compName"}), Value(kComp + std::to_string(g.badge))) << lev;
      EXPECT_EQ(h("BoYiTip_GetBoYiLevelUICfg", {lev, "bgAni"}),
                Value("boyidengji_t" + std::to_string(g.badge) + "lv" + std::to_string(g.background) + "pic"))
          << lev;
      // Stars count up from the first level of the run: 13, 14 and 15 give 1, 2 and 3.
      EXPECT_EQ(h("BoYiTip_GetBoYiLevelUICfg", {lev, "starCount"}), Value(lev - g.first + 1)) << lev;
    }
  }
  // The star rule holds for all hundred rows, while the pictures stop earlier and at different
  // levels. Five backgrounds of three levels reach 15, and two badges of nine levels reach 18, so
  // levels 16 to 18 have a badge but no background.
  for (int lev = 1; lev <= 100; ++lev) {
    EXPECT_EQ(h("BoYiTip_GetBoYiLevelUICfg", {lev, "starCount"}), Value((lev - 1) % 3 + 1)) << lev;
    if (lev > 15) {
      EXPECT_TRUE(h("BoYiTip_GetBoYiLevelUICfg", {lev, "bgAni"}).is_nil()) << lev;
    }
    if (lev > 18) {
      EXPECT_TRUE(h("BoYiTip_GetBoYiLevelUICfg", {lev, "compName"}).is_nil()) << lev;
    }
  }
  // The loop only checks that badges are missing above 18. This pins the last level that still has
  // one, so cutting the badges short would be noticed.
  EXPECT_EQ(h("BoYiTip_GetBoYiLevelUICfg", {18, "compName"}), Value(std::string(kComp) + "2"));
  expect_cases(h, "BoYiTip_GetBoYiLevelUICfg",
               {
                   {{101, "compName"}, kNil},
                   {{150, "bgAni"}, kNil},
                   {{151, "compName"}, kNil},
                   {{120, "starCount"}, 0},
                   {{1000, "starCount"}, 0},
               });
}

TEST(BoYiTip, LadderFieldsAndCumulativeExperience) {
  TestHost h({"ini/boyitip"});
  // The task fields are optional: level 7 has them and level 2 answers nil. Level 1 likewise has
  // no award. An unknown field or a missing level is nil too, not 0.
  expect_cases(h, "BoYiTip_GetDzLevCfg",
               {
                   {{7, "Task"}, "STR_LEVELUP_TASK1"},
                   {{7, "TaskNum"}, 1},
                   {{7, "TaskBlindsType"}, 2},
                   {{8, "Exp"}, 792285},
                   {{4, "BigLev"}, 2},
                   {{6, "SmallLev"}, 3},
                   {{2, "AwardId"}, 2001},
                   {{1, "AwardId"}, kNil},
                   {{2, "Task"}, kNil},
                   {{7, "x"}, kNil},
                   {{7}, kNil},
                   {{{}, "Exp"}, kNil},
                   {{0, "Exp"}, kNil},
               });
  // The answer for level 8 equals that row's Exp field, 792285, so the field already holds the
  // running total and must not be summed again. Levels below 1 count as level 1 and answer 30, but
  // a missing level answers 0.
  expect_cases(h, "BoYiTip_GetBoYiLevTotalMaxExp",
               {{{0}, 30}, {{1}, 30}, {{INT64_MIN}, 30}, {{6}, 112285}, {{8}, 792285}, {{}, 0}});
  // Above the top the level counts as 31, whatever row 31 holds.
  EXPECT_EQ(h("BoYiTip_GetBoYiLevTotalMaxExp", {40}), h("BoYiTip_GetBoYiLevTotalMaxExp", {31}));
  EXPECT_EQ(h("BoYiTip_GetBoYiLevTotalMaxExp", {INT64_MAX}), h("BoYiTip_GetBoYiLevTotalMaxExp", {31}));
}

// The ladder's rules over all 31 rows: cumulative experience rises, tiers
// 1 to 8 follow each other with small levels 1, 2, ... (at most V), every
// level but the first pays a template of its own, and a tier-up task stands
// only on a tier's first level, once, at a valid blind class.
TEST(BoYiTip, LadderRowsOneToThirtyOneFollowTheLadderRules) {
  TestHost h({"ini/boyitip"});
  // Starting from 0 lets level 1 pass through the same checks as the rest: its experience must be
  // above 0, and it takes the new-tier branch, which then demands tier 1 and small level 1.
  std::int64_t last_exp = 0, last_tier = 0, last_small = 0;
  std::set<std::int64_t> awards, tiers;
  for (std::int64_t lev = 1; lev <= 31; ++lev) {
    SCOPED_TRACE(lev);
    auto exp = h("BoYiTip_GetDzLevCfg", {lev, "Exp"}).whole();
    auto tier = h("BoYiTip_GetDzLevCfg", {lev, "BigLev"}).whole();
    auto small = h("BoYiTip_GetDzLevCfg", {lev, "SmallLev"}).whole();
    // All three values are dereferenced below, so a row without one of them must end the test
    // here.
    ASSERT_TRUE(exp && tier && small);
    EXPECT_GT(*exp, last_exp);
    EXPECT_EQ(h("BoYiTip_GetBoYiLevTotalMaxExp", {lev}), Value(*exp));
    // Within a tier the small level rises by one. Otherwise the tier itself must rise by exactly
    // one and the small level start again at 1, so a skipped or repeated tier fails.
    if (*tier == last_tier) {
      EXPECT_EQ(*small, last_small + 1);
    } else {
      EXPECT_EQ(*tier, last_tier + 1);
      EXPECT_EQ(*small, 1);
    }
    EXPECT_LE(*small, 5);
    // Every small level in use needs a numeral to show, and the numerals end at V.
    EXPECT_NE(h("BoYiTip_GetSmallLevStaCfg", {*small}), kNil);
    const Value award = h("BoYiTip_GetDzLevCfg", {lev, "AwardId"});
    if (lev == 1) {
      EXPECT_EQ(award, kNil);
    } else {
      ASSERT_TRUE(award.whole());
      // The set refuses a value it already holds, so second is false when two levels pay the same
      // template.
      EXPECT_TRUE(awards.insert(*award.whole()).second) << "one template per level";
    }
    const Value task = h("BoYiTip_GetDzLevCfg", {lev, "Task"});
    // The task, its count and its blind class stand or fall together: a row has all three or none.
    if (!task.is_nil()) {
      EXPECT_EQ(*small, 1) << "a tier-up task opens its tier";
      // The prefix is 16 characters long, so any numbered text such as STR_LEVELUP_TASK1 passes. A
      // task that is not text turns into "" and fails.
      EXPECT_EQ(task.text().value_or("").substr(0, 16), "STR_LEVELUP_TASK");
      EXPECT_EQ(h("BoYiTip_GetDzLevCfg", {lev, "TaskNum"}), Value(1));
      auto cls = h("BoYiTip_GetDzLevCfg", {lev, "TaskBlindsType"}).whole();
      ASSERT_TRUE(cls);
      // Class 0 stands for a missing or negative blind and no play could be asked for at it, so a
      // task must name one of the classes 1 to 8.
      EXPECT_TRUE(*cls >= 1 && *cls <= 8);
    } else {
      EXPECT_EQ(h("BoYiTip_GetDzLevCfg", {lev, "TaskNum"}), kNil);
      EXPECT_EQ(h("BoYiTip_GetDzLevCfg", {lev, "TaskBlindsType"}), kNil);
    }
    last_exp = *exp;
    last_tier = *tier;
    last_small = *small;
    tiers.insert(*tier);
  }
  // Together with the last tier being 8 and steps of one, this confirms that the ladder covers
  // tiers 1 to 8 without a gap.
  EXPECT_EQ(tiers.size(), 8u);
  EXPECT_EQ(last_tier, 8);
  EXPECT_EQ(h("BoYiTip_GetDzLevCfg", {32, "Exp"}), kNil);
  // Above the top the level counts as 31: a value, not the missing row's 0.
  EXPECT_EQ(h("BoYiTip_GetBoYiLevTotalMaxExp", {40}), h("BoYiTip_GetDzLevCfg", {31, "Exp"}));
  EXPECT_NE(h("BoYiTip_GetBoYiLevTotalMaxExp", {40}), Value(0));
}

TEST(BoYiTip, TierAndSmallLevelPictures) {
  TestHost h({"ini/boyitip"});
  expect_cases(h, "BoYiTip_GetBigLevNameCfg", {{{1}, "STR_POKERLEVNAME_1"}, {{8}, "STR_POKERLEVNAME_8"}, {{9}, kNil}, {{0}, kNil}});
  expect_cases(h, "BoYiTip_GetBigLevNameImgCfg", {{{1}, "ryjf_wzduanwei1"}, {{8}, "ryjf_wzduanwei8"}, {{9}, kNil}});
  expect_cases(h, "BoYiTip_GetBigLevImgCfg", {{{1}, "ryjf_dwhz1"}, {{8}, "ryjf_dwhz8"}, {{}, kNil}});
  // The three fields miss in different ways: the icon is nil for an unknown tier, the effect is
  // the same text for any tier or none, and an unknown field answers "".
  expect_cases(h, "BoYiTip_GetTexasBigLevInfo",
               {
                   {{3, "icon"}, "ryjf_dwhz3"},
                   {{9, "icon"}, kNil},
                   {{1, "effect"}, "abcd"},
                   {{9, "effect"}, "abcd"},
                   {{{}, "effect"}, "abcd"},
                   {{1, "x"}, ""},
                   {{1}, ""},
               });
  expect_cases(h, "BoYiTip_GetSmallLevStaCfg", {{{1}, "I"}, {{4}, "IV"}, {{5}, "V"}, {{6}, kNil}, {{0}, kNil}});
  expect_cases(h, "BoYiTip_GetLevUpImgCfg", {{{1}, "ryjf_num1"}, {{5}, "ryjf_num5"}, {{6}, kNil}});
}

// Each bound belongs to the higher class; negative or missing blinds give
// class 0 and stake index 0.
TEST(BlindClass, EveryBoundThroughTheHelperAndTheEntryPoint) {
  // The stake index is the class less one, held at 0 for class 0. A blind of 1000000 gives class 3
  // and index 2, and classes 0 and 1 share index 0.
  struct Bound {
    Value blind;
    int cls, stake;
  };
  // Text is not converted, so "10000" counts as missing, and so does NaN. The infinities are
  // ordered like numbers: the negative one is below every bound, the positive one in the top
  // class. A fraction stays in the lower class until the bound is reached, as 9999.5 shows.
  const Bound bounds[] = {
      {{}, 0, 0},
      {-1, 0, 0},
      {std::nan(""), 0, 0},
      {-std::numeric_limits<double>::infinity(), 0, 0},
      {"10000", 0, 0},
      {0, 1, 0},
      {9999, 1, 0},
      {9999.5, 1, 0},
      {10000, 2, 1},
      {999999, 2, 1},
      {1000000, 3, 2},
      {4999999, 3, 2},
      {5000000, 4, 3},
      {9999999, 4, 3},
      {10000000, 5, 4},
      {19999999, 5, 4},
      {20000000, 6, 5},
      {49999999, 6, 5},
      {50000000, 7, 6},
      {99999999, 7, 6},
      {100000000, 8, 7},
      {5000000000, 8, 7},
      {INT64_MAX, 8, 7},
      {std::numeric_limits<double>::infinity(), 8, 7},
  };
  TestHost h({"ini/boyitip"});
  for (const Bound& b : bounds) {
    EXPECT_EQ(blinds_class(b.blind), b.cls) << json(b.blind);
    EXPECT_EQ(stake_index(b.blind), b.stake) << json(b.blind);
    EXPECT_EQ(h("BoYiTip_GetTypeByCurBlinds", {b.blind}), Value(b.cls)) << json(b.blind);
  }
}

TEST(BlindClass, ClassTableAgreesWithTheClassOfABlind) {
  TestHost h({"ini/boyitip"});
  // The bounds are read from the module's own table, which ties that table to the classifier:
  // changing one without the other fails here. Each bound must give its own class and one less the
  // class below. For class 1 the bound is 0, and -1 gives class 0.
  for (int c = 1; c <= 8; ++c) {
    Value bound = h("BoYiTip_GetBlindsTypeCfg", {c});
    ASSERT_TRUE(bound.whole()) << c;
    EXPECT_EQ(h("BoYiTip_GetTypeByCurBlinds", {bound}), Value(c));
    EXPECT_EQ(h("BoYiTip_GetTypeByCurBlinds", {*bound.whole() - 1}), Value(c - 1));
  }
  expect_cases(h, "BoYiTip_GetBlindsTypeCfg", {{{1}, 0}, {{8}, 100000000}, {{0}, kNil}, {{9}, kNil}});
  expect_cases(h, "BoYiTip_GetBlindsTypeStandardCfg",
               {{{1}, 1000}, {{4}, 500000000}, {{8}, 10000000000}, {{0}, kNil}, {{9}, kNil}, {{}, kNil}});
}

TEST(BoYiTip, PanelTimingsTipPositionsAndGiftPacks) {
  TestHost h({"ini/boyitip"});
  // Here a miss answers 0, while the tip positions that follow answer nil.
  expect_cases(h, "BoYiTip_GetDzTipCfg",
               {{{"DlgSec"}, 2000}, {{"TipSec"}, 2}, {{"SwitchSec"}, 1000}, {{"x"}, 0}, {{}, 0}});
  expect_cases(h, "BoYiTip_GetDZLevTipCfg",
               {
                   {{1, "PosX"}, 500},
                   {{3, "PosX"}, 400},
                   {{2, "PosY"}, 100},
                   {{4, "PosX"}, kNil},
                   {{0, "PosY"}, kNil},
                   {{1, "x"}, kNil},
                   {{1}, kNil},
                   {{{}, "PosX"}, kNil},
               });
  // The first argument is either a setting name or a stage number. A setting ignores the second
  // argument, so {"ShowStage", "price"} is still 3, but a stage needs a valid field name.
  expect_cases(h, "BoYiTip_GetBoYiLevelShop",
               {
                   {{"MinStage"}, 2},
                   {{"ShowStage", "price"}, 3},
                   {{"MaxStage", 5}, 8},
                   {{3, "price"}, 8},
                   {{8, "Gold"}, 10000000000},
                   {{5, "icon"}, "ryjf_dwhz5"},
                   {{2, "price"}, kNil},
                   {{9, "price"}, kNil},
                   {{3, "x"}, kNil},
                   {{3}, kNil},
                   {{"Stage", "price"}, kNil},
                   {{}, kNil},
               });
}

TEST(BoYiTip, UnloadWithdrawsEveryNameAndTheObjectKeepsAnswering) {
  TestHost h({"ini/boyitip"});
  // The record is fetched before the release and its names are read afterwards, so it has to stay
  // valid and keep its list once the module is released.
  const ModuleRecord* m = h.host.module("ini/boyitip");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->release, "BoYiTip_Unload");
  TablePtr object = h.host.object("BoYiTip");
  ASSERT_TRUE(object);
  // Every operation of the object is published under the prefix.
  for (const auto& [key, op] : object->entries()) {
    ASSERT_TRUE(key.text());
    EXPECT_TRUE(op.is_op()) << *key.text();
    EXPECT_TRUE(h.has_op("BoYiTip_" + std::string(*key.text()))) << *key.text();
  }
  EXPECT_TRUE(h.host.release("ini/boyitip"));
  for (const std::string& name : m->names) EXPECT_FALSE(h.has_op(name)) << name;
  EXPECT_FALSE(h.host.call("BoYiTip_Unload", {}));
  // Release withdraws the published names only. The object's operations and the tables they read
  // stay usable.
  EXPECT_EQ(h.object_call("BoYiTip", "GetBoYiTotalLevExp", {26}), Value(103800000));
  EXPECT_EQ(h.object_call("BoYiTip", "GetTypeByCurBlinds", {10000}), Value(2));
  // The object's own release runs again without harm.
  h.object_call("BoYiTip", "Unload");
  EXPECT_EQ(h.object_call("BoYiTip", "GetUnlockedLevel", {0, 20}), Value(2));
}

TEST(BoYiTip, DefaultSessionShowsAWageringLevelAndABlindClass) {
  Host host;
  host.load_all();
  std::istringstream in{std::string(tool::kDefaultSession)};
  std::ostringstream out, err;
  ASSERT_EQ(tool::run_session(host, in, out, err, "default"), 0) << err.str();
  // The search is for an exact piece of the output, so key order and spacing matter, while the
  // lines around it may change freely.
  EXPECT_NE(out.str().find(R"({"call":"BoYiTip_GetBoYiTotalLevExp","args":[26],"answer":103800000})"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find(R"({"call":"BoYiTip_GetTypeByCurBlinds","args":[1000000],"answer":3})"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace hall::test
