// The card hall's task catalogue: what the task screens show of each task
// (description key and parameter, reward icon and text, reward template),
// where its Go button leads and which sub-package it needs, and the shape of
// each list: achievement, seven-day, daily, newbie, limited-time and in-table
// tasks, the claim-button images, and the trophy levels and trophy types.
//
// The game server decides which tasks a player has and counts progress; the
// host hands in task ids and asks for rows. Task ids are numbered per list
// and overlap between lists, so a task is named by its type and its id.
//
// Published under "activity_task_" and as the object ActivityTask. The lists
// are constant once loaded; the module has no release. The promotion
// missions, first top-up offer, newcomer seven-day activity, turnover rebate
// and letter-collecting activity are in activity_task_rewards.cpp.
#include <memory>
#include <string>

#include "frame/host.hpp"
#include "ini/activity_task_rewards.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------------------- codes

// Go-to codes of a row's Go button (`funId`, `FunId`). The lobby names most
// of them twice, as these members and as loose constants of the same number
// (GoToTexas, QuickPlayPoker, ... NewQuickStart, QuickPlayNewTexasNoraml);
// 109 to 111 have only their loose names, 117 to 120 only these.
struct EventType {
  static constexpr int64_t E_GOTO_TEXAS = 1;
  static constexpr int64_t E_GOTO_QUICK_START = 2;
  static constexpr int64_t E_GOTO_SLOT = 3;
  static constexpr int64_t E_GOTO_FRUIT = 4;
  static constexpr int64_t E_QP_TEXAS_NORMAL = 101;  // quick match, 5 or 9 seats
  static constexpr int64_t E_QP_TEXAS_CRAZY = 102;
  static constexpr int64_t E_QP_OMAHA_OMAHA = 103;
  static constexpr int64_t E_QP_NEW_TEXAS = 104;  // match kind chosen by the server
  static constexpr int64_t E_QP_CUSTOM = 105;     // any table with a free seat
  static constexpr int64_t E_QP_NEW_TEXAS_NORAML = 106;
  static constexpr int64_t E_QP_NEW_TEXAS_CARZY = 107;
  static constexpr int64_t E_QP_NEW_TEXAS_OMAHA = 108;
  static constexpr int64_t E_QP_NEW_TEXAS_NORAML_9 = 109;  // nine-seat quick starts
  static constexpr int64_t E_QP_NEW_TEXAS_CARZY_9 = 110;
  static constexpr int64_t E_QP_NEW_TEXAS_OMAHA_9 = 111;
  static constexpr int64_t E_GOTO_DOMINO_CRAZY = 112;  // loose name E_GOTO_DOMINO
  static constexpr int64_t E_GOTO_DOMINO_GAPLE = 113;
  static constexpr int64_t E_GOTO_DOMINO_QIUQIU = 114;
  static constexpr int64_t E_GOTO_DOMINO_TRADITIONAL_DRAW = 115;
  static constexpr int64_t E_GOTO_DOMINO_TRADITIONAL_BLOCK = 116;
  static constexpr int64_t E_GOTO_LAST_PLAY_GAME = 117;
  static constexpr int64_t E_OPEN_ROCKET = 118;
  static constexpr int64_t E_OPEN_LAST_ENTER_GAME_HALL = 119;
  static constexpr int64_t E_OPEN_LAST_ENTER_GAME_HALL2 = 120;  // a last hall of slot machines opens the Texas hall
  static constexpr int64_t E_GOTO_DLG_BASE = 20000;             // + a window id: opens that window
};

// Host windows the rows open.
constexpr int64_t kIddDominoGame = 3449;
constexpr int64_t kIddPokerGame = 1237;

constexpr int64_t open_window(int64_t idd) { return EventType::E_GOTO_DLG_BASE + idd; }

// `GoType` of a newcomer seven-day row: whether its `GoAction` is a go-to
// code or opens one of the screens of ToDlgAction. No `GoType` counts as 0.
struct GoType {
  static constexpr int64_t New7DayTypeQuickPlay = 0;
  static constexpr int64_t New7DayTypeToDlg = 1;
};
struct ToDlgAction {
  static constexpr int64_t GoToSNG = 1;
  static constexpr int64_t GoToPartner = 2;
  static constexpr int64_t GoToStoreCredit = 3;  // gold coins by direct top-up
  static constexpr int64_t GoToStoreSliver = 4;  // gold coins for the premium currency
  static constexpr int64_t GoToStoreVps = 5;     // the premium currency by direct top-up
  static constexpr int64_t GoToMenuNewTexas = 6;
  static constexpr int64_t GoToMenuOldTexas = 7;
  static constexpr int64_t GoToMenuMTT = 8;
  static constexpr int64_t GoToMenuMTTInvite = 9;
  static constexpr int64_t OPEN_PHONE_BIND = 10;
  static constexpr int64_t OPEN_DUOMIRUO_HALL = 11;
};

// The sub-package a row's Go button needs downloaded (`checkpack`).
struct PackType {
  static constexpr int64_t NO_CHECK = 0;
  static constexpr int64_t PACK_SLOT = 1001;
  static constexpr int64_t PACK_FRUIT = 1002;
  static constexpr int64_t PACK_DOMINO = 1003;
};

// This module's numbering of the lobby's task kinds.
struct VLM_TASK_TYPE {
  static constexpr int64_t VLM_TASK_TYPE_LIMIT_TIME = 1;
  static constexpr int64_t VLM_TASK_TYPE_NEWBIE = 2;
  static constexpr int64_t VLM_TASK_TYPE_DAILY = 3;
  static constexpr int64_t VLM_TASK_TYPE_GAME_DAILY = 4;  // in-table daily tasks
  static constexpr int64_t VLM_TASK_TYPE_REPAY = 5;       // compensation payments
  static constexpr int64_t VLM_TASK_TYPE_GUIDE = 6;
  static constexpr int64_t VLM_TASK_TYPE_SPREAD = 11;
  static constexpr int64_t VLM_TASK_TYPE_SPREAD_SUB = 12;
  static constexpr int64_t VLM_TASK_TYPE_END = 13;
  static constexpr int64_t VLM_TASK_TYPE_ACHEVEMENT = 1000;
  static constexpr int64_t VLM_TASK_TYPE_SEVENT = 1001;
};

// ------------------------------------------------------------------- rows

constexpr string_view kChipIcon = "vlmtongyong_cmpic";

// Achievement tasks (AchievementTask): des "STR_PROCESS_TASK_TYPE_ACHEVEMENTASK_<id>",
// chip icon, funId 106.
struct Achievement {
  int64_t id;
  const char* des_param;
  const char* money_des;
};
constexpr Achievement kAchievements[] = {
    {9001, "7", "1,000"},      // log in on 7 days
    {9002, "50", "10,000"},    // one pair 50 times
    {9003, "20", "10,000"},    // two pair
    {9004, "10", "20,000"},    // three of a kind
    {9005, "10", "20,000"},    // straight
    {9006, "10", "30,000"},    // flush
    {9007, "10", "35,000"},    // full house
    {9008, "5", "50,000"},     // four of a kind
    {9009, "1", "100,000"},    // straight flush
    {9010, "1", "150,000"},    // royal flush
    {9011, "500", "200,000"},  // win 500 Texas hands
    {9012, "1,000", "250,000"},  // play 1,000 Texas hands; its end shows the social-network guide page
};
constexpr int64_t kFirstAchievement = 9001;
constexpr int64_t kTexasFBTask = 9012;  // its end shows the social-network guide page

constexpr bool is_achievement(int64_t id) {
  for (const Achievement& a : kAchievements)
    if (a.id == id) return true;
  return false;
}
static_assert(is_achievement(kTexasFBTask), "the social-network task is an achievement task");

// Seven-day tasks (SeventDayCfg), index 0 to 6 for days 1 to 7.
constexpr int64_t kSevenDayFirstTask = 8901;
constexpr int64_t kSevenDays = 7;
constexpr int64_t kSeventhDayAward = 35;  // template of the seventh day's extra reward

// Daily tasks: six types in page order, each a chain of two tasks.
struct DailyChain {
  int64_t type;
  int64_t tasks[2];
};
constexpr DailyChain kDailyChains[] = {
    {100, {100, 101}}, {102, {102, 103}}, {104, {104, 105}},
    {106, {106, 107}}, {108, {108, 109}}, {110, {110, 111}},
};

struct DailyTask {
  int64_t id, award_item, max_value, fun_id, checkpack;
};
constexpr DailyTask kDailyTasks[] = {
    {100, 4003, 2, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {101, 4004, 5, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {102, 4003, 1, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {103, 4004, 3, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {104, 4003, 40000, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {105, 4004, 100000, open_window(kIddDominoGame), PackType::PACK_DOMINO},
    {106, 4003, 5, open_window(kIddPokerGame), PackType::NO_CHECK},
    {107, 4004, 10, open_window(kIddPokerGame), PackType::NO_CHECK},
    {108, 4003, 40000, open_window(kIddPokerGame), PackType::NO_CHECK},
    {109, 4004, 100000, open_window(kIddPokerGame), PackType::NO_CHECK},
    {110, 4003, 10, open_window(kIddPokerGame), PackType::NO_CHECK},
    {111, 4004, 20, open_window(kIddPokerGame), PackType::NO_CHECK},
};

// The daily page's progress boxes: finished daily tasks needed, template.
struct ProgressBox {
  int64_t task_num, award_item;
};
constexpr ProgressBox kDailyBoxes[] = {{2, 4003}, {4, 4004}, {6, 4005}, {8, 4006}};

// Newbie tasks (ActivityNewTask), ids 11 to 32: des "STR_PROCESS_TASK_TYPE_NEWTASK_<id>",
// moneyDes "", funId 106, awardItemIndex the id; box icon 1, 2 or 3.
struct NewTask {
  int64_t id;
  const char* des_param;
  int box;
  const char* brand_icon;  // null: no hand-type image
};
constexpr NewTask kNewTasks[] = {
    {11, "3", 1, nullptr},  // play 3 Texas hands
    {12, "5", 1, "hddzrenwu_pxduizipic"},
    {13, "2", 1, "hddzrenwu_pxldpic"},
    {14, "1", 1, "hddzrenwu_pxstpic"},
    {15, "1", 1, "hddzrenwu_pxszpic"},
    {16, "1", 1, "hddzrenwu_pxthpic"},
    {17, "1", 1, "hddzrenwu_pxhlpic"},
    {18, "1", 2, "hddzrenwu_pxsitpic"},
    {19, "1", 3, "hddzrenwu_pxthspic"},
    {20, "1", 3, "hddzrenwu_pxhjthspic"},
    {21, "1", 1, nullptr},  // check
    {22, "1", 1, nullptr},  // raise
    {23, "1", 1, nullptr},  // all-in
    {24, "1,500", 1, nullptr},  // bet in all
    {25, "3,000", 1, nullptr},
    {26, "4,500", 1, nullptr},
    {27, "6,000", 1, nullptr},
    {28, "50,000", 1, nullptr},
    {29, "200,000", 1, nullptr},
    {30, "500,000", 2, nullptr},
    {31, "1,000,000", 2, nullptr},
    {32, "1", 1, nullptr},  // play one Texas hand
};

// Limited-time tasks (ActivityTimeTask): rewards for downloading resource packs.
constexpr int64_t kLimitTimeTasks[] = {33, 34};
constexpr int64_t kLimitTimeEndDate = 20221002;
constexpr int64_t kLimitTimeEndTime = 2359;

// In-table tasks (ActivityTableTask), index 0 to 5: chip icon, "x1", funId 1.
struct TableTask {
  int64_t task_id;
  const char* des;
  const char* des_param;
};
constexpr TableTask kTableTasks[] = {
    {1, "STR_PROCESS_TASK_TYPE_NEW_TASK_9001", "2"},
    {2, "STR_NEW_TASK_TYPE_NEW_TASK_WIN", "1"},
    {3, "STR_PROCESS_TASK_TYPE_NEW_TASK_9006", "1"},
    {4, "STR_NEW_TASK_TYPE_NEW_TASK_WIN", "3"},
    {5, "STR_PROCESS_TASK_TYPE_NEW_TASK_9001", "12"},
    {6, "STR_NEW_TASK_TYPE_NEW_TASK_WIN", "10"},
};

// Claim buttons (taskBtnCfg).
struct Named {
  const char* key;
  const char* value;
};
constexpr Named kTaskButtons[] = {
    {"canGet", "huodong_cjhsbtn"},  // achievement, claimable
    {"noget", "huodong_cjlsbtn"},
    {"sevenday_get", "vlmtongyong_hsxbtn"},
    {"sevenday_noget", "vlmtongyong_hsxbtn"},
    {"achievementEffect", ""},  // no claim effects
    {"seventDayEffect", ""},
};

// Trophy levels (TrophyTaskCfg): the count each level 0 to 12 needs, the same
// for every type listed. The level ids are the game server's kz_trophy_type
// ids: type 1 has id 13 for level 0 and ids 1 to 12 for levels 1 to 12,
// type 2 ids 100 to 112, type 3 ids 200 to 212. The rows of types 4 to 21
// must carry the server's ids, which follow no rule given here: left out.
constexpr int64_t kTrophyLevelNum[] = {2, 2, 5, 10, 20, 35, 50, 90, 150, 250, 450, 700, 999};
struct TrophyType {
  int64_t type_id;
  int64_t level0_id;  // the id of level 0
  int64_t level1_id;  // levels 1 on count up from here
  int64_t last_level;
};
constexpr TrophyType kTrophyTypes[] = {
    {1, 13, 1, 12},
    {2, 100, 101, 12},
    {3, 200, 201, 12},
};

// Trophy types and window settings (TrophyTypeCfg): key 0 the pop-up window
// and pages, keys 1 to 21 one per trophy type. Every value is a text.
constexpr Named kTrophyWindow[] = {
    {"Page", "4"},          // pages: task details, then trophies, at most 8 a page
    {"MoveSpeed", "60"},    // speed at which the window vanishes
    {"ExsitTime", "3000"},  // milliseconds shown and vanishing
    {"StandTime", "2500"},  // milliseconds standing shown
    {"LevelMin", "0"},      // a trophy at it is shown under a mask
    {"LevelMax", "21"},
    {"StarSpace", "15"},   // spacing of the star icons
    {"SubbgBegin", "12"},  // first sub-background the trophy pages hide
};
constexpr int64_t kTrophyTypeCount = 21;
// Types 1 to 13 number their keys by the type; 14 to 21 by 10000 to 10007.
constexpr int64_t trophy_key_number(int64_t type) { return type <= 13 ? type : 10000 + (type - 14); }

// ------------------------------------------------------------------ tables

std::string numbered(string_view stem, int64_t n) { return std::string(stem) + std::to_string(n); }

struct Lists {
  Table achievement;     // by task id
  Table seven_day;       // by index 0 to 6
  Table daily_order;     // position from 1 -> daily task type
  Table daily_chains;    // daily task type -> list from 1 of task ids
  Table daily_info;      // task id -> record
  Table daily_boxes;     // position from 1 -> record
  Table newbie;          // by task id
  Table limit_time;      // by task id
  Table table_tasks;     // by index 0 to 5
  Table buttons;         // by key
  Table trophy_levels;   // by trophy level id
  Table trophy_types;    // 0 settings, 1 to 21 types
};

Lists build_lists() {
  Lists l;
  for (const Achievement& a : kAchievements)
    l.achievement.set(a.id, Table{{"taskId", a.id},
                                  {"des", numbered("STR_PROCESS_TASK_TYPE_ACHEVEMENTASK_", a.id)},
                                  {"des_param", a.des_param},
                                  {"moneyIcon", kChipIcon},
                                  {"moneyDes", a.money_des},
                                  {"funId", EventType::E_QP_NEW_TEXAS_NORAML}});
  for (int64_t i = 0; i < kSevenDays; ++i)
    l.seven_day.set(i, Table{{"taskId", kSevenDayFirstTask + i},
                             {"moneyDes", "1,000"},
                             {"funId", EventType::E_QP_NEW_TEXAS_NORAML},
                             {"AwardId", i == kSevenDays - 1 ? Value(kSeventhDayAward) : Value()}});
  for (const DailyChain& c : kDailyChains) {
    l.daily_order.push(c.type);
    Table chain;
    for (int64_t id : c.tasks) chain.push(id);
    l.daily_chains.set(c.type, std::move(chain));
  }
  for (const DailyTask& d : kDailyTasks)
    l.daily_info.set(d.id, Table{{"AwardItem", d.award_item},
                                 {"MaxValue", d.max_value},
                                 {"FunId", d.fun_id},
                                 {"checkpack", d.checkpack}});
  for (const ProgressBox& b : kDailyBoxes)
    l.daily_boxes.push(Table{{"TaskNum", b.task_num}, {"AwardItem", b.award_item}});
  for (const NewTask& n : kNewTasks)
    l.newbie.set(n.id, Table{{"taskId", n.id},
                             {"des", numbered("STR_PROCESS_TASK_TYPE_NEWTASK_", n.id)},
                             {"des_param", n.des_param},
                             {"moneyIcon", numbered("huodongjl_bx", n.box) + "pic"},
                             {"moneyDes", ""},
                             {"funId", EventType::E_QP_NEW_TEXAS_NORAML},
                             {"awardItemIndex", n.id},
                             {"brandIcon", n.brand_icon ? Value(n.brand_icon) : Value()}});
  for (int64_t id : kLimitTimeTasks)
    l.limit_time.set(id, Table{{"taskId", id},
                               {"des", numbered("STR_PROCESS_TASK_TYPE_NEWTASK_", id)},
                               {"des_param", "1"},
                               {"moneyIcon", "huodongjl_bx1pic"},
                               {"moneyDes", "1,000"},
                               {"funId", EventType::E_QP_NEW_TEXAS_NORAML},
                               {"endDate", kLimitTimeEndDate},
                               {"endTime", kLimitTimeEndTime}});
  int64_t index = 0;
  for (const TableTask& t : kTableTasks)
    l.table_tasks.set(index++, Table{{"taskId", t.task_id},
                                     {"des", t.des},
                                     {"des_param", t.des_param},
                                     {"moneyIcon", kChipIcon},
                                     {"moneyDes", "x1"},
                                     {"funId", EventType::E_GOTO_TEXAS}});
  for (const Named& b : kTaskButtons) l.buttons.set(b.key, b.value);
  for (const TrophyType& t : kTrophyTypes)
    for (int64_t level = 0; level <= t.last_level; ++level) {
      int64_t id = level == 0 ? t.level0_id : t.level1_id + level - 1;
      l.trophy_levels.set(id, Table{{"id", id}, {"typeid", t.type_id}, {"level", level},
                                    {"num", kTrophyLevelNum[level]}});
    }
  Table window;
  for (const Named& s : kTrophyWindow) window.set(s.key, s.value);
  l.trophy_types.set(0, std::move(window));
  for (int64_t type = 1; type <= kTrophyTypeCount; ++type)
    l.trophy_types.set(type, Table{{"typeid", std::to_string(type)},
                                   {"name", numbered("STR_TROPHY_NAME_", trophy_key_number(type))},
                                   {"task", numbered("STR_TROPHY_INFO_", trophy_key_number(type))}});
  return l;
}

// The field of the row under key; no value when either is absent.
Value field_at(const Table& rows, optional<int64_t> key, optional<string_view> field) {
  if (!key || !field) return {};
  return rows.get(*key)[*field];
}

// The first row whose taskId is id, or no value.
Value row_by_task_id(const Table& rows, optional<int64_t> id) {
  if (!id) return {};
  for (const auto& [k, row] : rows.entries())
    if (row["taskId"] == Value(*id)) return row;
  return {};
}

bool has_task_id(const Table& rows, optional<int64_t> id) { return !row_by_task_id(rows, id).is_nil(); }

// Daily getters answer 0 for anything missing.
Value or_zero(Value v) { return v.is_nil() ? Value(0) : v; }

// Whether the list of the task type holds the task id; each type looks only
// in its own list.
bool is_have_task(const Lists& l, optional<int64_t> type, optional<int64_t> id) {
  if (!type || !id) return false;
  switch (*type) {
    case VLM_TASK_TYPE::VLM_TASK_TYPE_LIMIT_TIME: return has_task_id(l.limit_time, id);
    case VLM_TASK_TYPE::VLM_TASK_TYPE_NEWBIE: return !l.newbie.get(*id).is_nil();
    case VLM_TASK_TYPE::VLM_TASK_TYPE_DAILY: return !l.daily_info.get(*id).is_nil();
    case VLM_TASK_TYPE::VLM_TASK_TYPE_GAME_DAILY: return has_task_id(l.table_tasks, id);
    case VLM_TASK_TYPE::VLM_TASK_TYPE_ACHEVEMENT: return !l.achievement.get(*id).is_nil();
    case VLM_TASK_TYPE::VLM_TASK_TYPE_SEVENT: return has_task_id(l.seven_day, id);
    default: return false;
  }
}

}  // namespace

void load_activity_task(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  auto l = kept_for_process([] { return std::make_shared<const Lists>(build_lists()); });
  m.prefix("activity_task_");
  m.object("ActivityTask");
  activity_task::publish_rewards(m);

  // Achievement tasks.
  m.op("GetTaskInfoCfg", [l](optional<int64_t> id, optional<string_view> key) {
    return field_at(l->achievement, id, key);
  });
  m.op("GetAchievementTaskCount", [l] { return static_cast<int64_t>(l->achievement.size()); });
  m.op("GetAchievementFirstTask", [l] { return l->achievement.get(kFirstAchievement)["taskId"]; });
  m.op("IsAchievementTask", [l](optional<int64_t> id) { return id && !l->achievement.get(*id).is_nil(); });
  m.op("IsTexasFBTask", [](optional<int64_t> id) { return id == kTexasFBTask; });
  m.op("GetTaskBtnCfg", [l](optional<string_view> key) { return key ? l->buttons.get(*key) : Value(); });

  // Seven-day tasks.
  m.op("GetSeventDayTaskCfg", [l](optional<int64_t> index, optional<string_view> key) {
    return field_at(l->seven_day, index, key);
  });
  m.op("IsSeventDayTask", [l](optional<int64_t> id) { return has_task_id(l->seven_day, id); });

  // Daily tasks.
  m.op("GetDlgActivityDailyShowTaskType", [l](const Value& pos) -> Value {
    if (pos.text() == "Count") return l->daily_order.length();
    auto i = pos.whole();
    return i ? l->daily_order.get(*i) : Value();
  });
  m.op("GetDailyTaskCount", [l](optional<int64_t> type) -> int64_t {
    const Table* chain = type ? l->daily_chains.get(*type).table() : nullptr;
    return chain ? chain->length() : 0;
  });
  m.op("GetDailyTaskID", [l](optional<int64_t> type, optional<int64_t> pos) {
    if (!type || !pos) return Value(0);
    return or_zero(l->daily_chains.get(*type)[*pos]);
  });
  m.op("GetDailyTaskInfo", [l](optional<int64_t> id, optional<string_view> key) {
    return or_zero(field_at(l->daily_info, id, key));
  });
  // The chain's entry at key: positions 1 and 2 give task ids.
  m.op("GetDailyTaskInfoCfg", [l](optional<int64_t> type, optional<int64_t> key) {
    if (!type || !key) return Value();
    return l->daily_chains.get(*type)[*key];
  });
  // "MaxPoint" as the key gives the number of boxes whatever the position.
  m.op("GetDailyPrograssPointInfo", [l](optional<int64_t> pos, optional<string_view> key) -> Value {
    if (key == "MaxPoint") return l->daily_boxes.length();
    return field_at(l->daily_boxes, pos, key);
  });

  // Newbie, limited-time and in-table tasks.
  m.op("GetNewTaskCount", [l] { return static_cast<int64_t>(l->newbie.size()); });
  m.op("GetNewTaskInfoCfg", [l](optional<int64_t> id, optional<string_view> key) {
    return field_at(l->newbie, id, key);
  });
  m.op("GetLimitTimeTaskCount", [l] { return static_cast<int64_t>(l->limit_time.size()); });
  m.op("GetLimitTimeTaskInfoCfg", [l](optional<int64_t> id, optional<string_view> key) {
    return key ? row_by_task_id(l->limit_time, id)[*key] : Value();
  });
  // In-table rows sit at index 0 to 5 but are found by task id 1 to 6.
  m.op("GetTableTaskInfoCfg", [l](optional<int64_t> id, optional<string_view> key) {
    return key ? row_by_task_id(l->table_tasks, id)[*key] : Value();
  });
  m.op("IsHaveTaskCfg", [l](optional<int64_t> type, optional<int64_t> id) { return is_have_task(*l, type, id); });

  // Trophy levels and types.
  m.op("GetTrophyTaskCfg", [l](optional<int64_t> id, optional<string_view> key) {
    return field_at(l->trophy_levels, id, key);
  });
  // Type and level compare as numbers: the text "1" is no type.
  m.op("GetInfoByTypeAndLevel", [l](optional<int64_t> type, optional<int64_t> level, optional<string_view> key) {
    if (!type || !level || !key) return Value();
    for (const auto& [id, row] : l->trophy_levels.entries())
      if (row["typeid"] == Value(*type) && row["level"] == Value(*level)) return row[*key];
    return Value();
  });
  m.op("GetTrophyTypeCfg", [l](optional<int64_t> key, optional<string_view> field) {
    return field_at(l->trophy_types, key, field);
  });
}

}  // namespace hall
