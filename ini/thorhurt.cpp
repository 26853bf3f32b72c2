// The hit combo of the Thunderstriker's damage display: its position and
// fade-out, and four tiers of art by the number of hits. A tier takes
// HurtCount hits, so the tiers end at the running totals 5, 15, 30 and 50.
//
// The module object ThorHurt holds the operations, each also published as
// ThorHurt_<name>. Release drops the combo record; every getter then answers
// no value.
#include <iterator>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Tier {
  std::int64_t hurt_count;   // hits the tier takes
  std::string_view x;        // art sections: the "x" sign,
  std::string_view num;      // the digits
  std::string_view name;     // and the rating word
  std::int64_t interval1;
  std::int64_t interval2;
};
constexpr Tier kTiers[] = {
    {5, "Thor_OneX", "Thor_OneNum", "Thor_Onecool", 20, 20},
    {10, "Thor_TwoX", "Thor_TwoNum", "Thor_Twogood", 22, 22},
    {15, "Thor_ThreeX", "Thor_ThreeNum", "Thor_Threeperfect", 32, 32},
    {20, "Thor_ThreeX", "Thor_ThreeNum", "Thor_Threeperfect", 32, 32},
};
constexpr std::int64_t kLastTier = std::size(kTiers) - 1;

// The combo record: the display settings and the tiers as a list from 0
// counted by Amount.
TablePtr combo_record() {
  Table t{
      {"PosX", 20},
      {"PosY", -100},
      {"ClearTime", 5000},
      {"FadeOutTime", 800},
      {"FadeOutLength", 200},
      {"FadeOutScale", 10},
      {"Amount", static_cast<std::int64_t>(std::size(kTiers))},
  };
  for (std::int64_t i = 0; i <= kLastTier; ++i) {
    const Tier& r = kTiers[i];
    t.set(i, Table{{"HurtCount", r.hurt_count},
                   {"X", r.x},
                   {"Num", r.num},
                   {"Name", r.name},
                   {"Interval1", r.interval1},
                   {"Interval2", r.interval2}});
  }
  return Table::share(std::move(t));
}

// The first tier whose running total lies above the count (strictly, or
// also at it when at_bound); the last tier past them all. A count that is no
// number lies past them all.
std::int64_t tier_of(std::optional<double> count, bool at_bound) {
  if (!count) return kLastTier;
  std::int64_t total = 0;
  for (std::int64_t i = 0; i <= kLastTier; ++i) {
    total += kTiers[i].hurt_count;
    if (*count < total || (at_bound && *count == total)) return i;
  }
  return kLastTier;
}

}  // namespace

void load_thorhurt(ModuleBuilder& m) {
  auto record = std::make_shared<TablePtr>(combo_record());
  m.prefix("ThorHurt_");
  m.object("ThorHurt");

  // The hits of the tier the count has not yet reached: 0 to 4 answer 5,
  // 5 to 14 answer 10, 15 to 29 answer 15, from 30 on 20.
  m.op("GetNextHurtCount", [record](std::optional<double> count) -> Value {
    if (!*record) return {};
    return kTiers[tier_of(count, false)].hurt_count;
  });
  // The field of the tier the count falls in: up to 5 tier 0, 6 to 15 tier 1,
  // 16 to 30 tier 2, above 30 tier 3.
  m.op("GetThorHurtInfo", [record](std::optional<double> count, const Value& axis) -> Value {
    if (!*record) return {};
    return (*record)->get(tier_of(count, true))[axis];
  });
  m.op("GetFadeOutInfo", [record](const Value& axis) -> Value {
    if (!*record) return {};
    return (*record)->get(axis);
  });
  m.op("Unload", [record] { record->reset(); });
  m.release("ThorHurt_Unload");
}

}  // namespace hall
