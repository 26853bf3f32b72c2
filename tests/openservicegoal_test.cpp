// The server-opening goals: goal list, display rows with rewards by raw
// server type, the pair pick by a server type the host passes, date window,
// panel record with the day ids, treasure chest and the seven-day login gift.
#include <algorithm>
#include <cmath>

#include "ini/server_value_pair.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/openservicegoal";
// A default-built Value is nil. It serves both as a missing argument and as the expected answer
// where there is no value, which these tests keep apart from 0 and "".
const Value kNil;

TEST(OpenServiceGoal, RewardFieldsFollowTheRawServerType) {
  // The reward fields depend on the server type kept by ini/userdata, so both modules are loaded.
  // The other display fields do not depend on it.
  TestHost h({kModule, "ini/userdata"});
  // Before the server type is known: no reward, the row's fields as usual.
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "Item1"}), kNil);
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "GoalType"}), Value(106));
  // Of these types, 28 alone has a reward block; the others answer nil, with no fallback to
  // another type's block. The user data is reset before each type is set, so that a turn does not
  // build on the one before. GoalType stays 106 throughout, which shows that the type affects the
  // rewards and not the row.
  for (int type : {0, 3, 8, 16, 20, 24, 28}) {
    h("UserData_ResetDynamicData");
    h("UserData_SetServerType", {type});
    const bool has_block = type == 28;
    EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "Item1"}), has_block ? Value(723017) : kNil)
        << type;
    EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "GoalType"}), Value(106)) << type;
  }
}

TEST(OpenServiceGoal, RewardBlockOfServerType28) {
  // The digit at the end of a field name is the item slot, counted from 0, so "Item1" and
  // "ItemMonopoly1" describe the second item of the goal.
  TestHost h({kModule, "ini/userdata"});
  h("UserData_SetServerType", {28});
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalShowInfo",
               {
                   {{5002, "Item0"}, 3321075},
                   {{5002, "ItemNum0"}, 5},
                   {{5002, "ItemMonopoly0"}, 0},
                   {{5002, "Item1"}, 3006532},
                   {{5002, "ItemMonopoly1"}, 1},
                   {{5003, "ItemMonopoly1"}, 0},
                   // Two items a goal: the third slot, and goals without a row, have none.
                   {{5002, "Item2"}, kNil},
                   {{5002, "ItemNum2"}, kNil},
                   {{5006, "Item0"}, kNil},
                   {{kNil, "Item0"}, kNil},
               });
  // A real server type finds the same block.
  h("UserData_SetServerType", {28.0});
  // The type is used as a table key: 28.0 is the same key as 28, but the text "28" is not, and
  // nothing converts it.
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5004, "Item1"}), Value(730002));
  // A server type given as a text is another key.
  h("UserData_SetServerType", {"28"});
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5004, "Item1"}), kNil);
}

TEST(OpenServiceGoal, RewardFieldsWithoutTheUserDataModule) {
  // With ini/userdata left out there is no server type to ask for. The reward field must then
  // answer nil instead of failing, and plain fields such as ButtonGo must still work.
  TestHost h({kModule});
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "Item0"}), kNil);
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalShowInfo", {5001, "ButtonGo"}), Value("Go"));
}

TEST(OpenServiceGoal, DisplayRowFieldsAndDefaults) {
  TestHost h({kModule});
  // The default depends on the field asked for, not on the goal: a missing text field answers ""
  // and anything else 0, even with no arguments at all. Placeholders such as %s and %I64u come
  // back unfilled, so filling them is left to the caller.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalShowInfo",
               {
                   {{5002, "GUI"}, 0},
                   {{5002, "TipText"}, "Upgrade to level 50 to claim the reward."},
                   {{5001, "TipText"}, ""},
                   {{5001, "GUI"}, 975},
                   {{5001, "GoalDescribe"}, "Complete the promotion to %s."},
                   {{5005, "GoalType"}, 1001},
                   {{5003, "ScheduleDescribe"}, "%I64u/%I64u"},
                   {{5004, "ButtonGet"}, "Claimable"},
                   // A goal without a display row: "" for the five texts, 0 otherwise.
                   {{5101, "GoalDescribe"}, ""},
                   {{5101, "ScheduleDescribe"}, ""},
                   {{5101, "ButtonGo"}, ""},
                   {{5101, "ButtonGet"}, ""},
                   {{5101, "TipText"}, ""},
                   {{5101, "GoalType"}, 0},
                   {{5001, "Nothing"}, 0},
                   {{}, 0},
               });
}

TEST(OpenServiceGoal, GoalList) {
  TestHost h({kModule});
  // The count is larger than the number of rows with data: rows 0 to 9 are filled, while row 10
  // and the last index, 62, answer defaults. Code that walks the list up to the count has to
  // expect such rows.
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalCount"), Value(63));
  // Row indexes start at 0. A key that is no row, such as -1 or the text "Count", gives the
  // default of the field instead of exposing another member of the table.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalInfo",
               {
                   {{0, "GoalID"}, 5001},
                   {{1, "GoalParameter"}, "0,50"},
                   {{6, "GoalParameter"}, "100"},
                   {{7, "Day"}, 2},
                   {{2, "Type"}, 0},
                   {{9, "GoalID"}, 5103},
                   // Rows without data and other fields: "" for GoalParameter, 0 otherwise.
                   {{10, "GoalParameter"}, ""},
                   {{62, "GoalID"}, 0},
                   {{-1, "Day"}, 0},
                   {{"Count", "GoalID"}, 0},
                   {{0, "Goal"}, 0},
                   {{kNil, kNil}, 0},
               });
}

// A goal's id is its day's goal-set id * 100 + its number within the day.
TEST(OpenServiceGoal, GoalIdsNameTheirDaysGoalSet) {
  TestHost h({kModule});
  // The loop stops at 10 because the rows after the first ten have no data to compare.
  for (int row = 0; row < 10; ++row) {
    Value id = h("OpenServiceGoal_GetOpenServiceGoalInfo", {row, "GoalID"});
    Value day = h("OpenServiceGoal_GetOpenServiceGoalInfo", {row, "Day"});
    // Both values must be whole before the id is dereferenced and divided.
    ASSERT_TRUE(id.whole() && day.whole()) << row;
    // Integer division drops the number within the day: row 0 holds 5001, and 5001 / 100 = 50, the
    // id that the panel test expects for day 1.
    EXPECT_EQ(Value(*id.whole() / 100), h("OpenServiceGoal_GetOpenServiceGoalDayID", {day})) << row;
  }
}

TEST(OpenServiceGoal, PanelRecord) {
  TestHost h({kModule});
  // Days run from 1 to 9 with ids 50 to 58, and days outside that range answer 0. "Count" reads a
  // member of the same record and answers 9, so the argument is a plain key and not checked to be
  // a day.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalDayID",
               {{{1}, 50}, {{5}, 54}, {{9}, 58}, {{9.0}, 58}, {{10}, 0}, {{0}, 0}, {{"Count"}, 9}, {{}, 0}});
  // Positions answer numbers and effects answer names, while an unknown or missing field answers
  // "". A caller that wants a position therefore gets a text when the field name is wrong.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalEff",
               {
                   {{"DragonX"}, 256},
                   {{"DragonY"}, 287},
                   {{"TitleX"}, 519},
                   {{"TitleY"}, 132},
                   {{"Dragon"}, "longeffect"},
                   {{"Goal"}, "dianliang"},
                   {{"Day"}, "dayeffect"},
                   {{"Nothing"}, ""},
                   {{}, ""},
               });
  // The title effect the art does not name answers the fallback.
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalEff", {"Title"}), Value(""));
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalRedPoint"), Value("Jabali_RedtipsPic"));
}

TEST(OpenServiceGoal, DateWindowByRawServerType) {
  // The type is passed as an argument here, so ini/userdata is not needed, unlike for the reward
  // fields.
  TestHost h({kModule});
  // Types 0, 3 and 28 share one window. A type without a window answers "", and the text "28"
  // counts as such a type, because keys are compared without conversion.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalTime",
               {
                   {{0}, "20180729-20181229"},
                   {{3}, "20180729-20181229"},
                   {{28}, "20180729-20181229"},
                   {{28.0}, "20180729-20181229"},
                   {{8}, ""},
                   {{16}, ""},
                   {{20}, ""},
                   {{"28"}, ""},
                   {{}, ""},
               });
}

TEST(OpenServiceGoal, TreasureChest) {
  TestHost h({kModule});
  EXPECT_EQ(h("OpenServiceGoal_GetOpenServiceGoalTreasureID"), Value(999));
  // The chest has three lines, indexes 0 to 2. Past the end, Describe falls back to "" and the
  // other field to 0, in the same way as the goal list.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalTreasureInfo",
               {
                   {{0, "Monopoly"}, 1},
                   {{0, "Describe"}, "+8 Stone"},
                   {{1, "Item"}, 3315453},
                   {{1, "Describe"}, "15-day Violet Wings"},
                   {{2, "Monopoly"}, 0},
                   {{3, "Describe"}, ""},
                   {{3, "Item"}, 0},
                   {{"Treasure", "Item"}, 0},
                   {{kNil, "Describe"}, ""},
               });
  // The third line is a text of two lines.
  const Value describe = h("OpenServiceGoal_GetOpenServiceGoalTreasureInfo", {2, "Describe"});
  auto third = describe.text();
  // The text is read through the result below, so a missing text has to stop the test first.
  ASSERT_TRUE(third);
  // One line break is what makes two lines.
  EXPECT_EQ(std::count(third->begin(), third->end(), '\n'), 1);
}

TEST(OpenServiceGoal, PairPickByTheServerTypeTheHostPasses) {
  // The first element is for all types but 28, the second for 28.
  const Value pair(list_from_1({7, 9}));
  struct Case {
    Value type;
    Value want;
  };
  // 28 and 28.0 pick the second element, 9. Whatever does not equal the number 28, including nil,
  // NaN, true and the text "28", picks the first, 7, so an unknown type still gets an answer.
  const Case cases[] = {{28, 9},  {28.0, 9}, {0, 7},  {16, 7},    {20, 7}, {8, 7},
                        {24, 7},  {"28", 7}, {kNil, 7}, {NAN, 7}, {true, 7}};
  for (const Case& c : cases) EXPECT_EQ(pair_element_for_type(pair, c.type), c.want) << json(c.type);
  // A field that holds no pair, and a pair without the element.
  EXPECT_EQ(pair_element_for_type(Value(975), 28), kNil);
  // Type 28 needs the second element. When the list has just one, the answer is nil and not the
  // first element, so a short pair is not covered up.
  EXPECT_EQ(pair_element_for_type(Value(list_from_1({7})), 28), kNil);
}

TEST(OpenServiceGoal, ShowInfoTrackAnswersNoValueWithoutAPair) {
  TestHost h({kModule});
  // No display row here holds a pair: goals, fields and types all answer no value.
  expect_cases(h, "OpenServiceGoal_GetOpenServiceGoalShowInfoTrack",
               {
                   {{5001, "GUI", 28}, kNil},
                   {{5001, "GUI", 0}, kNil},
                   {{5001, 28, 28}, kNil},
                   {{5001, "GoalDescribe", 0}, kNil},
                   {{9999, "GUI", 28}, kNil},
                   {{}, kNil},
               });
}

TEST(OpenServiceGoal, SevenDayLoginGift) {
  TestHost h({kModule});
  // Unlike the goal getters, the login-gift readers answer nil for an unknown field, not "" or 0.
  // Days are indexes 0 to 6, so 7 is already past the end.
  expect_cases(h, "OpenServiceGoal_WeekAwardInfo",
               {
                   {{"GridMaxNum"}, 5},
                   {{"GoalID"}, 21},
                   {{"ScheduleType"}, 1008},
                   {{"BtnFgEffect"}, "7daygift"},
                   {{"ItemGettedImage"}, "7DayGift_gou3"},
                   {{"Nothing"}, kNil},
                   {{7}, kNil},
                   {{}, kNil},
               });
  // GridMaxNum holds a number and not a day record, so using it as the day has to answer nil
  // rather than fail.
  expect_cases(h, "OpenServiceGoal_WeekAwardDayInfo",
               {
                   {{0, "AwardNum"}, 3},
                   {{6, "AwardEffect"}, "7daygift"},
                   {{7, "AwardNum"}, kNil},
                   {{0, "Nothing"}, kNil},
                   {{"GridMaxNum", "AwardNum"}, kNil},
               });
  // The arguments are day, item and field, with days and items counted from 0: {6, 2} is the third
  // item of the last day. Day 0 has three items, so item 3 has no value.
  expect_cases(h, "OpenServiceGoal_WeekAwardItemInfo",
               {
                   {{6, 2, "Overlay"}, 10},
                   {{6, 2, "TypeID"}, 3303373},
                   {{0, 1, "GiftValue"}, 1},
                   {{2, 1, "Overlay"}, 5},
                   {{3, 0, "GiftValue"}, 0},
                   {{0, 3, "TypeID"}, kNil},
                   {{7, 0, "TypeID"}, kNil},
                   {{0, 0, "Nothing"}, kNil},
               });
  // A day asked whole is its record: the same fields as the two readers.
  Value day = h("OpenServiceGoal_WeekAwardInfo", {1});
  // The record is indexed right after this, by field name for the day and by item index for its
  // items.
  ASSERT_TRUE(day.is_table());
  EXPECT_EQ(day["AwardNum"], Value(3));
  EXPECT_EQ(day[1]["TypeID"], Value(3005125));
  EXPECT_EQ(day[1]["Overlay"], Value(2));
}

// Each day holds AwardNum items, indexes 0 to AwardNum - 1.
TEST(OpenServiceGoal, EveryDayHoldsItsAwardNumItems) {
  TestHost h({kModule});
  for (int d = 0; d < 7; ++d) {
    Value n = h("OpenServiceGoal_WeekAwardDayInfo", {d, "AwardNum"});
    ASSERT_TRUE(n.whole()) << d;
    // For day 0 AwardNum is 3, so items 0, 1 and 2 must have a whole TypeID.
    for (int64_t i = 0; i < *n.whole(); ++i)
      EXPECT_TRUE(h("OpenServiceGoal_WeekAwardItemInfo", {d, i, "TypeID"}).whole()) << d << " " << i;
    // The index just past the last item must be empty. Together with the loop this pins AwardNum
    // from both sides: too high fails above, too low fails here.
    EXPECT_EQ(h("OpenServiceGoal_WeekAwardItemInfo", {d, *n.whole(), "TypeID"}), kNil) << d;
  }
}

TEST(OpenServiceGoal, ObjectNamesAndNoRelease) {
  TestHost h({kModule});
  // This module has nothing to unload: no operation is published for it, the host's release
  // answers false, and the object has no such member.
  EXPECT_FALSE(h.has_op("OpenServiceGoal_Unload"));
  EXPECT_FALSE(h.host.release(kModule));
  TablePtr o = h.host.object("OpenServiceGoal");
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->get("Unload").is_nil());
  for (const char* op : {"GetOpenServiceGoalCount", "GetOpenServiceGoalInfo", "GetOpenServiceGoalShowInfo",
                         "GetOpenServiceGoalTreasureInfo", "GetOpenServiceGoalRedPoint", "GetOpenServiceGoalEff",
                         "GetOpenServiceGoalDayID", "GetOpenServiceGoalTreasureID", "GetOpenServiceGoalTime",
                         "GetOpenServiceGoalShowInfoTrack"})
    EXPECT_TRUE(o->get(op).is_op()) << op;
  // The login-gift operations are entry points only.
  for (const char* op : {"WeekAwardInfo", "WeekAwardDayInfo", "WeekAwardItemInfo"}) {
    // These three must be called by their full prefixed name; through the module object they are
    // nil.
    EXPECT_TRUE(o->get(op).is_nil()) << op;
    EXPECT_TRUE(h.has_op(std::string("OpenServiceGoal_") + op)) << op;
  }
  // A call through the object gives the same answers as the prefixed entry point: day 3 answers
  // 52.
  EXPECT_EQ(h.object_call("OpenServiceGoal", "GetOpenServiceGoalDayID", {3}), Value(52));
  EXPECT_EQ(h.object_call("OpenServiceGoal", "GetOpenServiceGoalCount"), Value(63));
}

}  // namespace
}  // namespace hall::test
