// The card lobby's trophies: the trophy tasks (chained goals with a
// description, a Go button, a reward template, a prerequisite and a
// progress text) and the six trophy groups as the trophy screens show them:
// the main view, the trophy list's menu, the personal-info view and the
// congratulation view. The server counts progress; these are display rows.
//
// Published under "trophy_"; the module hands out no object. Its release
// withdraws four of its names and keeps the main-view and personal-info
// getters answering.
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// This module's copy of the lobby's go-to codes (loose names). Sic bo (5)
// is named only here; it has no nine-seat, traditional-domino, last-game or
// open-a-window codes.
struct GoTo {
  static constexpr int64_t GoToTexas = 1;
  static constexpr int64_t GoToQuickStart = 2;
  static constexpr int64_t GoToSlot = 3;
  static constexpr int64_t GoToFruit = 4;
  static constexpr int64_t GoToDice = 5;
  static constexpr int64_t QuickPlayPoker = 101;
  static constexpr int64_t QuickPlayPokerCrazy = 102;
  static constexpr int64_t QuickPlayOmaha = 103;
  static constexpr int64_t QuickPlayNewTexas = 104;
  static constexpr int64_t NewQuickStart = 105;
  static constexpr int64_t QuickPlayNewTexasNoraml = 106;
  static constexpr int64_t QuickPlayNewTexasCrazy = 107;
  static constexpr int64_t QuickPlayNewTexasOmaha = 108;
  static constexpr int64_t E_GOTO_DOMINO = 112;
  static constexpr int64_t E_GOTO_GRAPLE = 113;  // domino Gaple
  static constexpr int64_t E_GOTO_QIUQIU = 114;
};

// Sub-packages a Go button needs (`checkpack`).
struct PackType {
  static constexpr int64_t NO_CHECK = 0;
  static constexpr int64_t PACK_SLOT = 1001;
  static constexpr int64_t PACK_FRUIT = 1002;
  static constexpr int64_t PACK_DOMINO = 1003;
};

// Trophy tasks (Trophy), keyed by id: des "STR_PLAY_GAME_NEWTASK<id>",
// awardItemIndex 1000 + id. Each task names the one before it in its chain
// (0 for the first); `precent` is its place along the chain and `isend`
// marks the chain's last. The Texas chains go to quick match of new Texas
// Normal and need no sub-package; the slot-machine chain pays coins only and
// needs the slot sub-package, the domino chain the domino one.
struct TrophyTask {
  int64_t id;
  int64_t pre_task_id;
  const char* precent;
  int64_t isend;
  int64_t fun_id = GoTo::QuickPlayNewTexasNoraml;
  optional<int64_t> award_money = {};
  optional<int64_t> checkpack = {};
};
constexpr TrophyTask slot_task(int64_t id, int64_t pre, const char* precent, int64_t isend) {
  return {id, pre, precent, isend, GoTo::GoToSlot, 1, PackType::PACK_SLOT};
}
constexpr TrophyTask domino_task(int64_t id, int64_t pre, const char* precent, int64_t isend) {
  return {id, pre, precent, isend, GoTo::E_GOTO_DOMINO, {}, PackType::PACK_DOMINO};
}
constexpr TrophyTask kTrophyTasks[] = {
    {1, 0, "1/7", 0}, {2, 1, "2/7", 0}, {3, 2, "3/7", 0}, {4, 3, "4/7", 0}, {5, 4, "5/7", 0},
    {6, 5, "6/7", 0}, {7, 6, "7/7", 1},
    {8, 0, "1/6", 0}, {9, 8, "2/6", 0}, {10, 9, "3/6", 0}, {11, 10, "4/6", 0}, {12, 11, "5/6", 0},
    {13, 12, "6/6", 1},
    slot_task(14, 0, "1/5", 0), slot_task(15, 14, "2/5", 0), slot_task(16, 15, "3/5", 0),
    slot_task(17, 16, "4/5", 0), slot_task(18, 17, "5/5", 1),
    domino_task(19, 0, "1/4", 0), domino_task(20, 19, "2/4", 0), domino_task(21, 20, "3/4", 0),
    domino_task(22, 21, "4/4", 1),
};
constexpr int64_t kTrophyAwardBase = 1000;

// The six trophy groups by `bigTaskType`: growth, betting, games played,
// hand types, winnings, social.
struct Group {
  const char* name;
  const char* icon;    // congratulation image
  const char* effect;  // congratulation effect
};
constexpr Group kGroups[] = {
    {"STR_TROPLY_GROUP", "chengjiu_imgcz", "chengjiu_chengzhang"},
    {"STR_TROPLY_XIAZHU", "chengjiu_imgxz", "chengjiu_xiazhu"},
    {"STR_TROPLY_DUIJU", "chengjiu_imgdj", "chengjiu_duijv"},
    {"STR_TROPLY_PAIXIN", "chengjiu_imgpx", "chengjiu_paixing"},
    {"STR_TROPLY_YINLI", "chengjiu_imgyl", "chengjiu_yingli"},
    {"STR_TROPLY_SOCIAL", "chengjiu_imgsj", "chengjiu_shejiao"},
};
constexpr int64_t kHandTypeGroup = 4;
constexpr string_view kPersonalViewIcon = "img_chengjiutupian";

struct Lists {
  Table tasks;       // Trophy
  Table main_view;   // MainViewTaskType
  Table main_menu;   // MainMenu: the same rows
  Table personal;    // PersionViewCfg
  Table congrats;    // TrophyCfg
};

Lists build_lists() {
  Lists l;
  for (const TrophyTask& t : kTrophyTasks)
    l.tasks.set(t.id, Table{{"des", "STR_PLAY_GAME_NEWTASK" + std::to_string(t.id)},
                            {"funId", t.fun_id},
                            {"awardItemIndex", kTrophyAwardBase + t.id},
                            {"preTaskId", t.pre_task_id},
                            {"precent", t.precent},
                            {"isend", t.isend},
                            {"awardMoney", t.award_money},
                            {"checkpack", t.checkpack}});
  int64_t group = 0;
  for (const Group& g : kGroups) {
    ++group;
    l.main_view.set(group, Table{{"name", g.name}, {"bigTaskType", group}});
    l.main_menu.set(group, Table{{"name", g.name}, {"bigTaskType", group}});
    l.personal.set(group, Table{{"name", g.name}, {"bigTaskType", group}, {"icon", kPersonalViewIcon}});
    l.congrats.set(group, Table{{"icon", g.icon}, {"name", ""}, {"effect", g.effect}});
  }
  return l;
}

// The field of the row under key; no value when either is absent.
Value field_at(const Table& rows, optional<int64_t> key, optional<string_view> field) {
  if (!key || !field) return {};
  return rows.get(*key)[*field];
}

// The trophy list's menu: "count" and "IsPaiTypeTask" answer for any group,
// other keys read the group's row.
Value menu_cfg(const Lists& l, const Value& group, const Value& key) {
  if (group.is_nil() || key.is_nil()) return {};
  if (key.text() == "count") return l.main_menu.length();
  if (key.text() == "IsPaiTypeTask") return group.whole() == kHandTypeGroup;
  return field_at(l.main_menu, group.whole(), key.text());
}

}  // namespace

void load_trophy(ModuleBuilder& m) {
  auto l = std::make_shared<const Lists>(build_lists());
  HostLink host = m.host_link();
  m.prefix("trophy_");

  m.op("GetCfg", [l](optional<int64_t> id, optional<string_view> key) { return field_at(l->tasks, id, key); });
  m.op("GetMenuCfg", [l](const Value& group, const Value& key) { return menu_cfg(*l, group, key); });
  m.op("GetMainViewTaskType", [l](optional<int64_t> group, optional<string_view> key) {
    return field_at(l->main_view, group, key);
  });
  m.op("GetPersionViewCfg", [l](optional<int64_t> group, optional<string_view> key) {
    return field_at(l->personal, group, key);
  });
  m.op("GetTrophyCfg", [l](optional<int64_t> group, optional<string_view> key) {
    return field_at(l->congrats, group, key);
  });
  // Withdraws four names; the main-view and personal-info getters stay
  // published and keep answering from the lists, which are not dropped.
  m.op("Unload", [host] {
    for (string_view name : {"trophy_Unload", "trophy_GetCfg", "trophy_GetMenuCfg", "trophy_GetTrophyCfg"})
      host->registry().withdraw(name);
  });
  m.release("trophy_Unload");
}

}  // namespace hall
