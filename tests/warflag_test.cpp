#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

// Grades of the kills: the score range and rating range both count, ends
// included; the highest match wins.
TEST(WarFlag, KillsGradeByScoreAndRating) {
  TestHost h({"ini/warflag"});
  expect_cases(h, "WarFlag_GetAchievent",
               {
                   {{1, 50, 3}, 3},
                   {{1, 1, 0}, 1},
                   {{1, 9, 5}, 1},
                   {{1, 10, 5}, 2},
                   {{1, 999, 2}, 5},
                   {{1, 1000, 2}, 6},
                   {{1, 99999, 0}, 8},
                   {{1, 100000, 0}, 9},
                   {{1, 100001, 0}, -1},  // above the top grade
                   {{1, 0, 0}, -1},       // below the first
                   {{1, 50, 6}, -1},      // no such rating
                   {{1, 50, -1}, -1},
                   {{1, 9.5, 0}, -1},  // between two grades
                   {{1.0, 50.0, 3.0}, 3},
                   {{13, 50, 3}, -1},  // no such type
                   {{2, 50, 3}, 5},  // most kills in a row
                   {{10, 40, 4}, 2},  // deaths: the title follows the rating
                   {{10, 40, 1}, 3},
                   {{10, 15, 1}, 1},
                   {{12, 4, 3}, -1},
                   {{1, {}, 3}, -1},  // absent or non-numeric arguments
                   {{1, 50}, -1},
                   {{{}, 50, 3}, -1},
                   {{1, "50", 3}, -1},
                   {{1, std::nan(""), 3}, -1},
                   {{1, 50, std::nan("")}, -1},
               });
}

TEST(WarFlag, GradeFieldsAndTheirDefaults) {
  TestHost h({"ini/warflag"});
  expect_cases(h, "WarFlag_GetAchieventData",
               {
                   {{1, 6, "DescribeColor"}, 1},
                   {{1, 6, "tipColor"}, 1},  // the tip's colour is the title's
                   {{1, 9, "tipColor"}, 4},
                   {{1, 1, "Describe"}, "First Blood"},
                   {{1, 1, "tip"}, "Defeat 1 hero in the Capture the Flag Contest."},
                   {{1, 9, "MinScore"}, 100000},
                   {{1, 9, "MaxScore"}, 100000},
                   {{1, 4, "MinLevel"}, 0},
                   {{1, 4, "MaxLevel"}, 5},
                   {{1, 10, "tip"}, ""},  // no such grade
                   {{1, 10, "MinScore"}, 0},
                   {{1, 0, "Describe"}, ""},
                   {{13, 1, "Describe"}, ""},  // no such type
                   {{13, 1, "MaxScore"}, 0},
                   {{2, 1, "Describe"}, "Killing Spree"},
                   {{1, 1, "Count"}, 0},  // no such field
                   {{1, 1, {}}, 0},
                   {{{}, {}, "tip"}, ""},
               });
  // Every grade's tip names its lowest score.
  for (std::int64_t g = 1; g <= 9; ++g) {
    auto min = *h("WarFlag_GetAchieventData", {1, g, "MinScore"}).whole();
    auto tip = std::string(*h("WarFlag_GetAchieventData", {1, g, "tip"}).text());
    EXPECT_EQ(tip.rfind("Defeat " + std::to_string(min) + " hero", 0), 0u) << g;
    // Consecutive grades leave no gap in the scores.
    if (g > 1) {
      EXPECT_EQ(*h("WarFlag_GetAchieventData", {1, g - 1, "MaxScore"}).whole() + 1, min) << g;
    }
  }
}

// Every type 1 to 12 has grades of one form: ranges that run forward within
// the ratings 0 to 5, lowest scores that never fall, a title and a tip that
// names the grade's lowest score, one colour index for both; a grade's
// lowest score and rating earn that grade or a higher one that holds them.
TEST(WarFlag, EveryAchievementTypeHasGradesOfOneForm) {
  TestHost h({"ini/warflag"});
  auto field = [&](std::int64_t type, std::int64_t g, const char* f) {
    return *h("WarFlag_GetAchieventData", {type, g, f}).whole();
  };
  for (std::int64_t type = 1; type <= 12; ++type) {
    SCOPED_TRACE(type);
    std::int64_t g = 1, last_min = 0;
    for (; h("WarFlag_GetAchieventData", {type, g, "MinScore"}) != Value(0); ++g) {
      SCOPED_TRACE(g);
      const std::int64_t min = field(type, g, "MinScore"), max = field(type, g, "MaxScore");
      const std::int64_t lo = field(type, g, "MinLevel"), hi = field(type, g, "MaxLevel");
      EXPECT_GE(min, 1);
      EXPECT_LE(min, max);
      EXPECT_GE(min, last_min);
      last_min = min;
      EXPECT_TRUE(0 <= lo && lo <= hi && hi <= 5);
      EXPECT_EQ(field(type, g, "DescribeColor"), field(type, g, "tipColor"));
      EXPECT_NE(h("WarFlag_GetAchieventData", {type, g, "Describe"}), Value(""));
      const std::string tip(*h("WarFlag_GetAchieventData", {type, g, "tip"}).text());
      EXPECT_NE(tip.find(" " + std::to_string(min) + " "), std::string::npos) << tip;
      const std::int64_t earned = *h("WarFlag_GetAchievent", {type, min, lo}).whole();
      EXPECT_GE(earned, g);
      EXPECT_GE(min, field(type, earned, "MinScore"));
      EXPECT_LE(min, field(type, earned, "MaxScore"));
    }
    EXPECT_GE(g, 3);  // at least two grades
    EXPECT_EQ(h("WarFlag_GetAchievent", {type, 0, 0}), Value(-1));
  }
}

TEST(WarFlag, ViewSettings) {
  TestHost h({"ini/warflag"});
  expect_cases(h, "WarFlag_GetShowData",
               {
                   {{"ShareLevel", 5}, 1},
                   {{"ShareLevel", 6}, 1},  // the setting itself may be shared
                   {{"ShareLevel", 0}, 1},
                   {{"ShareLevel", 7}, 0},
                   {{"ShareLevel", {}}, 0},
                   {{"ShareLevel", "5"}, 0},
                   {{"Level", 0}, "Faction_BigSSS"},
                   {{"Level", 2}, "Faction_BigS"},
                   {{"Level", 5}, "Faction_BigC"},
                   {{"Level", 6}, ""},
                   {{"LevelSmall", 1}, "Faction_SS"},
                   {{"LevelSmall", 6}, ""},
                   {{"PlayerData", "Row"}, 5},
                   {{"PlayerData", "Col"}, 2},
                   {{"PlayerData", "Size"}, 0},
                   {{"TipWidth", 1}, 0},  // a plain setting has no entries
                   {{"Nothing", 1}, 0},
                   {{{}, 1}, 0},
               });
  expect_cases(h, "WarFlag_GetShowDataSingle",
               {
                   {{"RankNumPerPage"}, 10},
                   {{"TipWidth"}, 1000},
                   {{"ShareSynColor"}, 0xffffff00},
                   {{"ShareWorldColor"}, 0xffff00ff},
                   {{"ShareLevel"}, 6},
                   {{"Nothing"}, 0},
                   {{}, 0},
               });
  // The records come whole: the sprites as a list from 0 of the six ratings.
  Value level = h("WarFlag_GetShowDataSingle", {"LevelSmall"});
  ASSERT_TRUE(level.is_table());
  EXPECT_EQ(level.table()->size(), 6u);
  EXPECT_EQ(level[0], Value("Faction_SSS"));
  EXPECT_EQ(level[5], Value("Faction_C"));
  EXPECT_EQ(json(h("WarFlag_GetShowDataSingle", {"PlayerData"})), R"({"Col":2,"Row":5})");
}

TEST(WarFlag, PlayerDetailRows) {
  TestHost h({"ini/warflag"});
  EXPECT_EQ(h("WarFlag_GetPlayerDetailCount"), Value(8));
  expect_cases(h, "WarFlag_GetPlayerDetailData",
               {
                   {{4, "Describe"}, "Total Damage: %u"},
                   {{0, "index"}, 2},
                   {{7, "index"}, 9},
                   {{7, "Ani"}, "Faction_HDQZPic"},
                   {{3, "Color"}, 0},
                   {{8, "index"}, 0},  // no such row
                   {{8, "Ani"}, ""},
                   {{-1, "Describe"}, ""},
                   {{0, "Other"}, ""},
                   {{{}, "index"}, 0},
               });
  // Rows 0 to 7 show the statistics 2 to 9 in turn.
  for (std::int64_t row = 0; row < 8; ++row)
    EXPECT_EQ(h("WarFlag_GetPlayerDetailData", {row, "index"}), Value(row + 2));
}

TEST(WarFlag, CombatEffects) {
  TestHost h({"ini/warflag"});
  expect_cases(h, "WarFlag_GetEffectData",
               {
                   {{2, "XOffsetX"}, -220},
                   {{2, "name"}, "MultiKill"},
                   {{1, "NumOffsetX"}, 260},
                   {{3, "ImgOffsetY"}, -100},
                   {{5, "name"}, "jiechusuohun"},
                   {{5, "NumOffsetY"}, -40},
                   {{6, "name"}, ""},  // no such effect
                   {{0, "ImgOffsetX"}, 0},
                   {{1, "Other"}, 0},
                   {{{}, "name"}, ""},
               });
  expect_cases(h, "WarFlag_GetEffectDataBase",
               {
                   {{"XName"}, "num_ride"},
                   {{"NumName"}, "num_"},
                   {{"BaseOffsetX"}, 10},
                   {{"BaseOffsetY"}, 20},
                   {{"NumInterval"}, 30},
                   {{"Other"}, 0},
                   {{}, 0},
               });
  // No effect carries a skill list.
  expect_cases(h, "WarFlag_GetEffectIndex", {{{0}, -1}, {{1}, -1}, {{3}, -1}, {{}, -1}, {{"x"}, -1}});
}

TEST(WarFlag, ObjectAndNoRelease) {
  TestHost h({"ini/warflag"});
  EXPECT_EQ(h.object_call("WarFlag", "GetAchievent", {1, 50, 3}), Value(3));
  EXPECT_EQ(h.object_call("WarFlag", "GetShowDataSingle", {"RankNumPerPage"}), Value(10));
  EXPECT_FALSE(h.has_op("WarFlag_Unload"));
  EXPECT_TRUE(h.host.lookup("WarFlag_Unload").is_nil());
  EXPECT_FALSE(h.host.release("ini/warflag"));
  EXPECT_EQ(h("WarFlag_GetAchievent", {1, 50, 3}), Value(3));
  EXPECT_TRUE(h.host.object("WarFlag")->get("Unload").is_nil());
}

}  // namespace
}  // namespace hall::test
