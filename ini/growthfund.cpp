// The growth fund: its number of reward tiers and each tier's fields, the
// character level the tier needs (reincarnation count × 1000 + level, 3 for
// the special reincarnation) and its reward items with their gift flags.
//
// The operations are published as GrowthFund_<name> and held by the object
// GrowthFund. GrowthFund_Unload drops the tiers; the tier count stays.
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;

constexpr int64_t kTierCount = 9;

struct TierItem {
  int64_t item_type;
  int64_t monopoly;  // gift flag: 0 not a gift, 1 a gift
};

// A LevelRewardTier: LevRequired, Num and, for i from 1 to Num, Item<i> and
// Monopoly<i>.
struct Tier {
  int64_t lev_required;
  std::span<const TierItem> items;
};

// RewardInfo, tiers from 1. The fund ships with no tier at all, although it
// counts nine: every tier answers no value.
constexpr std::span<const Tier> kRewardInfo{};

Table tier_record(const Tier& t) {
  Table r{{"LevRequired", t.lev_required}, {"Num", static_cast<int64_t>(t.items.size())}};
  int64_t i = 0;
  for (const TierItem& item : t.items) {
    const std::string n = std::to_string(++i);
    r.set(Value("Item" + n), item.item_type);
    r.set(Value("Monopoly" + n), item.monopoly);
  }
  return r;
}

Value reward_info() {
  Table t;
  int64_t tier = 0;
  for (const Tier& r : kRewardInfo) t.set(++tier, tier_record(r));
  return Table::share(std::move(t));
}

}  // namespace

void load_growthfund(ModuleBuilder& m) {
  auto tiers = std::make_shared<Value>(reward_info());
  m.prefix("GrowthFund_");
  m.object("GrowthFund");

  m.op("GetSetAmount", [] { return kTierCount; });
  // The tier's field; no value when the tier or the field is absent.
  m.op("GetInfo", [tiers](const Value& tier, const Value& field) { return (*tiers)[tier][field]; });
  m.op("Unload", [tiers] { *tiers = Value(); });
  m.release("GrowthFund_Unload");
}

}  // namespace hall
