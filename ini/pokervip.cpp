// The card hall's VIP levels (PokerVip), 0 to 10: the experience band of a
// level, its bonus entries, its level reward, the experience shown within a
// level, the colour of a bonus figure against another level and the bonus
// on an amount. The host holds the experience and passes the level.
#include <cmath>
#include <memory>
#include <vector>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Bonus kinds (ADD_TYPE).
constexpr int64_t kChargeType = 1;
constexpr int64_t kBetChallengeType = 2;
[[maybe_unused]] constexpr int64_t kTexasChallengeType = 3;  // no level has it
constexpr int64_t kDailyTaskType = 4;
constexpr int64_t kDay7SignType = 5;

constexpr int64_t kNormalColor = 0x000000;
constexpr int64_t kAddColor = 0xFF16916D;

// Level table (VipInfo); the field is spelt "lowerdExp".
struct VipRow {
  int64_t level, lowerd_exp, upper_exp, losexp;
};
constexpr VipRow kVipInfo[] = {
    {0, 0, 100, 15},
    {1, 100, 1000, 66},
    {2, 1000, 3500, 120},
    {3, 3500, 10000, 230},
    {4, 10000, 20000, 285},
    {5, 20000, 50000, 720},
    {6, 50000, 100000, 1020},
    {7, 100000, 200000, 1800},
    {8, 200000, 500000, 4750},
    {9, 500000, 1000000, 7100},
    {10, 1000000, 0, 13000},
};
constexpr int64_t kTopLevel = 10;
constexpr int64_t kMaxLev = 10;  // "maxlev" counts the levels from 1

// Bonus entries of a level L from 1 to 10, by position 1 to 4: the kind and
// the figure as a multiple of L. Level 0 has no entries.
struct RateRule {
  int64_t type, num_per_level;
};
constexpr RateRule kRateRules[] = {
    {kChargeType, 1},
    {kBetChallengeType, 10},
    {kDay7SignType, 1},
    {kDailyTaskType, 10},
};
constexpr int64_t kRateCount = std::size(kRateRules);

// Level rewards (VipRewardInfo), levels 1 to 10: one coin reward each, shown
// by the reward display id 7.
constexpr int64_t kCoinRewardIcon = 7;
constexpr int64_t kRewardNum[] = {1000000,  2000000,   5000000,   10000000,  20000000,
                                  50000000, 100000000, 200000000, 500000000, 1000000000};
constexpr int64_t kRewardCount = 1;

const VipRow* find_level(optional<int64_t> level) {
  if (!level || *level < 0 || *level > kTopLevel) return nullptr;
  return &kVipInfo[*level];
}

int64_t rate_count(optional<int64_t> level) {
  return level && *level >= 1 && *level <= kTopLevel ? kRateCount : 0;
}

// The figure of the entry at a position (from 1) of a level with entries.
int64_t rate_num(int64_t level, int64_t pos) { return kRateRules[pos - 1].num_per_level * level; }

Value rate_field(int64_t level, int64_t pos, optional<string_view> key) {
  if (key == "type") return kRateRules[pos - 1].type;
  if (key == "num") return rate_num(level, pos);
  return {};
}

// The level's entries as the host reads them: a list from 1 of {type, num}.
Table rate_list(int64_t level) {
  Table list;
  for (int64_t pos = 1; pos <= kRateCount; ++pos)
    list.push(Table{{"type", kRateRules[pos - 1].type}, {"num", rate_num(level, pos)}});
  return list;
}

struct VipData {
  std::vector<Value> rate_lists;  // by level; nil for level 0
};

Value rate_info_by_index(optional<int64_t> level, optional<int64_t> pos, optional<string_view> key) {
  if (!pos || *pos < 1 || *pos > rate_count(level)) return {};
  return rate_field(*level, *pos, key);
}

Value rate_info_by_type(optional<int64_t> level, optional<int64_t> type, optional<string_view> key) {
  if (!type) return {};
  for (int64_t pos = 1; pos <= rate_count(level); ++pos)
    if (kRateRules[pos - 1].type == *type) return rate_field(*level, pos, key);
  return {};
}

Value vip_info(const VipData& d, optional<int64_t> level, optional<string_view> key) {
  if (key == "maxlev") return kMaxLev;
  const VipRow* row = find_level(level);
  if (!row || !key) return {};
  if (*key == "needExp") return row->upper_exp == 0 ? 0 : row->upper_exp - row->lowerd_exp;
  if (*key == "lowerdExp") return row->lowerd_exp;
  if (*key == "upperExp") return row->upper_exp;
  if (*key == "losexp") return row->losexp;
  if (*key == "rateInfo") return d.rate_lists[static_cast<std::size_t>(*level)];
  return {};
}

// The reward index counts from 0: index i is the list's entry i + 1.
Value reward_info(optional<int64_t> level, optional<int64_t> index, optional<string_view> key) {
  if (!level || *level < 1 || *level > kTopLevel || !key) return {};
  if (*key == "amount") return kRewardCount;
  if (!index || *index < 0 || *index >= kRewardCount) return {};
  if (*key == "icon") return kCoinRewardIcon;
  if (*key == "num") return kRewardNum[*level - 1];
  return {};
}

// The experience less the level's lowerdExp; the experience unchanged for a
// level without a row, and no value without an experience.
Value cur_show_exp(optional<int64_t> level, const Value& exp) {
  if (!exp.is_number() || !std::isfinite(*exp.number())) return {};
  const VipRow* row = find_level(level);
  if (!row) return exp;
  if (auto e = exp.whole()) {
    int64_t shown = 0;
    if (!__builtin_sub_overflow(*e, row->lowerd_exp, &shown)) return shown;
  }
  return *exp.number() - static_cast<double>(row->lowerd_exp);
}

int64_t rate_data_color(optional<int64_t> pos, optional<int64_t> level, optional<int64_t> other) {
  if (!find_level(level) || !find_level(other) || *level == *other) return kNormalColor;
  if (!pos || *pos < 1 || *pos > rate_count(level)) return kNormalColor;
  if (*pos > rate_count(other) || rate_num(*level, *pos) > rate_num(*other, *pos)) return kAddColor;
  return kNormalColor;
}

// The bonus on an amount: level / 100 of it for a top-up, level / 10 for
// every other kind. The level is not limited to 0 to 10.
// A real quotient; the integer 0 when there is nothing to divide.
Value shop_rate_add_num(optional<int64_t> level, optional<double> amount, optional<int64_t> type) {
  if (!level || !amount || *level == 0) return 0;
  double divisor = type == kChargeType ? 100 : 10;
  double bonus = *amount * static_cast<double>(*level) / divisor;
  if (!std::isfinite(bonus)) return 0;
  return bonus;
}

}  // namespace

void load_pokervip(ModuleBuilder& m) {
  auto data = std::make_shared<VipData>();
  data->rate_lists.emplace_back();
  for (int64_t level = 1; level <= kTopLevel; ++level) data->rate_lists.emplace_back(rate_list(level));

  m.prefix("PokerVip_");
  m.object("PokerVip");
  m.op("GetRateAmount", rate_count);
  m.op("GetRateInfoByIndex", rate_info_by_index);
  m.op("GetRateInfoByType", rate_info_by_type);
  m.op("GetVipInfo", [data](optional<int64_t> level, optional<string_view> key) { return vip_info(*data, level, key); });
  m.op("GetRewardInfo", reward_info);
  m.op("GetCurShowExp", cur_show_exp);
  m.op("GetRateDataColor", rate_data_color);
  m.op("GetShopRateAddNum", shop_rate_add_num);
}

}  // namespace hall
