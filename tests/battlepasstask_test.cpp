// The battle-pass tasks: their fields, the window or target behind every
// shown go-to button, the targets per passion flag, the number effect and
// release.
#include "support.hpp"

namespace hall::test {
namespace {

// The module under test, named once because the tests both load it and look up its record by this
// path.
constexpr const char* kModule = "ini/battlepasstask";
// No expected entry holds this text, so getting it back means the lookup missed and handed over
// the caller's default. A stored 0, such as the finish type of task 1, stays distinct from a miss.
const Value kDefault = "dflt";

// A task is found by numeric value: 13.0 reaches task 13, while 1.5 and the text "1" reach none. A
// miss answers the last argument, or nil when the caller gives no default, as the final case
// shows.
TEST(BattlePassTask, TaskFields) {
  TestHost h({kModule});
  expect_cases(h, "BattlePassTask_GetTaskInfo",
               {
                   {{1, "taskname", kDefault}, "Daily Login"},
                   {{1, "hide_go", kDefault}, 1},
                   {{1, "finsihtype", kDefault}, 0},  // a stored 0 is a value
                   {{7, "finsihtype", kDefault}, 1},
                   {{13, "taskdesc", kDefault}, "Compete in the Elite PK"},
                   {{13.0, "taskname", kDefault}, "Elite PK"},
                   // Rows that show the button have no hide_go.
                   {{3, "hide_go", kDefault}, kDefault},
                   {{10, "hide_go", kDefault}, kDefault},
                   {{1, "finishtype", kDefault}, kDefault},
                   {{1, {}, kDefault}, kDefault},
                   {{14, "taskname", kDefault}, kDefault},
                   {{0, "taskname", kDefault}, kDefault},
                   {{"1", "taskname", kDefault}, kDefault},
                   {{1.5, "taskname", kDefault}, kDefault},
                   {{14, "taskname"}, {}},
               });
}

// Every task whose go-to button shows has its window (finish type 1) or its
// target on ordinary servers (finish type 0); on passion servers only tasks
// 10 and 11 lack one.
TEST(BattlePassTask, EveryShownButtonLeadsSomewhere) {
  TestHost h({kModule});
  // The bounds follow the task rows: 0 and 14 have none. A row added past 13 escapes this check
  // until the bound is raised.
  for (std::int64_t task = 1; task <= 13; ++task) {
    SCOPED_TRACE(task);
    // Rows that show the button lack hide_go, so they answer the default, which differs from 1,
    // and go on to the checks below.
    if (h("BattlePassTask_GetTaskInfo", {task, "hide_go", kDefault}) == Value(1)) continue;
    const Value type = h("BattlePassTask_GetTaskInfo", {task, "finsihtype", kDefault});
    const bool window = h("BattlePassTask_GetDlgInfo", {task, kDefault}) != kDefault;
    // One field stands for the whole target: if mapid answers the default, the task counts as
    // having no target. The first argument is the passion flag, 0 here and 1 on the next line.
    const bool ordinary = h("BattlePassTask_GetNpcInfo", {0, task, "mapid", kDefault}) != kDefault;
    const bool passion = h("BattlePassTask_GetNpcInfo", {1, task, "mapid", kDefault}) != kDefault;
    if (type == Value(1)) {
      EXPECT_TRUE(window);
      // Window and target exclude each other, so a window task must have no target under either
      // flag.
      EXPECT_FALSE(ordinary || passion);
    } else {
      // Only finish types 0 and 1 are accepted. Being an ASSERT, a third type ends the test here
      // and leaves the later tasks unchecked.
      ASSERT_EQ(type, Value(0));
      EXPECT_FALSE(window);
      EXPECT_TRUE(ordinary);
      // Both sides are truth values, so this fails in either direction: when task 3 loses its
      // passion target, and also when task 10 gains one.
      EXPECT_EQ(passion, task != 10 && task != 11);
    }
  }
}

TEST(BattlePassTask, WindowsTargetsAndEffect) {
  TestHost h({kModule});
  // Windows are stored as text, which lets "345-2026" sit beside plain ids such as "619", so the
  // expected values must be quoted.
  expect_cases(h, "BattlePassTask_GetDlgInfo",
               {
                   {{5, kDefault}, "619"},
                   {{6, kDefault}, "588"},
                   {{7, kDefault}, "345-2026"},
                   {{3, kDefault}, kDefault},
                   {{"7", kDefault}, kDefault},
                   {{{}, kDefault}, kDefault},
               });
  // Arguments run flag, task, field, default, and a miss at any step answers the default. The flag
  // must be the number 0 or 1: 1.0 works, but true does not count as 1.
  expect_cases(h, "BattlePassTask_GetNpcInfo",
               {
                   {{1, 3, "mapid", kDefault}, 10369},
                   {{1, 3, "npcid", kDefault}, 0},  // walk to the point only: a value
                   {{1, 3, "x", kDefault}, 338},
                   {{1, 13, "y", kDefault}, 142},
                   {{0, 3, "npcid", kDefault}, 9998},
                   {{0, 11, "npcid", kDefault}, 10123},
                   {{0, 12, "x", kDefault}, 319},
                   {{1.0, 12, "mapid", kDefault}, 10364},
                   {{1, 10, "mapid", kDefault}, kDefault},
                   {{1, 11, "mapid", kDefault}, kDefault},
                   {{0, 5, "mapid", kDefault}, kDefault},
                   {{2, 3, "mapid", kDefault}, kDefault},
                   {{-1, 3, "mapid", kDefault}, kDefault},
                   {{true, 3, "mapid", kDefault}, kDefault},
                   {{{}, 3, "mapid", kDefault}, kDefault},
                   {{0, 3, "Radius", kDefault}, kDefault},  // these targets have no radius
                   {{0, 3, "MapID", kDefault}, kDefault},
                   {{0, 3, {}, kDefault}, kDefault},
               });
  expect_cases(h, "BattlePassTask_GetEffectInfo",
               {
                   {{"x", kDefault}, 50},
                   {{"y", kDefault}, 200},
                   {{"spacex", kDefault}, -30},
                   {{"spacey", kDefault}, kDefault},
                   {{{}, kDefault}, kDefault},
                   {{"x"}, 50},
               });
}

TEST(BattlePassTask, ReleaseDropsEveryMap) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "BattlePassTask_Unload");
  // Each lookup below uses a key that the tests above find before release, so a default here can
  // only come from the dropped map.
  h("BattlePassTask_Unload");
  expect_cases(h, "BattlePassTask_GetTaskInfo", {{{1, "taskname", kDefault}, kDefault}});
  expect_cases(h, "BattlePassTask_GetDlgInfo", {{{7, kDefault}, kDefault}});
  expect_cases(h, "BattlePassTask_GetNpcInfo", {{{0, 3, "mapid", kDefault}, kDefault}});
  expect_cases(h, "BattlePassTask_GetEffectInfo", {{{"x", kDefault}, kDefault}});
}

TEST(BattlePassTask, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  EXPECT_EQ(h.object_call("BattlePassTask", "GetNpcInfo", {0, 13, "npcid", 0}), Value(7879));
  EXPECT_EQ(h.object_call("BattlePassTask", "GetEffectInfo", {"spacex", 0}), Value(-30));
  // The release is called through the object and the result read through the named operation,
  // which shows that both act on the same data. Window 5 answered "619" before.
  h.object_call("BattlePassTask", "Unload");
  EXPECT_EQ(h("BattlePassTask_GetDlgInfo", {5, kDefault}), kDefault);
}

}  // namespace
}  // namespace hall::test
