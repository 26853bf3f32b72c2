// The card hall's activity panel: sub-menu buttons, promotion pages with
// their pop-ups, help and slot-machine NPCs, task types and settings.
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/activity_main";

TEST(ActivityMain, TaskTypesGiveTheirSubMenuNameAndReader) {
  TestHost h({kModule});
  // All members are Value, so that a row can hold nil where a type has no menu, name or reader.
  struct Row {
    Value type, menu, name, reader;
  };
  const Row rows[] = {
      {1, 7, "STR_LIMIT_TASK_NAME", "activity_task_GetLimitTimeTaskInfoCfg"},
      {2, 6, "STR_NEW_TASK_NAME", "activity_task_GetNewTaskInfoCfg"},
      {3, 5, "STR_DAILY_TASK_NAME", "activity_task_GetDailyTaskInfo"},
      {4, {}, {}, "activity_task_GetTableTaskInfoCfg"},
      {1000, 0, "STR_ACHEMENT_TASK_NAME", {}},
      {1001, 1, "STR_SEVENT_TASK_NAME", {}},
      {3.0, 5, "STR_DAILY_TASK_NAME", "activity_task_GetDailyTaskInfo"},
  };
  // The three lookups are independent. Type 4 has a reader but neither menu nor name, while 1000
  // and 1001 have menu and name but no reader. Menu 0 of type 1000 is a real answer, so callers
  // have to test for nil and not for zero.
  for (const Row& r : rows) {
    EXPECT_EQ(h("activity_main_TaskTypeToMenuType", {r.type}), r.menu) << json(r.type);
    EXPECT_EQ(h("activity_main_GetTaskTypeName", {r.type}), r.name) << json(r.type);
    EXPECT_EQ(h("activity_main_GetFinshTaskKey", {r.type}), r.reader) << json(r.type);
  }
  // Types the panel knows but lists nowhere, and arguments that are no type.
  for (Value type : {Value(5), Value(6), Value(11), Value(12), Value(13), Value(1002), Value(0), Value("3"),
                     Value(3.5), Value()}) {
    // All three lookups have to agree that the type is unlisted. The text "3" and 3.5 count as no
    // type, although 3.0 is taken as type 3 above.
    EXPECT_TRUE(h("activity_main_TaskTypeToMenuType", {type}).is_nil()) << json(type);
    EXPECT_TRUE(h("activity_main_GetTaskTypeName", {type}).is_nil()) << json(type);
    EXPECT_TRUE(h("activity_main_GetFinshTaskKey", {type}).is_nil()) << json(type);
  }
}

TEST(ActivityMain, FinishTipArtIsSharedButForTrophies) {
  TestHost h({kModule});
  // The art covers more types than the menu lookup does: 5 and 6 have a background and an icon
  // here but no sub-menu. The list has gaps as well, since 8 and 11 give nil.
  for (std::int64_t type : {1, 2, 3, 4, 5, 6, 7, 1000, 1001}) {
    EXPECT_EQ(h("activity_main_GetFinishTaskTypeCfg", {type, "Bg"}), Value("vlmpzrwwc_rwkbg")) << type;
    EXPECT_EQ(h("activity_main_GetFinishTaskTypeCfg", {type, "Icon"}), Value("vlmpzrwwc_rwbspic")) << type;
  }
  expect_cases(h, "activity_main_GetFinishTaskTypeCfg",
               {{{1002, "Bg"}, "vlmpzrwwc_rwk2bg"},
                {{1002, "Icon"}, "vlmpzrwwc_rwbs2pic"},
                {{8, "Bg"}, {}},
                {{11, "Bg"}, {}},
                {{1, "bg"}, {}},
                {{1}, {}},
                {{{}, "Bg"}, {}}});
  EXPECT_EQ(h("activity_main_GetFinishTipShowTime"), Value(3000));
  EXPECT_EQ(h("activity_main_GetFinishTaskScreenEffect"), Value("rwwc_lh"));
  EXPECT_EQ(h("activity_main_GetSocialTaskEffect"), Value("fbyaoqing"));
}

TEST(ActivityMain, SubMenuRowsByIndexAndById) {
  TestHost h({kModule});
  // A nil count becomes 0 and fails the next check, instead of being dereferenced. The
  // expectations further down read row 5, so at least five rows are needed.
  const std::int64_t n = h("activity_main_GetSubMenuCount").whole().value_or(0);
  ASSERT_GE(n, 5);
  const char* keys[] = {"id", "name", "winId", "timetype", "timebegin", "timeend", "icon", "btnicon", "bg", "tipbg"};
  std::set<std::int64_t> ids;
  for (std::int64_t i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    Value id = h("activity_main_GetSubMenuParam", {i, "id"});
    ASSERT_TRUE(id.whole());
    // insert reports false for an id already seen. Uniqueness is what lets the lookup by id agree
    // with the lookup by index: with two rows of one id, it could return only one of them.
    EXPECT_TRUE(ids.insert(*id.whole()).second) << "ids are unique";
    for (const char* k : keys)
      EXPECT_EQ(h("activity_main_GetSubMenuParamById", {id, k}), h("activity_main_GetSubMenuParam", {i, k})) << k;
    // A window is either absent (always open) or runs forward.
    Value type = h("activity_main_GetSubMenuParam", {i, "timetype"});
    Value begin = h("activity_main_GetSubMenuParam", {i, "timebegin"});
    Value end = h("activity_main_GetSubMenuParam", {i, "timeend"});
    // A timetype of 0 means the row has no period, so both bounds have to be nil. Any other type
    // needs both bounds, and they may be equal.
    if (type == Value(0)) {
      EXPECT_TRUE(begin.is_nil() && end.is_nil());
    } else {
      ASSERT_TRUE(begin.whole() && end.whole());
      EXPECT_LE(*begin.whole(), *end.whole());
    }
    std::string btn_icon(h("activity_main_GetSubMenuParam", {i, "btnicon"}).text().value_or(""));
    // rfind with a start position of 0 can match only at the beginning, which makes this a
    // starts-with test. A missing icon turns into an empty string and fails it.
    EXPECT_EQ(btn_icon.rfind("ui://", 0), 0u) << btn_icon;
  }
  // This lookup goes by position, from 1 to n. Position 1 holds the row with id 7, so a position
  // must not be mistaken for an id. Both 0 and n + 1 give nil, as does a field name in the wrong
  // case.
  expect_cases(h, "activity_main_GetSubMenuParam",
               {{{1, "id"}, 7},
                {{1, "timebegin"}, 20240611},
                {{1, "timeend"}, 20240625},
                {{2, "btnicon"}, "ui://interface/huodong_iconxxianshi1"},
                {{5, "tipbg"}, "hdwfguli_jjdl3"},
                {{0, "id"}, {}},
                {{n + 1, "id"}, {}},
                {{1, "Id"}, {}},
                {{1}, {}},
                {{"1", "id"}, {}}});
  // Here the first argument is the row's own id. Row 24 has a timetype of 0 and so no timebegin,
  // and 20 is an id that no row uses.
  expect_cases(h, "activity_main_GetSubMenuParamById",
               {{{24, "timebegin"}, {}},
                {{24, "timetype"}, 0},
                {{24, "winId"}, 3613},
                {{7, "winId"}, 2420},
                {{9, "bg"}, "hdwfguli_bg1"},
                {{20, "id"}, {}},
                {{{}, "id"}, {}},
                {{7}, {}}});
}

// Each game promotion page (a page with a go-to code) has a button that opens
// the promotion window; the page's period key is the button's name key with
// "_TIME" after it.
TEST(ActivityMain, EveryGamePromotionPageHasItsButton) {
  TestHost h({kModule});
  int pages = 0;
  // The loop probes a whole range of menu numbers rather than a fixed list, so a newly added page
  // with a go-to code is checked too, and it changes the count at the end.
  for (std::int64_t menu = 0; menu <= 1001; ++menu) {
    if (h("activity_main_GetSpreadActivityDlgInfo", {menu, "GoAction"}).is_nil()) continue;
    ++pages;
    SCOPED_TRACE(menu);
    // Asking a row for its own id shows whether it exists: a page without a button gives nil and
    // stops the test before its other fields are compared.
    ASSERT_EQ(h("activity_main_GetSubMenuParamById", {menu, "id"}), Value(menu));
    EXPECT_EQ(h("activity_main_GetSubMenuParamById", {menu, "winId"}), Value(3606));
    EXPECT_EQ(h("activity_main_GetSubMenuParamById", {menu, "timetype"}), Value(2));
    const std::string name(h("activity_main_GetSubMenuParamById", {menu, "name"}).text().value_or(""));
    EXPECT_EQ(h("activity_main_GetSpreadActivityDlgInfo", {menu, "Time"}), Value(name + "_TIME"));
  }
  // The thirteen pages listed in the next test, less page 23, which has no go-to code, make 12.
  // The count also keeps the loop from passing with no page found.
  EXPECT_EQ(pages, 12);
  // The first five rows keep their places.
  std::vector<Value> first;
  for (std::int64_t i = 1; i <= 5; ++i) first.push_back(h("activity_main_GetSubMenuParam", {i, "id"}));
  EXPECT_EQ(first, (std::vector<Value>{7, 24, 9, 10, 11}));
}

TEST(ActivityMain, PromotionPagesBelongToOneActivityEach) {
  TestHost h({kModule});
  const std::int64_t pages[] = {9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 23, 1000, 1001};
  std::set<std::int64_t> activities;
  for (std::int64_t menu : pages) {
    SCOPED_TRACE(menu);
    Value activity = h("activity_main_GetSpreadActivityDlgInfo", {menu, "ActivityId"});
    ASSERT_TRUE(activity.whole());
    EXPECT_TRUE(activities.insert(*activity.whole()).second);
    // The two lookups have to undo each other: page 23 leads to activity 1011, and 1011 leads back
    // to page 23. That works only while no activity is shared by two pages.
    EXPECT_EQ(h("activity_main_GetSpreadActivitySubMenuTypeByActivityId", {activity}), Value(menu));
    EXPECT_TRUE(h("activity_main_GetSpreadActivityDlgInfo", {menu, "Title"}).is_text());
    EXPECT_TRUE(h("activity_main_GetSpreadActivityDlgInfo", {menu, "Bg"}).is_text());
    // Every page with a go-to pops up at level 5; the help row belongs to
    // exactly those pages.
    Value go = h("activity_main_GetSpreadActivityDlgInfo", {menu, "GoAction"});
    EXPECT_EQ(h("activity_main_GetSpreadActivityDlgInfo", {menu, "Lev"}), go.is_nil() ? Value() : Value(5));
    EXPECT_EQ(h("activity_main_GetSpreadActivityHelpInfo", {menu, "Text"}),
              go.is_nil() ? Value() : Value("STR_TEXAS_SPREAD_HELP_1"));
  }
  // Promotion activities 1001 to 1013, each pushing a pop-up but domino's.
  EXPECT_EQ(*activities.begin(), 1001);
  // A std::set is sorted, so its first and last elements are the smallest and largest ids. Since
  // 1013 - 1001 + 1 = 13, thirteen distinct ids between these ends leave no gap.
  EXPECT_EQ(*activities.rbegin(), 1013);
  EXPECT_EQ(activities.size(), 13u);
  for (std::int64_t a : activities)
    EXPECT_EQ(h("activity_main_GetSpreadActivityPushMsgInfo", {a, "ComStyle"}).is_nil(), a == 1008) << a;

  expect_cases(h, "activity_main_GetSpreadActivityDlgInfo",
               {{{23, "GoAction"}, {}},
                {{23, "Lev"}, {}},
                {{23, "Time"}, "STR_ACTIVTY_TITLE_FLOW_TIME"},
                {{15, "Title"}, {}},
                {{13, "Bg"}, "hdwfguli_cpslot"},
                {{11, "GoAction"}, 9},
                {{1001, "GoAction"}, 16},
                {{10, "Title"}, "STR_ACTIVTY_TITLE_LHJ_GOLD"},
                {{10, "title"}, {}},
                {{10}, {}}});
  // An unknown activity gives 0 and not nil. No promotion page has menu number 0, so the answer is
  // unambiguous for promotions, although 0 is also the sub-menu of task type 1000.
  expect_cases(h, "activity_main_GetSpreadActivitySubMenuTypeByActivityId",
               {{{1011}, 23}, {{1013}, 1001}, {{1001}, 14}, {{1014}, 0}, {{1000}, 0}, {{"1011"}, 0}, {{}, 0}});
  // The fields are optional one by one. Activity 1001 has a Style but no Text, while 1011 has a
  // Text, so nil for one field does not mean that the activity has no pop-up.
  expect_cases(h, "activity_main_GetSpreadActivityPushMsgInfo",
               {{{1008, "Style"}, {}},
                {{1001, "Text"}, {}},
                {{1001, "Style"}, "tuisong_emoneyslots"},
                {{1011, "Text"}, "STR_TEXAS_SPREAD_PUSH_TEXT_1011"},
                {{1013, "ComStyle"}, "com_tcwanfaguli3"},
                {{1014, "Style"}, {}},
                {{1012}, {}}});
  expect_cases(h, "activity_main_GetSpreadActivityHelpInfo",
               {{{15, "Text"}, {}},
                {{23, "Text"}, {}},
                {{1000, "ScrollViewHeight"}, 10},
                {{9, "ScrollViewWidth"}, 10},
                {{9, "Other"}, {}},
                {{9}, {}}});
}

TEST(ActivityMain, SlotMachineNpcsOfTheGoToCodes) {
  TestHost h({kModule});
  // The range ends at 16, the go-to code of page 1001. Only codes 5 and 6 have an NPC, and the
  // others give 0 rather than nil.
  for (std::int64_t code = 1; code <= 16; ++code) {
    const std::int64_t want = code == 5 ? 24774 : code == 6 ? 24400 : 0;
    EXPECT_EQ(h("activity_main_GetSpreadActivitySlotNpc", {code}), Value(want)) << code;
  }
  expect_cases(h, "activity_main_GetSpreadActivitySlotNpc", {{{5.0}, 24774}, {{"5"}, 0}, {{}, 0}});
  // The two machines opened through an NPC are the stage and premium pages.
  EXPECT_EQ(h("activity_main_GetSpreadActivityDlgInfo", {13, "GoAction"}), Value(5));
  // This ties the two tables together: page 13 uses code 5 and page 14 uses code 6, the two codes
  // with an NPC. Renumbering the codes in one table needs the same change in the other.
  EXPECT_EQ(h("activity_main_GetSpreadActivityDlgInfo", {14, "GoAction"}), Value(6));
}

TEST(ActivityMain, SettingsSoundsAndLocks) {
  TestHost h({kModule});
  expect_cases(h, "activity_main_GetActivityItemCfg",
               {{{"OpenBg"}, "huodong_huodongtiao2"},
                {{"CloseBg"}, "huodong_huodongtiao1"},
                {{"WidthPerDay"}, 135},
                {{"TextWidthAdd"}, -10},
                {{"Other"}, {}},
                {{1}, {}},
                {{}, {}}});
  EXPECT_EQ(h("activity_main_GetActivityScheduleWeekBeginTime"), Value(-2));
  expect_cases(h, "activity_main_GetSoundEffec",
               {{{"goldChange"}, "sound/gen_coins.wav"},
                {{"tableTask"}, "sound/levelup.wav"},
                {{"daily"}, {}},
                {{}, {}}});
  // False is a real answer for keys 0 and 1 and differs from the nil of an unlisted key, so code
  // that treats both as "not locked" loses that difference.
  expect_cases(h, "activity_main_GetFunLock", {{{0}, false}, {{1}, false}, {{2}, {}}, {{"0"}, {}}, {{}, {}}});
  expect_cases(h, "activity_main_GetWeekLuckDrawCfg",
               {{{"WeekDay"}, 7},
                {{"Hour"}, 23},
                {{"Min"}, 59},
                {{"Sec"}, 59},
                {{"CostPoint"}, 120},
                {{"Award1"}, 400000000},
                {{"Award3"}, 100000000},
                {{"Loader"}, "dmnzp_tubiao"},
                {{"TipTime"}, 5.0},
                {{"DayPoint"}, 1200},
                {{"weekday"}, {}},
                {{}, {}}});
}

TEST(ActivityMain, ObjectHoldsTheOperationsAndThereIsNoRelease) {
  TestHost h({kModule});
  // The object offers the functions under their names without the "activity_main_" prefix, and
  // they have to answer as the operations do.
  EXPECT_EQ(h.object_call("ActivityMenu", "GetSpreadActivitySlotNpc", {6}), Value(24400));
  EXPECT_EQ(h.object_call("ActivityMenu", "GetSubMenuCount"), h("activity_main_GetSubMenuCount"));
  const ModuleRecord* rec = h.host.module(kModule);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->release, "");
  // With an empty release name in the record, the host has nothing to call and reports false.
  EXPECT_FALSE(h.host.release(kModule));
  for (const std::string& name : rec->names) {
    EXPECT_EQ(name.rfind("activity_main_", 0), 0u) << name;
    EXPECT_EQ(name.find("Unload"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace hall::test
