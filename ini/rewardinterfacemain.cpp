// The rewards window: its tabs, the seven-day sign-in (award template and
// gold shown per day, for the first cycle and for later ones) and the cost of
// signing in afterwards for missed days.
#include <cmath>
#include <cstdint>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Tab types (type 1, a seven-day tab, is not used).
struct TabType {
  string_view name;
  int64_t value;
};
constexpr TabType kTabTypes[] = {
    {"VLM_REWARD_INTERFACE_SUB_GIFT_EXCHANGE", 2},
    {"VLM_REWARD_INTERFACE_SUB_SG_AIJI", 3},
    {"VLM_REWARD_INTERFACE_SUB_SG_FEILVBIN", 4},
    {"VLM_REWARD_INTERFACE_SUB_SG_TX", 5},
    {"VLM_REWARD_INTERFACE_SUB_SG_FB", 6},
    {"VLM_REWARD_INTERFACE_SUB_SG_DC", 7},
};

// Tabs (SubMenu), positions 1 to 6 in the window's order.
constexpr string_view kTabRes = "btn_jltyfenye";
struct Tab {
  int64_t type;
  string_view name;
};
constexpr Tab kTabs[] = {
    {6, "STR_SG_FB_REWARD_INTERFACE_TITLE"},
    {7, "STR_SG_DC_REWARD_INTERFACE_TITLE"},
    {3, "STR_SG_AIJI_REWARD_INTERFACE_TITLE"},
    {4, "STR_SG_FEILVBIN_REWARD_INTERFACE_TITLE"},
    {5, "STR_SG_TX_REWARD_INTERFACE_TITLE"},
    {2, "STR_GIFT_EXCHANGE_REWARD_INTERFACE_TITLE"},
};
constexpr int64_t kTabCount = std::size(kTabs);

Value sub_menu_info(optional<int64_t> pos, optional<string_view> field) {
  const Tab* t = row_from_1(kTabs, pos);
  if (!t || !field) return {};
  if (*field == "type") return t->type;
  if (*field == "res") return kTabRes;
  if (*field == "name") return t->name;
  return {};
}

// Seven-day sign-in by day 1 to 7: award template and gold shown, for
// cycle 0 and for every later cycle.
struct Day {
  int64_t award_first, award_later, gold_first, gold_later;
};
constexpr Day kDays[] = {
    {3014, 3021, 100000, 150000},
    {3015, 3022, 110000, 160000},
    {3016, 3023, 120000, 170000},
    {3017, 3024, 130000, 180000},
    {3018, 3025, 140000, 190000},
    {3019, 3026, 150000, 200000},
    {3020, 3027, 200000, 300000},
};

// The day's row and whether the cycle is a later one; no row for a missing
// day or cycle.
const Day* day_row(optional<int64_t> day, optional<double> cycle, bool& later) {
  const Day* row = row_from_1(kDays, day);
  if (!row || !cycle) return nullptr;
  later = *cycle > 0;
  return row;
}

optional<int64_t> seven_day_award(optional<int64_t> day, optional<double> cycle) {
  bool later = false;
  const Day* d = day_row(day, cycle, later);
  if (!d) return {};
  return later ? d->award_later : d->award_first;
}

optional<int64_t> seven_day_gold(optional<int64_t> day, optional<double> cycle) {
  bool later = false;
  const Day* d = day_row(day, cycle, later);
  if (!d) return {};
  return later ? d->gold_later : d->gold_first;
}

// Make-up cost: 10000 per missed day. A product beyond the 64-bit range is
// answered as a real; a non-finite count has no cost.
constexpr int64_t kFillCostPerDay = 10000;

Value fill_cost(const Value& days) {
  if (auto d = days.whole()) {
    int64_t cost = 0;
    if (!__builtin_mul_overflow(*d, kFillCostPerDay, &cost)) return cost;
    return static_cast<double>(*d) * static_cast<double>(kFillCostPerDay);
  }
  auto n = days.number();
  if (!n || !std::isfinite(*n)) return {};
  double cost = *n * static_cast<double>(kFillCostPerDay);
  if (!std::isfinite(cost)) return {};
  return cost;
}

}  // namespace

void load_rewardinterfacemain(ModuleBuilder& m) {
  m.prefix("RewardInterfaceMain_");
  m.object("RewardInterfaceMain");
  for (const TabType& t : kTabTypes) m.field(t.name, t.value);
  m.op("GetSubMenuCount", [] { return kTabCount; });
  m.op("GetSubMenuInfo", sub_menu_info);
  m.op("GetSevenDayRewardInfo", seven_day_award);
  m.op("GetSevenDayDlgRewardMoneyInfo", seven_day_gold);
  m.op("GetSignInFillCost", fill_cost);
}

}  // namespace hall
