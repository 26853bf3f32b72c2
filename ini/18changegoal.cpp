// The staged change-goal event: the goal list in display order, each goal's
// description, rewards and go-to action (one value for ordinary servers and
// one for passion servers), the big prize of each stage, the panel's art and
// colours, the arithmetic that joins activity type, event type and goal
// index into goal ids, and the event's date window by raw server type.
//
// The game server owns the goals and their progress; the module only tells
// the host how to show them. The tables never change and the module has no
// release operation.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/host.hpp"
#include "frame/indexed_rows.hpp"
#include "ini/server_value_pair.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::string_view;

// ---------------------------------------------------------- id arithmetic

// index type = activity type * kEventBit + event type;
// goal id = index type * kGoalBit + goal index (0 to 99).
constexpr int64_t kChangeActiveType = 0;  // the game server's active_type of this event
constexpr int64_t kGoalBit = 100;
constexpr int64_t kEventBit = 1000;

// a * factor + b on whole numbers, falling back to reals where 64 bits
// overflow or an argument is a fraction; no value for a non-number or a
// result that is not finite.
Value scaled_sum(const Value& a, int64_t factor, const Value& b) {
  auto wa = a.whole();
  auto wb = b.whole();
  if (wa && wb) {
    int64_t r = 0;
    if (!__builtin_mul_overflow(*wa, factor, &r) && !__builtin_add_overflow(r, *wb, &r)) return r;
  }
  auto na = a.number();
  auto nb = b.number();
  if (!na || !nb) return {};
  double r = *na * static_cast<double>(factor) + *nb;
  if (!std::isfinite(r)) return {};
  return r;
}

// The index type of a goal id: the id divided by kGoalBit, rounded down.
Value index_type_of(const Value& id) {
  if (auto w = id.whole()) {
    int64_t q = *w / kGoalBit;
    if (*w % kGoalBit != 0 && *w < 0) --q;
    return q;
  }
  auto n = id.number();
  if (!n || !std::isfinite(*n)) return {};
  const double q = *n / static_cast<double>(kGoalBit);
  if (auto f = floor_number(q)) return *f;
  return std::floor(q);
}

// -------------------------------------------------------------- goal list

struct GoalRow {
  int64_t goal_id;
  int64_t goal_value;
  int64_t lev;  // stage, from 1
};
// The list the host reads holds 92 goals. Only the first six are given here;
// the others must name the goal ids of the game server's goal data, so they
// are left out and answer the defaults.
constexpr int64_t kGoalCount = 92;
constexpr GoalRow kGoals[] = {
    {301, 1, 1}, {501, 1, 1}, {601, 2, 1}, {801, 1, 2}, {901, 1, 2}, {1101, 1, 2},
};

// ------------------------------------------------------------ goal display

struct Reward {
  int64_t item;
  int64_t num;
  int64_t monopoly;  // 1 a gift
};

// The path-finding target of go-to kind 2 and the teleport of kind 3.
struct Target {
  ServerValuePair map, radius, x, y, npc, transfer;
};
// The NPC of the Anima goals: map 1002 on ordinary servers, 1036 on passion servers.
constexpr Target kAnimaNpc = {{1002, 1036}, {1, 2}, {355, 311}, {422, 259}, {23735, 23735}, {1, 2}};

// Event: 0 nothing, 1 open a window, 2 path-find, 3 teleport.
struct GoalShow {
  int64_t id;
  string_view describe;
  Reward items[3];
  ServerValuePair event;
  std::optional<ServerValuePair> guiid;
  const Target* target;
};
// Display rows of the other goals must equal the game server's goals; they
// are left out and answer the defaults.
constexpr Reward kAnimaSmallRewards[3] = {{3327231, 1, 0}, {3304324, 1, 0}, {3310989, 1, 0}};
constexpr GoalShow kGoalShow[] = {
    {301,
     "Upgrade Animae once in the Anima Upgrade \nInterface.",
     {kAnimaSmallRewards[0], kAnimaSmallRewards[1], kAnimaSmallRewards[2]},
     {1, 1},
     ServerValuePair{930, 930},
     nullptr},
    {401,
     "Smelt and purify Animae once.",
     {kAnimaSmallRewards[0], kAnimaSmallRewards[1], kAnimaSmallRewards[2]},
     {2, 3},
     std::nullopt,
     &kAnimaNpc},
    {8201,
     "Exchange for Animae once.",
     {kAnimaSmallRewards[0], kAnimaSmallRewards[1], kAnimaSmallRewards[2]},
     {2, 3},
     std::nullopt,
     &kAnimaNpc},
    {501,
     "Upgrade Animae through Anima gameplay once.",
     {{3327231, 2, 0}, {3304327, 1, 0}, {3302238, 1, 0}},
     {2, 3},
     std::nullopt,
     &kAnimaNpc},
};

// --------------------------------------------------------- stage big prizes

// Every big prize has the same art and text, and its entry test is on.
constexpr string_view kBigBg = "DragonSoulTask_GGBG";
constexpr string_view kBigTitle = "DragonSoulTask_GGtips";
constexpr string_view kBigDescribe = "Play Animae to get Dragonshards and abundant rewards. ";
constexpr int64_t kBigOpen = 1;

// A stage's big prize has the id of goal 1 of its own event type.
struct BigGoal {
  int64_t stage;
  int64_t id;
  Reward items[3];
};
constexpr BigGoal kBigGoals[] = {
    {1, 201, {{3327231, 5, 0}, {3314324, 1, 0}, {3312062, 1, 0}}},
    {2, 701, {{3327231, 5, 0}, {3314324, 1, 0}, {3200796, 1, 0}}},
    {3, 1301, {{3327231, 5, 0}, {3306393, 1, 0}, {3329805, 1, 0}}},
    {4, 2001, {{3327231, 7, 0}, {3306393, 1, 0}, {3329806, 1, 0}}},
    {5, 2801, {{3327231, 15, 0}, {3304148, 1, 0}, {3329807, 1, 0}}},
    {6, 3701, {{3327231, 30, 0}, {3305621, 1, 0}, {3329808, 1, 0}}},
    {7, 4701, {{3327231, 50, 0}, {3005129, 1, 0}, {3329809, 1, 0}}},
    {8, 5601, {{3327231, 150, 0}, {3305621, 1, 0}, {3329810, 1, 0}}},
    {9, 6601, {{3327231, 500, 0}, {3321225, 1, 0}, {3329811, 1, 0}}},
    {10, 9801, {{3327231, 1000, 0}, {3313885, 1, 0}, {3300152, 1, 0}}},
};

// ---------------------------------------------------------- panel settings

struct TextSetting {
  string_view key;
  string_view value;
};
constexpr TextSetting kTextSettings[] = {
    {"ButtonGo", "Go"},
    {"ButtonGoAni", "JiuGong_newredBtn"},
    {"ButtonGet", "Claim Reward"},
    {"ButtonGetAni", "JiuGong_neworangeBtn"},
    {"underway", "DragonSoulTask_wwcpic"},  // a goal in progress
    {"complete", "DragonSoulTask_ywcpic"},  // a finished goal
    {"bg", "DragonSoulTask_BG"},
    {"IconBg", "NewJiuGong_Item2Pic"},
    {"RedIcon", "gantanhao"},
};
constexpr int64_t kRedColor = 0xffff0000;    // unfinished goal, red
constexpr int64_t kWhiteColor = 0xffffffff;  // unfinished goal, white
constexpr int64_t kDoneColor = 0xff7fff00;   // finished goal
// The host reads six stages, although the stage entries run to ten.
constexpr int64_t kStageCount = 6;

// ------------------------------------------------------------ event window

struct Window {
  int64_t server_type;  // raw ServerType, compared for equality
  string_view days;     // DateWindow
};
constexpr Window kChangeTime[] = {
    {0, "20200331-20200413"},
    {3, "20200331-20200413"},
    {8, "20200331-20200413"},
    {16, "20200331-20200413"},
};

// -------------------------------------------------------------- the records

void put_rewards(Table& t, const Reward (&items)[3]) {
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i);
    t.set(Value("Item" + n), items[i].item);
    t.set(Value("ItemNum" + n), items[i].num);
    t.set(Value("ItemMonopoly" + n), items[i].monopoly);
  }
}

Value goal_record(const GoalRow& g) {
  return Table{{"GoalID", g.goal_id}, {"GoalValue", g.goal_value}, {"Lev", g.lev}};
}

Value show_record(const GoalShow& g) {
  Table t{{"GoalDescribe", g.describe}, {"Event", pair_value(g.event)}};
  put_rewards(t, g.items);
  if (g.guiid) t.set("GUIID", pair_value(*g.guiid));
  if (const Target* p = g.target) {
    t.set("MapID", pair_value(p->map));
    t.set("Radius", pair_value(p->radius));
    t.set("MapX", pair_value(p->x));
    t.set("MapY", pair_value(p->y));
    t.set("NpcID", pair_value(p->npc));
    t.set("Transfer", pair_value(p->transfer));
  }
  return Value(std::move(t));
}

Value big_record(const BigGoal& b) {
  Table t{{"bg", kBigBg}, {"title", kBigTitle}, {"Describe", kBigDescribe}, {"Open", kBigOpen}};
  put_rewards(t, b.items);
  return Value(std::move(t));
}

struct Tables {
  Value data;   // ChangeGoalData: rows from 0 and Count
  Value show;   // ChangeGoalShow: goal id -> display row
  IndexedRows show_rows;  // the same rows, indexed by goal id and field name
  Value big;    // ChangeBigGoalShow: big-prize id -> row
  Value other;  // ChangeGoalOtherData
};

Tables build() {
  Tables t;
  Table data;
  for (std::size_t i = 0; i < std::size(kGoals); ++i) data.set(static_cast<int64_t>(i), goal_record(kGoals[i]));
  data.set("Count", kGoalCount);
  t.data = Value(std::move(data));

  Table show;
  for (const GoalShow& g : kGoalShow) show.set(g.id, show_record(g));
  t.show = Value(std::move(show));

  Table big;
  for (const BigGoal& b : kBigGoals) big.set(b.id, big_record(b));
  t.big = Value(std::move(big));

  Table other;
  for (const TextSetting& s : kTextSettings) other.set(s.key, s.value);
  other.set("RedColor", kRedColor);
  other.set("WhiteColor", kWhiteColor);
  other.set("DoneColor", kDoneColor);
  other.set("Count", kStageCount);
  for (const BigGoal& b : kBigGoals) other.set(b.stage, b.id);
  t.other = Value(std::move(other));
  return t;
}

// ---------------------------------------------------------------- getters

Value or_else(const Value& v, Value def) { return v.is_nil() ? def : v; }

// The row under key, by reference; nil when there is none or it is not a table.
const Value& row_of(const Value& rows, const Value& key) {
  const Value& r = rows.lookup(key);
  return r.is_table() ? r : kNoValue;
}

bool is_text_setting(const Value& key) {
  auto k = key.text();
  if (!k) return false;
  for (const TextSetting& s : kTextSettings)
    if (s.key == *k) return true;
  return false;
}

Value goal_info(const Tables& t, const Value& id, const Value& field) {
  const Value& v = t.show_rows.find(id, field);
  if (!v.is_nil()) return v;
  return field.text() == "GoalDescribe" ? Value::static_text("") : Value(0);
}

// Element 2 of the goal's pair on a passion server, element 1 elsewhere.
Value info_track(const Tables& t, Host& host, const Value& id, const Value& field) {
  auto passion = host.call("UserData_IsPassionServer", {});
  const Value& stored = row_of(t.show, id).lookup(field);
  if (stored.is_nil()) return 0;
  return pair_element(stored, passion && passion->is_true());
}

Value big_goal_info(const Tables& t, const Value& id, const Value& field) {
  auto f = field.text();
  const Value& v = row_of(t.big, id).lookup(field);
  if (!v.is_nil()) return v;
  return f == "Describe" || f == "bg" ? Value::static_text("") : Value(0);
}

Value other_data(const Tables& t, const Value& key) {
  return or_else(t.other[key], is_text_setting(key) ? Value("") : Value(0));
}

// The window of the player's raw server type; 0 when none equals it, also
// before the server type is known.
Value change_time(Host& host) {
  auto st = host.call("UserData_GetServerType", {});
  auto type = st ? st->whole() : std::nullopt;
  if (!type) return 0;
  for (const Window& w : kChangeTime)
    if (w.server_type == *type) return w.days;
  return 0;
}

}  // namespace

void load_18changegoal(ModuleBuilder& m) {
  m.object("ChangeGoal");
  // The tables are constant: built once for the process and answered by
  // reference.
  auto t = kept_for_process([] {
    Tables b = build();
    for (Value* v : {&b.data, &b.show, &b.big, &b.other})
      if (const Table* table = v->table()) *v = constant_table(*table);
    b.show_rows = IndexedRows(b.show);
    return std::make_shared<const Tables>(std::move(b));
  });
  HostLink host = m.host_link();

  // The object's short names differ from the entry points' names.
  auto both = [&m](string_view short_name, string_view entry, Value op) {
    m.field(short_name, op);
    m.publish(entry, op);
  };
  both("GetChangeGoalDataCount", "ChangeGoalGoal_DataCount", bind([t] { return or_else(t->data["Count"], 0); }));
  both("GetChangeGoalData", "ChangeGoalGoal_Data", bind([t](const Value& row, const Value& field) {
         return or_else(row_of(t->data, row)[field], 0);
       }));
  both("GetChangeGoalInfo", "ChangeGoalGoal_Info",
       bind([t](const Value& id, const Value& field) { return goal_info(*t, id, field); }));
  both("GetChangeGoalOtherData", "ChangeGoalGoal_OtherData",
       bind([t](const Value& key) { return other_data(*t, key); }));
  both("GetChangeBigGoalInfo", "ChangeGoalGoal_BigGoalInfo",
       bind([t](const Value& id, const Value& field) { return big_goal_info(*t, id, field); }));
  both("GetChangeTime", "ChangeGoalGoal_Time", bind([host] { return change_time(*host); }));
  both("GetChangeInfoTrack", "ChangeGoalGoal_InfoTrack",
       bind([t, host](const Value& id, const Value& field) { return info_track(*t, *host, id, field); }));
  both("GetChangeIndexTypeByID", "ChangeGoalGoal_GetChangeIndexTypeByID", bind(index_type_of));
  both("GetChangeIndexType", "ChangeGoalGoal_GetChangeIndexType",
       bind([](const Value& active, const Value& event) { return scaled_sum(active, kEventBit, event); }));
  both("GetChangeID", "ChangeGoalGoal_GetChangeID",
       bind([](const Value& index_type, const Value& goal) { return scaled_sum(index_type, kGoalBit, goal); }));
  both("GetChangeActiveType", "ChangeGoalGoal_GetChangeActiveType", bind([] { return kChangeActiveType; }));
  // No release: the host finds no operation under this name.
  m.unbound("ChangeGoalGoal_Unload");
}

}  // namespace hall
