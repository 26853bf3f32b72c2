#include "support.hpp"

namespace hall::test {
namespace {

TEST(AwardItem, CountIsTheTemplatesLength) {
  TestHost h({"ini/awarditem"});
  const std::pair<Value, Value> cases[] = {
      {100, 5}, {11, 2}, {33, 1}, {1001, 1}, {100.0, 5},
      {999, 0}, {0, 0}, {-7, 0}, {{}, 0}, {"100", 0}, {100.5, 0}, {INT64_MAX, 0},
  };
  for (const auto& [id, want] : cases) EXPECT_EQ(h("awarditem_GetAwardItemCount", {id}), want) << json(id);
}

TEST(AwardItem, ItemsAnswerIdOrCountAndNothingOffThePath) {
  TestHost h({"ini/awarditem"});
  struct Case {
    Value id, index, key, want;
  };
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

TEST(AwardItem, ReleaseDoesNothing) {
  TestHost h({"ini/awarditem"});
  EXPECT_EQ(h.host.module("ini/awarditem")->release, "awarditem_Unload");
  EXPECT_TRUE(h("awarditem_Unload").is_nil());
  EXPECT_EQ(h("awarditem_GetAwardItemCount", {100}), Value(5));
  EXPECT_EQ(h.object_call("AwardItemData", "GetAwardItem", {100, 5, "count"}), Value(400));
  EXPECT_EQ(h.object_call("AwardItemData", "GetAwardItemCount", {7}), Value(2));
  EXPECT_TRUE(h("awarditem_Unload").is_nil());
}

}  // namespace
}  // namespace hall::test
