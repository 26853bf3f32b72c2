// The points competition: the weekly league of six tiers (0 lowest to 5
// highest). Rewards by rank grade, rise/keep/fall icons, the rules view, the
// season date texts and the timings of the points-added pop-up and of the
// rank-rise view. Season id arguments are ignored except by GetSeasonDuration.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using Rank = std::optional<int64_t>;

constexpr int64_t kTiers = 6;

// A closed band of ranks; {0, 0} is no band.
struct Band {
  int64_t first, last;
  constexpr bool holds(int64_t rank) const { return first > 0 && first <= rank && rank <= last; }
};
constexpr Band kNone{0, 0};

// Rank bands of each reward grade, by ladder (tiers 0-2 share one).
struct GradeBands {
  int64_t grade;
  Band tiers012, tier3, tier4, tier5;
};
constexpr GradeBands kLadders[] = {
    {1, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
    {2, {2, 2}, {2, 2}, {2, 2}, {2, 2}},
    {3, {3, 3}, {3, 3}, {3, 3}, {3, 3}},
    {4, {4, 10}, {4, 10}, {4, 10}, {4, 10}},
    {5, {11, 20}, {11, 20}, {11, 20}, {11, 20}},
    {6, {21, 30}, {21, 30}, {21, 30}, {21, 30}},
    {7, {31, 40}, {31, 40}, {31, 40}, {31, 40}},
    {8, {41, 60}, {41, 60}, {41, 60}, {41, 60}},
    {9, {61, 80}, {61, 80}, {61, 80}, {61, 80}},
    {10, {81, 100}, {81, 100}, {81, 100}, {81, 110}},
    {11, {101, 150}, {101, 120}, {101, 200}, kNone},
    {12, {151, 200}, kNone, {201, 480}, kNone},
};

constexpr Band band_of(const GradeBands& g, int ladder) {
  switch (ladder) {
    case 0: return g.tiers012;
    case 1: return g.tier3;
    case 2: return g.tier4;
    default: return g.tier5;
  }
}

// Per tier: its ladder, the last rank that rises (0: none rises) and the last
// rank that keeps its tier (later ranks fall).
constexpr int64_t kNoFall = std::numeric_limits<int64_t>::max();
struct TierRule {
  int64_t tier;
  int ladder;
  int64_t last_rise;
  int64_t last_keep;
};
constexpr TierRule kTierRules[] = {
    {0, 0, 200, kNoFall},
    {1, 0, 200, 600},
    {2, 0, 200, 600},
    {3, 1, 120, 400},
    {4, 2, 60, 320},
    {5, 3, 0, 50},
};

const TierRule* tier_rule(Rank tier) {
  if (!tier || *tier < 0 || *tier >= kTiers) return nullptr;
  return &kTierRules[*tier];
}

// The grade (1-based) of a rank in its tier's ladder, 0 for none.
int64_t grade_of(const TierRule& t, int64_t rank) {
  for (const GradeBands& g : kLadders)
    if (band_of(g, t.ladder).holds(rank)) return g.grade;
  return 0;
}

int64_t last_reward_rank(const TierRule& t) {
  int64_t last = 0;
  for (const GradeBands& g : kLadders)
    if (Band b = band_of(g, t.ladder); b.first > 0) last = b.last;
  return last;
}

// Reward rows by grade: the avatar frame (count 1) and the coins of each
// tier. Tiers 2 to 5 take their frames from the pattern below; their coins
// fall with the grade like those of tiers 0 and 1 and rise with the tier. A
// tier whose ladder has no such grade holds 0.
struct GradeReward {
  int64_t grade, frame0, coins0, frame1, coins1, coins2, coins3, coins4, coins5;
};
constexpr GradeReward kGradeRewards[] = {
    {1, 40, 800000, 44, 3000000, 8000000, 20000000, 50000000, 120000000},
    {2, 39, 600000, 43, 2500000, 6500000, 16000000, 40000000, 100000000},
    {3, 38, 400000, 42, 2000000, 5000000, 12000000, 30000000, 80000000},
    {4, 41, 300000, 45, 1500000, 4000000, 10000000, 25000000, 60000000},
    {5, 41, 150000, 45, 800000, 2000000, 5000000, 12000000, 30000000},
    {6, 41, 100000, 45, 400000, 1000000, 2500000, 6000000, 15000000},
    {7, 41, 60000, 45, 250000, 600000, 1500000, 4000000, 10000000},
    {8, 41, 30000, 45, 60000, 150000, 400000, 1000000, 2500000},
    {9, 41, 20000, 45, 30000, 80000, 200000, 500000, 1200000},
    {10, 41, 10000, 45, 20000, 50000, 120000, 300000, 800000},
    {11, 41, 8000, 45, 16000, 40000, 100000, 250000, 0},
    {12, 41, 5000, 45, 10000, 25000, 0, 150000, 0},
};

constexpr int64_t coins_of(const GradeReward& r, int64_t tier) {
  const int64_t by_tier[kTiers] = {r.coins0, r.coins1, r.coins2, r.coins3, r.coins4, r.coins5};
  return by_tier[tier];
}
constexpr int64_t kCoinItem = 4;  // the reward display id of coins

// Frame ids run in fours per tier: grades 1-3 take base + 2, + 1, + 0 and the
// later grades base + 3, with base 38 + 4 x tier.
constexpr int64_t frame_of(int64_t tier, int64_t grade) {
  const int64_t base = 38 + 4 * tier;
  return grade <= 3 ? base + 3 - grade : base + 3;
}
constexpr bool frames_follow_pattern() {
  int64_t grade = 1;
  for (const GradeReward& r : kGradeRewards)
    if (r.grade != grade++ || frame_of(0, r.grade) != r.frame0 || frame_of(1, r.grade) != r.frame1) return false;
  return true;
}
static_assert(frames_follow_pattern());

constexpr bool coins_cover_the_ladders() {
  for (const TierRule& t : kTierRules)
    for (const GradeBands& g : kLadders)
      if ((band_of(g, t.ladder).first > 0) != (coins_of(kGradeRewards[g.grade - 1], t.tier) > 0)) return false;
  return true;
}
static_assert(coins_cover_the_ladders(), "coins on every grade of a tier's ladder, on no other");

Value reward_row(int64_t frame, int64_t coins) {
  Table items;
  items.set(0, Table{{"itemtype", frame}, {"amount", 1}});
  items.set(1, Table{{"itemtype", kCoinItem}, {"amount", coins}});
  return Table{{"amount", 2}, {"item", std::move(items)}};
}

// One row of the rules view: a band of the union of every ladder's bounds.
struct RulesRow {
  int64_t first, last;
};

struct State {
  std::array<std::vector<Value>, kTiers> rewards;  // by tier, then grade - 1
  std::vector<RulesRow> rules;
};

std::shared_ptr<const State> build() {
  auto s = std::make_shared<State>();
  for (int64_t tier = 0; tier < kTiers; ++tier) {
    const TierRule& t = kTierRules[tier];
    for (const GradeBands& g : kLadders) {
      if (band_of(g, t.ladder).first == 0) continue;
      s->rewards[tier].push_back(reward_row(frame_of(tier, g.grade), coins_of(kGradeRewards[g.grade - 1], tier)));
    }
  }
  // Every band bound cuts a row: a band's first rank and the rank after its last.
  std::vector<int64_t> cuts;
  for (const GradeBands& g : kLadders)
    for (int ladder = 0; ladder < 4; ++ladder)
      if (Band b = band_of(g, ladder); b.first > 0) {
        cuts.push_back(b.first);
        cuts.push_back(b.last + 1);
      }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) s->rules.push_back({cuts[i], cuts[i + 1] - 1});
  return s;
}

// The grade row of a rank, or nil when the tier or rank has none.
Value grade_row(const State& s, Rank tier, Rank rank) {
  const TierRule* t = tier_rule(tier);
  if (!t || !rank) return {};
  int64_t grade = grade_of(*t, *rank);
  if (grade == 0) return {};
  return s.rewards[*tier][grade - 1];
}

// Seasons are weekly, Monday to Sunday. Runs of consecutive ids: first..last,
// the first starting on the Monday given.
struct SeasonRun {
  int64_t first, last;
  std::chrono::year_month_day monday;
};
using std::chrono::year;
constexpr SeasonRun kSeasonRuns[] = {
    {23001, 23001, year(2023) / 12 / 25},
    {24001, 24002, year(2024) / 1 / 1},
    {24003, 24024, year(2024) / 1 / 29},
    {24025, 24047, year(2024) / 7 / 29},
};
constexpr bool runs_start_on_mondays() {
  for (const SeasonRun& r : kSeasonRuns)
    if (std::chrono::weekday(std::chrono::sys_days(r.monday)) != std::chrono::Monday) return false;
  return true;
}
static_assert(runs_start_on_mondays());

std::string dotted(std::chrono::sys_days day) {
  std::chrono::year_month_day d(day);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return buf;
}

// "YYYY.MM.DD-YYYY.MM.DD" of a season, nil for an id without one.
Value season_duration(Rank id) {
  if (!id) return {};
  for (const SeasonRun& r : kSeasonRuns) {
    if (*id < r.first || *id > r.last) continue;
    auto monday = std::chrono::sys_days(r.monday) + std::chrono::weeks(*id - r.first);
    return dotted(monday) + "-" + dotted(monday + std::chrono::days(6));
  }
  return {};
}

constexpr int64_t VLM_CLIENT_GAME_TYPE_DOMINO = 10;

// The loose settings.
Value scattered(std::optional<std::string_view> key) {
  if (key == "SkipAddPointWindow") return false;
  if (key == "MyRankMoveDelay") return 0.5;
  if (key == "MyRankBlurStartValue") return 0.4;
  if (key == "NewSeasonDelay") return 1.0;
  return {};
}

}  // namespace

void load_globalpoint(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  std::shared_ptr<const State> s = kept_for_process([] { return build(); });
  m.prefix("GlobalPoint_");
  m.object("GlobalPoint");

  // With a sub-key: row[key][index][sub-key]; with a key alone: row[key].
  // A step through something that is not a table answers nil.
  m.op("GetRankReward", [s](const Value&, Rank tier, Rank rank, const Value& key, const Value& index,
                            const Value& sub_key) -> Value {
    Value row = grade_row(*s, tier, rank);
    if (row.is_nil()) return {};
    if (!sub_key.is_nil()) return row[key][index][sub_key];
    if (!key.is_nil()) return row[key];
    return {};
  });
  m.op("IsHaveRankReward", [](const Value&, Rank rank, Rank tier) {
    const TierRule* t = tier_rule(tier);
    return t && rank && *rank >= 1 && *rank <= last_reward_rank(*t);
  });
  // Index counts from 1; a missing item (or count) answers 0.
  m.op("GetReward", [s](const Value&, Rank tier, Rank rank, Rank index, std::optional<std::string_view> key) -> Value {
    Value row = grade_row(*s, tier, rank);
    if (row.is_nil() || !index || *index < 1) return 0;
    Value item = row["item"][*index - 1];
    if (item.is_nil()) return 0;
    Value v;
    if (key == "ItemType") v = item["itemtype"];
    else if (key == "ItemCount") v = item["amount"];
    else return {};
    return v.is_nil() ? Value(0) : v;
  });
  m.op("GetSeasonDuration", season_duration);
  m.op("GetLastRewardRank", [](const Value&, Rank tier) -> Value {
    const TierRule* t = tier_rule(tier);
    return t ? Value(last_reward_rank(*t)) : Value();
  });
  m.op("GetLastRiseRank", [](const Value&, Rank tier) -> Value {
    const TierRule* t = tier_rule(tier);
    return t && t->last_rise > 0 ? Value(t->last_rise) : Value();
  });
  // Every whole rank has an icon, ranks below 1 included ("at most" bands);
  // tier 5 never rises.
  m.op("GetRiseIcon", [](const Value&, Rank tier, Rank rank) -> std::string_view {
    const TierRule* t = tier_rule(tier);
    if (!t || !rank) return "";
    if (t->last_rise > 0 && *rank <= t->last_rise) return "jifenjinji_iconup";
    if (*rank <= t->last_keep) return "jifenjinji_iconping";
    return "jifenjinji_icondown";
  });
  // "RankIcon" and "RankRange" count rows from 1, "RankRangeLeft" from 0.
  m.op("GetGuizeReward", [s](const Value&, std::optional<std::string_view> key, Rank row) -> Value {
    if (key == "GradeAmount") return static_cast<int64_t>(s->rules.size());
    if (key == "RankIcon") {
      const RulesRow* r = row_from_1(s->rules, row);
      return r && r->first == r->last ? "dzzp_iconno" + std::to_string(r->first) : std::string();
    }
    if (key == "RankRange") {
      const RulesRow* r = row_from_1(s->rules, row);
      return r && r->first != r->last ? std::to_string(r->first) + "-" + std::to_string(r->last) : std::string();
    }
    if (key == "RankRangeLeft") {
      const RulesRow* r = row_from_0(s->rules, row);
      return r ? r->first : 0;
    }
    return {};
  });
  m.op("GetMaxShowRankCount", [] { return 9999; });
  m.op("GetAddPointWindowStayDuration", [] { return 5.0; });
  m.op("GetAddPointWindowDelay", [](Rank game_type) { return game_type == VLM_CLIENT_GAME_TYPE_DOMINO ? Value(1.0) : Value(0); });
  m.op("GetScatteredData", scattered);
  m.op("GetCheckSwitchSeasonTime", [] { return 10; });
  m.op("GetMyRankForwardEaseType", [] { return 7; });  // elastic out
  m.op("GetMyRankBlurEaseType", [] { return 7; });
  m.op("GetMyRankActionTimeScale", [] { return 1.0; });
  m.op("GetMyRankForwardDuration", [] { return 0.75; });
  m.op("GetMyRankDownDuration", [] { return 0.75; });
  // Only the rows count: a line starting above its target row gets less time.
  m.op("GetMyRankEndAmend", [](const Value&, const Value&, std::optional<double> row_before,
                               std::optional<double> row_after) {
    return row_before && row_after && *row_before < *row_after ? 0.25 : 0.4;
  });
  m.op("Unload", [] {});
  m.release("GlobalPoint_Unload");
}

}  // namespace hall
