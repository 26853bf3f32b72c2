// The multi-table tournament settings: the six tiers with their fee texts,
// recommended money and card art, the tier recommended for the player's
// money, the daily schedule, the tournament clock's place on each game
// window, the advert's show window and the rule that decides whether to
// invite the player to rate the game after a notable win.
#include <cmath>
#include <cstdio>
#include <memory>

#include "frame/anchored_pos.hpp"
#include "frame/host.hpp"

namespace hall {

namespace {

// MTT_RACE_TYPE: the tiers.
constexpr std::int64_t MTT_RACE_TYPE_TOWN = 0;
constexpr std::int64_t MTT_RACE_TYPE_CITY = 1;
constexpr std::int64_t MTT_RACE_TYPE_COUNTY = 2;
constexpr std::int64_t MTT_RACE_TYPE_STATE = 3;
constexpr std::int64_t MTT_RACE_TYPE_REGION = 4;
constexpr std::int64_t MTT_RACE_TYPE_COUNTRY = 5;

// mtt_event_cfg: every tier's backgrounds are "mttkp_1jibg1" and "mttkp_1jibg2".
struct Tier {
  std::int64_t tier;
  std::string_view fee;
  std::int64_t recommend;
  std::int64_t sort;
  std::string_view root_fee1, root_fee2, root_icon;
};
constexpr std::string_view kRootBg1 = "mttkp_1jibg1";
constexpr std::string_view kRootBg2 = "mttkp_1jibg2";
constexpr Tier kMttEventCfg[] = {
    {MTT_RACE_TYPE_TOWN, "20K", 0, 1, "mttkp_20k1", "mttkp_20k2", "mttkp_kapian1"},
    {MTT_RACE_TYPE_CITY, "200K", 1000000, 2, "mttkp_200k1", "mttkp_200k2", "mttkp_kapian2"},
    {MTT_RACE_TYPE_COUNTY, "2M", 10000000, 3, "mttkp_2m1", "mttkp_2m2", "mttkp_kapian3"},
    {MTT_RACE_TYPE_STATE, "20M", 100000000, 4, "mttkp_20m1", "mttkp_20m2", "mttkp_kapian4"},
    {MTT_RACE_TYPE_REGION, "200M", 1000000000, 5, "mttkp_200m1", "mttkp_200m2", "mttkp_kapian5"},
    {MTT_RACE_TYPE_COUNTRY, "2B", 10000000000, 6, "mttkp_2000m1", "mttkp_2000m2", "mttkp_kapian6"},
};
constexpr std::int64_t kNodeAmount = std::size(kMttEventCfg);

// t_mtt_schedule: row i starts at hour 12 + i, all rows share the sign-up text.
constexpr std::int64_t kScheduleCount = 10;
constexpr std::int64_t kFirstHour = 12;
constexpr std::string_view kSignTimeRes = "STR_MTT_SCHEDULE_0";

// t_mtt_time_cfg: the tournament clock by game window id.
struct ClockPlace {
  std::int64_t idd;
  AnchoredPos pos;
};
constexpr ClockPlace kMttTimeCfg[] = {
    {2024, {330, 10, 5}},  // new Texas table
    {992, {1010, 10, 5}},  // slot machine
    {1214, {65, 13, 5}},   // fruit machine
    {262, {250, 10, 5}},   // sic bo
    {766, {330, 10, 5}},   // old Texas table
    {2027, {330, 10, 5}},  // domino table
    {2032, {330, 10, 5}},  // qiuqiu table
};

// t_mtt_advert, YYYYMMDDhhmmss.
constexpr std::int64_t kAdvertStart = 20231030000000;
constexpr std::int64_t kAdvertEnd = 20231030000000;

// WIN_TYPE_STAR_EVALUE: the notable wins and the bound at which each
// qualifies (at or above it, or exactly it).
enum class Bound { AtLeast, Exactly };
struct StarWin {
  std::int64_t kind;
  std::string_view constant;
  double bound;
  Bound test;
};
constexpr StarWin kStarEvalue[] = {
    {0, "WIN_TYPE_STAR_EVALUE_SAIBAO", 1000, Bound::AtLeast},
    {1, "WIN_TYPE_STAR_EVALUE_FRUIT_L", 22, Bound::AtLeast},
    {2, "WIN_TYPE_STAR_EVALUE_FRUIT_COIN", 1000, Bound::AtLeast},
    {3, "WIN_TYPE_STAR_EVALUE_TIGER_L", 1, Bound::Exactly},
    {4, "WIN_TYPE_STAR_EVALUE_TIGER_COIN", 1000, Bound::AtLeast},
    {5, "WIN_TYPE_STAR_EVALUE_POKER_HULU", 6, Bound::AtLeast},
    {6, "WIN_TYPE_STAR_EVALUE_POKER_COIN", 1000, Bound::AtLeast},
    {7, "WIN_TYPE_STAR_EVALUE_DOMILUO_5", 5, Bound::AtLeast},
    {8, "WIN_TYPE_STAR_EVALUE_DOMILUO_QQ", 1, Bound::Exactly},
    {9, "WIN_TYPE_STAR_EVALUE_DOMILUO_ZP", 1000, Bound::AtLeast},
};
// No invitation once this many were made (so none at all).
constexpr double kStarEvaleCeiling = 0;
constexpr std::int64_t kStarEvaleInterTm = 7 * 24 * 3600;
constexpr std::string_view kStarEvaleRewardStr = "STR_STAR_EVALUATE_TIMES_1";

struct Tables {
  Table tiers;     // tier -> record
  Table schedule;  // list from 0 with "Count"
  Table clock;     // window id -> AnchoredPos
  Table advert;    // "start", "end"
  std::span<const StarWin> wins;
};

Value tier_record(const Tier& t) {
  return Table{{"fee", t.fee},        {"recommend", t.recommend}, {"sort", t.sort},          {"rootBg1", kRootBg1},
               {"rootBg2", kRootBg2}, {"rootFee1", t.root_fee1},  {"rootFee2", t.root_fee2}, {"rooticon", t.root_icon}};
}

std::string start_time(std::int64_t row) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:00", static_cast<int>(kFirstHour + row));
  return text;
}

Tables build() {
  Tables t;
  for (const Tier& tier : kMttEventCfg) t.tiers.set(tier.tier, tier_record(tier));
  for (std::int64_t i = 0; i < kScheduleCount; ++i)
    t.schedule.set(i, Table{{"signtimeRes", kSignTimeRes}, {"starttime", start_time(i)}});
  t.schedule.set("Count", kScheduleCount);
  for (const ClockPlace& c : kMttTimeCfg) t.clock.set(c.idd, to_value(c.pos));
  t.advert = Table{{"start", kAdvertStart}, {"end", kAdvertEnd}};
  t.wins = kStarEvalue;
  return t;
}

double money_or_zero(const Value& money) {
  auto m = money.number();
  return m && !std::isnan(*m) ? *m : 0;
}

// The largest tier whose recommended money the player has; a missing money
// reads as 0, and no tier qualifying leaves the town tier.
std::int64_t recommend(const Tables& t, const Value& money) {
  double m = money_or_zero(money);
  std::int64_t best = MTT_RACE_TYPE_TOWN;
  for (const auto& [tier, row] : t.tiers.entries()) {
    auto need = row["recommend"].whole();
    auto id = tier.whole();
    if (need && id && static_cast<double>(*need) <= m && *id > best) best = *id;
  }
  return best;
}

std::int64_t node_by_sort(const Tables& t, const Value& sort) {
  for (const auto& [tier, row] : t.tiers.entries())
    if (row["sort"] == sort) return tier.whole().value_or(-1);
  return -1;
}

// A missing count or value never invites.
bool star_evale(const Tables& t, std::optional<double> count, std::optional<std::int64_t> kind,
                std::optional<double> value) {
  if (!count || !(*count < kStarEvaleCeiling) || !kind || !value) return false;
  for (const StarWin& w : t.wins) {
    if (w.kind != *kind) continue;
    return w.test == Bound::Exactly ? *value == w.bound : *value >= w.bound;
  }
  return false;
}

// A row as a record without a field name, else the row's field (nothing for
// a missing row, and for "Count", which is a number and not a row).
Value row_or_field(const Value& row, const Value& field) { return field.is_nil() ? row : row[field]; }

}  // namespace

void load_mttcfg(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("MttCfg_");
  m.object("MttCfg");

  m.op("GetMttTimeCfg", [s](const Value& idd, const Value& field) { return s->clock.get(idd)[field]; });
  // "Count" is a field of the list, not a row: it answers only without a field name.
  m.op("GetMttSchedultCfg",
       [s](const Value& index, const Value& field) { return row_or_field(s->schedule.get(index), field); });
  m.op("GetMttAdvertShowFlag", [s](const Value& bound) -> Value {
    if (bound.is_nil()) return false;
    return s->advert.get(bound);
  });
  m.op("GetMttStarEvale", [s](std::optional<double> count, std::optional<std::int64_t> kind,
                              std::optional<double> value) { return star_evale(*s, count, kind, value); });
  m.op("GetMttStarEvaleInterTm", [] { return kStarEvaleInterTm; });
  m.op("GetMttStarEvaleRewardStr", [] { return kStarEvaleRewardStr; });
  m.op("GetMttEventCfg",
       [s](const Value& tier, const Value& field) { return row_or_field(s->tiers.get(tier), field); });
  m.op("GetMttNodeAmount", [] { return kNodeAmount; });
  m.op("GetMttNodeIdBySort", [s](const Value& sort) { return node_by_sort(*s, sort); });
  m.op("GetMttRecommand", [s](const Value& money) { return recommend(*s, money); });

  // The release is published only as mtt_Inload, not under the prefix.
  Value unload = m.object_op("Unload", [s] { *s = Tables{}; });
  m.publish("mtt_Inload", unload);
  m.release("mtt_Inload");
}

}  // namespace hall
