// The Texas points lottery: the event's dates and free-draw rule, and per
// level (1 to 8) the costs and the fourteen prize slots. Every missing key
// answers 0.
#include <iterator>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using Whole = std::optional<int64_t>;

// Event timing and the portrait frame.
struct TimeRow {
  std::string_view key;
  int64_t value;
};
constexpr TimeRow kScorePrizeTime[] = {
    {"data1", 221103},  // first day, YYMMDD
    {"data2", 231101},  // last day, YYMMDD
    {"data3", 3},       // free draws during the first days
    {"data4", 12},      // hours between free draws
    {"PictureFrameCost", 10000000},
    {"PictureFrame", 24},
};

struct Level {
  int64_t level, uplev_cost, lottery_cost, percent;
};
constexpr Level kLevels[] = {
    {1, 400000, 500000, 281},
    {2, 1000000, 2000000, 217},
    {3, 2500000, 5000000, 684},
    {4, 20000000, 12500000, 171},
    {5, 50000000, 100000000, 221},
    {6, 100000000, 250000000, 227},
    {7, 200000000, 500000000, 225},
    {8, 0, 1000000000, 0},
};
constexpr int64_t kLevelCount = std::size(kLevels);

// Prize amounts of slots 1 to 10 by level 1 to 8.
constexpr int64_t kPrizes[][kLevelCount] = {
    {5000000, 15000000, 45000000, 125000000, 500000000, 1300000000, 2800000000, 6000000000},
    {2500000, 7500000, 22500000, 62500000, 250000000, 650000000, 1400000000, 3000000000},
    {1000000, 3000000, 9000000, 25000000, 100000000, 260000000, 560000000, 1200000000},
    {500000, 1500000, 4500000, 12500000, 50000000, 130000000, 280000000, 600000000},
    {250000, 750000, 2250000, 6250000, 25000000, 65000000, 140000000, 300000000},
    {50000, 150000, 450000, 1250000, 5000000, 13000000, 28000000, 60000000},
    {5000, 15000, 45000, 125000, 500000, 1300000, 2800000, 6000000},
    {2500, 7500, 22500, 62500, 250000, 650000, 1400000, 3000000},
    {2000, 6000, 18000, 50000, 200000, 520000, 1120000, 2400000},
    {1000, 3000, 9000, 25000, 100000, 260000, 560000, 1200000},
};
// Slots 11 to 14 repeat slots 8, 9, 10 and 10.
constexpr int64_t kRepeatedSlots[] = {8, 9, 10, 10};
constexpr int64_t kSlots = std::size(kPrizes) + std::size(kRepeatedSlots);

const Level* find_level(Whole level) {
  return row_from_1(kLevels, level);
}

int64_t prize(int64_t level, int64_t slot) {
  constexpr int64_t given = std::size(kPrizes);
  if (slot > given) slot = kRepeatedSlots[slot - given - 1];
  return kPrizes[slot - 1][level - 1];
}

}  // namespace

void load_scoreprize(ModuleBuilder& m) {
  m.prefix("scoreprize_");
  m.object("scoreprize");

  m.op("GetScorePrizeTime", [](std::optional<std::string_view> key) -> int64_t {
    for (const TimeRow& r : kScorePrizeTime)
      if (key == r.key) return r.value;
    return 0;
  });
  m.op("GetScorePrizeInfo", [](Whole level, std::optional<std::string_view> field) -> int64_t {
    const Level* l = find_level(level);
    if (!l) return 0;
    if (field == "uplev_cost") return l->uplev_cost;
    if (field == "lottery_cost") return l->lottery_cost;
    if (field == "percent") return l->percent;
    return 0;
  });
  // A slot 1 to 14, or "#" for the number of slots.
  m.op("GetScorePrizeList", [](Whole level, const Value& slot) -> int64_t {
    const Level* l = find_level(level);
    if (!l) return 0;
    if (slot.text() == "#") return kSlots;
    auto s = slot.whole();
    return s && *s >= 1 && *s <= kSlots ? prize(l->level, *s) : 0;
  });
}

}  // namespace hall
