// WeaponSort: the class of a shown weapon model, floor(shown weapon id /
// 1000). Sort 0 is an empty hand; lookup tables use 999 for "any other sort".
#pragma once

#include <cstdint>
#include <optional>

#include "frame/value.hpp"

namespace hall {

inline constexpr std::int64_t kEmptyHandSort = 0;
inline constexpr std::int64_t kAnyWeaponSort = 999;

// floor(id / 1000), also for negative ids.
constexpr std::int64_t weapon_sort(std::int64_t shown_id) {
  return shown_id / 1000 - (shown_id % 1000 < 0 ? 1 : 0);
}

// The sort of a weapon id argument: whole numbers exactly, other reals
// rounded down; nothing for non-numbers, NaN and infinities.
inline std::optional<std::int64_t> weapon_sort(const Value& shown_id) {
  if (auto w = shown_id.whole()) return weapon_sort(*w);
  if (auto d = shown_id.number()) return floor_number(*d / 1000);
  return std::nullopt;
}

}  // namespace hall
