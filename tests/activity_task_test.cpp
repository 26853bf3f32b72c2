// The task catalogue: task lookup by type and id, the daily page walk, the
// row getters with their defaults, and the trophy levels and types.
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

// Checks what the ini/activity_task module answers for task ids, positions, field names and
// arguments of the wrong type. Each test builds its own TestHost with this module, calls
// operations by name through it and compares the returned Value with literals. Tables go through
// expect_cases, with an argument list and its answer in each row. Misses come in two kinds that
// callers can tell apart: some daily getters answer 0, while most lookups answer no value. The
// walks feed one answer into the next call, so a type from the page order leads to its task ids
// and then to their rows.
constexpr const char* kModule = "ini/activity_task";
// A default-constructed Value serves both as a missing argument and as the expected answer when
// nothing is found.
const Value kNone;

TEST(ActivityTask, TaskLookupByTypeLooksOnlyInThatTypesList) {
  TestHost h({kModule});
  // The ids sit on both sides of a range's edge, so 99 and 112 must fail where 100 and 111 pass.
  // Numbers match by value, which lets 3.0 and 100.0 through, but the text "3" is not converted.
  expect_cases(h, "activity_task_IsHaveTaskCfg",
               {
                   {{3, 100}, true},  // daily tasks 100 to 111
                   {{3, 111}, true},
                   {{3, 99}, false},
                   {{3, 112}, false},
                   {{1000, 9001}, true},  // achievement
                   {{1000, 100}, false},
                   {{1000, 9012}, true},  // the social-network task is an achievement task
                   {{1001, 8901}, true},  // seven-day 8901 to 8907
                   {{1001, 8907}, true},
                   {{1001, 8908}, false},
                   {{4, 1}, true},  // in-table tasks by task id 1 to 6, not index 0 to 5
                   {{4, 6}, true},
                   {{4, 0}, false},
                   {{2, 11}, true},  // newbie 11 to 32
                   {{2, 32}, true},
                   {{2, 33}, false},
                   {{1, 33}, true},  // limited-time 33, 34
                   {{1, 34}, true},
                   {{1, 32}, false},
                   {{3, 1}, false},  // ids overlap between lists: in-table 1 is no daily task
                   {{5, 1}, false},  // kinds without a list
                   {{6, 11}, false},
                   {{11, 100}, false},
                   {{1002, 1}, false},
                   {{3, kNone}, false},
                   {{kNone, 100}, false},
                   {{3.0, 100.0}, true},
                   {{"3", 100}, false},
                   {{3, "100"}, false},
               });
}

TEST(ActivityTask, MembershipTests) {
  TestHost h({kModule});
  expect_cases(h, "activity_task_IsAchievementTask",
               {{{9001}, true}, {{9007}, true}, {{9012}, true}, {{8901}, false}, {{kNone}, false}, {{"9001"}, false}});
  // This test takes task ids, not positions: 0 and 6 are valid indexes for GetSeventDayTaskCfg,
  // yet neither is a seven-day task here.
  expect_cases(h, "activity_task_IsSeventDayTask",
               {{{8901}, true}, {{8907}, true}, {{6}, false}, {{0}, false}, {{kNone}, false}});
  expect_cases(h, "activity_task_IsTexasFBTask", {{{9012}, true}, {{9012.0}, true}, {{9011}, false}, {{kNone}, false}});
}

// Positions 1 to "Count" give the daily task types; each type's chain gives
// its tasks; every daily task has a row; the boxes open at 2, 4, 6 and 8.
TEST(ActivityTask, DailyPageWalk) {
  TestHost h({kModule});
  Value count = h("activity_task_GetDlgActivityDailyShowTaskType", {"Count"});
  // The loop below has a fixed bound of 6, so a different count stops the test here.
  ASSERT_EQ(count, Value(6));
  std::vector<std::int64_t> tasks;
  for (std::int64_t pos = 1; pos <= 6; ++pos) {
    Value type = h("activity_task_GetDlgActivityDailyShowTaskType", {pos});
    ASSERT_TRUE(type.whole()) << pos;
    // Position 1 gives 98 + 2 = 100 and position 6 gives 98 + 12 = 110; the step is 2 because each
    // type covers two consecutive task ids.
    EXPECT_EQ(*type.whole(), 98 + 2 * pos);  // 100, 102, ... 110
    Value n = h("activity_task_GetDailyTaskCount", {type});
    ASSERT_EQ(n, Value(2));
    for (std::int64_t i = 1; i <= 2; ++i) {
      Value id = h("activity_task_GetDailyTaskID", {type, i});
      // The two getters agree on a task that exists. They differ on a miss, where GetDailyTaskID
      // answers 0 and GetDailyTaskInfoCfg answers no value.
      EXPECT_EQ(h("activity_task_GetDailyTaskInfoCfg", {type, i}), id);
      EXPECT_EQ(h("activity_task_IsHaveTaskCfg", {3, id}), Value(true));
      // A missing row or field answers 0, so a target other than 0 shows that the row is there.
      EXPECT_NE(h("activity_task_GetDailyTaskInfo", {id, "MaxValue"}), Value(0));
      tasks.push_back(*id.whole());
    }
    // A type's number is its first task's id.
    EXPECT_EQ(h("activity_task_GetDailyTaskID", {type, 1}), type);
  }
  // Six types with two tasks each make 12 ids. The walk visits them in page order, so the first
  // and last collected are the ends of the range 100 to 111.
  EXPECT_EQ(tasks.front(), 100);
  EXPECT_EQ(tasks.back(), 111);
  EXPECT_EQ(tasks.size(), 12u);
  // MaxPoint does not depend on the box number passed with it: box 9 and a missing box also answer
  // 4 in the getter test below.
  ASSERT_EQ(h("activity_task_GetDailyPrograssPointInfo", {1, "MaxPoint"}), Value(4));
  for (std::int64_t box = 1; box <= 4; ++box)
    EXPECT_EQ(h("activity_task_GetDailyPrograssPointInfo", {box, "TaskNum"}), Value(2 * box));
}

// Every daily row as the task table gives it: reward template, target,
// go-to window and sub-package check.
TEST(ActivityTask, DailyTaskRows) {
  TestHost h({kModule});
  // One expected row, named by its task id; the other four members are compared with the fields
  // AwardItem, MaxValue, FunId and checkpack.
  struct Row {
    std::int64_t task, award_item, max_value, fun_id, checkpack;
  };
  // Even ids carry award 4003 and odd ids 4004. The window and the checkpack value change together
  // between 105 and 106. A checkpack of 0 is also what a missing field answers, so that column
  // alone does not show that the field exists.
  const Row rows[] = {
      {100, 4003, 2, 20000 + 3449, 1003},      {101, 4004, 5, 20000 + 3449, 1003},
      {102, 4003, 1, 20000 + 3449, 1003},      {103, 4004, 3, 20000 + 3449, 1003},
      {104, 4003, 40000, 20000 + 3449, 1003},  {105, 4004, 100000, 20000 + 3449, 1003},
      {106, 4003, 5, 20000 + 1237, 0},         {107, 4004, 10, 20000 + 1237, 0},
      {108, 4003, 40000, 20000 + 1237, 0},     {109, 4004, 100000, 20000 + 1237, 0},
      {110, 4003, 10, 20000 + 1237, 0},        {111, 4004, 20, 20000 + 1237, 0},
  };
  for (const Row& r : rows)
    expect_cases(h, "activity_task_GetDailyTaskInfo",
                 {{{r.task, "AwardItem"}, r.award_item},
                  {{r.task, "MaxValue"}, r.max_value},
                  {{r.task, "FunId"}, r.fun_id},
                  {{r.task, "checkpack"}, r.checkpack}});
}

TEST(ActivityTask, DailyGettersAnswerZeroWhenMissing) {
  TestHost h({kModule});
  expect_cases(h, "activity_task_GetDailyTaskInfo",
               {
                   {{100, "FunId"}, 20000 + 3449},  // the domino game window
                   {{100, "checkpack"}, 1003},
                   {{105, "MaxValue"}, 100000},
                   {{106, "FunId"}, 20000 + 1237},  // the poker game window
                   {{106, "checkpack"}, 0},
                   {{111, "AwardItem"}, 4004},
                   {{99, "FunId"}, 0},
                   {{100, "des"}, 0},  // a field daily rows lack
                   {{kNone, "FunId"}, 0},
                   {{100, kNone}, 0},
               });
  // The first argument must be a type number. 101 is a task but not the first of its type, so
  // (101, 1) answers 0 although (100, 2) answers 101. Positions start at 1, which makes 0 and 3
  // the nearest misses.
  expect_cases(h, "activity_task_GetDailyTaskID",
               {{{100, 2}, 101}, {{110, 2}, 111}, {{100, 3}, 0}, {{100, 0}, 0}, {{101, 1}, 0}, {{kNone, 1}, 0}});
  expect_cases(h, "activity_task_GetDailyTaskCount", {{{110}, 2}, {{101}, 0}, {{kNone}, 0}});
  expect_cases(h, "activity_task_GetDailyTaskInfoCfg",
               {{{102, 1}, 102}, {{102, 3}, kNone}, {{101, 1}, kNone}, {{102, "1"}, kNone}, {{kNone, 1}, kNone}});
  // The key is case-sensitive: "Count" gives the number of positions, while "count" finds nothing.
  // Positions 0 and 7 lie just outside 1 to 6.
  expect_cases(h, "activity_task_GetDlgActivityDailyShowTaskType",
               {{{6}, 110}, {{1}, 100}, {{0}, kNone}, {{7}, kNone}, {{"count"}, kNone}, {{kNone}, kNone}});
  // TaskNum needs a box from 1 to 4 and answers no value outside that range, unlike the 0 that
  // GetDailyTaskInfo gives for a miss.
  expect_cases(h, "activity_task_GetDailyPrograssPointInfo",
               {{{3, "AwardItem"}, 4005},
                {{9, "MaxPoint"}, 4},
                {{kNone, "MaxPoint"}, 4},
                {{5, "TaskNum"}, kNone},
                {{0, "TaskNum"}, kNone},
                {{1, kNone}, kNone}});
}

TEST(ActivityTask, RowGetters) {
  TestHost h({kModule});
  // Amounts are texts with separators, such as "35,000", while funId and taskId are numbers. The
  // seven-day id 8901 finds no row here, because that list has its own getter.
  expect_cases(h, "activity_task_GetTaskInfoCfg",
               {{{9001, "des"}, "STR_PROCESS_TASK_TYPE_ACHEVEMENTASK_9001"},
                {{9007, "moneyDes"}, "35,000"},
                {{9002, "des_param"}, "50"},
                {{9004, "funId"}, 106},
                {{9005, "taskId"}, 9005},
                {{9003, "moneyIcon"}, "vlmtongyong_cmpic"},
                {{9001, "awardItemIndex"}, kNone},
                {{8901, "taskId"}, kNone},
                {{kNone, "des"}, kNone},
                {{9001, kNone}, kNone}});
    // The first task takes no arguments, and extra ones must not change the answer, whether they
    // are numbers, a text or no value.
    for (const auto& args : std::vector<std::vector<Value>>{{}, {1, 2}, {"x", kNone}})
    EXPECT_EQ(*h.host.call("activity_task_GetAchievementFirstTask", Args(args)), Value(9001));

  // Rows are found by a position from 0 to 6, not by task id: position 0 holds task 8901 and
  // position 6 holds 8907. AwardId is present on the last row but not on the first, so callers
  // must cope with its absence.
  expect_cases(h, "activity_task_GetSeventDayTaskCfg",
               {{{0, "taskId"}, 8901},
                {{6, "taskId"}, 8907},
                {{6, "AwardId"}, 35},
                {{0, "AwardId"}, kNone},
                {{3, "moneyDes"}, "1,000"},
                {{3, "funId"}, 106},
                {{3, "des"}, kNone},
                {{7, "taskId"}, kNone},
                {{-1, "taskId"}, kNone},
                {{kNone, "taskId"}, kNone}});

  // Newbie ids run from 11 to 32, which makes 32 - 11 + 1 = 22 rows. The getter below takes the id
  // itself, with 10 and 33 as the nearest misses.
  EXPECT_EQ(h("activity_task_GetNewTaskCount"), Value(22));
  expect_cases(h, "activity_task_GetNewTaskInfoCfg",
               {{{11, "des"}, "STR_PROCESS_TASK_TYPE_NEWTASK_11"},
                {{32, "awardItemIndex"}, 32},
                {{18, "moneyIcon"}, "huodongjl_bx2pic"},
                {{20, "moneyIcon"}, "huodongjl_bx3pic"},
                {{31, "des_param"}, "1,000,000"},
                {{12, "brandIcon"}, "hddzrenwu_pxduizipic"},
                {{11, "brandIcon"}, kNone},
                {{24, "moneyDes"}, ""},
                {{10, "des"}, kNone},
                {{33, "des"}, kNone}});

  EXPECT_EQ(h("activity_task_GetLimitTimeTaskCount"), Value(2));
  expect_cases(h, "activity_task_GetLimitTimeTaskInfoCfg",
               {{{34, "endDate"}, 20221002},
                {{33, "endTime"}, 2359},
                {{34, "des"}, "STR_PROCESS_TASK_TYPE_NEWTASK_34"},
                {{33, "moneyDes"}, "1,000"},
                {{35, "des"}, kNone},
                {{kNone, "des"}, kNone},
                {{33, kNone}, kNone}});

  // Task ids start at 1 while the rows start at index 0, so id 6 reads index 5 and id 0 finds
  // nothing. The number in the description key does not follow from the id: id 1 ends in 9001 but
  // id 3 ends in 9006.
  expect_cases(h, "activity_task_GetTableTaskInfoCfg",
               {{{1, "des"}, "STR_PROCESS_TASK_TYPE_NEW_TASK_9001"},  // the row at index 0
                {{6, "des_param"}, "10"},
                {{3, "des"}, "STR_PROCESS_TASK_TYPE_NEW_TASK_9006"},
                {{2, "moneyDes"}, "x1"},
                {{4, "funId"}, 1},
                {{0, "des"}, kNone},
                {{7, "des"}, kNone},
                {{kNone, "des"}, kNone}});

  expect_cases(h, "activity_task_GetTaskBtnCfg",
               {{{"canGet"}, "huodong_cjhsbtn"},
                {{"noget"}, "huodong_cjlsbtn"},
                {{"sevenday_noget"}, "vlmtongyong_hsxbtn"},
                {{"achievementEffect"}, ""},  // a text, not no value
                {{"seventDayEffect"}, ""},
                {{"other"}, kNone},
                {{kNone}, kNone}});
}

// The achievement list from its first task: ids run on without a gap, every
// row has the form of the first ones (its own description key, the chip,
// quick match of new Texas Normal), the parameter is a count and the reward
// a coin amount written with thousands separators, rewards never fall, and
// 9012 is the one task with the social-network guide page.
// A whole number written with thousands separators ("7", "1,000"); its value.
std::optional<std::int64_t> amount_text(std::string_view t) {
  // Separators add nothing to the value, so "1,234" takes v through 1, 12, 123 and 1234.
  std::int64_t v = 0;
  std::size_t digits = 0;  // digits since the last separator
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == ',') {
      if (i == 0 || (digits != 3 && v >= 1000) || (v < 1000 && digits > 3)) return std::nullopt;
      digits = 0;
      continue;
    }
    // A zero in first place is refused, so "0" by itself is not an amount either. Later zeros
    // pass, as "1,000" needs them.
    if (t[i] < '0' || t[i] > '9' || (i == 0 && t[i] == '0')) return std::nullopt;
    v = v * 10 + (t[i] - '0');
    ++digits;
  }
  const bool grouped = t.find(',') != std::string_view::npos;
  // By now digits covers just the last group. "1,00" ends with 2 and "1,0000" with 4, so both
  // fail; without a separator up to 3 digits pass, which admits "999" and refuses "1000". An empty
  // text skips the loop and is refused here.
  if (t.empty() || (grouped ? digits != 3 : digits > 3)) return std::nullopt;
  return v;
}

TEST(ActivityTask, AchievementRowsFollowTheirForm) {
  TestHost h({kModule});
  // Most of these fail at the final check, but "12,34,567" stops at its second comma, where v is
  // 1234 and only 2 digits follow the first comma.
  for (const char* bad : {"", "1000", "1,00", ",100", "01", "1,0000", "12,34,567"})
    EXPECT_FALSE(amount_text(bad)) << bad;
  EXPECT_EQ(amount_text("1,234,567"), 1234567);
  Value count = h("activity_task_GetAchievementTaskCount");
  ASSERT_TRUE(count.whole());
  ASSERT_GE(*count.whole(), 12);  // up to 9012 at least
  const std::int64_t first = *h("activity_task_GetAchievementFirstTask").whole();
  std::int64_t last_reward = 0;
  int fb_tasks = 0;
  // The bound comes from the module's own count, so rows appended to the list are checked without
  // a change here.
  for (std::int64_t id = first; id < first + *count.whole(); ++id) {
    // The id is added to failure messages, since the comparisons below do not all print it.
    SCOPED_TRACE(id);
    ASSERT_EQ(h("activity_task_IsAchievementTask", {id}), Value(true));
    EXPECT_EQ(h("activity_task_GetTaskInfoCfg", {id, "taskId"}), Value(id));
    EXPECT_EQ(h("activity_task_GetTaskInfoCfg", {id, "des"}),
              Value("STR_PROCESS_TASK_TYPE_ACHEVEMENTASK_" + std::to_string(id)));
    EXPECT_EQ(h("activity_task_GetTaskInfoCfg", {id, "moneyIcon"}), Value("vlmtongyong_cmpic"));
    EXPECT_EQ(h("activity_task_GetTaskInfoCfg", {id, "funId"}), Value(106));
    const std::string param(*h("activity_task_GetTaskInfoCfg", {id, "des_param"}).text());
    const std::string reward(*h("activity_task_GetTaskInfoCfg", {id, "moneyDes"}).text());
    EXPECT_TRUE(amount_text(param)) << param;
    const auto coins = amount_text(reward);
    // This has to stop the test on a malformed reward, because the next line dereferences coins.
    ASSERT_TRUE(coins) << reward;
    // Equal neighbouring rewards are allowed; only a drop fails. The comparison starts from 0, so
    // the first row passes with whatever amount it has.
    EXPECT_GE(*coins, last_reward);
    last_reward = *coins;
    if (h("activity_task_IsTexasFBTask", {id}) == Value(true)) ++fb_tasks;
  }
  EXPECT_EQ(first, 9001);
  EXPECT_EQ(fb_tasks, 1);
  // The id just past the end must not be a task, or the count would be too small. With 12 rows
  // that id is 9013.
  EXPECT_EQ(h("activity_task_IsAchievementTask", {first + *count.whole()}), Value(false));
}

TEST(ActivityTask, TrophyLevelsAndTypes) {
  TestHost h({kModule});
  // Row ids do not follow one formula. Type 1 keeps levels 1 to 12 at ids 1 to 12 and level 0 at
  // 13, while the sampled rows of types 2 and 3 start from 100 and 200, so type 3 level 6 is 206.
  expect_cases(h, "activity_task_GetInfoByTypeAndLevel",
               {{{1, 0, "id"}, 13},
                {{1, 1, "id"}, 1},
                {{1, 12, "id"}, 12},
                {{2, 12, "num"}, 999},
                {{2, 0, "id"}, 100},
                {{3, 6, "id"}, 206},
                {{3, 5, "num"}, 35},
                {{3, 7, "id"}, 207},
                {{3, 12, "num"}, 999},
                {{1, 13, "id"}, kNone},
                {{3, 13, "id"}, kNone},
                {{4, 0, "id"}, kNone},
                {{"1", 0, "id"}, kNone},  // the text form of a type finds no row
                {{1.0, 0.0, "id"}, 13},
                {{1, kNone, "id"}, kNone},
                {{1, 0, kNone}, kNone}});
  // Types 1 to 3 have levels 0 to 12 at the same counts by level.
  const std::int64_t counts[] = {2, 2, 5, 10, 20, 35, 50, 90, 150, 250, 450, 700, 999};
  // The level indexes counts, whose 13 entries cover 0 to 12; a higher level bound needs another
  // entry. Level 9 expects 250 for all three types.
  for (std::int64_t type = 1; type <= 3; ++type)
    for (std::int64_t level = 0; level <= 12; ++level)
      EXPECT_EQ(h("activity_task_GetInfoByTypeAndLevel", {type, level, "num"}), Value(counts[level]))
          << type << " " << level;
  // Every level row repeats its key and is found again by its type and level.
  for (std::int64_t id : {1, 12, 13, 100, 112, 200, 206, 207, 212}) {
    Value type = h("activity_task_GetTrophyTaskCfg", {id, "typeid"});
    Value level = h("activity_task_GetTrophyTaskCfg", {id, "level"});
    EXPECT_EQ(h("activity_task_GetTrophyTaskCfg", {id, "id"}), Value(id));
    // Closes the circle from id to type and level and back: id 13 reads type 1 and level 0, which
    // must lead to 13 again.
    EXPECT_EQ(h("activity_task_GetInfoByTypeAndLevel", {type, level, "id"}), Value(id));
  }
  expect_cases(h, "activity_task_GetTrophyTaskCfg",
               {{{13, "level"}, 0},
                {{13, "num"}, 2},
                {{112, "num"}, 999},
                {{209, "num"}, 250},
                {{0, "id"}, kNone},
                {{213, "id"}, kNone}});
  // Row 0 holds general settings and has no name. From row 14 on the text keys no longer repeat
  // the row number: they continue from 10000, so row 21 uses 10000 + 7.
  expect_cases(h, "activity_task_GetTrophyTypeCfg",
               {{{0, "StandTime"}, "2500"},  // texts, also for the numbers
                {{0, "ExsitTime"}, "3000"},
                {{0, "LevelMax"}, "21"},
                {{0, "SubbgBegin"}, "12"},
                {{1, "typeid"}, "1"},
                {{13, "name"}, "STR_TROPHY_NAME_13"},
                {{13, "task"}, "STR_TROPHY_INFO_13"},
                {{14, "name"}, "STR_TROPHY_NAME_10000"},
                {{21, "task"}, "STR_TROPHY_INFO_10007"},
                {{21, "typeid"}, "21"},
                {{22, "name"}, kNone},
                {{0, "name"}, kNone},
                {{kNone, "name"}, kNone},
                {{1, kNone}, kNone}});
}

TEST(ActivityTask, ObjectHoldsTheOperationsAndThereIsNoRelease) {
  TestHost h({kModule});
  EXPECT_EQ(h.object_call("ActivityTask", "IsHaveTaskCfg", {1001, 8907}), Value(true));
  EXPECT_EQ(h.object_call("ActivityTask", "GetDailyTaskInfo", {100, "FunId"}), Value(23449));
  EXPECT_EQ(h.object_call("ActivityTask", "GetTrophyTypeCfg", {14, "task"}), Value("STR_TROPHY_INFO_10000"));
  const ModuleRecord* rec = h.host.module(kModule);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->release, "");
  for (const std::string& name : rec->names) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind("activity_task_", 0), 0u) << name;
    // The prefix "activity_task_" has 14 characters; the rest of the name is the key under which
    // the object must hold the operation.
    EXPECT_TRUE(h.host.object("ActivityTask")->get(std::string_view(name).substr(14)).is_op()) << name;
  }
  EXPECT_FALSE(h.host.release(kModule));
}

}  // namespace
}  // namespace hall::test
