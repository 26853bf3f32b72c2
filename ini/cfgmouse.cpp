// The mouse adventure: the object Mouse that the mouse screen holds. The
// player stakes a chip and takes out a growing multiplier. The module
// publishes no entry points and has no release.
#include <cmath>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kBetDatas[] = {10000, 100000, 1000000, 10000000, 100000000};
constexpr std::string_view kRateText[] = {"x1.2", "x1.5", "x1.9", "x2.4", "x4.0",
                                          "x6.6", "x11",  "x28",  "x70",  "x350"};
constexpr std::int64_t kRepeat[] = {5, 10, 20, 50, 100, 200, -1};  // -1 repeats without limit

// The recommended chip rate: half-open bands [0, b1) -> 1, [b1, b2) -> 2,
// [b2, b3) -> 3, [b3, b4) -> 4, anything else (a negative wealth too) -> 5.
using Bounds = std::int64_t[4];
constexpr Bounds kCoinBounds = {10000000, 100000000, 1000000000, 10000000000};
constexpr Bounds kPremiumBounds = {1000, 5000, 10000, 50000};

// wealth < bound, exactly for whole wealth.
bool below(const Value& wealth, std::int64_t bound) {
  if (auto w = wealth.whole()) return *w < bound;
  return *wealth.number() < static_cast<double>(bound);
}

// No wealth (or NaN) answers rate 1.
std::int64_t recommend(const Value& wealth, const Bounds& bounds) {
  if (!wealth.is_number() || std::isnan(*wealth.number())) return 1;
  if (below(wealth, 0)) return 5;
  for (std::int64_t rate = 1; rate <= 4; ++rate)
    if (below(wealth, bounds[rate - 1])) return rate;
  return 5;
}

template <class T>
Value list(std::span<const T> values) {
  Table t;
  for (const T& v : values) t.push(v);
  return Value(std::move(t));
}

}  // namespace

void load_cfgmouse(ModuleBuilder& m) {
  m.object("Mouse");

  m.field("BetDatas", list<std::int64_t>(kBetDatas));
  m.field("RateText", list<std::string_view>(kRateText));
  m.field("Repeat", list<std::int64_t>(kRepeat));

  // A set premium flag (anything but no value and false) selects the premium bands.
  m.object_op("GetRecommend", [](const Value& wealth, bool premium) {
    return recommend(wealth, premium ? kPremiumBounds : kCoinBounds);
  });
}

}  // namespace hall
