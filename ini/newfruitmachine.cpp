// The twenty-four-light fruit machine: the object newfruitmachine that the
// machine's screen holds. A wheel of 24 lights, each showing a fruit symbol
// and paying one of eight bet buttons, with bet pools for gold coins and for
// the premium currency. The module publishes no entry points and has no
// release.
//
// Bet ids (the symbol of a bet button): 0 apple, 1 orange, 2 lemon, 3 bell,
// 4 watermelon, 5 star, 6 seven, 7 bar.
#include <span>

#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

struct BetButton {
  std::int64_t id;        // bet id
  std::int64_t bet_rate;  // payout multiple
  std::string_view normal, click, unclick;
  std::string_view click_sound;
};
// Rows 1 to 8, in falling bet-id order.
constexpr BetButton kBetIcon[] = {
    {7, 100, "fruit1_barnormal", "fruit1_barclick", "fruit1_barunclick", "vlm_fruitmachine_bet_bar.mp3"},
    {6, 40, "fruit1_7normal", "fruit1_7click", "fruit1_7unclick", "vlm_fruitmachine_bet_7.mp3"},
    {5, 30, "fruit1_xingxingnormal", "fruit1_xingxingclick", "fruit1_xingxingunclick", "vlm_fruitmachine_bet_star.mp3"},
    {4, 25, "fruit1_xiguanormal", "fruit1_xiguaclick", "fruit1_xiguaunclick", "vlm_fruitmachine_bet_watermelon.mp3"},
    {3, 20, "fruit1_lingdangnormal", "fruit1_lingdangclick", "fruit1_lingdangunclick", "vlm_fruitmachine_bet_bell.mp3"},
    {2, 15, "fruit1_ningmengnormal", "fruit1_ningmengclick", "fruit1_ningmengunclick",
     "vlm_fruitmachine_bet_lemon.mp3"},
    {1, 10, "fruit1_chengzinormal", "fruit1_chengziclick", "fruit1_chengziunclick", "vlm_fruitmachine_bet_orange.mp3"},
    {0, 5, "fruit1_pingguonormal", "fruit1_pingguoclick", "fruit1_pingguounclick", "vlm_fruitmachine_bet_apple.mp3"},
};

// Award sounds by bet id 0 to 7.
constexpr std::string_view kBetIconSound[] = {
    "sound/vlm_fruitmachine_award_apple.mp3",      "sound/vlm_fruitmachine_award_orange.mp3",
    "sound/vlm_fruitmachine_award_lemon.mp3",      "sound/vlm_fruitmachine_award_bell.mp3",
    "sound/vlm_fruitmachine_award_watermelon.mp3", "sound/vlm_fruitmachine_award_star.mp3",
    "sound/vlm_fruitmachine_award_7.mp3",          "sound/vlm_fruitmachine_award_bar.mp3",
};

struct Pool {
  std::int64_t id;
  std::int64_t index;
};
// The pools of each money, one per chip rate, in list order; pool ids are
// unique across both lists.
constexpr Pool kGoldPools[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
constexpr Pool kEMoneyPools[] = {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}};

struct Light {
  std::int64_t light;     // 1 to 24, in wheel order
  std::int64_t id;        // the symbol id by which a draw's result names the light
  std::int64_t rate;      // payout rate
  std::int64_t bet_icon;  // the bet id the light pays
};
// A draw's result names each light by its own number. A full light pays its
// button's multiple; the small lights pay 2, the small bar 50.
constexpr Light kRaffleIcon[] = {
    {1, 1, 10, 1},    // orange
    {2, 2, 20, 3},    // bell
    {3, 3, 50, 7},    // small bar
    {4, 4, 100, 7},   // bar
    {5, 5, 5, 0},     // apple
    {6, 6, 2, 0},     // small apple
    {7, 7, 15, 2},    // lemon
    {8, 8, 25, 4},    // watermelon
    {9, 9, 2, 4},     // small watermelon
    {10, 10, 5, 0},   // apple
    {11, 11, 2, 1},   // small orange
    {12, 12, 10, 1},  // orange
    {13, 13, 20, 3},  // bell
    {14, 14, 2, 6},   // small seven
    {15, 15, 40, 6},  // seven
    {16, 16, 5, 0},   // apple
    {17, 17, 2, 2},   // small lemon
    {18, 18, 15, 2},  // lemon
    {19, 19, 30, 5},  // star
    {20, 20, 2, 5},   // small star
    {21, 21, 5, 0},   // apple
    {22, 22, 2, 3},   // small bell
    {23, 23, 2, 0},   // small apple
    {24, 24, 5, 0},   // apple
};

constexpr std::int64_t kLights = 24;
static_assert(std::size(kRaffleIcon) == kLights);
constexpr std::int64_t kRandomSymbol = 25;  // names no light: asks for one at random

// ChipRecommendation in banded form with inclusive upper bounds, keyed 1 for
// gold coins and 0 for the premium currency. The fifth band has no bound:
// repeating the fourth makes every wealth above it rate 5.
constexpr std::int64_t kGoldKey = 1, kPremiumKey = 0;
constexpr betting::RateRow kSuitableBands[] = {
    {kGoldKey, {10000000, 100000000, 1000000000, 10000000000, 10000000000}},
    {kPremiumKey, {1, 5, 10, 50, 50}},
};

const Light* find_light(std::optional<std::int64_t> symbol) {
  if (symbol)
    for (const Light& l : kRaffleIcon)
      if (l.id == *symbol) return &l;
  return nullptr;
}

// The light of a symbol id. For the random symbol a light 1 to 24 is drawn;
// lights 11 and 23 give way to the light after them, so 12 and 24 come twice
// as often as any other light and 11 and 23 never.
Value raffle_index(Platform& platform, std::optional<std::int64_t> symbol) {
  if (symbol == kRandomSymbol) {
    std::int64_t drawn = platform.random(1, kLights);
    return drawn == 11 || drawn == 23 ? drawn + 1 : drawn;
  }
  const Light* l = find_light(symbol);
  return l ? Value(l->light) : Value();
}

Value bet_icons() {
  Table list;
  for (const BetButton& b : kBetIcon)
    list.push(Table{{"id", b.id},
                    {"BetRate", b.bet_rate},
                    {"iconnormal", b.normal},
                    {"iconclick", b.click},
                    {"iconunclick", b.unclick},
                    {"clicksound", b.click_sound}});
  return Value(std::move(list));
}

Value pool_list(std::span<const Pool> pools) {
  Table list;
  for (const Pool& p : pools) list.push(Table{{"id", p.id}, {"nIndex", p.index}});
  return Value(std::move(list));
}

Value raffle_icons() {
  Table t;
  for (const Light& l : kRaffleIcon)
    t.set(l.light, Value(Table{{"id", l.id}, {"rate", l.rate}, {"beticon", l.bet_icon}}));
  return Value(std::move(t));
}

}  // namespace

void load_newfruitmachine(ModuleBuilder& m) {
  PlatformLink platform = m.platform_link();
  m.object("newfruitmachine");

  m.field("BetIcon", bet_icons());
  Table sounds;
  for (std::size_t id = 0; id < std::size(kBetIconSound); ++id)
    sounds.set(static_cast<std::int64_t>(id), kBetIconSound[id]);
  m.field("BetIconSound", Value(std::move(sounds)));
  m.field("BetPool", Value(Table{{"Gold", pool_list(kGoldPools)}, {"EMoney", pool_list(kEMoneyPools)}}));
  m.field("RaffleIcon", raffle_icons());

  m.object_op("GetSuitableId", [](const Value& money, bool gold) {
    return betting::recommend_rate(kSuitableBands, gold ? kGoldKey : kPremiumKey, money);
  });
  m.object_op("GetIdPoolIndex", [](std::optional<std::int64_t> pool, bool gold) -> std::int64_t {
    if (pool)
      for (const Pool& p : gold ? std::span<const Pool>(kGoldPools) : std::span<const Pool>(kEMoneyPools))
        if (p.id == *pool) return p.index;
    return 0;
  });
  m.object_op("GetIdRaffleIndex",
              [platform](std::optional<std::int64_t> symbol) { return raffle_index(*platform, symbol); });
  m.object_op("GetIdRaffleIconRate", [](std::optional<std::int64_t> symbol) {
    const Light* l = find_light(symbol);
    return l ? Value(l->rate) : Value();
  });
  m.object_op("GetRaffleIconToBetId", [](std::optional<std::int64_t> symbol) {
    const Light* l = find_light(symbol);
    return l ? Value(l->bet_icon) : Value();
  });
  m.object_op("GetBetIconCount", [] { return static_cast<std::int64_t>(std::size(kBetIcon)); });
  // 0 outside rows 1 to 8, the same value as the apple button's id.
  m.object_op("GetBetIconId", [](std::optional<std::int64_t> row) -> std::int64_t {
    const auto* icon = row_from_1(kBetIcon, row);
    return icon ? icon->id : 0;
  });
  m.object_op("GetRewardIdPlaySound", [](std::optional<std::int64_t> symbol) -> Value {
    const Light* l = find_light(symbol);
    if (!l || l->bet_icon < 0 || l->bet_icon >= static_cast<std::int64_t>(std::size(kBetIconSound))) return {};
    return kBetIconSound[l->bet_icon];
  });
}

}  // namespace hall
