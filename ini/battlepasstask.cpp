// The tasks of the battle pass: their names and texts, how the go-to button
// completes each (path-finding to an NPC or opening a window), the window or
// path-finding target of each, and the layout of the points number effect.
//
// One module object BattlePassTask holds the operations under their short
// names, each also published as BattlePassTask_<name>. Every getter takes the
// caller's default as its last argument and answers it at the first key of
// its chain that has no value; a stored 0 is a value. The targets are chosen
// by a passion flag the host passes (0 any other server, 1 a passion
// server). Release drops the tasks, windows, targets and the effect layout.
#include <memory>
#include <optional>
#include <span>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "ini/auto_run_target.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// TaskInfo, keyed by task id. finsihtype: 0 the go-to button path-finds to
// the task's target, 1 it opens the task's window. hide_go 1 hides the
// button; the rows that show it have no such field.
struct Task {
  int64_t id;
  string_view taskname;
  string_view taskdesc;
  int64_t finsihtype;
  optional<int64_t> hide_go;
};
constexpr optional<int64_t> kHidden = 1;
constexpr optional<int64_t> kShown = std::nullopt;
constexpr Task kTasks[] = {
    {1, "Daily Login", "Log into the game 1 time", 0, kHidden},
    {2, "Daily Quest", "Use Chi Token 1 time", 1, kHidden},
    {3, "BOSS Kill", "Kill 1 boss", 0, kShown},
    {4, "Realm Mission", "Open 1 OutstandingExploitPack", 1, kHidden},
    {5, "Jiang Hu", "Jiang Hu training 1 time", 1, kShown},
    {6, "Chi Study", "Consume 100 Chi Points", 1, kShown},
    {7, "Perfection", "Temper equipment 1 time", 1, kShown},
    {8, "Cumulative Logins", "3 days of login", 0, kHidden},
    {9, "Cumulative Logins", "5 days of login", 0, kHidden},
    {10, "Weekly Quest", "Complete Dis City", 0, kShown},
    {11, "Weekly Quest", "Complete Battlefield Heroes", 0, kShown},
    {12, "CTF", "Compete in CTF 1 time", 0, kShown},
    {13, "Elite PK", "Compete in the Elite PK", 0, kShown},
};

// DlgInfo: the window a task of finish type 1 opens, a text the host
// resolves: a window id, or a window id and a second number joined by "-".
struct Dlg {
  int64_t task;
  string_view window;
};
constexpr Dlg kDlgs[] = {
    {5, "619"},       // self-created kung fu
    {6, "588"},       // vitality training
    {7, "345-2026"},  // divine refining
};

// NpcInfo: the targets of the tasks of finish type 0, per passion flag. On
// passion servers tasks 10 and 11 have none.
struct Target {
  int64_t task;
  AutoRunTarget target;
};
constexpr Target kOrdinaryTargets[] = {
    {3, {1002, 275, 467, 9998, std::nullopt}},   {10, {1002, 277, 486, 3215, std::nullopt}},
    {11, {1002, 263, 439, 10123, std::nullopt}}, {12, {1002, 319, 318, 380, std::nullopt}},
    {13, {1002, 438, 270, 7879, std::nullopt}},
};
constexpr Target kPassionTargets[] = {
    {3, {10369, 338, 268, 0, std::nullopt}},  // walk to the point only
    {12, {10364, 225, 238, 380, std::nullopt}},
    {13, {10364, 303, 142, 7879, std::nullopt}},
};

// EffectInfo: where the number effect stands and the step between its digits.
constexpr Field kEffect[] = {{"x", 50}, {"y", 200}, {"spacex", -30}};

// ------------------------------------------------------------------ getters

template <class Row>
const Row* find_by_id(std::span<const Row> rows, optional<int64_t> id, int64_t Row::*key) {
  if (!id) return nullptr;
  for (const Row& r : rows)
    if (r.*key == *id) return &r;
  return nullptr;
}

Value task_field(const Task& t, string_view name) {
  if (name == "taskname") return t.taskname;
  if (name == "taskdesc") return t.taskdesc;
  if (name == "finsihtype") return t.finsihtype;
  if (name == "hide_go") return t.hide_go;
  return {};
}

std::span<const Target> targets_of(optional<int64_t> flag) {
  if (flag == 0) return kOrdinaryTargets;
  if (flag == 1) return kPassionTargets;
  return {};
}

Value or_else(Value v, const Value& dflt) { return v.is_nil() ? dflt : v; }

struct State {
  bool released = false;  // tasks, windows, targets and effect layout dropped
};

}  // namespace

void load_battlepasstask(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("BattlePassTask_");
  m.object("BattlePassTask");

  m.op("GetTaskInfo", [s](optional<int64_t> id, optional<string_view> field, const Value& dflt) -> Value {
    const Task* t = s->released ? nullptr : find_by_id<Task>(kTasks, id, &Task::id);
    return t && field ? or_else(task_field(*t, *field), dflt) : dflt;
  });
  m.op("GetDlgInfo", [s](optional<int64_t> task, const Value& dflt) -> Value {
    const Dlg* d = s->released ? nullptr : find_by_id<Dlg>(kDlgs, task, &Dlg::task);
    return d ? Value(d->window) : dflt;
  });
  m.op("GetNpcInfo",
       [s](optional<int64_t> flag, optional<int64_t> task, optional<string_view> field, const Value& dflt) -> Value {
         const Target* t = s->released ? nullptr : find_by_id<Target>(targets_of(flag), task, &Target::task);
         // These targets have no radius: only mapid, npcid, x and y answer.
         auto v = t && field ? t->target.field(*field) : std::nullopt;
         return v ? Value(*v) : dflt;
       });
  m.op("GetEffectInfo", [s](optional<string_view> field, const Value& dflt) -> Value {
    return s->released ? dflt : field_of(kEffect, field, dflt);
  });
  m.op("Unload", [s] { s->released = true; });
  m.release("BattlePassTask_Unload");
}

}  // namespace hall
