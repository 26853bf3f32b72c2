/*
 * Loads ini/action_effect into a fresh TestHost for each test and compares the answers of its
 * operations with expected values. Two tests spot-check action counts, execution types and single
 * fields, and a third walks a list of effect ids, using the action count to bound its walk over
 * the rows of the same effect. The last test calls the module's own unload operation and checks
 * that its names are gone. A default Value() stands for nil, the expected answer where a row or
 * field is absent.
 */
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kCfg = "action_effect_GetActionCfg";

TEST(ActionEffect, ActionCountAndExecutionType) {
  TestHost h({"ini/action_effect"});
  expect_cases(h, "action_effect_GetActionNum", {{{"1"}, 2},
                                                 {{"2"}, 2},
                                                 {{"2602_1018"}, 1},
                                                 {{"2602_10181"}, 1},
                                                 {{"3"}, 1},
                                                 {{"4"}, 2},
                                                 {{"5"}, 2},
                                                 {{"6"}, 2},
                                                 {{"99"}, 0},
                                                 {{1}, 0},  // effect ids are texts
                                                 {{}, 0}});
  // An unknown id such as "9" and a missing argument both give 0, the same answer as for effect
  // "1". A 0 here therefore does not prove that the effect exists, whereas the action count does:
  // it is 0 for an unknown id and at least 1 for the listed ones.
  expect_cases(h, "action_effect_GetActionExecType",
               {{{"3"}, 1}, {{"1"}, 0}, {{"4"}, 0}, {{"2602_1018"}, 0}, {{"5"}, 0}, {{"6"}, 1}, {{"9"}, 0}, {{}, 0}});
  // The module publishes no object under its short name, so callers have to go through the
  // operation names.
  EXPECT_FALSE(h.host.object("action_effect"));
}

TEST(ActionEffect, FieldsOfTheRows) {
  TestHost h({"ini/action_effect"});
  // The arguments are effect id, row and field. Row 0 reads execType, a setting of the whole
  // effect, and rows from 1 read its actions. A stored zero differs from an absent field: row 1 of
  // effect "2" gives 0 for yDis but nil for dwDelayPlayTime. The row may be 1.0 but not the text
  // "1".
  expect_cases(h, kCfg, {{{"2", 2, "dwDelayPlayTime"}, 2000},
                         {{"2", 1, "dwDelayPlayTime"}, Value()},
                         {{"2", 2, "yDis"}, -150},
                         {{"2", 1, "yDis"}, 0},
                         {{"4", 1, "nActionAcceType"}, 4},
                         {{"4", 1, "nActionType"}, 3},
                         {{"4", 2, "nActionType"}, 2},
                         {{"4", 2, "dwIntervalTime"}, 400},
                         {{"4", 2, "nActionAcceType"}, Value()},  // a field the row leaves out
                         {{"3", 0, "execType"}, 1},
                         {{"1", 0, "execType"}, 0},
                         {{"3", 0, "nActionType"}, Value()},
                         {{"1", 1, "dwIntervalTime"}, 1000},
                         {{"1", 1, "yDis"}, -100},
                         {{"1", 2, "beginFadeValue"}, 255},
                         {{"1", 2, "endFadeValue"}, 1},
                         {{"2602_1018", 1, "beginScaleY"}, 1.0},
                         {{"2602_1018", 1, "endScaleX"}, 0.1},
                         {{"2602_1018", 1, "fOvershoot"}, 1.5},
                         {{"2602_10181", 1, "nActionAcceType"}, 10},
                         {{"2602_10181", 1, "endScaleY"}, 1.0},
                         {{"1", 3, "nActionType"}, Value()},
                         {{"1", 1.0, "nActionType"}, 1},
                         {{"1", "1", "nActionType"}, Value()},
                         {{"7", 1, "nActionType"}, Value()},
                         {{Value(), 1, "nActionType"}, Value()},
                         {{"1", Value(), "nActionType"}, Value()},
                         {{"1", 1}, Value()}});
}

// Every effect runs one or more actions of the move, fade and scale forms:
// each lasts a while, eases with an assigned code if at all, and fades from
// 255 to 1.
TEST(ActionEffect, EveryEffectKeepsTheFormsOfItsActions) {
  TestHost h({"ini/action_effect"});
  for (const char* id : {"1", "2", "2602_1018", "2602_10181", "3", "4", "5", "6"}) {
    const std::int64_t exec = *h(kCfg, {id, 0, "execType"}).whole();
    EXPECT_TRUE(exec == 0 || exec == 1) << id;
    std::int64_t n = *h("action_effect_GetActionNum", {id}).whole();
    EXPECT_GE(n, 1) << id;
    // Rows count from 1 up to and including n. Effect "1" has two actions, so rows 1 and 2 are
    // visited, and row 3 is nil as checked above.
    for (std::int64_t row = 1; row <= n; ++row) {
      auto ms = h(kCfg, {id, row, "dwIntervalTime"}).whole();
      EXPECT_TRUE(ms && *ms > 0) << id << " " << row;
      const std::int64_t type = *h(kCfg, {id, row, "nActionType"}).whole();
      EXPECT_TRUE(type >= 1 && type <= 3) << id << " " << row;
      // The easing code is optional. Row 2 of effect "4" has none, so the body is skipped for it
      // instead of failing.
      if (auto ease = h(kCfg, {id, row, "nActionAcceType"}).whole()) {
        EXPECT_TRUE(*ease >= 0 && *ease <= 33 && *ease != 12) << id << " " << row;
      }
      if (type == 2) {
        EXPECT_EQ(h(kCfg, {id, row, "beginFadeValue"}), Value(255)) << id << " " << row;
        EXPECT_EQ(h(kCfg, {id, row, "endFadeValue"}), Value(1)) << id << " " << row;
      }
      // Both axes have to start alike and end alike, so a scaling action keeps the proportions of
      // what it scales.
      if (type == 3) {
        EXPECT_EQ(h(kCfg, {id, row, "beginScaleX"}), h(kCfg, {id, row, "beginScaleY"})) << id << " " << row;
        EXPECT_EQ(h(kCfg, {id, row, "endScaleX"}), h(kCfg, {id, row, "endScaleY"})) << id << " " << row;
      }
    }
  }
  expect_cases(h, kCfg, {{{"5", 1, "yDis"}, -120}, {{"6", 2, "endScaleX"}, 1.0}});
}

TEST(ActionEffect, ReleaseWithdrawsTheFourNames) {
  TestHost h({"ini/action_effect"});
  // The unload operation withdraws itself as well, which is why its own name is in the list below.
  h("action_effect_Unload");
  for (const char* n : {"action_effect_GetActionCfg", "action_effect_GetActionNum", "action_effect_GetActionExecType",
                        "action_effect_Unload"})
    EXPECT_FALSE(h.has_op(n)) << n;
}

}  // namespace
}  // namespace hall::test
