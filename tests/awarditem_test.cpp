/*
 * Checks the reward templates: one call answers how many items a template holds, the other the id
 * or count of one item, addressed by template, position and key. Further tests follow ids across
 * modules, from the ladder and sign-in settings to a template and from a template's items to their
 * display rows. Release leaves the templates as they were.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(AwardItem, CountIsTheTemplatesLength) {
  TestHost h({"ini/awarditem"});
  const std::pair<Value, Value> cases[] = {
      {100, 5}, {11, 2}, {33, 1}, {1001, 1}, {100.0, 5},
      {999, 0}, {0, 0}, {-7, 0}, {{}, 0}, {"100", 0}, {100.5, 0}, {INT64_MAX, 0},
  };
  // An id without a template has a count of 0, not nil, so a loop over its items simply does not
  // run.
  for (const auto& [id, want] : cases) EXPECT_EQ(h("awarditem_GetAwardItemCount", {id}), want) << json(id);
}

TEST(AwardItem, ItemsAnswerIdOrCountAndNothingOffThePath) {
  TestHost h({"ini/awarditem"});
  struct Case {
    Value id, index, key, want;
  };
  // Positions start at 1, so 0 is already off the path, and a whole number written as 2.0 is
  // accepted. A miss at any step answers nil, unlike the count.
  const Case cases[] = {
      {100, 1, "id", 4},
      {100, 5, "id", 17},
      {100, 5, "count", 400},
      {11, 2, "count", 3},  // the one template of its group with three of id 5
      {20, 1, "count", 3000000},
      {100.0, 2.0, "count", 50},
      {100, 6, "id", {}},  // past the end
      {100, 0, "id", {}},
      {100, -1, "id", {}},
      {100, 1.5, "id", {}},
      {100, 1, "icon", {}},  // only "id" and "count"
      {100, 1, 1, {}},
      {999, 1, "id", {}},  // no template
      {{}, 1, "id", {}},
      {100, {}, "id", {}},
      {100, 1, {}, {}},
      {100, INT64_MAX, "id", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("awarditem_GetAwardItem", {c.id, c.index, c.key}), c.want)
        << json(c.id) << " " << json(c.index) << " " << json(c.key);
}

// Every template holds reward display ids with rows of their own (not the
// default row) and positive counts.
TEST(AwardItem, EveryTemplateShowsRewardsThatHaveDisplayRows) {
  TestHost h({"ini/awarditem", "ini/itemcfg"});
  int templates = 0;
  for (std::int64_t t = 1; t <= 10000; ++t) {
    // The count is 0 for most of the ids scanned; value_or also turns an answer that is no whole
    // number into 0, and both are skipped.
    auto n = h("awarditem_GetAwardItemCount", {t}).whole().value_or(0);
    if (n == 0) continue;
    ++templates;
    for (std::int64_t i = 1; i <= n; ++i) {
      const Value id = h("awarditem_GetAwardItem", {t, i, "id"});
      // An item counts as having a display row of its own when its "desc" is not nil.
      EXPECT_NE(h("ItemCfg_GetCfg", {id, "desc"}), Value()) << t << " " << i << " " << json(id);
      EXPECT_GT(h("awarditem_GetAwardItem", {t, i, "count"}).whole().value_or(0), 0) << t << " " << i;
    }
  }
  // Without this lower bound the test would pass even if the scan found no templates.
  EXPECT_GT(templates, 34);
}

// The templates other modules name resolve: each ladder level's reward, and
// each sign-in day's, whose coins are the gold the sign-in window shows.
TEST(AwardItem, TemplatesNamedByTheLadderAndTheSignInResolve) {
  TestHost h({"ini/awarditem", "ini/boyitip", "ini/rewardinterfacemain"});
  // The ladder answers a template id for each level, which goes straight into the count call. A
  // level without a reward would give 0 and fail here.
  for (std::int64_t lev = 2; lev <= 31; ++lev)
    EXPECT_GT(h("awarditem_GetAwardItemCount", {h("BoYiTip_GetDzLevCfg", {lev, "AwardId"})}).whole().value_or(0), 0)
        << lev;
  for (std::int64_t day = 1; day <= 7; ++day) {
    for (std::int64_t cycle : {0, 1}) {
      const Value t = h("RewardInterfaceMain_GetSevenDayRewardInfo", {day, cycle});
      // Exactly one item is required, because the checks below look at position 1 alone and would
      // miss a second reward.
      ASSERT_EQ(h("awarditem_GetAwardItemCount", {t}), Value(1)) << day << " " << cycle;
      EXPECT_EQ(h("awarditem_GetAwardItem", {t, 1, "id"}), Value(4));
      // The coin amount is held in two modules, so a change to a sign-in reward has to be made in
      // both.
      EXPECT_EQ(h("awarditem_GetAwardItem", {t, 1, "count"}),
                h("RewardInterfaceMain_GetSevenDayDlgRewardMoneyInfo", {day, cycle}))
          << day << " " << cycle;
    }
  }
  for (std::int64_t t : {1004, 1010, 3007, 3028, 4003, 4006, 9002})
    EXPECT_GT(h("awarditem_GetAwardItemCount", {t}).whole().value_or(0), 0) << t;
}

TEST(AwardItem, ReleaseDoesNothing) {
  TestHost h({"ini/awarditem"});
  EXPECT_EQ(h.host.module("ini/awarditem")->release, "awarditem_Unload");
  EXPECT_TRUE(h("awarditem_Unload").is_nil());
  EXPECT_EQ(h("awarditem_GetAwardItemCount", {100}), Value(5));
  // The object is named AwardItemData, while the global calls carry the prefix awarditem_.
  EXPECT_EQ(h.object_call("AwardItemData", "GetAwardItem", {100, 5, "count"}), Value(400));
  EXPECT_EQ(h.object_call("AwardItemData", "GetAwardItemCount", {7}), Value(2));
  EXPECT_TRUE(h("awarditem_Unload").is_nil());
}

}  // namespace
}  // namespace hall::test
