/*
 * Checks ini/mttcfg: the tier recommended for a sum of money, the tier records, the rating
 * invitation, the schedule, the clock positions and the advert window. Tiers count from 0 but
 * display places from 1, so place 1 is tier 0. A missing record or field answers nil, while a bad
 * place answers -1 and money that reaches no bound answers tier 0. The last test releases the
 * module through its own operation and repeats the lookups.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(MttCfg, RecommendedTierIsTheLargestWhoseMoneyIsReached) {
  // Bounds are inclusive and ten times apart: 9999999 is still tier 1 and 10000000 is tier 2.
  // Fractions and values beyond 64 bits, such as 1e30, compare as numbers; nil, text and NaN
  // answer 0.
  const std::pair<Value, std::int64_t> cases[] = {
      {999999, 0},    {1000000, 1},    {9999999, 1},    {10000000, 2},      {99999999, 2},  {100000000, 3},
      {999999999, 3}, {1000000000, 4}, {9999999999, 4}, {10000000000, 5},   {INT64_MAX, 5}, {1e30, 5},
      {-1, 0},        {0, 0},          {Value(), 0},    {"10000000000", 0}, {1000000.5, 1}, {std::nan(""), 0},
  };
  TestHost h({"ini/mttcfg"});
  for (const auto& [money, tier] : cases) EXPECT_EQ(h("MttCfg_GetMttRecommand", {money}), Value(tier)) << json(money);
}

TEST(MttCfg, TierByDisplayOrderAndTierFields) {
  TestHost h({"ini/mttcfg"});
  EXPECT_EQ(h("MttCfg_GetMttNodeAmount"), Value(6));
  for (int sort = 1; sort <= 6; ++sort) {
    Value tier = h("MttCfg_GetMttNodeIdBySort", {sort});
    EXPECT_EQ(tier, Value(sort - 1));
    // The tier's own sort field has to lead back to the place it was found by, so both directions
    // change together.
    EXPECT_EQ(h("MttCfg_GetMttEventCfg", {tier, "sort"}), Value(sort));
  }
  // Tier 0 exists, so a place that does not exist needs an answer outside the tiers.
  for (Value sort : {Value(0), Value(7), Value(1.5), Value("1"), Value()})
    EXPECT_EQ(h("MttCfg_GetMttNodeIdBySort", {sort}), Value(-1)) << json(sort);

  EXPECT_EQ(h("MttCfg_GetMttEventCfg", {5, "fee"}), Value("2B"));
  EXPECT_EQ(h("MttCfg_GetMttEventCfg", {5, "recommend"}), Value(INT64_C(10000000000)));
  EXPECT_EQ(h("MttCfg_GetMttEventCfg", {5, "rootFee1"}), Value("mttkp_2000m1"));
  EXPECT_EQ(h("MttCfg_GetMttEventCfg", {3, "rootBg2"}), Value("mttkp_1jibg2"));
  // Comparing the whole record as json also pins its set of fields: a field added to the tier
  // breaks this line.
  EXPECT_EQ(json(h("MttCfg_GetMttEventCfg", {0})),
            R"({"fee":"20K","recommend":0,"rootBg1":"mttkp_1jibg1","rootBg2":"mttkp_1jibg2",)"
            R"("rootFee1":"mttkp_20k1","rootFee2":"mttkp_20k2","rooticon":"mttkp_kapian1","sort":1})");
  EXPECT_TRUE(h("MttCfg_GetMttEventCfg", {6, "fee"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttEventCfg", {6}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttEventCfg", {0, "Fee"}).is_nil());
}

TEST(MttCfg, RatingInvitation) {
  // Hides the shared Case with args and want inside this test, since three inputs and a flag read
  // better by name.
  struct Case {
    Value count, kind, value;
    bool invite;
  };
  // Only a count below 0 passes the ceiling, and -0.5 is enough. Then kind 5 invites at 6 but not
  // at 5, kind 0 at 1000 but not at 999, and kind 1 at 22 but not at 21. Kind 3 invites at 1 and
  // refuses both 0 and 2, so its test is not a plain lower bound.
  const Case cases[] = {
      // The ceiling 0: no count the host keeps ever invites.
      {0, 5, 9, false},
      {0, 0, 1000000, false},
      {1, 3, 1, false},
      {INT64_MAX, 8, 1, false},
      // Below the ceiling the kind's bound decides.
      {-1, 5, 6, true},
      {-1, 5, 5, false},
      {-1, 3, 2, false},
      {-1, 3, 1, true},
      {-1, 3, 0, false},
      {-1, 0, 1000, true},
      {-1, 0, 999, false},
      {-1, 1, 22, true},
      {-1, 1, 21, false},
      {-1, 7, 5, true},
      {-1, 8, 1, true},
      {-1, 8, 2, false},
      {-1, 9, 1000, true},
      {-0.5, 6, 1000.5, true},
      {-1, 5.0, 6, true},
      // Kinds it does not list, and missing arguments.
      {-1, 10, 1000, false},
      {-1, -1, 1000, false},
      {-1, 5.5, 1000, false},
      {-1, "5", 1000, false},
      {Value(), 5, 9, false},
      {-1, Value(), 1000, false},
      {-1, 5, Value(), false},
      {std::nan(""), 5, 9, false},
      {-1, 3, std::nan(""), false},
  };
  TestHost h({"ini/mttcfg"});
  for (const Case& c : cases)
    EXPECT_EQ(h("MttCfg_GetMttStarEvale", {c.count, c.kind, c.value}), Value(c.invite))
        << json(c.count) << " " << json(c.kind) << " " << json(c.value);
  EXPECT_EQ(h("MttCfg_GetMttStarEvaleInterTm"), Value(604800));
  for (Value count : {Value(0), Value(3), Value()})
    EXPECT_EQ(h("MttCfg_GetMttStarEvaleRewardStr", {count}), Value("STR_STAR_EVALUATE_TIMES_1"));
}

TEST(MttCfg, ScheduleStartsHourlyFromNoon) {
  TestHost h({"ini/mttcfg"});
  EXPECT_EQ(h("MttCfg_GetMttSchedultCfg", {"Count"}), Value(10));
  for (int i = 0; i < 10; ++i) {
    char hour[16];
    // Entry 0 gives "12:00" and entry 9 gives "21:00", five characters and the terminator.
    std::snprintf(hour, sizeof hour, "%02d:00", 12 + i);
    EXPECT_EQ(h("MttCfg_GetMttSchedultCfg", {i, "starttime"}), Value(hour));
    EXPECT_EQ(h("MttCfg_GetMttSchedultCfg", {i, "signtimeRes"}), Value("STR_MTT_SCHEDULE_0"));
  }
  EXPECT_EQ(json(h("MttCfg_GetMttSchedultCfg", {0})), R"({"signtimeRes":"STR_MTT_SCHEDULE_0","starttime":"12:00"})");
  // Entries count from 0, so the index equal to Count is the first missing one.
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {10, "starttime"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {10}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {-1}).is_nil());
  // Count is a number, so asking for a field below it answers nil.
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {"Count", "starttime"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {4, "endtime"}).is_nil());
}

TEST(MttCfg, ClockPositionsAndAdvertWindow) {
  TestHost h({"ini/mttcfg"});
  EXPECT_EQ(h("MttCfg_GetMttTimeCfg", {992, "x"}), Value(1010));
  EXPECT_EQ(h("MttCfg_GetMttTimeCfg", {1214, "y"}), Value(13));
  EXPECT_EQ(h("MttCfg_GetMttTimeCfg", {766, "base"}), Value(5));
  // A float equal to a whole key finds the same record.
  EXPECT_EQ(h("MttCfg_GetMttTimeCfg", {262.0, "x"}), Value(250));
  EXPECT_TRUE(h("MttCfg_GetMttTimeCfg", {1237, "x"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttTimeCfg", {2024, "w"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttTimeCfg", {2024}).is_nil());

  EXPECT_EQ(h("MttCfg_GetMttAdvertShowFlag"), Value(false));
  // Without an argument the call answers the flag, with one it answers the bound of that name.
  // Both bounds hold the same value, which needs more than 32 bits.
  EXPECT_EQ(h("MttCfg_GetMttAdvertShowFlag", {"start"}), Value(INT64_C(20231030000000)));
  EXPECT_EQ(h("MttCfg_GetMttAdvertShowFlag", {"end"}), Value(INT64_C(20231030000000)));
  EXPECT_TRUE(h("MttCfg_GetMttAdvertShowFlag", {"Start"}).is_nil());
  // Passing false differs from passing nothing: it is looked up as a name and not found.
  EXPECT_TRUE(h("MttCfg_GetMttAdvertShowFlag", {false}).is_nil());
}

TEST(MttCfg, ReleasesOnlyThroughMttInload) {
  TestHost h({"ini/mttcfg"});
  // The release is published under the name the record gives, so the usual prefix finds no entry
  // point, although the object does carry an Unload.
  EXPECT_FALSE(h.has_op("MttCfg_Unload"));
  EXPECT_EQ(h.host.module("ini/mttcfg")->release, "mtt_Inload");
  EXPECT_TRUE(h.host.object("MttCfg")->get("Unload").is_op());
  h("mtt_Inload");
  EXPECT_TRUE(h("MttCfg_GetMttEventCfg", {5, "fee"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttSchedultCfg", {"Count"}).is_nil());
  EXPECT_TRUE(h("MttCfg_GetMttTimeCfg", {992, "x"}).is_nil());
  // These three fall back to their own misses. Before the release the same arguments answered 0, 5
  // and true.
  EXPECT_EQ(h("MttCfg_GetMttNodeIdBySort", {1}), Value(-1));
  EXPECT_EQ(h("MttCfg_GetMttRecommand", {10000000000}), Value(0));
  EXPECT_EQ(h("MttCfg_GetMttStarEvale", {-1, 5, 6}), Value(false));
  // The entry point outlives the data it dropped.
  EXPECT_TRUE(h.has_op("mtt_Inload"));
}

}  // namespace
}  // namespace hall::test
