// The staged change goals: goal list, display rows with their server pairs,
// big prizes, panel settings, the date window by raw server type and the id
// arithmetic.
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// Path under which the hosts below load the module. Tests whose answers depend on the server type
// load "ini/userdata" beside it.
constexpr const char* kModule = "ini/18changegoal";
// A Value holding nothing. The tests keep it apart from 0 and from an empty text, which are
// answers in their own right.
const Value kNil;

TEST(ChangeGoal, DateWindowByRawServerType) {
  TestHost h({kModule, "ini/userdata"});
  EXPECT_EQ(h("ChangeGoalGoal_Time"), Value(0));  // before the server type is known
  // The type is matched whole, not bit by bit: 8 and 16 each have the window, yet 24, which is 16
  // + 8, answers 0, as do 20 and 28.
  for (int type : {0, 3, 8, 16, 4, 20, 28, 24, 1}) {
    // One host serves all nine types, so the user data is reset before the next type is set.
    h("UserData_ResetDynamicData");
    h("UserData_SetServerType", {type});
    const bool has_window = type == 0 || type == 3 || type == 8 || type == 16;
    EXPECT_EQ(h("ChangeGoalGoal_Time"), has_window ? Value("20200331-20200413") : Value(0)) << type;
  }
}

// With no user data module loaded there is no server type to ask for, and the answer must be the
// same 0 as for a type not yet set.
TEST(ChangeGoal, DateWindowWithoutTheUserDataModule) {
  TestHost h({kModule});
  EXPECT_EQ(h("ChangeGoalGoal_Time"), Value(0));
}

TEST(ChangeGoal, InfoTrackPicksThePassionElementOnlyOnAPassionServer) {
  struct Case {
    int type;  // -1: none set yet
    Value event_401;
  };
  // The new bit alone, or no type yet, reads the ordinary element.
  const Case cases[] = {{-1, 2}, {0, 2}, {8, 2}, {3, 2}, {16, 3}, {24, 3}, {28, 3}};
  // A fresh host for each case, so that -1 really runs with no type set. The types that answer 3
  // all contain 16 (16, 16 + 8, 16 + 8 + 4); the others read the first element of the pair.
  for (const Case& c : cases) {
    TestHost h({kModule, "ini/userdata"});
    if (c.type >= 0) h("UserData_SetServerType", {c.type});
    EXPECT_EQ(h("ChangeGoalGoal_InfoTrack", {401, "Event"}), c.event_401) << c.type;
    // Goal 301 holds equal elements here, so its answers must not change with the type.
    EXPECT_EQ(h("ChangeGoalGoal_InfoTrack", {301, "GUIID"}), Value(930)) << c.type;
    EXPECT_EQ(h("ChangeGoalGoal_InfoTrack", {301, "MapID"}), Value(0)) << c.type;
  }
}

TEST(ChangeGoal, Goal501PathFindsOnOrdinaryServersAndTeleportsOnPassionServers) {
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {0});
  expect_cases(h, "ChangeGoalGoal_InfoTrack",
               {
                   {{501, "Event"}, 2},
                   {{501, "NpcID"}, 23735},
                   {{501, "MapID"}, 1002},
                   {{501, "MapX"}, 355},
                   {{501, "MapY"}, 422},
                   {{501, "Radius"}, 1},
               });
  // The type changes on the same host, so the pair element has to be chosen at each call and not
  // once at loading: MapID goes from 1002 to 1036.
  h("UserData_SetServerType", {16});
  expect_cases(h, "ChangeGoalGoal_InfoTrack", {{{501, "Event"}, 3}, {{501, "Transfer"}, 2}, {{501, "MapID"}, 1036}});
}

TEST(ChangeGoal, InfoTrackDefaults) {
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {16});
  expect_cases(h, "ChangeGoalGoal_InfoTrack",
               {
                   // A goal or field without a value: 0.
                   {{999, "Event"}, 0},
                   {{401, "GUIID"}, 0},
                   {{{}, {}}, 0},
                   // A field that holds no pair: no value.
                   {{401, "GoalDescribe"}, kNil},
                   {{401, "Item0"}, kNil},
               });
}

TEST(ChangeGoal, InfoAnswersFieldsAndWholePairs) {
  TestHost h({kModule});
  // The default depends on the field: an unknown goal answers an empty text for GoalDescribe but 0
  // for Item0.
  expect_cases(h, "ChangeGoalGoal_Info",
               {
                   {{301, "GoalDescribe"}, "Upgrade Animae once in the Anima Upgrade \nInterface."},
                   {{501, "ItemNum0"}, 2},
                   {{501, "ItemMonopoly2"}, 0},
                   {{999, "GoalDescribe"}, ""},
                   {{999, "Item0"}, 0},
                   {{301, "MapID"}, 0},
                   {{301, "Item3"}, 0},
               });
  // Unlike InfoTrack, Info hands out both elements. The JSON text checks their order too: ordinary
  // server first, passion server second.
  EXPECT_EQ(json(h("ChangeGoalGoal_Info", {401, "MapID"})), "[1002,1036]");
  EXPECT_EQ(json(h("ChangeGoalGoal_Info", {301, "Event"})), "[1,1]");
  // Goals 401, 8201 and 501 share one target.
  for (const char* f : {"MapID", "Radius", "MapX", "MapY", "NpcID", "Transfer", "Event"})
    for (int goal : {8201, 501})
      EXPECT_EQ(json(h("ChangeGoalGoal_Info", {goal, f})), json(h("ChangeGoalGoal_Info", {401, f}))) << goal << f;
}

TEST(ChangeGoal, GoalList) {
  TestHost h({kModule});
  EXPECT_EQ(h("ChangeGoalGoal_DataCount"), Value(92));
  // Rows count from 0, so with 92 rows the last is 91 and row 92 already answers 0. The text
  // "Count" is no row either.
  expect_cases(h, "ChangeGoalGoal_Data",
               {
                   {{0, "GoalID"}, 301},
                   {{2, "GoalValue"}, 2},
                   {{5, "Lev"}, 2},
                   {{92, "GoalID"}, 0},
                   {{0, "Goal"}, 0},
                   {{"Count", "GoalID"}, 0},
               });
}

TEST(ChangeGoal, BigPrizes) {
  TestHost h({kModule});
  // 202 is no big prize and shows the defaults: 0 for title and Open, an empty text for bg and
  // Describe.
  expect_cases(h, "ChangeGoalGoal_BigGoalInfo",
               {
                   {{201, "title"}, "DragonSoulTask_GGtips"},
                   {{9801, "bg"}, "DragonSoulTask_GGBG"},
                   {{701, "Open"}, 1},
                   {{2801, "ItemNum0"}, 15},
                   {{6601, "ItemMonopoly1"}, 0},
                   {{202, "title"}, 0},
                   {{202, "bg"}, ""},
                   {{202, "Describe"}, ""},
                   {{202, "Open"}, 0},
               });
  EXPECT_EQ(h("ChangeGoalGoal_BigGoalInfo", {5601, "Describe"}),
            Value("Play Animae to get Dragonshards and abundant rewards. "));
}

TEST(ChangeGoal, BigPrizeIdsAreGoalOneOfTheirEventType) {
  TestHost h({kModule});
  for (int stage = 1; stage <= 10; ++stage) {
    Value id = h("ChangeGoalGoal_OtherData", {stage});
    // Must stop the test on failure, because the next line dereferences the whole number. Stage 7,
    // for example, gives 4701, and 4701 % 100 is 1.
    ASSERT_TRUE(id.whole()) << stage;
    EXPECT_EQ(*id.whole() % 100, 1) << stage;
    // Ties two tables together: an id listed for a stage must also have a big prize entry.
    EXPECT_EQ(h("ChangeGoalGoal_BigGoalInfo", {id, "title"}), Value("DragonSoulTask_GGtips")) << stage;
  }
}

TEST(ChangeGoal, PanelSettings) {
  TestHost h({kModule});
  // "Count" is a setting of its own and not the number of stage ids: it answers 6, while stages 1
  // to 10 all have an id and 11 is the first without.
  expect_cases(h, "ChangeGoalGoal_OtherData",
               {
                   {{7}, 4701},
                   {{"Count"}, 6},
                   {{11}, 0},
                   {{"RedIcon"}, "gantanhao"},
                   {{"DoneColor"}, 0xff7fff00},
                   {{"Nothing"}, 0},
                   {{}, 0},
               });
}

TEST(ChangeGoal, IdArithmetic) {
  TestHost h({kModule});
  // Division by 100 rounding down, so -1 gives -1 and not 0, and 8201.5 still gives 82. Text is
  // not converted: "8201" answers no value.
  expect_cases(h, "ChangeGoalGoal_GetChangeIndexTypeByID",
               {{{8201}, 82}, {{99}, 0}, {{301}, 3}, {{-1}, -1}, {{8201.5}, 82}, {{}, kNil}, {{"8201"}, kNil}});
  // First argument times 1000 plus the second: 1 and 3 give 1003. A missing argument gives no
  // value.
  expect_cases(h, "ChangeGoalGoal_GetChangeIndexType", {{{0, 82}, 82}, {{1, 3}, 1003}, {{0}, kNil}});
  // Index type times 100 plus the goal number, with no limit on the latter: 3 and 150 give 450,
  // which would split back into 4, not 3.
  expect_cases(h, "ChangeGoalGoal_GetChangeID", {{{82, 1}, 8201}, {{3, 150}, 450}, {{kNil, 1}, kNil}});
  EXPECT_EQ(h("ChangeGoalGoal_GetChangeActiveType"), Value(0));
  // Joining and splitting agree: index type of goal id (0, e, g) is e.
  for (int e : {2, 3, 82}) {
    Value index = h("ChangeGoalGoal_GetChangeIndexType", {h("ChangeGoalGoal_GetChangeActiveType"), e});
    // The goal number 7 stays below 100, so it cannot spill into the index type: 82 becomes 8207
    // and splits back into 82.
    EXPECT_EQ(h("ChangeGoalGoal_GetChangeIndexTypeByID", {h("ChangeGoalGoal_GetChangeID", {index, 7})}), index);
  }
  // Past the 64-bit range the answer is a real, never a wrapped integer.
  const Value big = h("ChangeGoalGoal_GetChangeID", {INT64_MAX, 1});
  ASSERT_TRUE(big.number());
  // INT64_MAX * 100 is about 9.22e20, while a wrapped 64-bit integer could not exceed about
  // 9.22e18, so this bound tells them apart.
  EXPECT_GT(*big.number(), 9e20);
}

TEST(ChangeGoal, ObjectNamesAndNoRelease) {
  TestHost h({kModule});
  EXPECT_FALSE(h.has_op("ChangeGoalGoal_Unload"));
  EXPECT_FALSE(h.host.release(kModule));
  TablePtr o = h.host.object("ChangeGoal");
  // The object is dereferenced below, so a missing one must end the test here.
  ASSERT_TRUE(o);
  EXPECT_FALSE(h.host.object("ChangeGoalGoal"));  // the prefix is not the object's name
  EXPECT_TRUE(o->get("Unload").is_nil());
  // The object's operations have longer names than the entry points, GetChangeGoalDataCount for
  // ChangeGoalGoal_DataCount, but must give the same answers.
  EXPECT_EQ(h.object_call("ChangeGoal", "GetChangeGoalDataCount"), Value(92));
  EXPECT_EQ(h.object_call("ChangeGoal", "GetChangeBigGoalInfo", {201, "title"}), Value("DragonSoulTask_GGtips"));
  EXPECT_EQ(h.object_call("ChangeGoal", "GetChangeID", {82, 1}), Value(8201));
  // The operations not called through the object above are only checked for being there.
  for (const char* op : {"GetChangeGoalData", "GetChangeGoalInfo", "GetChangeGoalOtherData", "GetChangeTime",
                         "GetChangeInfoTrack", "GetChangeIndexTypeByID", "GetChangeIndexType",
                         "GetChangeActiveType"})
    EXPECT_TRUE(o->get(op).is_op()) << op;
}

}  // namespace
}  // namespace hall::test
