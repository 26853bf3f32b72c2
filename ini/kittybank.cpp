// The piggy bank: the money limit and price of each level, the highest
// level, the event window, the progress of the saved money within a level,
// the money still missing to the level's limit, the purchase product index
// of each level and the button's place on each game screen.
#include <cmath>
#include <memory>

#include "frame/anchored_pos.hpp"
#include "frame/host.hpp"

namespace hall {

namespace {

struct Level {
  std::int64_t level;
  std::int64_t moneylimit;
  double cost;
};
constexpr Level kLevels[] = {
    {1, 7000000, 0.49},
    {2, 14000000, 0.99},
    {3, 70000000, 4.99},
    {4, 140000000, 9.99},
    {5, 280000000, 19.99},
    {6, 700000000, 49.99},
    {7, 1400000000, 99.99},
    {8, 2800000000, 199.99},
};
constexpr std::int64_t kMaxLev = 8;
// A level's purchase product index is the level plus this.
constexpr std::int64_t kChargeIndexBase = 22;

// The event window, YYYYMMDDhhmm.
constexpr std::int64_t kStartTime = 202405010000;
constexpr std::int64_t kEndTime = 202406302359;

// The button by game screen id; the domino settlement screens have none.
struct BtnPlace {
  std::int64_t idd;
  AnchoredPos pos;
};
constexpr BtnPlace kBtnPos[] = {
    {2024, {10700, 80, 5}},  // new Texas hold'em table
    {992, {10970, 35, 5}},   // slot machine
    {1214, {10075, 13, 1}},  // fruit machine
    {262, {10700, 80, 5}},   // sic bo
    {766, {10700, 80, 5}},   // old Texas hold'em table
    {2027, {10330, 10, 1}},  // domino table
    {2032, {10330, 10, 1}},  // qiuqiu table
};

constexpr std::int64_t kMinCollect = 0;
constexpr std::int64_t kBtnInBoardShakeTime = 3;

const Level* find_level(std::optional<std::int64_t> level) {
  for (const Level& l : kLevels)
    if (level && l.level == *level) return &l;
  return nullptr;
}

// Percent of the way from the previous level's limit (0 below level 1) to
// this level's, in real division and not clamped.
Value next_lev_rate(std::optional<std::int64_t> level, std::optional<double> money) {
  const Level* l = find_level(level);
  if (!l || !money || !std::isfinite(*money)) return {};
  double from = l == kLevels ? 0 : static_cast<double>((l - 1)->moneylimit);
  return (*money - from) / (static_cast<double>(l->moneylimit) - from) * 100;
}

// The level's limit minus the money, negative above the limit; whole money
// answers a whole number, falling back to a real where 64 bits overflow.
Value next_lev_distance(std::optional<std::int64_t> level, const Value& money) {
  const Level* l = find_level(level);
  if (!l) return {};
  if (auto m = money.whole()) {
    std::int64_t d;
    if (!__builtin_sub_overflow(l->moneylimit, *m, &d)) return d;
  }
  auto m = money.number();
  if (!m || !std::isfinite(*m)) return {};
  return static_cast<double>(l->moneylimit) - *m;
}

struct Tables {
  Table btn_pos;  // screen id -> AnchoredPos
  Table activity;
};

Tables build() {
  Tables t;
  for (const BtnPlace& b : kBtnPos) t.btn_pos.set(b.idd, to_value(b.pos));
  t.activity = Table{{"starttime", kStartTime}, {"endtime", kEndTime}};
  return t;
}

}  // namespace

void load_kittybank(ModuleBuilder& m) {
  auto s = std::make_shared<const Tables>(build());
  m.prefix("KittyBank_");
  m.object("KittyBank");

  m.op("GetActivityTime", [s](const Value& key) { return s->activity.get(key); });
  m.op("GetBankInfo", [](std::optional<std::int64_t> level, std::optional<std::string_view> key) -> Value {
    const Level* l = find_level(level);
    if (!l) return {};
    if (key == "moneylimit") return l->moneylimit;
    if (key == "cost") return l->cost;
    return {};
  });
  m.op("GetMaxLev", [] { return kMaxLev; });
  m.op("GetNextLevRate", next_lev_rate);
  m.op("GetChargeIndex", [](std::optional<std::int64_t> level) -> Value {
    const Level* l = find_level(level);
    if (!l) return {};
    return l->level + kChargeIndexBase;
  });
  m.op("GetMinCollect", [] { return kMinCollect; });
  m.op("GetNextLevDistance", next_lev_distance);
  m.op("GetBtnInBoardShakeTime", [] { return kBtnInBoardShakeTime; });
  m.op("GetBtnPos", [s](const Value& idd, const Value& field) { return s->btn_pos.get(idd)[field]; });
}

}  // namespace hall
