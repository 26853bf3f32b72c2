// The card hall's activity panel: the sub-menu buttons with the window each
// opens and its opening times, the schedule bar's art and scale, the
// game-promotion pages with their go-to codes, levels and promotion
// activities, the pop-up pushed for each promotion activity, the pages' help
// texts, the task types with their sub-menu, name, completion tip and
// task-catalogue reader, the weekly lucky draw, two feature locks and a few
// sounds and effect names.
//
// The host tests opening times against its clock, keeps the player's progress
// and plays what these names say; the module only answers lookups. Every
// code here is a number the host shares. The module hands out ActivityMenu
// with the operations under their short names and has no release.
#include <memory>
#include <optional>
#include <string_view>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Sub-menu ids: one numbering for the buttons, the promotion pages, their
// help rows and the task-type map. The activity kinds (E_SUB_MENU_,
// E_SUB_EVENT_, SUB_EVENT_) and the sub-menu types (E_SUB_MENU_TYPE_) name
// the same ids; 20 is not assigned.
enum SubMenuId : int64_t {
  E_SUB_MENU_TYPE_ACHIEVEMENT = 0,
  E_SUB_MENU_TYPE_SEVEN_DAY_ACTIVITY = 1,
  E_SUB_MENU_SAVINGS = 2,
  E_SUB_MENU_TYPE_SAVINGS = 2,
  E_SUB_MENU_AD = 3,
  E_SUB_MENU_TYPE_AD = 3,
  E_SUB_MENU_ACTIVITY = 4,
  E_SUB_MENU_TYPE_ACTIVITY = 4,
  E_SUB_MENU_ONLINE_DAILY_TASK = 5,
  E_SUB_MENU_ONLINE_NEW_TASK = 6,
  E_SUB_MENU_TIME_TASK = 7,
  E_SUB_MENU_ONLINE_LIMIT_TIME_TASK = 7,
  E_SUB_MENU_TEXAS_LOTTERY = 8,
  E_SUB_MENU_FRUIT = 9,
  E_SUB_MENU_TYPE_SPREAD_FRUIT = 9,
  E_SUB_MENU_LHJ_GOLD = 10,
  E_SUB_MENU_TYPE_SPREAD_LHJ_GOLD = 10,
  E_SUB_MENU_DZ = 11,
  E_SUB_MENU_TYPE_SPREAD_DZ = 11,
  E_SUB_MENU_OMAHA = 12,
  E_SUB_MENU_TYPE_SPREAD_OMAHA = 12,
  E_SUB_MENU_LHJ_STAGE = 13,
  E_SUB_MENU_TYPE_SPREAD_LHJ_STAGE = 13,
  E_SUB_MENU_LHJ_EMONEY = 14,
  E_SUB_MENU_TYPE_SPREAD_LHJ_EMONEY = 14,
  E_SUB_MENU_BINGO = 15,
  E_SUB_MENU_TYPE_SPREAD_BINGO = 15,
  E_SUB_MENU_TOUBAO = 16,
  E_SUB_MENU_TYPE_SPREAD_TOUBAO = 16,
  E_SUB_MENU_DOMINO = 17,
  E_SUB_MENU_TYPE_SPREAD_DOMINO = 17,
  E_SUB_MENU_GAPLE = 18,
  E_SUB_MENU_TYPE_SPREAD_GAPLE = 18,
  E_SUB_MENU_QIUQIU = 19,
  E_SUB_MENU_TYPE_SPREAD_QIUQIU = 19,
  E_SUB_MENU_JIARUSHEQUN = 21,
  E_SUB_EVENT_NEIQIAN = 22,
  E_SUB_EVENT_FLOW_ACTIVITY = 23,
  E_SUB_MENU_TYPE_FLOW_ACTIVITY = 23,
  E_SUB_EVENT_SIGN_UP = 24,
  SUB_EVENT_FIRST_RECHARGE = 25,
  SUB_EVENT_FIRST_RECHARGE_REWARD = 26,
  SUB_EVENT_WEEK_LUCKY_DRAW = 27,
  SUB_EVENT_NEW_LOTTERY = 28,
  E_SUB_MENU_TYPE_SPREAD_DRAW = 1000,
  E_SUB_MENU_TYPE_SPREAD_BLOCK = 1001,
};

// Time types of a sub-menu row (E_TIME_TYPE): always open; weekdays 1 to 7
// (Monday to Sunday) from timebegin to timeend; dates YYYYMMDD from
// timebegin to timeend. Both ends are included.
enum TimeType : int64_t {
  E_TIME_TYPE_NONE = 0,
  E_TIME_TYPE_WEEKDAY = 1,
  E_TIME_TYPE_YEARDAY = 2,
};

// Sub-menu buttons (SubMenu), rows from 1 in the host's order. An
// always-open row has no window, so its timebegin and timeend read as
// nothing.
struct SubMenuRow {
  int64_t id;
  string_view name;
  int64_t win_id;  // IDD of the window the button opens
  int64_t time_type;
  optional<int64_t> time_begin, time_end;
  string_view icon, btn_icon, bg, tip_bg;
};
// After the first rows, one button for each game promotion page; all open the
// promotion window 3606.
constexpr SubMenuRow kSubMenus[] = {
    {E_SUB_MENU_TIME_TASK, "STR_ACTIVTY_TESHURENWU", 2420, E_TIME_TYPE_YEARDAY, 20240611, 20240625,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hddzrenwu_xianshibg", "hddzrenwu_xianshibg"},
    {E_SUB_EVENT_SIGN_UP, "STR_ACTIVITY_DAILY_ACTIVITY", 3613, E_TIME_TYPE_NONE, {}, {},
     "huodong_iconxianshi", "ui://interface/huodong_iconxxianshi1", "jiangli7ri_huodongbg", "hdwfguli_bg"},
    {E_SUB_MENU_FRUIT, "STR_TEXAS_SPREAD_FRUIT", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg1", "hdwfguli_jjdl1"},
    {E_SUB_MENU_LHJ_GOLD, "STR_TEXAS_SPREAD_LHJ_GOLD", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg2", "hdwfguli_jjdl2"},
    {E_SUB_MENU_DZ, "STR_TEXAS_SPREAD_DZ", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg3", "hdwfguli_jjdl3"},
    {E_SUB_MENU_OMAHA, "STR_TEXAS_SPREAD_OMAHA", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg4", "hdwfguli_jjdl4"},
    {E_SUB_MENU_LHJ_STAGE, "STR_TEXAS_SPREAD_LHJ_STAGE", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg5", "hdwfguli_jjdl5"},
    {E_SUB_MENU_LHJ_EMONEY, "STR_TEXAS_SPREAD_LHJ_EMONEY", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg6", "hdwfguli_jjdl6"},
    {E_SUB_MENU_TOUBAO, "STR_TEXAS_SPREAD_TOUBAO", 3606, E_TIME_TYPE_YEARDAY, 20230312, 20230531,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg7", "hdwfguli_jjdl7"},
    {E_SUB_MENU_DOMINO, "STR_TEXAS_SPREAD_DOMINO", 3606, E_TIME_TYPE_YEARDAY, 20240115, 20240215,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg8", "hdwfguli_jjdl8"},
    {E_SUB_MENU_GAPLE, "STR_TEXAS_SPREAD_GAPLE", 3606, E_TIME_TYPE_YEARDAY, 20240115, 20240215,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg9", "hdwfguli_jjdl9"},
    {E_SUB_MENU_QIUQIU, "STR_TEXAS_SPREAD_QIUQIU", 3606, E_TIME_TYPE_YEARDAY, 20240115, 20240215,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg10", "hdwfguli_jjdl10"},
    {E_SUB_MENU_TYPE_SPREAD_DRAW, "STR_TEXAS_SPREAD_DRAW", 3606, E_TIME_TYPE_YEARDAY, 20240301, 20240331,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg11", "hdwfguli_jjdl11"},
    {E_SUB_MENU_TYPE_SPREAD_BLOCK, "STR_TEXAS_SPREAD_BLOCK", 3606, E_TIME_TYPE_YEARDAY, 20240301, 20240331,
     "huodong_iconwanfa", "ui://interface/huodong_iconwanfa1", "hdwfguli_bg12", "hdwfguli_jjdl12"},
};
constexpr int64_t kSubMenuCount = std::size(kSubMenus);

constexpr bool sub_menu_ids_unique() {
  for (std::size_t i = 0; i < std::size(kSubMenus); ++i)
    for (std::size_t j = i + 1; j < std::size(kSubMenus); ++j)
      if (kSubMenus[i].id == kSubMenus[j].id) return false;
  return true;
}
static_assert(sub_menu_ids_unique(), "a sub-menu id names one button");

Value sub_menu_field(const SubMenuRow& r, string_view key) {
  if (key == "id") return r.id;
  if (key == "name") return r.name;
  if (key == "winId") return r.win_id;
  if (key == "timetype") return r.time_type;
  if (key == "timebegin") return r.time_begin;
  if (key == "timeend") return r.time_end;
  if (key == "icon") return r.icon;
  if (key == "btnicon") return r.btn_icon;
  if (key == "bg") return r.bg;
  if (key == "tipbg") return r.tip_bg;
  return {};
}

Value sub_menu_param(optional<int64_t> row, optional<string_view> key) {
  const SubMenuRow* r = row_from_1(kSubMenus, row);
  return r && key ? sub_menu_field(*r, *key) : Value();
}

Value sub_menu_param_by_id(optional<int64_t> id, optional<string_view> key) {
  if (!id || !key) return {};
  for (const SubMenuRow& r : kSubMenus)
    if (r.id == *id) return sub_menu_field(r, *key);
  return {};
}

// The schedule bar (ActivityItemCfg): label backgrounds of an open and of a
// closed activity, bar pixels per day and pixels added to a bar's text width.
Table activity_item_cfg() {
  return Table{
      {"OpenBg", "huodong_huodongtiao2"},
      {"CloseBg", "huodong_huodongtiao1"},
      {"WidthPerDay", 135},
      {"TextWidthAdd", -10},
  };
}
// The bar begins this many days from today (two days before).
constexpr int64_t kScheduleBeginDayOffset = -2;

// Sounds by key: an in-table task, a change of the coin amount.
struct Sound {
  string_view key, file;
};
constexpr Sound kSounds[] = {
    {"tableTask", "sound/levelup.wav"},
    {"goldChange", "sound/gen_coins.wav"},
};

optional<string_view> sound_effect(optional<string_view> key) {
  if (!key) return {};
  for (const Sound& s : kSounds)
    if (s.key == *key) return s.file;
  return {};
}

constexpr int64_t kFinishTipShowMs = 3000;
constexpr string_view kFinishTaskScreenEffect = "rwwc_lh";
constexpr string_view kSocialTaskEffect = "fbyaoqing";

// The lobby's task kinds (VLM_TASK_TYPE), this panel's copy, which also has
// trophy tasks.
enum TaskType : int64_t {
  VLM_TASK_TYPE_LIMIT_TIME = 1,
  VLM_TASK_TYPE_NEWBIE = 2,
  VLM_TASK_TYPE_DAILY = 3,
  VLM_TASK_TYPE_GAME_DAILY = 4,
  VLM_TASK_TYPE_REPAY = 5,
  VLM_TASK_TYPE_GUIDE = 6,
  VLM_TASK_TYPE_SPREAD = 11,
  VLM_TASK_TYPE_SPREAD_SUB = 12,
  VLM_TASK_TYPE_END = 13,
  VLM_TASK_TYPE_ACHEVEMENT = 1000,
  VLM_TASK_TYPE_SEVENT = 1001,
  VLM_TASK_TYPE_TROPHY = 1002,
};

// Per task type: the sub-menu listing it (TaskTypeToMenu), the string key of
// its name (TaskTypeName) and the published task-catalogue operation that
// reads a finished task of the type. Types without any of the three have no
// row.
struct TaskTypeRow {
  int64_t type;
  optional<int64_t> menu;
  optional<string_view> name, reader;
};
constexpr TaskTypeRow kTaskTypes[] = {
    {VLM_TASK_TYPE_LIMIT_TIME, E_SUB_MENU_TIME_TASK, "STR_LIMIT_TASK_NAME", "activity_task_GetLimitTimeTaskInfoCfg"},
    {VLM_TASK_TYPE_NEWBIE, E_SUB_MENU_ONLINE_NEW_TASK, "STR_NEW_TASK_NAME", "activity_task_GetNewTaskInfoCfg"},
    {VLM_TASK_TYPE_DAILY, E_SUB_MENU_ONLINE_DAILY_TASK, "STR_DAILY_TASK_NAME", "activity_task_GetDailyTaskInfo"},
    {VLM_TASK_TYPE_GAME_DAILY, {}, {}, "activity_task_GetTableTaskInfoCfg"},
    {VLM_TASK_TYPE_ACHEVEMENT, E_SUB_MENU_TYPE_ACHIEVEMENT, "STR_ACHEMENT_TASK_NAME", {}},
    {VLM_TASK_TYPE_SEVENT, E_SUB_MENU_TYPE_SEVEN_DAY_ACTIVITY, "STR_SEVENT_TASK_NAME", {}},
};

const TaskTypeRow* task_type(optional<int64_t> type) {
  if (!type) return nullptr;
  for (const TaskTypeRow& r : kTaskTypes)
    if (r.type == *type) return &r;
  return nullptr;
}

// Task-complete tip art (VLM_TASK_TYPE_CFG): background and type icon, the
// same for every type but trophies.
struct TipArt {
  string_view bg, icon;
};
constexpr TipArt kTaskTipArt{"vlmpzrwwc_rwkbg", "vlmpzrwwc_rwbspic"};
constexpr TipArt kTrophyTipArt{"vlmpzrwwc_rwk2bg", "vlmpzrwwc_rwbs2pic"};
constexpr int64_t kTipArtTypes[] = {1, 2, 3, 4, 5, 6, 7, VLM_TASK_TYPE_ACHEVEMENT, VLM_TASK_TYPE_SEVENT};

optional<string_view> finish_task_type_cfg(optional<int64_t> type, optional<string_view> key) {
  if (!type || !key) return {};
  const TipArt* art = nullptr;
  if (*type == VLM_TASK_TYPE_TROPHY) art = &kTrophyTipArt;
  for (int64_t t : kTipArtTypes)
    if (t == *type) art = &kTaskTipArt;
  if (!art) return {};
  if (*key == "Bg") return art->bg;
  if (*key == "Icon") return art->icon;
  return {};
}

// Feature locks (FunLock): true closes the feature.
enum FunLockId : int64_t {
  FUNC_LOCK_SIGN_UP = 0,  // seven-day sign-in
  FUNC_LOCK_DAILY = 1,    // daily tasks
};
struct FunLock {
  int64_t id;
  bool closed;
};
constexpr FunLock kFunLocks[] = {{FUNC_LOCK_SIGN_UP, false}, {FUNC_LOCK_DAILY, false}};

optional<bool> fun_lock(optional<int64_t> id) {
  if (!id) return {};
  for (const FunLock& l : kFunLocks)
    if (l.id == *id) return l.closed;
  return {};
}

// The promotion pages' go-to codes (SpreadGoAction), a numbering of their
// own beside the lobby's go-to codes.
enum SpreadGoAction : int64_t {
  GoToFruit = 1,
  GoToMoneySlot = 2,
  GoToDZ = 3,
  GoToOMAHA = 4,
  GoToStageSlot = 5,
  GoToEMoneySlot = 6,
  GoBingo = 7,
  GoToToubao = 8,
  OpenNewTexasNoramlDlg = 9,
  OpenNewTexasCrazyDlg = 10,
  OpenNewTexasOmahaDlg = 11,
  GoToDomino = 12,
  GoToGaple = 13,
  GoToQiuQiu = 14,
  GoToDraw = 15,
  GoToBlock = 16,
};

// The slot-machine NPC through which the host opens a machine
// (SpreadActivitySlotNpc); every other code has NPC 0.
struct SlotNpc {
  int64_t go_action, npc;
};
constexpr SlotNpc kSlotNpcs[] = {{GoToStageSlot, 24774}, {GoToEMoneySlot, 24400}};

int64_t slot_npc(optional<int64_t> go_action) {
  if (!go_action) return 0;
  for (const SlotNpc& s : kSlotNpcs)
    if (s.go_action == *go_action) return s.npc;
  return 0;
}

// Promotion pages (SpreadActivityDlgInfo) by sub-menu id: title and period
// keys, go-to code, the wagering level at which the page pops up, the
// promotion activity (the server's huodong_id) and the background. In-table
// bingo (15) has no page; the turnover rebate (23) has no go-to and no level.
struct SpreadPage {
  int64_t menu;
  string_view title, time;
  optional<int64_t> go_action, lev;
  int64_t activity_id;
  string_view bg;
};
constexpr SpreadPage kSpreadPages[] = {
    {E_SUB_MENU_FRUIT, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_FRUIT_TIME", GoToFruit, 5, 1004,
     "hdwfguli_zhushijuepic"},
    {E_SUB_MENU_LHJ_GOLD, "STR_ACTIVTY_TITLE_LHJ_GOLD", "STR_TEXAS_SPREAD_LHJ_GOLD_TIME", GoToMoneySlot, 5, 1003,
     "hdwfguli_silverslot"},
    {E_SUB_MENU_DZ, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_DZ_TIME", OpenNewTexasNoramlDlg, 5, 1007,
     "hdwfguli_dezhou"},
    {E_SUB_MENU_OMAHA, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_OMAHA_TIME", OpenNewTexasOmahaDlg, 5, 1006,
     "hdwfguli_omaha"},
    {E_SUB_MENU_LHJ_STAGE, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_LHJ_STAGE_TIME", GoToStageSlot, 5, 1002,
     "hdwfguli_cpslot"},
    {E_SUB_MENU_LHJ_EMONEY, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_LHJ_EMONEY_TIME", GoToEMoneySlot, 5, 1001,
     "hdwfguli_slot"},
    {E_SUB_MENU_TOUBAO, "STR_ACTIVTY_TITLE_FRUIT", "STR_TEXAS_SPREAD_TOUBAO_TIME", GoToToubao, 5, 1005,
     "hdwfguli_sicbo"},
    {E_SUB_MENU_DOMINO, "STR_ACTIVTY_TITLE_DOMINO", "STR_TEXAS_SPREAD_DOMINO_TIME", GoToDomino, 5, 1008,
     "hdwfguli_draw"},
    {E_SUB_MENU_GAPLE, "STR_ACTIVTY_TITLE_GAPLE", "STR_TEXAS_SPREAD_GAPLE_TIME", GoToGaple, 5, 1009,
     "hdwfguli_gaple"},
    {E_SUB_MENU_QIUQIU, "STR_ACTIVTY_TITLE_QIUQIU", "STR_TEXAS_SPREAD_QIUQIU_TIME", GoToQiuQiu, 5, 1010,
     "hdwfguli_qiuqiu"},
    {E_SUB_EVENT_FLOW_ACTIVITY, "STR_ACTIVTY_TITLE_FLOW", "STR_ACTIVTY_TITLE_FLOW_TIME", {}, {}, 1011,
     "hdwfguli_qiuqiu"},
    {E_SUB_MENU_TYPE_SPREAD_DRAW, "STR_ACTIVTY_TITLE_DRAW", "STR_TEXAS_SPREAD_DRAW_TIME", GoToDraw, 5, 1012,
     "hdwfguli_draw"},
    {E_SUB_MENU_TYPE_SPREAD_BLOCK, "STR_ACTIVTY_TITLE_BLOCK", "STR_TEXAS_SPREAD_BLOCK_TIME", GoToBlock, 5, 1013,
     "hdwfguli_block"},
};

constexpr bool activity_ids_unique() {
  for (std::size_t i = 0; i < std::size(kSpreadPages); ++i)
    for (std::size_t j = i + 1; j < std::size(kSpreadPages); ++j)
      if (kSpreadPages[i].activity_id == kSpreadPages[j].activity_id) return false;
  return true;
}
static_assert(activity_ids_unique(), "a promotion activity belongs to one page");

const SpreadPage* spread_page(optional<int64_t> menu) {
  if (!menu) return nullptr;
  for (const SpreadPage& p : kSpreadPages)
    if (p.menu == *menu) return &p;
  return nullptr;
}

Value spread_page_info(optional<int64_t> menu, optional<string_view> key) {
  const SpreadPage* p = spread_page(menu);
  if (!p || !key) return {};
  if (*key == "Title") return p->title;
  if (*key == "Time") return p->time;
  if (*key == "GoAction") return p->go_action;
  if (*key == "Lev") return p->lev;
  if (*key == "ActivityId") return p->activity_id;
  if (*key == "Bg") return p->bg;
  return {};
}

// The sub-menu of the page of a promotion activity; 0 (also the achievement
// sub-menu's id) when no page has it.
int64_t sub_menu_of_activity(optional<int64_t> activity) {
  if (!activity) return 0;
  for (const SpreadPage& p : kSpreadPages)
    if (p.activity_id == *activity) return p.menu;
  return 0;
}

// Help rows (SpreadActivityHelpInfo): every promotion page but the turnover
// rebate has one, and all hold the same text and scroll size.
constexpr int64_t kHelpMenus[] = {
    E_SUB_MENU_FRUIT, E_SUB_MENU_LHJ_GOLD, E_SUB_MENU_DZ, E_SUB_MENU_OMAHA, E_SUB_MENU_LHJ_STAGE, E_SUB_MENU_LHJ_EMONEY,
    E_SUB_MENU_TOUBAO, E_SUB_MENU_DOMINO, E_SUB_MENU_GAPLE, E_SUB_MENU_QIUQIU, E_SUB_MENU_TYPE_SPREAD_DRAW,
    E_SUB_MENU_TYPE_SPREAD_BLOCK,
};
constexpr string_view kHelpText = "STR_TEXAS_SPREAD_HELP_1";
constexpr int64_t kHelpScrollViewWidth = 10;
constexpr int64_t kHelpScrollViewHeight = 10;

Value spread_help_info(optional<int64_t> menu, optional<string_view> key) {
  if (!menu || !key) return {};
  bool has_row = false;
  for (int64_t m : kHelpMenus) has_row = has_row || m == *menu;
  if (!has_row) return {};
  if (*key == "Text") return kHelpText;
  if (*key == "ScrollViewWidth") return kHelpScrollViewWidth;
  if (*key == "ScrollViewHeight") return kHelpScrollViewHeight;
  return {};
}

// Pop-ups pushed per promotion activity (SpreadActivityPushMsgInfo): the
// component, its picture and, for three, a message key. The domino
// activity (1008) pushes none.
struct PushMsg {
  int64_t activity;
  string_view com_style, style;
  optional<string_view> text;
};
constexpr PushMsg kPushMsgs[] = {
    {1001, "com_tcwanfaguli", "tuisong_emoneyslots", {}},
    {1002, "com_tcwanfaguli", "tuisong_moneyslots", {}},
    {1003, "com_tcwanfaguli", "tuisong_moneyslots", {}},
    {1004, "com_tcwanfaguli", "tuisong_fruit", {}},
    {1005, "com_tcwanfaguli", "tuisong_toubao", {}},
    {1006, "com_tcwanfaguli", "tuisong_omaha", {}},
    {1007, "com_tcwanfaguli", "tuisong_poker", {}},
    {1009, "com_tcwanfaguli", "tuisong_gaple", {}},
    {1010, "com_tcwanfaguli", "tuisong_qiuqiu", {}},
    {1011, "com_tcwanfaguli", "hdnewfl_tcbg", "STR_TEXAS_SPREAD_PUSH_TEXT_1011"},
    {1012, "com_tcwanfaguli3", "hdwfguli_tcbg", "STR_TEXAS_SPREAD_PUSH_TEXT_1012"},
    {1013, "com_tcwanfaguli3", "hdwfguli_tcbg", "STR_TEXAS_SPREAD_PUSH_TEXT_1013"},
};

optional<string_view> push_msg_info(optional<int64_t> activity, optional<string_view> key) {
  if (!activity || !key) return {};
  for (const PushMsg& p : kPushMsgs) {
    if (p.activity != *activity) continue;
    if (*key == "ComStyle") return p.com_style;
    if (*key == "Style") return p.style;
    if (*key == "Text") return p.text;
    return {};
  }
  return {};
}

// The weekly lucky draw (WeekLuckDrawCfg): draw weekday (1 Monday to 7
// Sunday) and time of day, the points of one ticket, the three prizes, the
// image, the most points a day earns and the marquee's times; the reals are
// seconds.
Table week_luck_draw_cfg() {
  return Table{
      {"WeekDay", 7},
      {"Hour", 23},
      {"Min", 59},
      {"Sec", 59},
      {"CostPoint", 120},
      {"Award1", 400000000},
      {"Award2", 150000000},
      {"Award3", 100000000},
      {"Loader", "dmnzp_tubiao"},
      {"EffectTime", 3.0},
      {"TimeSec", 1.0},
      {"DayPoint", 1200},
      {"TipTime", 5.0},
      {"TipExtime", 1.0},
  };
}

}  // namespace

void load_activity_main(ModuleBuilder& m) {
  auto item_cfg = Table::share(activity_item_cfg());
  auto luck_draw = Table::share(week_luck_draw_cfg());
  m.prefix("activity_main_");
  m.object("ActivityMenu");

  // Sub-menu buttons and the schedule bar.
  m.op("GetSubMenuCount", [] { return kSubMenuCount; });
  m.op("GetSubMenuParam", sub_menu_param);
  m.op("GetSubMenuParamById", sub_menu_param_by_id);
  m.op("GetActivityItemCfg", [item_cfg](const Value& key) { return item_cfg->get(key); });
  m.op("GetActivityScheduleWeekBeginTime", [] { return kScheduleBeginDayOffset; });

  // Sounds, effects and the task-complete tip.
  m.op("GetSoundEffec", sound_effect);
  m.op("GetFinishTipShowTime", [] { return kFinishTipShowMs; });
  m.op("GetFinishTaskScreenEffect", [] { return kFinishTaskScreenEffect; });
  m.op("GetSocialTaskEffect", [] { return kSocialTaskEffect; });

  // Task types.
  m.op("TaskTypeToMenuType", [](optional<int64_t> type) -> Value {
    const TaskTypeRow* r = task_type(type);
    return r ? Value(r->menu) : Value();
  });
  m.op("GetTaskTypeName", [](optional<int64_t> type) -> Value {
    const TaskTypeRow* r = task_type(type);
    return r ? Value(r->name) : Value();
  });
  // The name of the task-catalogue operation the host calls with a finished
  // task's id and a field key.
  m.op("GetFinshTaskKey", [](optional<int64_t> type) -> Value {
    const TaskTypeRow* r = task_type(type);
    return r ? Value(r->reader) : Value();
  });
  m.op("GetFinishTaskTypeCfg", finish_task_type_cfg);
  m.op("GetFunLock", fun_lock);

  // Promotion pages, their help, pop-ups and slot-machine NPCs.
  m.op("GetSpreadActivityDlgInfo", spread_page_info);
  m.op("GetSpreadActivityHelpInfo", spread_help_info);
  m.op("GetSpreadActivityPushMsgInfo", push_msg_info);
  m.op("GetSpreadActivitySlotNpc", slot_npc);
  m.op("GetSpreadActivitySubMenuTypeByActivityId", sub_menu_of_activity);

  // The weekly lucky draw.
  m.op("GetWeekLuckDrawCfg", [luck_draw](const Value& key) { return luck_draw->get(key); });
}

}  // namespace hall
