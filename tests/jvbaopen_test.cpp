/*
 * Checks the module's award speed steps, capacity levels, icon and picture lookups, task list and
 * release. The award steps are tested first alone and then against the unlock tiers of a second
 * module, so a change to either table shows up as a mismatch. Lookups that miss do not share one
 * answer: depending on the operation they give 0, 1, -1, empty text or nothing, and the tests pin
 * each of these.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// A step starts at its own level and holds until the next one: 19 and 19.5 both give speed 40, and
// 20 gives 80. From 275 on the next step stays 275, so it is no longer above the level. A missing
// level, a text or NaN gets the lowest step.
TEST(JvBaoPen, SpeedAndNextStepAtTheStepBoundaries) {
  struct Case {
    Value level;
    std::int64_t speed, next;
  };
  const Case cases[] = {
      {Value(), 2, 2},      {-5, 2, 2},       {1, 2, 2},         {1.99, 2, 2},           {2, 40, 20},
      {19, 40, 20},         {19.5, 40, 20},   {20, 80, 30},      {29, 80, 30},           {30, 200, 50},
      {49, 200, 50},        {50, 480, 75},    {74, 480, 75},     {75, 800, 110},         {109, 800, 110},
      {110, 1400, 145},     {144, 1400, 145}, {145, 2400, 210},  {209, 2400, 210},       {210, 4000, 275},
      {274, 4000, 275},     {275, 8000, 275}, {1000, 8000, 275}, {INT64_MAX, 8000, 275}, {"275", 2, 2},
      {std::nan(""), 2, 2},
  };
  TestHost h({"ini/jvbaopen"});
  for (const Case& c : cases) {
    EXPECT_EQ(h("JvBaoPen_GetAwardSpeed", {c.level}), Value(c.speed)) << json(c.level);
    EXPECT_EQ(h("JvBaoPen_GetNextAwardLevel", {c.level}), Value(c.next)) << json(c.level);
  }
}

// The speed steps are the wagering level's unlock thresholds of type 0: the
// unlock tier rises exactly where the speed does, and below the last step the
// next step is the first level of the following tier.
TEST(JvBaoPen, SpeedStepsAreTheWageringLevelsTypeZeroThresholds) {
  TestHost h({"ini/jvbaopen", "ini/boyitip"});
  // An answer that is not a whole number becomes -1, so tiers can always be compared and counted
  // up by one.
  auto tier = [&](Value level) { return h("BoYiTip_GetUnlockedLevel", {0, level}).whole().value_or(-1); };
  auto speed = [&](int level) { return h("JvBaoPen_GetAwardSpeed", {level}); };
  // Each level is compared with the one before it, so the first round also asks for level 0.
  // Running to 300 goes past the last step at 275.
  for (int level = 1; level <= 300; ++level) {
    // Both sides must change at the same level; a step present in only one of the modules fails
    // there.
    EXPECT_EQ(tier(level) != tier(level - 1), speed(level) != speed(level - 1)) << "level " << level;
    auto next = h("JvBaoPen_GetNextAwardLevel", {level}).whole().value_or(0);
    // Skips levels from 275 on, where there is no further step to check. For level 30 the next
    // step is 50: level 50 must be one tier higher, and level 49 must still be in the tier of 30.
    if (next > level) {
      EXPECT_EQ(tier(next), tier(level) + 1) << "level " << level;
      EXPECT_EQ(tier(next - 1), tier(level)) << "level " << level;
    }
  }
}

TEST(JvBaoPen, CapacityLevels) {
  TestHost h({"ini/jvbaopen"});
  EXPECT_EQ(h("JvBaoPen_GetCapacityBase"), h("JvBaoPen_GetCapacityMax", {1}));
  EXPECT_EQ(h("JvBaoPen_GetCapacityBase"), Value(2000));
  // From level 2 to 9 the next cap is the cap times the multiplier; level 1's
  // multiplier is not the ratio of the first two caps.
  for (int level = 2; level <= 9; ++level) {
    // whole() gives an optional integer, and both must be present before they are multiplied
    // below.
    auto cap = h("JvBaoPen_GetCapacityMax", {level}).whole();
    auto mult = h("JvBaoPen_GetCapacityMult", {level}).whole();
    ASSERT_TRUE(cap && mult);
    EXPECT_EQ(h("JvBaoPen_GetCapacityMax", {level + 1}), Value(*cap * *mult)) << level;
  }
  // Level 1 is left out of the loop because 2000 times 10 is 20000, while the cap of level 2 is
  // 600000.
  EXPECT_EQ(h("JvBaoPen_GetCapacityMult", {1}), Value(10));
  EXPECT_EQ(h("JvBaoPen_GetCapacityMax", {2}), Value(600000));
  EXPECT_EQ(h("JvBaoPen_GetCapacityMult", {10}), Value(1));
  EXPECT_EQ(h("JvBaoPen_GetCapacityPrice", {10}), Value(23040));
  EXPECT_EQ(h("JvBaoPen_GetCapacityPriceDis", {10}), Value(9762));
  EXPECT_EQ(h("JvBaoPen_GetCapacityPrice", {1}), Value(0));
  EXPECT_EQ(h("JvBaoPen_GetCapacityPriceDis", {1}), Value(0));
  // Levels without a row, including the fraction 1.5, answer 0 for cap and prices but 1 for the
  // multiplier, so multiplying by it changes nothing.
  for (Value level : {Value(11), Value(0), Value(1.5), Value()}) {
    EXPECT_EQ(h("JvBaoPen_GetCapacityMax", {level}), Value(0)) << json(level);
    EXPECT_EQ(h("JvBaoPen_GetCapacityPrice", {level}), Value(0));
    EXPECT_EQ(h("JvBaoPen_GetCapacityPriceDis", {level}), Value(0));
    EXPECT_EQ(h("JvBaoPen_GetCapacityMult", {level}), Value(1));
  }
}

TEST(JvBaoPen, IconsFramesAndPictures) {
  TestHost h({"ini/jvbaopen"});
  EXPECT_EQ(h("JvBaoPen_GetIconInfo", {1, "x"}), Value(560));
  EXPECT_EQ(h("JvBaoPen_GetIconInfo", {2, "effect"}), Value("jbphqsy_pzzcm"));
  EXPECT_EQ(h("JvBaoPen_GetIconInfo", {2, "effectOffsetY"}), Value(40));
  EXPECT_EQ(h("JvBaoPen_GetIconInfo", {1, "base"}), Value(3));
  // An icon without a row answers 0 whatever the field, even with no field. An icon that has a row
  // answers nothing for a field it lacks, as the next checks show.
  for (Value field : {Value("x"), Value("effect"), Value()})
    EXPECT_EQ(h("JvBaoPen_GetIconInfo", {3, field}), Value(0)) << json(field);
  EXPECT_TRUE(h("JvBaoPen_GetIconInfo", {1, "z"}).is_nil());
  EXPECT_TRUE(h("JvBaoPen_GetIconInfo", {1}).is_nil());

  EXPECT_EQ(h("JvBaoPen_GetEffectFrame", {"frame1"}), Value(70));
  EXPECT_EQ(h("JvBaoPen_GetEffectFrame", {"frame2"}), Value(42));
  // A frame name other than the two above answers 1, the same as no name at all.
  EXPECT_EQ(h("JvBaoPen_GetEffectFrame", {"frame3"}), Value(1));
  EXPECT_EQ(h("JvBaoPen_GetEffectFrame"), Value(1));

  // The picture is the same with a level and without one.
  EXPECT_EQ(h("JvBaoPen_GetIconImage", {5}), Value("jvbaopensj_lv7pic"));
  EXPECT_EQ(h("JvBaoPen_GetIconImage"), Value("jvbaopensj_lv7pic"));
  EXPECT_EQ(h("JvBaoPen_GetLevelImage", {3}), Value("jvbaopensj_zcmlv3pic"));
  // The level is written into the name as a whole number: 10.0 becomes "10" without a decimal
  // part, and -2 keeps its sign.
  EXPECT_EQ(h("JvBaoPen_GetLevelImage", {10.0}), Value("jvbaopensj_zcmlv10pic"));
  EXPECT_EQ(h("JvBaoPen_GetLevelImage", {-2}), Value("jvbaopensj_zcmlv-2pic"));
  // Anything that is not a whole number, text included, gives an empty name and never reaches the
  // picture name.
  for (Value level : {Value(), Value(3.5), Value("%s%n"), Value(std::nan(""))})
    EXPECT_EQ(h("JvBaoPen_GetLevelImage", {level}), Value("")) << json(level);
  EXPECT_EQ(h("JvBaoPen_GetBoYiLimit"), Value(0));
}

// Rows are numbered from 1 and the row number is not the task id: row 29 holds task 34 and row 44
// holds task 9015.
TEST(JvBaoPen, TaskCatalogue) {
  TestHost h({"ini/jvbaopen"});
  EXPECT_EQ(h("JvBaoPen_GetTaskSummeryAmount"), Value(57));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {1, "taskid"}), Value(7));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {1, "order"}), Value(4002));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {1, "taskType"}), Value(3));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {6, "taskType"}), Value(2));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {29, "taskid"}), Value(34));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {30, "taskType"}), Value(1000));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {44, "taskid"}), Value(9015));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {44, "lvmin"}), Value(3));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {45, "lvmin"}), Value(10));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {57, "taskid"}), Value(9028));
  EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {2, "lvmin"}), Value(1));
  // A missing row answers -1 for the task id, while an existing row asked for a misspelt field
  // answers nothing. Field names are case-sensitive, so "taskId" is not "taskid".
  for (Value row : {Value(58), Value(0), Value(-1), Value()})
    EXPECT_EQ(h("JvBaoPen_GetTaskSummery", {row, "taskid"}), Value(-1)) << json(row);
  EXPECT_TRUE(h("JvBaoPen_GetTaskSummery", {1, "taskId"}).is_nil());
}

TEST(JvBaoPen, ReleaseWithdrawsEveryNameAndKeepsTheObject) {
  TestHost h({"ini/jvbaopen"});
  // The record is read again after the release, so it has to keep its list of names even when
  // those names are no longer published.
  const ModuleRecord* rec = h.host.module("ini/jvbaopen");
  EXPECT_EQ(rec->names.size(), 15u);
  EXPECT_EQ(rec->release, "JvBaoPen_Unload");
  h("JvBaoPen_Unload");
  for (const std::string& name : rec->names) EXPECT_TRUE(h.host.lookup(name).is_nil()) << name;
  // The object still computes speeds after its published names are gone.
  EXPECT_EQ(h.object_call("JvBaoPen", "GetAwardSpeed", {275}), Value(8000));
}

}  // namespace
}  // namespace hall::test
