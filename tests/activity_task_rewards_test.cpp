// The task catalogue's promotion missions, first top-up offer, newcomer
// seven-day activity, turnover rebate and letter-collecting activity.
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/activity_task";

TEST(ActivityTaskRewards, MissionSlotsOfTaskIds) {
  TestHost h({kModule});
  // One set collects the mission ids and the pool ids of all thirteen activities, so no id may
  // appear twice anywhere, not even in another activity.
  std::set<std::int64_t> task_ids;
  for (std::int64_t activity = 1001; activity <= 1013; ++activity) {
    SCOPED_TRACE(activity);
    for (std::int64_t slot = 1; slot <= 4; ++slot) {
      const std::string member = "Mission" + std::to_string(slot);
      Value id = h("activity_task_GetSpreadActivityInfo", {activity, member, "Id"});
      ASSERT_TRUE(id.whole());
      EXPECT_TRUE(task_ids.insert(*id.whole()).second) << "a mission of two activities: " << json(id);
      // The index lookup is the inverse of the field lookup: the id read from slot 3 has to lead
      // back to 3.
      EXPECT_EQ(h("activity_task_GetIndexBySpreadTaskId", {activity, id}), Value(slot));
      // Only the fourth mission is bound, to the pool task.
      EXPECT_EQ(h("activity_task_GetSpreadActivityInfo", {activity, member, "BindTask"}),
                slot < 4 ? Value(0) : h("activity_task_GetSpreadActivityInfo", {activity, "PoolTask", "Id"}));
    }
    // The pool task's id is no mission id.
    Value pool = h("activity_task_GetSpreadActivityInfo", {activity, "PoolTask", "Id"});
    // The pool id is checked apart from the missions because it shares their id range but has no
    // slot.
    EXPECT_TRUE(h("activity_task_GetIndexBySpreadTaskId", {activity, pool}).is_nil());
    EXPECT_TRUE(task_ids.insert(*pool.whole()).second);
    EXPECT_EQ(h("activity_task_GetSpreadActivityInfo", {activity, "PoolTask", "Rate"}), Value(100));
  }
  // Nil and 0 mean different things. Nil says that the activity is known but has no such mission,
  // and 0 says that the activity itself is unknown. The sampled ids run in fives, four missions
  // and then the pool task: mission 3 of activity 1003 is 10001 + 2 * 5 + 2 = 10013, and 10005 is
  // the pool task of 1001.
  expect_cases(h, "activity_task_GetIndexBySpreadTaskId",
               {{{1001, 10004}, 4},
                {{1001, 10001}, 1},
                {{1003, 10013}, 3},
                {{1001, 10005}, {}},  // the pool task, bound to mission 4
                {{1001, 10006}, {}},  // a mission of another activity
                {{1001}, {}},
                {{999, 10001}, 0},
                {{1004, 10001}, {}},
                {{1013, 10064}, 4},
                {{1014, 10066}, 0},
                {{{}, 10001}, 0},
                {{"1001", 10001}, 0}});
}

TEST(ActivityTaskRewards, MissionFields) {
  TestHost h({kModule});
  // Missions and the pool task hold different fields: a mission has a BindTask but no Rate, and
  // the pool task has a Rate but no BindTask. Asking for the other kind's field gives nil.
  expect_cases(h, "activity_task_GetSpreadActivityInfo",
               {{{1001, "Mission4", "BindTask"}, 10005},
                {{1003, "PoolTask", "Rate"}, 100},
                {{1003, "Mission1", "AwardID"}, 4},
                {{1003, "Mission1", "AwardNum"}, 500},
                {{1003, "Mission3", "AwardNum"}, 3000},
                {{1003, "Mission4", "AwardID"}, 7},
                {{1002, "Mission2", "Id"}, 10007},
                {{1001, "Mission5", "Id"}, {}},
                {{1001, "PoolTask", "BindTask"}, {}},
                {{1001, "Mission1", "Rate"}, {}},
                {{1001, "Mission1"}, {}},
                {{1001, {}, "Id"}, {}},
                {{999, "Mission1", "Id"}, {}}});
}

// Every promotion page of the activity panel has its activity's missions,
// and their tip rewards have rows in the reward display table.
TEST(ActivityTaskRewards, MissionsMeetThePanelAndTheRewardDisplay) {
  // The three modules share one host, because the test follows ids from the panel's pages to the
  // missions and from there to the reward display.
  TestHost h({kModule, "ini/activity_main", "ini/itemcfg"});
  // An id without a row gets a default icon instead of nil. The icon of such an id is fetched
  // first, so that a reward showing the same icon can be recognised as having no row of its own.
  const Value default_icon = h("ItemCfg_GetCfg", {999999, "icon"});
  std::set<std::int64_t> page_activities;
  // The activities are collected from the panel itself, so a page added there without missions
  // fails here.
  for (std::int64_t menu = 0; menu <= 1001; ++menu) {
    Value activity = h("activity_main_GetSpreadActivityDlgInfo", {menu, "ActivityId"});
    if (activity.is_nil()) continue;
    page_activities.insert(*activity.whole());
    EXPECT_TRUE(h("activity_task_GetSpreadActivityInfo", {activity, "PoolTask", "Id"}).whole()) << menu;
  }
  EXPECT_EQ(page_activities.size(), 13u);
  for (std::int64_t activity : page_activities) {
    Value menu = h("activity_main_GetSpreadActivitySubMenuTypeByActivityId", {activity});
    // 0 is the answer for an activity without a page, so it has to be ruled out before the page is
    // read back.
    EXPECT_NE(menu, Value(0)) << activity;
    EXPECT_EQ(h("activity_main_GetSpreadActivityDlgInfo", {menu, "ActivityId"}), Value(activity));
    for (const char* member : {"Mission1", "Mission2", "Mission3", "Mission4"}) {
      Value award = h("activity_task_GetSpreadActivityInfo", {activity, member, "AwardID"});
      EXPECT_NE(h("ItemCfg_GetCfg", {award, "icon"}), default_icon) << activity << " " << member;
    }
  }
}

TEST(ActivityTaskRewards, RewardTipSizes) {
  TestHost h({kModule});
  // The width grows by 92 for each step: 1 gives 92, 2 gives 184 and 3 gives 276. At 0 both sizes
  // are 0, while 4 and -1 are outside the table and give nil.
  expect_cases(h, "activity_task_GetSpreadAwardTipBgInfo",
               {{{2, "Width"}, 184},
                {{0, "Height"}, 0},
                {{0, "Width"}, 0},
                {{1, "Width"}, 92},
                {{3, "Width"}, 276},
                {{3, "Height"}, 105},
                {{4, "Width"}, {}},
                {{-1, "Width"}, {}},
                {{2, "width"}, {}},
                {{2}, {}}});
}

TEST(ActivityTaskRewards, FirstTopUpOffer) {
  TestHost h({kModule});
  EXPECT_EQ(h("activity_task_GetNeedFinishNewTaskId"), Value(32));
  EXPECT_EQ(h("activity_task_GetChargeIndex"), Value(6));
  // The day has no influence on either amount. Negative, text and nil days are included to show
  // that the argument isn't even checked.
  for (Value day : {Value(0), Value(1), Value(10), Value(11), Value(30), Value(-5), Value("3"), Value()}) {
    EXPECT_EQ(h("activity_task_GetChargeCoin", {day}), Value(600000)) << json(day);
    EXPECT_EQ(h("activity_task_GetChargePoint", {day}), Value(400)) << json(day);
  }
  // Only the first argument counts: a number equal to 1 gives 100, and anything else, including
  // the text "1" and no argument at all, gives 101. There is no nil or 0 for bad input.
  expect_cases(h, "activity_task_GetFirstChargeAwardIndex",
               {{{1, 3}, 100},
                {{1, 99, "ignored"}, 100},
                {{1}, 100},
                {{1.0, 2}, 100},
                {{2, 3}, 101},
                {{2, 11}, 101},
                {{2, 3, 1}, 101},
                {{7, 1}, 101},
                {{"1", 1}, 101},
                {{}, 101}});
}

TEST(ActivityTaskRewards, NewcomerBoxesAndTheirTaskCounts) {
  TestHost h({kModule});
  // The counts are running totals and not amounts per box: box 2 opens at 12 finished tasks, which
  // is 6 more than box 1. Two named settings are read through the same operation, but the text "5"
  // does not stand for box 5.
  expect_cases(h, "activity_task_GetNewBoxTaskNum",
               {{{1}, 6},
                {{2}, 12},
                {{3}, 25},
                {{4}, 40},
                {{5}, 62},
                {{"totalNum"}, 62},
                {{"delayTime"}, 1},
                {{0}, {}},
                {{6}, {}},
                {{"5"}, {}},
                {{}, {}}});
  // The last box opens when every task of the activity is done.
  std::int64_t tasks = 0;
  // The probed range is wider than the ids in use, so a task added just outside them is counted as
  // well. Ids 200 to 261 give 261 - 200 + 1 = 62 tasks, the count of the last box.
  for (std::int64_t id = 190; id <= 270; ++id)
    if (!h("activity_task_GetNew7DayTaskInfo", {id, "AwardId"}).is_nil()) ++tasks;
  EXPECT_EQ(Value(tasks), h("activity_task_GetNewBoxTaskNum", {"totalNum"}));

  // Each box's reward is a newcomer box of the reward display table.
  TestHost display({kModule, "ini/itemcfg"});
  // Each box number leads to a reward id, and that id leads to a row whose text key has to end in
  // the same box number. This catches reward ids that are swapped between boxes.
  for (std::int64_t box = 1; box <= 5; ++box) {
    Value id = display("activity_task_GetNew7DayPrizeAwardInfo", {box, "id"});
    EXPECT_EQ(display("ItemCfg_GetCfg", {id, "desc"}),
              Value("STR_WUPINGNAME_XINREN_QIANDAO_BOX" + std::to_string(box)));
  }
  // The field name decides how strict the lookup is. "awardlist" is nil for an unknown box, while
  // offsetX and offsetY ignore the box, so even box 9 or nil gets a number. Any other field name,
  // or none, gives the reward id: 1708 for box 1, and 0 for a box that isn't listed.
  expect_cases(h, "activity_task_GetNew7DayPrizeAwardInfo",
               {{{1, "awardlist"}, "1723,1724"},
                {{5, "awardlist"}, "1731,1732"},
                {{6, "awardlist"}, {}},
                {{{}, "awardlist"}, {}},
                {{9, "offsetY"}, -47},
                {{1, "offsetX"}, 30},
                {{{}, "offsetX"}, 30},
                {{5, "id"}, 1712},
                {{1, "anything"}, 1708},
                {{1}, 1708},
                {{0, "id"}, 0},
                {{6, "id"}, 0},
                {{"1", "id"}, 0}});
}

TEST(ActivityTaskRewards, NewcomerTasksAndTheirGoButtons) {
  TestHost h({kModule});
  const std::set<std::int64_t> go_to_codes = {118, 119, 120};  // rocket game, last hall entered
  for (std::int64_t id = 200; id <= 261; ++id) {
    SCOPED_TRACE(id);
    Value award = h("activity_task_GetNew7DayTaskInfo", {id, "AwardId"});
    Value type = h("activity_task_GetNew7DayTaskInfo", {id, "GoType"});
    // A missing code becomes -1, which neither branch below accepts: it is outside 0 to 11 and is
    // not one of the go-to codes.
    std::int64_t action = h("activity_task_GetNew7DayTaskInfo", {id, "GoAction"}).whole().value_or(-1);
    EXPECT_TRUE(award.whole());
    // GoType decides how GoAction is read. Task 261 has type 1 and opens window 10, while task 215
    // gives 119, which is valid only as a go-to code under type 0.
    if (type == Value(1)) {
      EXPECT_TRUE(action >= 0 && action <= 11) << action;  // 0: no Go button, else an open-a-window code
    } else {
      EXPECT_EQ(type, Value(0));
      EXPECT_TRUE(go_to_codes.count(action)) << action;
    }
  }
  // Ids 199 and 262 lie just outside the list on either side. An id given as text finds nothing.
  expect_cases(h, "activity_task_GetNew7DayTaskInfo",
               {{{200, "GoAction"}, 0},
                {{214, "AwardId"}, 1716},
                {{215, "GoAction"}, 119},
                {{230, "GoAction"}, 6},
                {{231, "GoAction"}, 11},
                {{231, "AwardId"}, 1733},
                {{246, "AwardId"}, 1735},
                {{247, "AwardId"}, 1736},
                {{250, "GoAction"}, 120},
                {{251, "AwardId"}, 1721},
                {{260, "AwardId"}, 1719},
                {{261, "GoAction"}, 10},
                {{261, "GoType"}, 1},
                {{261, "AwardId"}, 1722},
                {{262, "AwardId"}, {}},
                {{199, "AwardId"}, {}},
                {{200, "goaction"}, {}},
                {{200}, {}},
                {{"200", "AwardId"}, {}}});
}

TEST(ActivityTaskRewards, ScoresAndProgressBar) {
  TestHost h({kModule});
  std::int64_t last = 0, widths = 0;
  // Positions count from 0 here, unlike the boxes, which count from 1. A missing score becomes 0
  // and fails the check for a strict rise.
  for (std::int64_t pos = 0; pos <= 5; ++pos) {
    std::int64_t score = h("activity_task_GetNew7DayPrizeScoreInfo", {pos}).whole().value_or(0);
    EXPECT_GT(score, last) << pos;
    last = score;
    widths += h("activity_task_GetNew7DayScoreProcessPresent", {pos}).whole().value_or(0);
  }
  // The bar's maximum is the last score; the widths add up to 101 as given.
  EXPECT_EQ(h("activity_task_GetNew7DayPrizeScoreInfo", {"MaxValue"}), Value(last));
  EXPECT_EQ(widths, 101);
  // "MaxValue" sits in the score table beside the positions, so it is answered here, while the
  // width lookup below gives 0 for it. Unknown positions give 0 and not nil in both.
  expect_cases(h, "activity_task_GetNew7DayPrizeScoreInfo",
               {{{0}, 100}, {{"MaxValue"}, 1000}, {{5}, 1000}, {{6}, 0}, {{-1}, 0}, {{"0"}, 0}, {{}, 0}});
  expect_cases(h, "activity_task_GetNew7DayScoreProcessPresent",
               {{{0}, 22}, {{1}, 15}, {{5}, 16}, {{6}, 0}, {{"MaxValue"}, 0}, {{}, 0}});
}

TEST(ActivityTaskRewards, TurnoverRebateTiers) {
  TestHost h({kModule});
  std::int64_t standard = 0, pro = 0, award = 0;
  // The running values start at 0, so the first tier has to be above zero, and each later one has
  // to exceed the tier before it in all three fields. A missing field turns into 0 and breaks the
  // rise.
  for (std::int64_t tier = 1; tier <= 10; ++tier) {
    SCOPED_TRACE(tier);
    std::int64_t s = h("activity_task_GetLiushuifanliCfg", {tier, "Standard"}).whole().value_or(0);
    std::int64_t p = h("activity_task_GetLiushuifanliCfg", {tier, "Pro"}).whole().value_or(0);
    std::int64_t a = h("activity_task_GetLiushuifanliCfg", {tier, "Award"}).whole().value_or(0);
    EXPECT_GT(s, standard);
    EXPECT_GT(p, pro);
    EXPECT_GT(a, award);
    standard = s, pro = p, award = a;
    std::string icon(h("activity_task_GetLiushuifanliCfg", {tier, "Icon"}).text().value_or(""));
    EXPECT_EQ(icon.rfind("hdnewfl_jinbi", 0), 0u) << icon;
  }
  EXPECT_EQ(pro, 100);  // the last tier fills the bar
  // The braces fix the type of the large numbers as std::int64_t, where a bare literal would be
  // long or long long depending on the platform.
  expect_cases(h, "activity_task_GetLiushuifanliCfg",
               {{{10, "Standard"}, std::int64_t{100'000'000'000}},
                {{5, "Standard"}, std::int64_t{3'500'000'000}},  // beyond 32 bits
                {{1, "Award"}, 10000},
                {{10, "Icon"}, "hdnewfl_jinbi6"},
                {{11, "Standard"}, {}},
                {{0, "Standard"}, {}},
                {{1}, {}},
                {{1, "standard"}, {}}});
}

TEST(ActivityTaskRewards, LetterCollecting) {
  // The second module is loaded only for the comparison at the end, which ties the two letter
  // counts together: a change to one has to be made in the other.
  TestHost h({kModule, "ini/wordcollection"});
  expect_cases(h, "activity_task_GetCollectLetterActivityBaseInfo",
               {{{"StartTime"}, std::int64_t{20240719000000}},
                {{"EndTime"}, std::int64_t{20240907235959}},
                {{"LetterNum"}, 10},
                {{"letterNum"}, {}},
                {{}, {}}});
  // The same count as the mini-game hall's letter collection.
  TablePtr words = h.host.object("wordcollection");
  // The table is dereferenced in the next line, so the test has to stop here when the object is
  // absent.
  ASSERT_TRUE(words);
  EXPECT_EQ(words->get("BaseInfo")["LetterNum"], h("activity_task_GetCollectLetterActivityBaseInfo", {"LetterNum"}));
}

TEST(ActivityTaskRewards, ObjectHoldsTheOperationsAndThereIsNoRelease) {
  TestHost h({kModule});
  EXPECT_EQ(h.object_call("ActivityTask", "GetChargeCoin", {1}), Value(600000));
  // Activity 1002 starts at id 10006, so 10009 is its fourth mission. Going through the object
  // gives the same kind of slot number as the prefixed operation does.
  EXPECT_EQ(h.object_call("ActivityTask", "GetIndexBySpreadTaskId", {1002, 10009}), Value(4));
  const ModuleRecord* rec = h.host.module(kModule);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->release, "");
  // The search covers the whole name, so an unload operation under any prefix would be found.
  for (const std::string& name : rec->names) EXPECT_EQ(name.find("_Unload"), std::string::npos) << name;
}

}  // namespace
}  // namespace hall::test
