/*
 * Checks the rank rewards, rise and fall bands, season texts and timings that ini/globalpoint
 * publishes. Most tests walk a local array of cases placed at the edges of the bands and add the
 * arguments as JSON to a failure, so that the failing row can be found. Others feed the answer of
 * one operation into another to show that the two agree, such as the last reward rank into the
 * reward check. Argument order and index base differ between operations, so copy a call with care.
 * Two tests also load ini/itemcfg, to follow reward items to their display rows.
 */
#include <limits>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

// Passed as a rank, a rules row and a season id, to show that the largest value is handled as an
// ordinary number past the end, without overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
const Value kSeason = 24010;  // ignored by every operation but GetSeasonDuration

// Each test gets a host of its own with just this module loaded; tests that need the item table
// create another.
struct GlobalPoint : ::testing::Test {
  TestHost h{{"ini/globalpoint"}};
};

// Band edges of every tier: whether a reward is due, the frame of item 1 and
// the coins of item 2 (0 where no grade).
TEST_F(GlobalPoint, EligibilityAndBandEdgesPerTier) {
  // One row checks three operations. Tiers run from 0 to 5 and end at different ranks: 200 for
  // tiers 0 to 2, then 120, 480 and 110. A whole-valued 1.0 counts as 1, while 1.5, the text "1"
  // and an absent value find no grade.
  struct Case {
    Value tier, rank;
    bool has;
    std::int64_t frame, coins;
  } cases[] = {
      {0, 0, false, 0, 0},          {0, -1, false, 0, 0},        {0, 1, true, 40, 800000},
      {0, 3, true, 38, 400000},     {0, 4, true, 41, 300000},    {0, 10, true, 41, 300000},
      {0, 11, true, 41, 150000},    {0, 150, true, 41, 8000},    {0, 151, true, 41, 5000},
      {0, 200, true, 41, 5000},     {0, 201, false, 0, 0},       {1, 1, true, 44, 3000000},
      {1, 60, true, 45, 60000},     {1, 61, true, 45, 30000},    {1, 200, true, 45, 10000},
      {1, 201, false, 0, 0},        {2, 1, true, 48, 8000000},   {2, 200, true, 49, 25000},
      {2, 201, false, 0, 0},        {3, 2, true, 51, 16000000},  {3, 120, true, 53, 100000},
      {3, 121, false, 0, 0},        {4, 3, true, 54, 30000000},  {4, 480, true, 57, 150000},
      {4, 481, false, 0, 0},        {5, 1, true, 60, 120000000}, {5, 110, true, 61, 800000},
      {5, 111, false, 0, 0},        {6, 1, false, 0, 0},         {-1, 1, false, 0, 0},
      {1.0, 1.0, true, 44, 3000000}, {1, 1.5, false, 0, 0},      {"1", 1, false, 0, 0},
      {0, kMax, false, 0, 0},       {{}, 1, false, 0, 0},        {0, {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    std::string what = json(c.tier) + " " + json(c.rank);
    // This operation takes the rank before the tier, while GetReward takes the tier first. Swapped
    // arguments would still be answered: tier 2 with rank 1 would be read as tier 1 with rank 2.
    EXPECT_EQ(h("GlobalPoint_IsHaveRankReward", {kSeason, c.rank, c.tier}), Value(c.has)) << what;
    EXPECT_EQ(h("GlobalPoint_GetReward", {kSeason, c.tier, c.rank, 1, "ItemType"}), Value(c.frame)) << what;
    EXPECT_EQ(h("GlobalPoint_GetReward", {kSeason, c.tier, c.rank, 2, "ItemCount"}), Value(c.coins)) << what;
  }
}

// Every grade row of every tier: a frame of the competition's own (a
// reward display row, 38 to 61), four to a tier, and coins that fall with
// the grade and rise with the tier.
TEST_F(GlobalPoint, RewardRowsOfEveryTierFollowTheGradesAndTiers) {
  // The fixture's host does not load the item table, so a second host answers the ItemCfg calls.
  TestHost items({"ini/itemcfg"});
  // The first rank of each grade, by tier; 0 where the ladder has no such grade.
  const std::int64_t first_ranks[6][12] = {
      {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 101, 151}, {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 101, 151},
      {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 101, 151}, {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 101, 0},
      {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 101, 201}, {1, 2, 3, 4, 11, 21, 31, 41, 61, 81, 0, 0},
  };
  std::int64_t grade_counts[6] = {0};
  std::set<std::int64_t> frames[6];
  // Holds the coins of each grade in the nearest lower tier that has it. A skipped grade leaves
  // its entry alone, so the last grade of tier 4 (150000) is compared with that of tier 2 (25000).
  // The zeros let tier 0 pass.
  std::int64_t prev_tier_coins[12] = {0};
  for (std::int64_t tier = 0; tier <= 5; ++tier) {
    // Starts at the maximum for every tier, so that the first grade passes; coins need to fall
    // only within one tier.
    std::int64_t prev = std::numeric_limits<std::int64_t>::max();
    for (std::size_t g = 0; g < 12; ++g) {
      const std::int64_t rank = first_ranks[tier][g];
      if (rank == 0) continue;
      EXPECT_EQ(h("GlobalPoint_IsHaveRankReward", {kSeason, rank, tier}), Value(true));
      // Puts tier and rank into one number for the failure message: tier 4, rank 201 shows as
      // 4201. The ranks used stay below 1000, so the two parts do not mix.
      SCOPED_TRACE(tier * 1000 + rank);
      ++grade_counts[tier];
      EXPECT_EQ(h("GlobalPoint_GetRankReward", {kSeason, tier, rank, "amount"}), Value(2));
      const Value frame = h("GlobalPoint_GetReward", {kSeason, tier, rank, 1, "ItemType"});
      // An ASSERT, because the number is dereferenced in the lines below.
      ASSERT_TRUE(frame.whole());
      EXPECT_TRUE(*frame.whole() >= 38 && *frame.whole() <= 61);
      const Value desc = items("ItemCfg_GetCfg", {frame, "desc"});
      // 23 is the length of the prefix. An absent description becomes an empty text, which fails
      // the comparison instead of reading an empty optional.
      EXPECT_EQ(std::string(desc.text().value_or("")).substr(0, 23), "STR_PICTURE_FRAME_DESC_");
      frames[tier].insert(*frame.whole());
      EXPECT_EQ(h("GlobalPoint_GetReward", {kSeason, tier, rank, 1, "ItemCount"}), Value(1));
      EXPECT_EQ(h("GlobalPoint_GetReward", {kSeason, tier, rank, 2, "ItemType"}), Value(4));
      // An absent answer becomes 0 and fails the next check.
      const std::int64_t coins = h("GlobalPoint_GetReward", {kSeason, tier, rank, 2, "ItemCount"}).whole().value_or(0);
      EXPECT_GT(coins, 0);
      EXPECT_LT(coins, prev);
      EXPECT_GT(coins, prev_tier_coins[g]);
      prev = coins;
      prev_tier_coins[g] = coins;
    }
    // The set drops repeats, as many grades share a frame: in tier 0 ranks 1, 2 and 3 have frames
    // 40, 39 and 38, and all grades from rank 4 on have 41.
    EXPECT_EQ(frames[tier].size(), 4u);
    // No frame may serve two tiers. Six tiers with four frames each make 24, exactly the numbers
    // from 38 to 61, so each of them is used.
    for (std::int64_t other = 0; other < tier; ++other)
      for (std::int64_t f : frames[tier]) EXPECT_FALSE(frames[other].count(f)) << tier << " " << f;
  }
  // The counts come from first_ranks, so this guards the table above against a dropped or added
  // grade.
  const std::int64_t want_grades[6] = {12, 12, 12, 11, 12, 10};
  for (int tier = 0; tier <= 5; ++tier) EXPECT_EQ(grade_counts[tier], want_grades[tier]) << tier;
}

TEST_F(GlobalPoint, LastRewardRankIsTheLastRankWithAReward) {
  for (std::int64_t tier = 0; tier <= 5; ++tier) {
    // The answer is used as a rank in the next calls: it must still earn a reward and the rank
    // after it must not, which places it exactly on the edge.
    Value last = h("GlobalPoint_GetLastRewardRank", {kSeason, tier});
    ASSERT_TRUE(last.whole()) << tier;
    EXPECT_EQ(h("GlobalPoint_IsHaveRankReward", {kSeason, last, tier}), Value(true)) << tier;
    EXPECT_EQ(h("GlobalPoint_IsHaveRankReward", {kSeason, *last.whole() + 1, tier}), Value(false)) << tier;
  }
  EXPECT_EQ(h("GlobalPoint_GetLastRewardRank", {kSeason, 4}), Value(480));
  EXPECT_EQ(h("GlobalPoint_GetLastRewardRank", {kSeason, 5}), Value(110));
  // An unknown tier gives no value here, not 0, so callers must check before doing arithmetic.
  EXPECT_TRUE(h("GlobalPoint_GetLastRewardRank", {kSeason, 6}).is_nil());
}

// GetRankReward: the item list counts from 0; a step through something that
// is not a table answers no value.
TEST_F(GlobalPoint, RankRewardPaths) {
  // A path goes from the key through the index to sub_key. Without a sub_key the index is ignored:
  // "amount" with index 7 still answers 2. At the top "amount" is the number of items, so valid
  // indices are 0 and 1; inside an item it is the quantity.
  struct Case {
    Value tier, rank, key, index, sub_key, want;
  } cases[] = {
      {1, 1, "amount", {}, {}, 2},
      {1, 1, "amount", 7, {}, 2},
      {1, 1, "item", 1, "amount", 3000000},
      {1, 1, "item", 1.0, "amount", 3000000},
      {1, 1, "item", 0, "itemtype", 44},
      {1, 1, "item", 2, "amount", {}},
      {1, 1, "item", "1", "amount", {}},
      {1, 1, "amount", 0, "itemtype", {}},
      {1, 1, "item", 0, "itemtype.x", {}},
      {1, 1, {}, 0, "itemtype", {}},
      {1, 1, "nothing", {}, {}, {}},
      {1, 1, {}, {}, {}, {}},
      {2, 1, "item", 1, "itemtype", 4},
      {2, 1, "item", 1, "amount", 8000000},
      {1, {}, "amount", {}, {}, {}},
      {1, 0, "amount", {}, {}, {}},
      {6, 1, "amount", {}, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("GlobalPoint_GetRankReward", {kSeason, c.tier, c.rank, c.key, c.index, c.sub_key}), c.want)
        << json(c.tier) << " " << json(c.rank) << " " << json(c.key) << " " << json(c.index) << " "
        << json(c.sub_key);
  // The key alone hands out the item list, counted from 0.
  Value items = h("GlobalPoint_GetRankReward", {kSeason, 0, 150, "item"});
  // Rank 150 is the last of its band in tier 0, so this is the reward of ranks 101 to 150: one
  // frame 41 and 8000 coins.
  EXPECT_EQ(json(items), R"({"0":{"amount":1,"itemtype":41},"1":{"amount":8000,"itemtype":4}})");
}

// GetReward: the index counts from 1; without a grade every key answers 0.
TEST_F(GlobalPoint, RewardByIndexFromOne) {
  // Index 1 here is index 0 of GetRankReward. The two kinds of miss differ: with a grade, an index
  // outside 1 and 2 answers 0 but an unknown key of a present item gives no value; without a grade
  // even an unknown key answers 0.
  struct Case {
    Value tier, rank, index, key, want;
  } cases[] = {
      {0, 2, 1, "ItemType", 39}, {0, 2, 2, "ItemCount", 600000}, {0, 2, 1, "ItemCount", 1},
      {0, 2, 3, "ItemType", 0},  {0, 2, 0, "ItemType", 0},       {0, 2, -1, "ItemType", 0},
      {0, 2, {}, "ItemType", 0}, {0, 2, 1, "Other", {}},         {0, 2, 1, {}, {}},
      {0, 2, 1, "itemtype", {}}, {6, 1, 1, "Other", 0},          {0, 201, 1, {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("GlobalPoint_GetReward", {kSeason, c.tier, c.rank, c.index, c.key}), c.want)
        << json(c.tier) << " " << json(c.rank) << " " << json(c.index) << " " << json(c.key);
  // The season id changes nothing.
  EXPECT_EQ(h("GlobalPoint_GetReward", {"any", 0, 2, 1, "ItemType"}), Value(39));
}

TEST_F(GlobalPoint, RiseKeepFallIconsAtBandEdges) {
  const char* up = "jifenjinji_iconup";
  const char* keep = "jifenjinji_iconping";
  const char* down = "jifenjinji_icondown";
  // The bands end at 200 and 600 in tiers 1 and 2, at 120 and 400 in tier 3, and at 60 and 320 in
  // tier 4. Tier 0 rises to 200 and then keeps without limit, so nobody drops below it; tier 5
  // keeps to 50 and then falls. An unknown tier or unusable rank answers an empty text.
  struct Case {
    Value tier, rank;
    const char* icon;
  } cases[] = {
      {0, 1, up},      {0, 200, up},      {0, 201, keep},  {0, 5000, keep},  {0, kMax, keep},
      {1, 200, up},    {1, 201, keep},    {1, 600, keep},  {1, 601, down},   {2, 200, up},
      {2, 201, keep},  {2, 600, keep},    {2, 601, down},  {3, 120, up},     {3, 121, keep},
      {3, 400, keep},  {3, 401, down},    {4, 60, up},     {4, 61, keep},    {4, 320, keep},
      {4, 321, down},  {5, 1, keep},      {5, 50, keep},   {5, 51, down},    {6, 1, ""},
      // Ranks below 1 lie in the "at most" bands: they rise, but in tier 5,
      // which has no rising band, they keep.
      {0, 0, up},      {1, -5, up},       {4, INT64_MIN, up}, {5, 0, keep},  {5, -3, keep},
      {-1, 1, ""},     {1, {}, ""},       {1, 1.5, ""},    {"1", 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("GlobalPoint_GetRiseIcon", {kSeason, c.tier, c.rank}), Value(c.icon))
        << json(c.tier) << " " << json(c.rank);
}

TEST_F(GlobalPoint, LastRiseRankEndsTheRisingBand) {
  // Stops at tier 4, because tier 5 has no rising band and gives no last rank, as checked below.
  for (std::int64_t tier = 0; tier <= 4; ++tier) {
    Value last = h("GlobalPoint_GetLastRiseRank", {kSeason, tier});
    ASSERT_TRUE(last.whole()) << tier;
    EXPECT_EQ(h("GlobalPoint_GetRiseIcon", {kSeason, tier, last}), Value("jifenjinji_iconup")) << tier;
    EXPECT_NE(h("GlobalPoint_GetRiseIcon", {kSeason, tier, *last.whole() + 1}), Value("jifenjinji_iconup")) << tier;
  }
  EXPECT_EQ(h("GlobalPoint_GetLastRiseRank", {kSeason, 4}), Value(60));
  EXPECT_TRUE(h("GlobalPoint_GetLastRiseRank", {kSeason, 5}).is_nil());
  EXPECT_TRUE(h("GlobalPoint_GetLastRiseRank", {kSeason, 6}).is_nil());
}

// "RankIcon" and "RankRange" count rows from 1, "RankRangeLeft" from 0.
TEST_F(GlobalPoint, RulesViewWithItsIndexBases) {
  // The 15 rows are the three single top ranks, which have icons but no range text, and then
  // twelve ranges. The misses differ by key: 0 for a left bound, an empty text for an icon or
  // range, and no value for an unknown key.
  struct Case {
    Value key, row, want;
  } cases[] = {
      {"GradeAmount", {}, 15},       {"GradeAmount", 99, 15},          {"RankRangeLeft", 0, 1},
      {"RankRangeLeft", 3, 4},       {"RankRangeLeft", 14, 201},       {"RankRangeLeft", 15, 0},
      {"RankRangeLeft", -1, 0},      {"RankRangeLeft", kMax, 0},       {"RankRange", 15, "201-480"},
      {"RankRange", 4, "4-10"},      {"RankRange", 11, "101-110"},     {"RankRange", 12, "111-120"},
      {"RankRange", 13, "121-150"},  {"RankRange", 3, ""},             {"RankRange", 16, ""},
      {"RankRange", 0, ""},          {"RankIcon", 1, "dzzp_iconno1"},  {"RankIcon", 3, "dzzp_iconno3"},
      {"RankIcon", 4, ""},           {"RankIcon", 0, ""},              {"RankIcon", {}, ""},
      {"Other", 1, {}},              {{}, 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("GlobalPoint_GetGuizeReward", {kSeason, c.key, c.row, 0, 0}), c.want) << json(c.key) << " "
                                                                                        << json(c.row);
  // The left bound of the row "RankRange" calls r is asked with r - 1.
  for (std::int64_t r = 4; r <= 15; ++r) {
    // Kept in a variable so that the text is still there when range is read below.
    Value answer = h("GlobalPoint_GetGuizeReward", {kSeason, "RankRange", r});
    auto range = answer.text();
    ASSERT_TRUE(range) << r;
    Value left = h("GlobalPoint_GetGuizeReward", {kSeason, "RankRangeLeft", r - 1});
    EXPECT_EQ(std::string(range->substr(0, range->find('-'))), std::to_string(*left.whole())) << r;
  }
}

TEST_F(GlobalPoint, SeasonTextsAcrossTheYearBoundary) {
  // An id is the year's last two digits times 1000 plus a running number, and the year is that of
  // the first day: 24047 ends in 2025. Seasons last seven days but need not follow on: 24002 ends
  // on January 14 and 24003 starts on January 29, so dates cannot be computed from the number.
  struct Case {
    Value id, want;
  } cases[] = {
      {23001, "2023.12.25-2023.12.31"},   {24001, "2024.01.01-2024.01.07"},
      {24002, "2024.01.08-2024.01.14"},   {24003, "2024.01.29-2024.02.04"},
      {24024, "2024.06.24-2024.06.30"},   {24025, "2024.07.29-2024.08.04"},
      {24047, "2024.12.30-2025.01.05"},   {24003.0, "2024.01.29-2024.02.04"},
      {23000, {}},  {23002, {}},  {24000, {}},  {24048, {}},  {25001, {}},  {0, {}},  {-24001, {}},
      {kMax, {}},   {"24003", {}}, {24003.5, {}}, {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(h("GlobalPoint_GetSeasonDuration", {c.id}), c.want) << json(c.id);
  int seasons = 0;
  // Adds 1 for each id that answers a text. The 48 are 23001 and the 47 ids from 24001 to 24047.
  for (std::int64_t id = 23000; id <= 25000; ++id) seasons += h("GlobalPoint_GetSeasonDuration", {id}).is_text();
  EXPECT_EQ(seasons, 48);
}

TEST_F(GlobalPoint, TimingsAndSettings) {
  // The answer is 0.25 only if before is less than after; equal, falling or absent values give
  // 0.4. Fractions are compared as they are, so 1.5 to 2 counts as rising.
  struct Case {
    Value before, after, want;
  } amend[] = {{2, 5, 0.25}, {5, 2, 0.4}, {3, 3, 0.4}, {{}, 5, 0.4}, {2, {}, 0.4}, {1.5, 2, 0.25}};
  for (const Case& c : amend)
    EXPECT_EQ(h("GlobalPoint_GetMyRankEndAmend", {1, 9, c.before, c.after}), c.want) << json(c.before) << " "
                                                                                      << json(c.after);
  struct Delay {
    Value game, want;
  } delays[] = {{10, 1.0}, {10.0, 1.0}, {12, 0}, {1, 0}, {"10", 0}, {{}, 0}};
  for (const Delay& d : delays) EXPECT_EQ(h("GlobalPoint_GetAddPointWindowDelay", {d.game}), d.want) << json(d.game);
  // A stored false is a real answer and differs from the nil of an unknown name, so callers must
  // test for nil, not for truth.
  EXPECT_EQ(h("GlobalPoint_GetScatteredData", {"SkipAddPointWindow"}), Value(false));
  EXPECT_EQ(h("GlobalPoint_GetScatteredData", {"MyRankMoveDelay"}), Value(0.5));
  EXPECT_EQ(h("GlobalPoint_GetScatteredData", {"MyRankBlurStartValue"}), Value(0.4));
  EXPECT_EQ(h("GlobalPoint_GetScatteredData", {"NewSeasonDelay"}), Value(1.0));
  EXPECT_TRUE(h("GlobalPoint_GetScatteredData", {"newseasondelay"}).is_nil());
  EXPECT_EQ(h("GlobalPoint_GetMaxShowRankCount"), Value(9999));
  EXPECT_EQ(h("GlobalPoint_GetAddPointWindowStayDuration"), Value(5.0));
  EXPECT_EQ(h("GlobalPoint_GetCheckSwitchSeasonTime"), Value(10));
  EXPECT_EQ(h("GlobalPoint_GetMyRankForwardEaseType"), Value(7));
  EXPECT_EQ(h("GlobalPoint_GetMyRankBlurEaseType"), Value(7));
  EXPECT_EQ(h("GlobalPoint_GetMyRankActionTimeScale", {1, 2, 3, 4}), Value(1.0));
  EXPECT_EQ(h("GlobalPoint_GetMyRankForwardDuration"), Value(0.75));
  EXPECT_EQ(h("GlobalPoint_GetMyRankDownDuration"), Value(0.75));
}

// Every frame and coin item of every tier's grades has a row of its own in
// the reward display table (not its default row).
TEST(GlobalPointRewards, ItemsResolveToDisplayRows) {
  TestHost h({"ini/globalpoint", "ini/itemcfg"});
  // Relies on 999999 having no row of its own, so that its icon is the one of the default row.
  const Value fallback = h("ItemCfg_GetCfg", {999999, "icon"});
  for (std::int64_t tier = 0; tier <= 5; ++tier) {
    // Walks all 15 rows of the rules view and uses their left bounds as ranks, which reaches the
    // first rank of each grade in every tier.
    for (std::int64_t row = 0; row < 15; ++row) {
      Value rank = h("GlobalPoint_GetGuizeReward", {kSeason, "RankRangeLeft", row});
      // The rows cover all tiers together, so some ranks earn nothing in a given tier: the last
      // row starts at 201, which only tier 4 rewards.
      if (!h("GlobalPoint_IsHaveRankReward", {kSeason, rank, tier}).is_true()) continue;
      // GetRankReward counts from 0: the frame first, then the coins.
      for (std::int64_t index = 0; index <= 1; ++index) {
        Value id = h("GlobalPoint_GetRankReward", {kSeason, tier, rank, "item", index, "itemtype"});
        ASSERT_TRUE(id.whole()) << tier << " " << json(rank) << " " << index;
        EXPECT_NE(h("ItemCfg_GetCfg", {id, "icon"}), fallback) << tier << " " << json(rank) << " " << json(id);
      }
    }
  }
}

TEST_F(GlobalPoint, UnloadKeepsEverything) {
  EXPECT_EQ(h.host.module("ini/globalpoint")->release, "GlobalPoint_Unload");
  // After a successful release both routes, the operation name and the object, must still answer.
  EXPECT_TRUE(h.host.release("ini/globalpoint"));
  EXPECT_EQ(h("GlobalPoint_GetRankReward", {kSeason, 1, 1, "item", 0, "itemtype"}), Value(44));
  EXPECT_EQ(h.object_call("GlobalPoint", "GetSeasonDuration", {24024}), Value("2024.06.24-2024.06.30"));
}

}  // namespace
}  // namespace hall::test
