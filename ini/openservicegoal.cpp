// The server-opening goals of a new server: the goals that open day by day
// over the player's first nine login days with their conditions, displays
// and rewards by raw server type, the nine days' goal-set ids and the panel's
// effects, the final treasure chest, the event's date window by raw server
// type, and the seven-day login gift.
//
// The game server owns the progress and the claims; the module only tells
// the host what to show. The tables never change and the module has no
// release operation.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "ini/contest_common.hpp"
#include "ini/server_value_pair.hpp"

namespace hall {

namespace {

using contest::RewardItem;
using std::int64_t;
using std::optional;
using std::string_view;

// Condition types of a goal (GoalType), with the numbers of its
// GoalParameter in order. The client tracks these:
//   30 total vitality-training score (score)       101 reincarnation and level
//   102 items of an item type (count, item type)    110..113 one gate's score
//   114 total vitality-training level               120 kung fu realm 1..15
//   121 kung fu layers                              122 runes of a colour (count, 401..403)
//   123 runes of a level (count, level)
// The game server records 1001 (upgrades) and 1002 (successful upgrades).
// Codes 13, 106 and 10000 (friends, promotion, equipment challenge) are the
// host's own. An item quality as a further number: 6 fine to 9 super.

// -------------------------------------------------------------- goal list

// Type: 1 the client tracks the progress, 0 the game server records it.
struct GoalRow {
  int64_t goal_id;
  string_view parameter;
  int64_t day;  // login day from which the goal is open, from 1
  int64_t type;
};
// The list the host reads holds 63 goals. Only the first ten are given here;
// the others must name the game server's goal ids, so they are left out and
// answer the defaults.
constexpr int64_t kGoalCount = 63;
constexpr GoalRow kGoals[] = {
    {5001, "1,1", 1, 1}, {5002, "0,50", 1, 1}, {5003, "1", 1, 0}, {5004, "5", 1, 1}, {5005, "1", 1, 0},
    {5006, "1", 1, 0},   {5007, "100", 1, 1},  {5101, "1", 2, 1}, {5102, "1", 2, 0}, {5103, "3", 2, 0},
};

// ------------------------------------------------------------ goal display

// Every display row has the same progress text and buttons, and a reward
// block for server type 28 only.
constexpr string_view kScheduleDescribe = "%I64u/%I64u";  // progress over target, filled by the host
constexpr string_view kButtonGo = "Go";
constexpr string_view kButtonGet = "Claimable";
constexpr int64_t kRewardServerType = 28;

struct GoalShow {
  int64_t id;
  int64_t goal_type;
  string_view describe;  // a "%s" in it is filled by the host
  optional<int64_t> gui;  // IDD of the go-to button
  optional<string_view> tip;
  RewardItem rewards[2];  // the block of kRewardServerType
};
// Display rows of the other goals must equal the game server's goals; they
// are left out and answer the defaults.
constexpr GoalShow kGoalShow[] = {
    {5001, 106, "Complete the promotion to %s.", 975, std::nullopt, {{3321075, 5, 0}, {723017, 1, 1}}},
    {5002, 101, "Upgrade to level 50.", std::nullopt, "Upgrade to level 50 to claim the reward.",
     {{3321075, 5, 0}, {3006532, 1, 1}}},
    {5003, 10000, "Join in the equipment challenge once.", 646, std::nullopt, {{3321075, 5, 0}, {3314456, 1, 0}}},
    {5004, 13, "Have 5 friends.", 160, std::nullopt, {{3321075, 5, 0}, {730002, 1, 1}}},
    {5005, 1001, "Upgrade equipment once.", 631, std::nullopt, {{3321075, 5, 0}, {3006532, 1, 1}}},
};

// Fields answered from the block of the player's server type.
constexpr string_view kRewardFields[] = {"Item0",    "Item1",    "Item2",         "ItemNum0",      "ItemNum1",
                                         "ItemNum2", "ItemMonopoly0", "ItemMonopoly1", "ItemMonopoly2"};
// Row fields whose default is "" rather than 0.
constexpr string_view kShowTextFields[] = {"GoalDescribe", "ScheduleDescribe", "ButtonGo", "ButtonGet", "TipText"};

// ------------------------------------------------------------ panel record

// Day n's goal set has the game server's id 49 + n.
constexpr int64_t kDayCount = 9;
constexpr int64_t kFirstDaySetId = 50;

// The title effect is one the art does not name: the record has no Title,
// which answers "" (only its place is kept).
constexpr Field kPanelEffects[] = {
    {"Dragon", "longeffect"},
    {"Goal", "dianliang"},  // on a goal point
    {"Day", "dayeffect"},
    {"RedPoint", "Jabali_RedtipsPic"},
};
constexpr Field kPanelPositions[] = {{"DragonX", 256}, {"DragonY", 287}, {"TitleX", 519}, {"TitleY", 132}};

// ---------------------------------------------------------- treasure chest

constexpr int64_t kTreasureId = 999;
struct TreasureLine {
  string_view describe;
  int64_t item;
  int64_t monopoly;
};
constexpr TreasureLine kTreasureLines[] = {
    {"+8 Stone", 730008, 1},
    {"15-day Violet Wings", 3315453, 0},
    {"15-day Weapon\nAccessory Pack", 3323562, 0},
};

// ------------------------------------------------------------ event window

struct Window {
  int64_t server_type;  // raw ServerType, compared for equality
  string_view days;     // DateWindow
};
constexpr Window kGoalTime[] = {
    {0, "20180729-20181229"},
    {28, "20180729-20181229"},
    {3, "20180729-20181229"},
};

// -------------------------------------------------- seven-day login gift

using fields::num;
using fields::txt;
constexpr Field kWeekSettings[] = {
    num("GridMaxNum", 5),       // grid cells of the gift panel, at most
    num("GoalID", 21),          // the game server's goal id of the gift
    num("ScheduleType", 1008),  // the game server's progress type
    num("LoginDaysType", 2),    // counter type of the login days
    num("AwardDaysType", 1),    // counter type of the claimed days
    txt("BtnFgEffect", "7daygift"),
    txt("ItemGettedImage", "7DayGift_gou3"),  // over a claimed item
    num("LoginDaysTest", 5),
    num("AwardDaysTest", 2),
};

// Days 0 to 6; item type, Overlay (count), GiftValue (1 a gift).
constexpr string_view kDayEffect = "7daygift";
constexpr RewardItem kWeekDays[][3] = {
    {{3314021, 1, 0}, {720828, 1, 1}, {1200001, 1, 1}},
    {{204008, 1, 1}, {3005125, 2, 0}, {730003, 1, 1}},
    {{3314259, 1, 0}, {723700, 5, 1}, {3314020, 1, 0}},
    {{3313960, 2, 0}, {3309993, 1, 0}, {3309617, 1, 0}},
    {{3314024, 1, 0}, {730003, 1, 1}, {3314022, 1, 0}},
    {{3314025, 1, 0}, {3309993, 1, 0}, {3314023, 1, 0}},
    {{3315704, 1, 0}, {3322760, 1, 1}, {3303373, 10, 0}},
};

// -------------------------------------------------------------- the records

Value goal_record(const GoalRow& g) {
  return Table{{"GoalID", g.goal_id}, {"GoalParameter", g.parameter}, {"Day", g.day}, {"Type", g.type}};
}

Value reward_block(std::span<const RewardItem> items) {
  Table t;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string n = std::to_string(i);
    t.set(Value("Item" + n), items[i].item);
    t.set(Value("ItemNum" + n), items[i].count);
    t.set(Value("ItemMonopoly" + n), items[i].monopoly);
  }
  return Value(std::move(t));
}

Value show_record(const GoalShow& g) {
  Table t{{"GoalType", g.goal_type},   {"GoalDescribe", g.describe}, {"ScheduleDescribe", kScheduleDescribe},
          {"ButtonGo", kButtonGo},     {"ButtonGet", kButtonGet},    {"GUI", g.gui},
          {"TipText", g.tip}};
  t.set(kRewardServerType, reward_block(g.rewards));
  return Value(std::move(t));
}

Value week_day_record(const RewardItem (&items)[3]) {
  Table t{{"AwardEffect", kDayEffect}, {"AwardNum", static_cast<int64_t>(std::size(items))}};
  for (std::size_t i = 0; i < std::size(items); ++i)
    t.set(static_cast<int64_t>(i),
          Table{{"TypeID", items[i].item}, {"GiftValue", items[i].monopoly}, {"Overlay", items[i].count}});
  return Value(std::move(t));
}

struct Tables {
  Value data;      // OpenServiceGoalData: rows from 0 and Count
  Value show;      // OpenServiceGoalShow: goal id -> display row
  Value other;     // OpenServiceGoalOtherData
  Value treasure;  // OpenServiceGoalTreasureData: Treasure and lines from 0
  Value time;      // OpenServiceGoalTime: raw server type -> DateWindow
  Value week;      // WeekAwardInfo: settings and days from 0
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

  Table other;
  put_fields(other, kPanelEffects);
  put_fields(other, kPanelPositions);
  other.set("Count", kDayCount);
  for (int64_t day = 1; day <= kDayCount; ++day) other.set(day, kFirstDaySetId + day - 1);
  t.other = Value(std::move(other));

  Table treasure;
  treasure.set("Treasure", kTreasureId);
  for (std::size_t i = 0; i < std::size(kTreasureLines); ++i) {
    const TreasureLine& l = kTreasureLines[i];
    treasure.set(static_cast<int64_t>(i), Table{{"Describe", l.describe}, {"Item", l.item}, {"Monopoly", l.monopoly}});
  }
  t.treasure = Value(std::move(treasure));

  Table time;
  for (const Window& w : kGoalTime) time.set(w.server_type, w.days);
  t.time = Value(std::move(time));

  Table week;
  put_fields(week, kWeekSettings);
  for (std::size_t d = 0; d < std::size(kWeekDays); ++d) week.set(static_cast<int64_t>(d), week_day_record(kWeekDays[d]));
  t.week = Value(std::move(week));
  return t;
}

// ---------------------------------------------------------------- getters

Value or_else(Value v, Value def) { return v.is_nil() ? def : v; }

bool named_in(const Value& field, std::span<const string_view> names) {
  auto f = field.text();
  if (!f) return false;
  for (string_view n : names)
    if (n == *f) return true;
  return false;
}

Value goal_info(const Tables& t, const Value& row, const Value& field) {
  return or_else(t.data[row][field], field.text() == "GoalParameter" ? Value("") : Value(0));
}

// A reward field comes from the block of the player's raw server type and
// has no default; any other field comes from the row itself.
Value show_info(const Tables& t, Host& host, const Value& id, const Value& field) {
  const Value row = t.show[id];
  if (named_in(field, kRewardFields)) {
    auto type = host.call("UserData_GetServerType", {});
    if (!type || type->is_nil()) return {};
    return row[*type][field];
  }
  return or_else(row[field], named_in(field, kShowTextFields) ? Value("") : Value(0));
}

Value treasure_info(const Tables& t, const Value& row, const Value& field) {
  return or_else(t.treasure[row][field], field.text() == "Describe" ? Value("") : Value(0));
}

}  // namespace

void load_openservicegoal(ModuleBuilder& m) {
  auto t = std::make_shared<const Tables>(build());
  HostLink host = m.host_link();
  m.prefix("OpenServiceGoal_");
  m.object("OpenServiceGoal");

  m.op("GetOpenServiceGoalCount", [t] { return or_else(t->data["Count"], 0); });
  m.op("GetOpenServiceGoalInfo", [t](const Value& row, const Value& field) { return goal_info(*t, row, field); });
  m.op("GetOpenServiceGoalShowInfo",
       [t, host](const Value& id, const Value& field) { return show_info(*t, *host, id, field); });
  m.op("GetOpenServiceGoalTreasureInfo",
       [t](const Value& row, const Value& field) { return treasure_info(*t, row, field); });
  m.op("GetOpenServiceGoalRedPoint", [t] { return or_else(t->other["RedPoint"], ""); });
  m.op("GetOpenServiceGoalEff", [t](const Value& key) { return or_else(t->other[key], ""); });
  m.op("GetOpenServiceGoalDayID", [t](const Value& day) { return or_else(t->other[day], 0); });
  m.op("GetOpenServiceGoalTreasureID", [t] { return or_else(t->treasure["Treasure"], 0); });
  m.op("GetOpenServiceGoalTime", [t](const Value& type) { return or_else(t->time[type], ""); });
  // The host passes the raw server type; only 28 reads element 2.
  m.op("GetOpenServiceGoalShowInfoTrack", [t](const Value& id, const Value& field, const Value& type) {
    return pair_element_for_type(t->show[id][field], type);
  });

  // The seven-day login gift: entry points only, no place in the object.
  m.entry("OpenServiceGoal_WeekAwardInfo", [t](const Value& key) { return t->week[key]; });
  m.entry("OpenServiceGoal_WeekAwardDayInfo",
          [t](const Value& day, const Value& field) { return t->week[day][field]; });
  m.entry("OpenServiceGoal_WeekAwardItemInfo", [t](const Value& day, const Value& item, const Value& field) {
    return t->week[day][item][field];
  });

  // No release: the host finds no operation under this name, and the
  // object's Unload holds nothing.
  m.unbound("OpenServiceGoal_Unload");
}

}  // namespace hall
