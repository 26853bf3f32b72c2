// The mines game: the object mines that the mines screen holds. On a board of
// 25 cells the player sweeps safe cells and takes out the multiplier reached.
// The module publishes no entry points and has no release.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "frame/host.hpp"
#include "ini/betting_table.hpp"

namespace hall {

namespace {

using namespace betting;

constexpr std::int64_t kGold = 0;

constexpr RateRow kBetChip[] = {
    {kGold, kCoinLadder},  // 10,000 to 100,000,000, x10 a rate
    {kEMoney, {1, 5, 10, 50, 100}},
};

// Inclusive bands; the fifth rate has no upper bound. Money type 0 reads the
// coin bands, any other the premium ones.
constexpr std::int64_t kNoBound = std::numeric_limits<std::int64_t>::max();
constexpr RateRow kRecommendBands[] = {
    {kGold, {10000000, 100000000, 1000000000, 10000000000, kNoBound}},
    {kEMoney, {1000, 5000, 10000, 50000, kNoBound}},
};

constexpr std::int64_t kRepeatData[] = {10, 20, 50, 100, 200, 500, -1};  // -1 sweeps without limit

constexpr std::int64_t kBoardCells = 25;
constexpr std::int64_t kFontSize = 22;

// After k safe cells on a board with m mines the multiplier is 97% of the
// fair one, C(25, k) / C(25 - m, k), cut down to whole hundredths and computed
// in integers so no rounding moves a step. With one mine this is
// floor(100 x 0.97 x 25 / (25 - k)) / 100. A row holds one step per safe cell.
constexpr std::int64_t kMaxMines = kBoardCells - 1;

constexpr std::int64_t choose(std::int64_t n, std::int64_t k) {
  std::int64_t c = 1;
  for (std::int64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}
constexpr std::int64_t step_hundredths(std::int64_t mines, std::int64_t k) {
  return 97 * choose(kBoardCells, k) / choose(kBoardCells - mines, k);
}
static_assert(step_hundredths(1, 1) == 101 && step_hundredths(1, 20) == 485 && step_hundredths(1, 24) == 2425);
static_assert(step_hundredths(24, 1) == 2425 && step_hundredths(2, 23) == 29100);

Value bet_rate() {
  Table rows;
  for (std::int64_t mines = 1; mines <= kMaxMines; ++mines) {
    Table steps;
    for (std::int64_t k = 1; k <= kBoardCells - mines; ++k)
      steps.push(Value(Table{{"rate", static_cast<double>(step_hundredths(mines, k)) / 100}, {"fontsize", kFontSize}}));
    rows.set(mines, Value(std::move(steps)));
  }
  return Value(std::move(rows));
}

// The number in plain decimal with at most 14 significant digits (never an
// exponent): 24.25 -> "24.25", 2 -> "2", 1e20 -> "100000000000000000000".
std::string plain_decimal(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.13e", x);  // [-]d.ddddddddddddde[+-]XX
  std::string s(buf);
  std::string sign;
  if (s[0] == '-') {
    sign = "-";
    s.erase(0, 1);
  }
  std::size_t e = s.find('e');
  int exp = std::stoi(s.substr(e + 1));
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";
  const int n = static_cast<int>(digits.size());
  if (exp < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  if (exp >= n - 1) return sign + digits + std::string(static_cast<std::size_t>(exp - (n - 1)), '0');
  return sign + digits.substr(0, static_cast<std::size_t>(exp + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exp + 1));
}

void strip_trailing_zeros(std::string& s) {
  while (!s.empty() && s.back() == '0') s.pop_back();
}

// The multiplier's display text: two decimals for short numbers, at most
// seven characters of integer and decimals for long ones.
std::string multiplier_text(double x) {
  std::string text = plain_decimal(x);
  std::size_t dot = text.find('.');
  if (dot == std::string::npos) return text.size() <= 4 ? text + ".00" : text;
  std::string whole = text.substr(0, dot);
  std::string decimals = text.substr(dot + 1);
  strip_trailing_zeros(decimals);
  const std::size_t w = whole.size();
  if (decimals.empty()) return w <= 4 ? whole + ".00" : whole;
  if (w <= 4 && decimals.size() == 1) return whole + "." + decimals + "0";
  if (w + decimals.size() <= 7) return whole + "." + decimals;
  decimals = w < 7 ? decimals.substr(0, 7 - w) : std::string();
  strip_trailing_zeros(decimals);
  return decimals.empty() ? whole : whole + "." + decimals;
}

}  // namespace

void load_mines(ModuleBuilder& m) {
  m.object("mines");

  // The tables never change: built once for the process (kept_for_process).
  struct Shipped {
    Value money_type = Table{{"GOLD", kGold}, {"EMONEY", kEMoney}};
    Value bet_chip = rate_rows(kBetChip);
    Value repeat = [] {
      Table t;
      for (std::int64_t r : kRepeatData) t.push(r);
      return Value(std::move(t));
    }();
    Value rates = bet_rate();
  };
  const Shipped& k = kept_for_process([] { return Shipped(); });
  m.field("MONEY_TYPE", k.money_type);
  m.field("BetChip", k.bet_chip);
  m.field("RepeatData", k.repeat);
  const Value rates = k.rates;
  m.field("BetRate", rates);

  // The chip rate whose chip value of that money type equals the amount.
  m.object_op("GetBetChipLev", [](std::optional<std::int64_t> chip, std::optional<std::int64_t> money_type) -> Value {
    const RateRow* row = find_row(kBetChip, money_type);
    if (!row || !chip) return {};
    for (std::int64_t rate = 1; rate <= kRates; ++rate)
      if (row->amounts[static_cast<std::size_t>(rate - 1)] == *chip) return rate;
    return {};
  });
  // A wealth that is no number answers rate 1.
  m.object_op("GetRecommandChipLev", [](const Value& wealth, const Value& money_type) {
    return recommend_rate(kRecommendBands, money_type == Value(kGold) ? kGold : kEMoney, wealth);
  });
  m.object_op("GetBetRateInfo", [rates](const Value& mines, const Value& step, const Value& field) -> Value {
    Value v = rates[mines][step][field];
    if (field == Value("rate") && v.is_number()) return multiplier_text(*v.number());
    return v;
  });
  // No value for anything but a finite number.
  m.object_op("validateAndTruncateFloat", [](std::optional<double> x) -> Value {
    if (!x || !std::isfinite(*x)) return {};
    return multiplier_text(*x);
  });
}

}  // namespace hall
