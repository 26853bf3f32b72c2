// The event window's sub-menu (SubMenu), the limited-time tasks
// (ActivityLimitTime) and the limited-time activities (ActivityLimitCfg).
// Every lookup scans for the one row whose key field equals the argument.
#include "ini/operateweb_menu.hpp"

#include <iterator>
#include <optional>
#include <string_view>

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Sub-menu types. The type that needs no login has no row.
constexpr int64_t E_SUB_MENU_TYPE_LIMIT_ACTIVITY = 0;
[[maybe_unused]] constexpr int64_t E_SUB_MENU_TYPE_NO_NEED_LOGIN = 1;
// Type 0 is a real sub-menu type, so a failed type lookup needs an answer outside the types; 0
// would read as the limited-activity entry.
constexpr int64_t kNoSubMenu = -1;

// The three lookup keys (win_id, pos_index, id) share the type int64_t, which lets one scan take
// any of them as a member pointer. The texts are views, so a row has to be built from storage that
// outlives it, such as literals.
struct SubMenu {
  int64_t type;
  string_view subbg;
  int64_t wide, high;
  int64_t x, y;  // handed to the host as they stand; 10000 and more carry its anchoring
  int64_t win_id;
  int64_t pos_index;
  int64_t id;  // sub-menu ids are below 0
  string_view str_btn_ani, str_btn_text, red_point_res;
};
// Rows are filled by position, so their order must follow the struct: here 2410 is win_id, 0 is
// pos_index and -100 is id. Each key should stay unique down its column, because a scan stops at
// the first match.
constexpr SubMenu kSubMenus[] = {
    {E_SUB_MENU_TYPE_LIMIT_ACTIVITY, "", 1140, 523, 111195, 195, 2410, 0, -100, "huodong_csduanbtn",
     "STR_LIMIT_ACTIVITY", "vlmyoujian_hongdianpic"},
};
// Follows the table by itself, but pos_index is written by hand: with one row the count is 1 and
// the position to ask for is 0.
constexpr int64_t kSubMenuCount = std::size(kSubMenus);

// Names are matched exactly, case included. The type is not reachable by name, only through
// sub_menu_type; an unknown name gives no value.
Value sub_menu_field(const SubMenu& r, string_view field) {
  if (field == "subbg") return r.subbg;
  if (field == "wide") return r.wide;
  if (field == "high") return r.high;
  if (field == "x") return r.x;
  if (field == "y") return r.y;
  if (field == "winId") return r.win_id;
  if (field == "posIndex") return r.pos_index;
  if (field == "id") return r.id;
  if (field == "strBtnAni") return r.str_btn_ani;
  if (field == "strBtnText") return r.str_btn_text;
  if (field == "redPointRes") return r.red_point_res;
  return {};
}

// Key is a pointer to an int64_t member, such as &SubMenu::id. The result points into the constant
// table, so it stays valid for the whole run; null means no row.
template <class Key>
const SubMenu* find_sub_menu(optional<int64_t> v, Key key) {
  // An absent argument matches no row, and dereferencing it in the loop would be undefined.
  if (!v) return nullptr;
  for (const SubMenu& r : kSubMenus)
    if (r.*key == *v) return &r;
  return nullptr;
}

// By win_id, 2410 with "wide" gives 1140; 2411, or a missing field name, gives no value.
template <class Key>
Value sub_menu_info(optional<int64_t> v, optional<string_view> field, Key key) {
  const SubMenu* r = find_sub_menu(v, key);
  if (!r || !field) return {};
  return sub_menu_field(*r, *field);
}

// Unlike sub_menu_info, a miss is still a number: by id, -100 gives 0 and -99 gives -1.
template <class Key>
int64_t sub_menu_type(optional<int64_t> v, Key key) {
  const SubMenu* r = find_sub_menu(v, key);
  return r ? r->type : kNoSubMenu;
}

// The lobby's go-to codes (EventType), the module's own copy; the tasks use
// 106 and 112 to 114.
enum EventType : int64_t {
  E_EVENT_TEXAS = 1,
  E_EVENT_QUICK_START = 2,
  E_EVENT_SLOT = 3,
  E_EVENT_FRUIT = 4,
  E_EVENT_QUICK_TEXAS_1 = 101,
  E_EVENT_QUICK_TEXAS_2 = 102,
  E_EVENT_QUICK_TEXAS_3 = 103,
  E_EVENT_QUICK_TEXAS_4 = 104,
  E_EVENT_QUICK_TEXAS_5 = 105,
  E_EVENT_NEW_TEXAS_NORMAL = 106,
  E_EVENT_QUICK_TEXAS_7 = 107,
  E_EVENT_QUICK_TEXAS_8 = 108,
  E_EVENT_DOMINO = 112,
  E_EVENT_DOMINO_GAPLE = 113,
  E_EVENT_DOMINO_QIUQIU = 114,
};
// The on-demand sub-packages (PackType), carried beside them and unused.
[[maybe_unused]] constexpr int64_t kPackTypes[] = {0, 1001, 1002, 1003};

struct Task {
  int64_t task_id;
  string_view des;
  // Text, not a number to compute with: some rows carry grouping commas ("1,000,000,000") and
  // others do not ("1000000000").
  optional<string_view> des_param;  // absent in an activity's final row
  optional<int64_t> activity_id;    // absent in the rows with small task ids
  int64_t award_item_index;         // an award template
  // The enum is unscoped with int64_t beneath it, so its names convert implicitly inside the
  // braces of a row; an enum class would not.
  int64_t fun_id;                   // an EventType
};
constexpr optional<string_view> kNoParam;
constexpr optional<int64_t> kNoActivity;
// An activity's rows stand together, and its final row has the activity's own number as task id:
// 42 to 44 carry activity 1, then comes task 1. Task ids must not repeat, or the later row could
// not be found.
constexpr Task kTasks[] = {
    {42, "STR_PROCESS_TASK_TYPE_NEW_TASK_9001", "100", 1, 9002, E_EVENT_NEW_TEXAS_NORMAL},
    {43, "STR_PROCESS_TASK_TYPE_ROYAL", "1", 1, 9002, E_EVENT_NEW_TEXAS_NORMAL},
    {44, "STR_PROCESS_TASK_TYPE_DAILY_WIN_MONEY_9002", "1,000,000,000", 1, 9002, E_EVENT_NEW_TEXAS_NORMAL},
    {1, "STR_PROCESS_TASK_TYPE_DAILY_WIN_MONEY_9002", kNoParam, kNoActivity, 3012, E_EVENT_NEW_TEXAS_NORMAL},
    {45, "STR_PROCESS_TASK_TYPE_NEW_TASK_9001", "50", 2, 9002, E_EVENT_NEW_TEXAS_NORMAL},
    {46, "STR_PROCESS_TASK_TYPE_STRAIGHTFLUSH", "1", 2, 3009, E_EVENT_NEW_TEXAS_NORMAL},
    {47, "STR_PROCESS_TASK_TYPE_DAILY_WIN_MONEY_9002", "1,000,000,000", 2, 3010, E_EVENT_NEW_TEXAS_NORMAL},
    {2, "STR_PROCESS_TASK_TYPE_DAILY_WIN_MONEY_9002", kNoParam, kNoActivity, 3007, E_EVENT_NEW_TEXAS_NORMAL},
    {52, "STR_PROCESS_TASK_TYPE_GRAPLE_JOIN", "100", 5, 9002, E_EVENT_DOMINO_GAPLE},
    {53, "STR_PROCESS_TASK_TYPE_GRAPLE_BET", "1000000000", 5, 9002, E_EVENT_DOMINO_GAPLE},
    {5, "STR_PROCESS_TASK_TYPE_GRAPLE_BET", kNoParam, kNoActivity, 3011, E_EVENT_DOMINO_GAPLE},
    {54, "STR_PROCESS_TASK_TYPE_QIUQIU_JOIN", "100", 6, 9002, E_EVENT_DOMINO_QIUQIU},
    {55, "STR_PROCESS_TASK_TYPE_QIUQIU_BET", "1000000000", 6, 9002, E_EVENT_DOMINO_QIUQIU},
    {56, "STR_PROCESS_TASK_TYPE_QIUQIU_FOURDOUBLES", "2", 6, 9002, E_EVENT_DOMINO_QIUQIU},
    {6, "STR_PROCESS_TASK_TYPE_QIUQIU_FOURDOUBLES", kNoParam, kNoActivity, 3011, E_EVENT_DOMINO_QIUQIU},
    {57, "STR_PROCESS_TASK_TYPE_DRAW_JOIN", "50", 7, 9002, E_EVENT_DOMINO},
    {58, "STR_PROCESS_TASK_TYPE_DRAW_BET", "500000000", 7, 9002, E_EVENT_DOMINO},
    {7, "STR_PROCESS_TASK_TYPE_DRAW_BET", kNoParam, kNoActivity, 3028, E_EVENT_DOMINO},
    {59, "STR_PROCESS_TASK_TYPE_QIUQIU_JOIN", "100", 8, 9002, E_EVENT_DOMINO_QIUQIU},
    {60, "STR_PROCESS_TASK_TYPE_QIUQIU_BET", "500000000", 8, 9002, E_EVENT_DOMINO_QIUQIU},
    {61, "STR_PROCESS_TASK_TYPE_QIUQIU_FOURDOUBLES", "1", 8, 9002, E_EVENT_DOMINO_QIUQIU},
    {8, "STR_PROCESS_TASK_TYPE_QIUQIU_FOURDOUBLES", kNoParam, kNoActivity, 3012, E_EVENT_DOMINO_QIUQIU},
};

struct Activity {
  int64_t id;
  string_view time;    // the dates shown
  int64_t award_money;
};
// Ids 3 and 4 have no row, so an id is not an index: activity 5 is the third row. Rows are reached
// through a task's activity_id.
constexpr Activity kActivities[] = {
    {1, "2023.03.30 - 2023.04.05", 5000000},
    {2, "2023.04.06 - 2023.04.10", 50000000},
    {5, "2023.11.02 - 2023.11.06", 10000000},
    {6, "2023.11.07 - 2023.11.10", 10000000},
    {7, "2023.11.11 - 2023.11.15", 2000000},
    {8, "2023.11.16 - 2023.11.19", 5000000},
};

// Task ids run 42, 43, 44, 1, 45 and so on, neither sorted nor dense, hence a scan rather than an
// index or a binary search.
const Task* find_task(optional<int64_t> task_id) {
  if (!task_id) return nullptr;
  for (const Task& t : kTasks)
    if (t.task_id == *task_id) return &t;
  return nullptr;
}

// The task's field; no value for a missing task or a field the row lacks.
Value limit_time_activity_cfg(optional<int64_t> task_id, optional<string_view> field) {
  const Task* t = find_task(task_id);
  if (!t || !field) return {};
  if (*field == "taskId") return t->task_id;
  if (*field == "des") return t->des;
  // Task 42 answers the text "100"; task 1 has no parameter here.
  if (*field == "des_param") return t->des_param;
  if (*field == "activityId") return t->activity_id;
  if (*field == "awardItemIndex") return t->award_item_index;
  if (*field == "funId") return t->fun_id;
  return {};
}

// The field of the activity of the task; no value when either is missing.
Value activity_limit_cfg(optional<string_view> field, optional<int64_t> task_id) {
  const Task* t = find_task(task_id);
  // The task is tested before its activity_id is read. A final row stops here: task 1 gives no
  // value although activity 1 exists, while task 42 reaches it.
  if (!t || !t->activity_id || !field) return {};
  for (const Activity& a : kActivities) {
    // Task 45 carries activity 2, so the first row is skipped and the second answers: "awardMoney"
    // gives 50000000.
    if (a.id != *t->activity_id) continue;
    if (*field == "time") return a.time;
    if (*field == "awardMoney") return a.award_money;
    // The activity was found but the field name is unknown; ids do not repeat, so later rows
    // cannot help.
    break;
  }
  return {};
}

}  // namespace

// The operations capture nothing and read only constants, so they can be called in any order. The
// sub-menu ones differ just in the member they bind as the key.
void publish_operateweb_menu(ModuleBuilder& m) {
  m.op("GetSubMenuCount", [] { return kSubMenuCount; });
  m.op("GetSubMenuInfoByPosIndex", [](optional<int64_t> pos, optional<string_view> field) {
    return sub_menu_info(pos, field, &SubMenu::pos_index);
  });
  m.op("GetSubMenuInfoByID", [](optional<int64_t> id, optional<string_view> field) {
    return sub_menu_info(id, field, &SubMenu::id);
  });
  m.op("GetSubMenuCfgByWinId", [](optional<int64_t> win, optional<string_view> field) {
    return sub_menu_info(win, field, &SubMenu::win_id);
  });
  m.op("GetSubMenuTypeByPosIndex", [](optional<int64_t> pos) { return sub_menu_type(pos, &SubMenu::pos_index); });
  m.op("GetgSubMenuTypeById", [](optional<int64_t> id) { return sub_menu_type(id, &SubMenu::id); });
  m.op("GetLimitTimeActivityCfg", limit_time_activity_cfg);
  // Takes the field first and the task id second, the reverse of GetLimitTimeActivityCfg.
  m.op("GetActivityLimitCfg", activity_limit_cfg);
}

}  // namespace hall
