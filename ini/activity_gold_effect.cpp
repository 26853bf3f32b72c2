// The shower of coins that flies to a fixed end point when the player claims
// a reward on one of the card hall's activity pages or on the fruit machine:
// per page a coin layout (the coins, their start offsets, end position and
// effect), the coin effects (lists of actions the host's coin-flight player
// runs on one coin) and the effect played on the gold-coin frame.
//
// Entry points only (activity_gold_effect_...): no module object, no release.
#include <array>
#include <span>

#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "ini/coin_flight.hpp"

namespace hall {

namespace {

using namespace coin_flight;
using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------------ coin effects

// One action of a coin effect. Times in milliseconds; a fade's values are
// opacities 0 to 255, a scale's are size factors (the same on both axes in
// every row here); a move takes its start and end from the coin's layout.
struct CoinAction {
  int64_t type;
  int64_t cast_time;
  optional<int64_t> delay;  // delayPlayTime; none: no wait
  DataNumber begin = 0, end = 0;  // fades whole, scales real
  int64_t acce = ACTION_ACCE_TYPE_NONE;
};

constexpr CoinAction fade(int64_t cast, optional<int64_t> delay, int64_t begin, int64_t end) {
  return {ACTION_TYPE_FADE, cast, delay, begin, end};
}
constexpr CoinAction scale(int64_t cast, optional<int64_t> delay, double begin, double end) {
  return {ACTION_TYPE_SCALE, cast, delay, begin, end};
}
constexpr CoinAction move(int64_t cast, optional<int64_t> delay, int64_t acce) {
  return {ACTION_TYPE_MOVE, cast, delay, 0, 0, acce};
}

using Effect = std::array<CoinAction, 6>;

constexpr Effect kEffect1 = {
    fade(200, 0, 1, 255),
    scale(200, std::nullopt, 0.1, 2.5),
    scale(200, 200, 2.5, 1.0),
    move(500, 500, ACTION_ACCE_TYPE_ACCELERATE),
    fade(500, 500, 255, 150),
    fade(50, 550, 150, 1),
};
// Each effect after the first is the one before it with the fade-in, the
// shrink and the move 30 ms later, so the coins of a shower set off one
// after another: effect n waits 30 (n - 1) ms more than effect 1.
constexpr int64_t kStaggerMs = 30;
constexpr Effect staggered(int64_t n) {
  Effect e = kEffect1;
  for (std::size_t i : {0u, 2u, 3u}) *e[i].delay += kStaggerMs * (n - 1);
  return e;
}
constexpr Effect kEffect2 = staggered(2);
constexpr Effect kEffect3 = staggered(3);
constexpr Effect kEffect4 = staggered(4);
constexpr Effect kEffect5 = staggered(5);
constexpr Effect kEffect6 = staggered(6);
constexpr Effect kEffect7 = staggered(7);

// The list of effects, from 1; the layouts name effects 1 to 7.
constexpr std::span<const CoinAction> kEffects[] = {kEffect1, kEffect2, kEffect3, kEffect4,
                                                    kEffect5, kEffect6, kEffect7};
static_assert(kEffect2[0].delay == 30 && kEffect2[2].delay == 230 && kEffect2[3].delay == 530);

// The player does not run a scale of duration 0.
constexpr bool scales_take_time() {
  for (auto effect : kEffects)
    for (const CoinAction& a : effect)
      if (a.type == ACTION_TYPE_SCALE && a.cast_time <= 0) return false;
  return true;
}
static_assert(scales_take_time());

Value action_field(const CoinAction& a, string_view key) {
  if (key == "actionType") return a.type;
  if (key == "castTime") return a.cast_time;
  if (key == "delayPlayTime") return a.delay;
  switch (a.type) {
    case ACTION_TYPE_FADE:
      if (key == "beginFade") return a.begin;
      if (key == "endFade") return a.end;
      break;
    case ACTION_TYPE_SCALE:
      if (key == "beginScaleX" || key == "beginScaleY") return a.begin;
      if (key == "endScaleX" || key == "endScaleY") return a.end;
      break;
    case ACTION_TYPE_MOVE:
      if (key == "actionAcceType") return a.acce;
      break;
  }
  return {};
}

// The effect's action count for "count", else the field of its action; no
// value when an argument is absent or the effect, action or field is missing.
Value effect_cfg(const Value& effect_index, const Value& action_index, const Value& key) {
  auto k = key.text();
  const std::span<const CoinAction>* effect = row_from_1(kEffects, effect_index);
  if (action_index.is_nil() || !effect || !k) return {};
  if (*k == "count") return static_cast<int64_t>(effect->size());
  const CoinAction* a = row_from_1(*effect, action_index);
  return a ? action_field(*a, *k) : Value();
}

// ------------------------------------------------------------ coin layouts

// A coin's start, as an offset from the point where the shower starts, and
// the effect it plays; the comments number the coins from 1.
struct Coin {
  int64_t begin_x, begin_y;
  int64_t effect;
};

// CoinFlyLayout. Every layout's ripple waits 650 ms and its totalTime is 0.
struct CoinFlyLayout {
  std::span<const Coin> coins;  // coins 1 to n
  int64_t end_x, end_y;         // every coin's end position
};
constexpr int64_t kRippleDelay = 650;
constexpr int64_t kTotalTime = 0;

constexpr Coin kAchieveCoins[] = {
    {0, 0, 1},    // 1
    {30, 4, 2},   // 2
    {60, 10, 3},  // 3
    {80, 20, 4},  // 4
    {70, 40, 5},  // 5
    {90, 40, 6},  // 6
    {30, 0, 7},   // 7
    {-30, 50, 7}, // 8
    {30, 50, 7},  // 9
    {0, 30, 7},   // 10
    {100, 0, 7},  // 11
    {50, 25, 7},  // 12
    {40, 30, 7},  // 13
    {15, 20, 7},  // 14
};
constexpr Coin kSevenDayCoins[] = {
    {0, -5, 1},   // 1
    {30, -1, 2},  // 2
    {60, 3, 3},   // 3
    {80, 1, 4},   // 4
    {70, 0, 5},   // 5
    {90, -2, 6},  // 6
    {30, -5, 7},  // 7
    {110, -5, 7}, // 8
    {105, 3, 7},  // 9
    {130, 15, 7}, // 10
    {140, -3, 7}, // 11
};
// The savings layout: the achievement layout's starts, its later coins
// playing effects 3, 5 and 7 in turn.
constexpr Coin kSaveMoneyCoins[] = {
    {0, 0, 1},    // 1
    {30, 4, 2},   // 2
    {60, 10, 3},  // 3
    {80, 20, 4},  // 4
    {70, 40, 5},  // 5
    {90, 40, 6},  // 6
    {30, 0, 7},   // 7
    {-30, 50, 7}, // 8
    {30, 50, 3},  // 9
    {0, 30, 5},   // 10
    {100, 0, 7},  // 11
    {50, 25, 3},  // 12
    {40, 30, 5},  // 13
    {15, 20, 7},  // 14
};
constexpr Coin kFruitMoneyCoins[] = {{0, 0, 1}};

constexpr CoinFlyLayout kAchieveGodCfg = {kAchieveCoins, -200, -80};
constexpr CoinFlyLayout kSeventDayGoldCfg = {kSevenDayCoins, -200, -80};
constexpr CoinFlyLayout kSaveMoneyGoldCfg = {kSaveMoneyCoins, -200, -80};
constexpr CoinFlyLayout kFruitMoneyGoldCfg = {kFruitMoneyCoins, 1345, 40};

Value coin_field(const CoinFlyLayout& l, const Coin& c, string_view key) {
  if (key == "beginOffsetX") return c.begin_x;
  if (key == "beginOffsetY") return c.begin_y;
  if (key == "endPosX") return l.end_x;
  if (key == "endPosY") return l.end_y;
  if (key == "effectIndex") return c.effect;
  return {};
}

// A value of the layout: "count" and "totalTime" whatever the index, the
// ripple's wait for "bowenEffect" and "delayPlayTime", a coin's field by coin
// number; no value when an argument is absent or anything else is asked.
Value layout_cfg(const CoinFlyLayout& l, const Value& index, const Value& key) {
  auto k = key.text();
  if (index.is_nil() || !k) return {};
  if (*k == "count") return static_cast<int64_t>(l.coins.size());
  if (*k == "totalTime") return kTotalTime;
  if (auto t = index.text()) return *t == "bowenEffect" && *k == "delayPlayTime" ? Value(kRippleDelay) : Value();
  const Coin* c = row_from_1(l.coins, index);
  return c ? coin_field(l, *c, *k) : Value();
}

}  // namespace

void load_activity_gold_effect(ModuleBuilder& m) {
  m.prefix("activity_gold_effect_");
  auto layout_op = [](const CoinFlyLayout& l) {
    return [&l](const Value& index, const Value& key) { return layout_cfg(l, index, key); };
  };
  // The achievement, daily, limited-time and newbie task pages share one layout.
  m.op("GetAchievementCfg", layout_op(kAchieveGodCfg));
  m.op("GetDailyTaskCfg", layout_op(kAchieveGodCfg));
  m.op("GetLimitTaskCfg", layout_op(kAchieveGodCfg));
  m.op("GetNewTaskCfg", layout_op(kAchieveGodCfg));
  m.op("GetSeventDayCfg", layout_op(kSeventDayGoldCfg));
  m.op("GetSaveMoneyCfg", layout_op(kSaveMoneyGoldCfg));
  m.op("GetFruitMoneyCfg", layout_op(kFruitMoneyGoldCfg));
  m.op("GetEffectCfg", effect_cfg);
  m.op("GetGoldBoxEffect", [] { return Value("activity_fankui"); });
}

}  // namespace hall
