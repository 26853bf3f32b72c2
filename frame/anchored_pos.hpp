// AnchoredPos: a point on the 1334 x 750 design screen and the host's anchor
// code. Modules hand the three fields on unchanged.
#pragma once

#include <cstdint>

#include "frame/table.hpp"

namespace hall {

struct AnchoredPos {
  std::int64_t x;
  std::int64_t y;
  std::int64_t base;
};

// The record {x, y, base}.
inline Value to_value(const AnchoredPos& p) { return Table{{"x", p.x}, {"y", p.y}, {"base", p.base}}; }

}  // namespace hall
