#include "frame/stakes.hpp"

#include <cmath>

namespace hall {

int blinds_class(std::optional<double> big_blind) {
  static constexpr double kBounds[] = {0, 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000};
  if (!big_blind || std::isnan(*big_blind)) return 0;
  int c = 0;
  for (double b : kBounds)
    if (*big_blind >= b) ++c;
  return c;
}

}  // namespace hall
