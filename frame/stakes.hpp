// Blind classes and the stake index, shared by the rank ladder and the Texas
// tables. The lower bounds of the classes 1 to 8 are 0, 10000, 1000000,
// 5000000, 10000000, 20000000, 50000000 and 100000000; each bound belongs to
// the higher class.
#pragma once

#include <cmath>
#include <optional>

#include "frame/value.hpp"

namespace hall {

// BlindsType 1 to 8 of a big blind; 0 for a negative, missing or NaN blind.
inline int blinds_class(std::optional<double> big_blind) noexcept {
  static constexpr double kBounds[] = {0, 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000};
  if (!big_blind) return 0;
  for (int c = 8; c > 0; --c)
    if (*big_blind >= kBounds[c - 1]) return c;
  return 0;  // negative or NaN
}
inline int blinds_class(const Value& big_blind) { return blinds_class(big_blind.number()); }

// StakeIndex 0 to 7: the class minus one; 0 for a negative or missing blind.
inline int stake_index(std::optional<double> big_blind) {
  int c = blinds_class(big_blind);
  return c > 0 ? c - 1 : 0;
}
inline int stake_index(const Value& big_blind) { return stake_index(big_blind.number()); }

}  // namespace hall
