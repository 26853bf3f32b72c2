// The level-up rewards: ten reward grades, each the game server's task id,
// the level that earns it and up to three items, in one entry per raw server
// type. The grade lookup asks the user-data module for the server type at
// every call.
//
// The tables never change and the module publishes no release entry point.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "frame/host.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using contest::RewardItem;
using std::int64_t;

struct Grade {
  int64_t task;   // idTask: the game server's task id
  int64_t level;  // nGrade: the level that earns the grade
  std::span<const RewardItem> items;
};

// The entry of server type 0 (ordinary servers), "Reward1" to "Reward10".
constexpr RewardItem kOrdinary1[] = {{3326827, 1, 0}, {723700, 1, 1}};
constexpr RewardItem kOrdinary2[] = {{723017, 1, 1}, {3303062, 1, 1}};
constexpr RewardItem kOrdinary3[] = {{3310411, 1, 1}, {3326828, 1, 1}};
constexpr RewardItem kOrdinary4[] = {{3313229, 3, 1}, {730002, 1, 1}, {3326829, 1, 1}};
constexpr RewardItem kOrdinary5[] = {{3008315, 1, 1}, {723700, 3, 1}, {3326830, 1, 1}};
constexpr RewardItem kOrdinary6[] = {{700102, 1, 1}, {725018, 1, 1}, {3326831, 1, 1}};
constexpr RewardItem kOrdinary7[] = {{1088000, 1, 1}, {723342, 1, 1}, {160170, 1, 1}};
constexpr RewardItem kOrdinary8[] = {{700032, 1, 0}, {3302881, 5, 1}, {3326832, 1, 1}};
constexpr RewardItem kOrdinary9[] = {{3314020, 1, 1}, {3008221, 3, 0}, {3326833, 1, 1}};
constexpr RewardItem kOrdinary10[] = {{3327217, 1, 1}, {202007, 1, 1}, {3326834, 1, 1}};
constexpr Grade kOrdinaryGrades[] = {
    {2201, 15, kOrdinary1}, {2202, 30, kOrdinary2},  {2203, 45, kOrdinary3},  {2204, 60, kOrdinary4},
    {2205, 70, kOrdinary5}, {2206, 80, kOrdinary6},  {2207, 90, kOrdinary7},  {2208, 100, kOrdinary8},
    {2209, 110, kOrdinary9}, {2210, 120, kOrdinary10},
};

struct Entry {
  int64_t server_type;  // raw ServerType, compared for equality
  std::span<const Grade> grades;
};
// The entries of the other server types must equal the game server's
// rewards; they are left out and answer no value.
constexpr Entry kOperateActivityReward[] = {{0, kOrdinaryGrades}};

// Summary: the number of grades and the most items of a grade.
constexpr int64_t kGradeAmount = 10;
constexpr int64_t kRewardItemAmount = 3;
static_assert(std::size(kOrdinaryGrades) == kGradeAmount);
static_assert(std::ranges::all_of(kOrdinaryGrades, [](const Grade& g) { return g.items.size() <= kRewardItemAmount; }));

Value grade_record(const Grade& g) {
  Table t{{"idTask", g.task}, {"nGrade", g.level}};
  for (std::size_t i = 0; i < g.items.size(); ++i) {
    std::string n = std::to_string(i + 1);
    t.set(Value("idItemType" + n), g.items[i].item);
    t.set(Value("nItemNum" + n), g.items[i].count);
    t.set(Value("mono" + n), g.items[i].monopoly);
  }
  return Value(std::move(t));
}

struct Tables {
  Value rewards;  // OperateActivityReward: raw server type -> "RewardN" -> grade
  Value summary;
};

Tables build() {
  Table rewards;
  for (const Entry& e : kOperateActivityReward) {
    Table grades;
    for (std::size_t i = 0; i < e.grades.size(); ++i)
      grades.set(Value("Reward" + std::to_string(i + 1)), grade_record(e.grades[i]));
    rewards.set(e.server_type, Value(std::move(grades)));
  }
  return {Value(std::move(rewards)),
          Table{{"gradeAmount", kGradeAmount}, {"rewardItemAmount", kRewardItemAmount}}};
}

// The field of the grade in the entry of the player's raw server type; no
// value before the server type is known.
Value show_info(const Tables& t, Host& host, const Value& grade, const Value& field) {
  auto type = host.call("UserData_GetServerType", {});
  if (!type || type->is_nil()) return {};
  return t.rewards[*type][grade][field];
}

}  // namespace

void load_upgradereward(ModuleBuilder& m) {
  auto t = std::make_shared<const Tables>(build());
  HostLink host = m.host_link();
  m.prefix("UpgradeRewardNormal_");
  m.object("UpgradeRewardNormal");
  // "Reword" is the entry point's own spelling.
  m.op("GetRewordShowInfo",
       [t, host](const Value& grade, const Value& field) { return show_info(*t, *host, grade, field); });
  m.op("GetRewardInfo", [t](const Value& name) { return t->summary[name]; });
}

}  // namespace hall
