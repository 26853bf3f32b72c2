// The strength advisor's rating rules (StrengthDevelop): the seventeen
// development categories and the letter rates with their art, the overall
// rate from the role's strength score, a category's rate from its value, the
// progress bar's bound per category and rate, the advised rates and the
// level and rebirth count from which a category is advised, and the score
// at which the host hides the advisor's button.
//
// Every operation is published as StrengthDevelop_<name> and held by the
// object StrengthDevelop. GetCurAdviseRate and GetRecommend are published
// with nothing bound. StrengthDevelop_Unload drops all the data; every
// getter then answers its missing-key default (the top score no value).
#include <cmath>
#include <memory>
#include <optional>

#include "frame/host.hpp"
#include "ini/strength_category.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::nullopt;
using std::optional;
using std::string_view;
using namespace strength;

// The letter rates, smaller being better; 0 is no rate.
enum Rate : int64_t { SSS = 1, SS, S, A, B, C, D, E };
constexpr int64_t kRateCount = 8;
constexpr int64_t kNoRate = 0;

optional<Rate> rate_of(optional<int64_t> code) {
  if (!code || *code < SSS || *code > E) return nullopt;
  return static_cast<Rate>(*code);
}

// ---------------------------------------------------------------- art

// By category 0 to 16.
constexpr string_view kIconAni[kCategoryCount] = {
    "WoYaoQiang_TB14", "WoYaoQiang_TB3",  "WoYaoQiang_TB0",  "WoYaoQiang_TB8",  "WoYaoQiang_TB7",  "WoYaoQiang_TB10",
    "WoYaoQiang_TB11", "WoYaoQiang_TB16", "WoYaoQiang_TB2",  "WoYaoQiang_TB4",  "WoYaoQiang_TB9",  "WoYaoQiang_TB12",
    "WoYaoQiang_TB17", "WoYaoQiang_TB6",  "WoYaoQiang_TB5",  "WoYaoQiang_TB18", "WoYaoQiang_TB1",
};
// By rate SSS to E.
constexpr string_view kRateAni[kRateCount] = {"WoYaoQiang_SSS", "WoYaoQiang_SS", "WoYaoQiang_S", "WoYaoQiang_A",
                                              "WoYaoQiang_B",   "WoYaoQiang_C",  "WoYaoQiang_D", "WoYaoQiang_E"};

// --------------------------------------------------------- overall rate

// Bands by their upper end, included; a score above the last is SSS.
struct Band {
  int64_t up_to;
  Rate rate;
};
constexpr Band kSelfRateBands[] = {
    {40000, E}, {80000, D}, {150000, C}, {200000, B}, {300000, A}, {400000, S}, {500000, SS},
};

// 0 for a score that is no number (or NaN).
int64_t self_rate(optional<double> score) {
  if (!score || std::isnan(*score)) return kNoRate;
  for (const Band& b : kSelfRateBands)
    if (*score <= double(b.up_to)) return b.rate;
  return SSS;
}

// At this strength score or more the host hides the advisor's button.
constexpr int64_t kTopScore = 695460;

// ---------------------------------------------------------- category rate

using Cells = optional<int64_t>[kRateCount];  // by rate SSS to E; nothing: none
constexpr optional<int64_t> none = nullopt;

// The least value that earns each rate, by category.
constexpr Cells kRateGrade[kCategoryCount] = {
    {961, 900, 800, 700, 600, 400, 200, 0},                 // LEV
    {99, 92, 82, 72, 62, 52, 32, 0},                        // QUALITY
    {20, 16, 13, 11, 10, 6, 2, 0},                          // GEM
    {144, 108, 96, 84, 72, 36, 12, 0},                      // APPEND
    {55, 50, 43, 29, 15, 8, 3, 0},                          // REDUCE
    {1785, 1778, 1750, 1680, 1540, 1400, 1260, 0},          // ENCHANT
    {49, 30, 20, 18, 15, 12, 7, 0},                         // SOUL
    {42, 35, 20, 15, 10, 8, 6, 0},                          // QUENCH
    {648, 328, 100, 50, 30, 20, 10, 0},                     // REFINE
    {1600, 1560, 1520, 1440, 1320, 1264, 1104, 0},          // VIALITY
    {81000, 60000, 50000, 40000, 30000, 20000, 10000, 0},   // KONGFU
    {12, 9, 7, 5, 3, 1, 0, none},                           // OFFICIAL
    {900, 800, 700, 650, 600, 550, 500, 450},               // ATTRI
    {63, 49, 35, 28, 21, 14, 7, 0},                         // SUB_PRO
    {2, 2, 2, 1, 1, 1, 1, 0},                               // METE
    {1700, 1000, 500, 400, 300, 200, 100, 0},               // NEIGONG
    {126, 105, 84, 63, 35, 28, 14, 0},                      // QL
};

// The best rate whose minimum the value reaches; E for a value below every
// minimum, for a value that is no number and for a category without
// minimums.
int64_t value_to_rate(optional<int64_t> code, optional<double> value) {
  auto cat = category_of(code);
  if (!cat || !value) return E;
  for (int64_t r = SSS; r <= E; ++r) {
    const auto& min = kRateGrade[*cat][r - 1];
    if (min && *value >= double(*min)) return r;
  }
  return E;
}

// ------------------------------------------------------------ progress bar

// The bar's upper end while the category holds the rate; the SSS bound is
// the display maximum.
constexpr Cells kProgressGrade[kCategoryCount] = {
    {961, 961, 900, 800, 700, 600, 400, 200},                // LEV
    {99, 99, 92, 82, 72, 62, 52, 32},                        // QUALITY
    {20, 20, 16, 13, 11, 10, 6, 2},                          // GEM
    {144, 144, 108, 96, 84, 72, 36, 12},                     // APPEND
    {55, 55, 50, 43, 29, 15, 8, 3},                          // REDUCE
    {1785, 1785, 1775, 1750, 1680, 1540, 1400, 1260},        // ENCHANT
    {49, 49, 30, 20, 18, 15, 12, 7},                         // SOUL
    {42, 42, 35, 20, 15, 10, 8, 6},                          // QUENCH
    {648, 648, 328, 100, 50, 30, 20, 10},                    // REFINE
    {1600, 1600, 1560, 1520, 1440, 1320, 1264, 1104},        // VIALITY
    {81000, 81000, 60000, 50000, 40000, 30000, 20000, 10000},  // KONGFU
    {12, 12, 9, 7, 5, 3, 1, none},                           // OFFICIAL
    {900, 900, 800, 700, 650, 600, 550, 500},                // ATTRI
    {63, 63, 49, 35, 28, 21, 14, 7},                         // SUB_PRO
    {2, 0, 0, 2, 0, 0, 0, 1},                                // METE
    {1700, 1700, 1000, 500, 400, 300, 200, 100},             // NEIGONG
    {126, 126, 105, 84, 63, 35, 28, 14},                     // QL
};

int64_t progress_grade(optional<int64_t> code, optional<int64_t> rate_code) {
  auto cat = category_of(code);
  auto rate = rate_of(rate_code);
  if (!cat || !rate) return 0;
  return kProgressGrade[*cat][*rate - 1].value_or(0);
}

// ------------------------------------------------------------------ advice

// Every category is advised the overall rate itself.
Value rate_advise(optional<int64_t> overall, optional<int64_t> code, const Value& fallback) {
  auto rate = rate_of(overall);
  if (!rate || !category_of(code)) return fallback;
  return int64_t{*rate};
}

// The level and rebirth count a role must reach for the category to be
// advised; a category without a row has no limit.
struct AdviseLimit {
  Category category;
  int64_t levlimit, mete;
};
constexpr AdviseLimit kAdviseLimits[] = {
    {LEV, 0, 0}, {METE, 120, 0}, {ATTRI, 15, 1}, {KONGFU, 30, 2}, {VIALITY, 120, 2}, {OFFICIAL, 100, 0},
};

Value advise_limit(optional<int64_t> code, optional<string_view> field, const Value& fallback) {
  auto cat = category_of(code);
  if (cat && field)
    for (const AdviseLimit& l : kAdviseLimits) {
      if (l.category != *cat) continue;
      if (*field == "levlimit") return l.levlimit;
      if (*field == "mete") return l.mete;
      break;
    }
  return fallback;
}

struct State {
  bool dropped = false;  // set by StrengthDevelop_Unload
};

}  // namespace

void load_strengthdevelop(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("StrengthDevelop_");
  m.object("StrengthDevelop");

  m.op("GetIconAni", [s](optional<int64_t> code, const Value& fallback) -> Value {
    auto cat = s->dropped ? nullopt : category_of(code);
    return cat ? Value(kIconAni[*cat]) : fallback;
  });
  m.op("GetRateAni", [s](optional<int64_t> code, const Value& fallback) -> Value {
    auto rate = s->dropped ? nullopt : rate_of(code);
    return rate ? Value(kRateAni[*rate - 1]) : fallback;
  });
  m.op("GetSelfRate", [s](optional<double> score) { return s->dropped ? kNoRate : self_rate(score); });
  m.op("ValueToRate", [s](optional<int64_t> code, optional<double> value) {
    return s->dropped ? int64_t{E} : value_to_rate(code, value);
  });
  m.op("GetProgressGrade", [s](optional<int64_t> code, optional<int64_t> rate) {
    return s->dropped ? int64_t{0} : progress_grade(code, rate);
  });
  m.op("GetRateAdvise", [s](optional<int64_t> overall, optional<int64_t> code, const Value& fallback) {
    return s->dropped ? fallback : rate_advise(overall, code, fallback);
  });
  m.op("GetAdviseLimit", [s](optional<int64_t> code, optional<string_view> field, const Value& fallback) {
    return s->dropped ? fallback : advise_limit(code, field, fallback);
  });
  m.op("GetTopScore", [s]() -> Value { return s->dropped ? Value() : Value(kTopScore); });
  // Named by the host's panel, but no rule for them exists: nothing bound.
  m.unbound("StrengthDevelop_GetCurAdviseRate");
  m.unbound("StrengthDevelop_GetRecommend");

  m.op("Unload", [s] { s->dropped = true; });
  m.release("StrengthDevelop_Unload");
}

}  // namespace hall
