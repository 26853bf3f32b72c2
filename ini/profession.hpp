// Profession: a role's profession code, family (ProSort) x 1000 + grade
// (ProLev). Shared by every module that keys data on a profession.
//
// Grades start at 0. Grades 0 to 4 are the base grades, before the
// advancement tiers; grades 5 to 49 run in five tiers of nine (tier 1 is 5 to
// 13, tier 2 14 to 22, tier 3 23 to 31, tier 4 32 to 40, tier 5 41 to 49).
// The choice 0 to 21 of the role-creation screen is another numbering.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/value.hpp"

namespace hall::profession {

using Profession = std::int64_t;

// The profession families; other codes (3, 10, 11, 12, 15, above 16) have no
// data anywhere.
inline constexpr std::int64_t kFamilies[] = {1, 2, 4, 5, 6, 7, 8, 9, 13, 14, 16};

inline constexpr std::int64_t kFirstTierGrade = 5;   // the first grade of tier 1
inline constexpr std::int64_t kTierSize = 9;         // grades per tier
inline constexpr std::int64_t kTierCount = 5;
inline constexpr std::int64_t kLastTierGrade = kFirstTierGrade + kTierSize * kTierCount - 1;  // 49

// floor(p / 1000) and the matching remainder 0 to 999, also for negative codes.
constexpr std::int64_t pro_sort(Profession p) { return p / 1000 - (p % 1000 < 0 ? 1 : 0); }
constexpr std::int64_t pro_lev(Profession p) { return p % 1000 + (p % 1000 < 0 ? 1000 : 0); }
constexpr Profession make_profession(std::int64_t sort, std::int64_t lev) { return sort * 1000 + lev; }

constexpr bool is_family(std::int64_t sort) {
  for (std::int64_t f : kFamilies)
    if (f == sort) return true;
  return false;
}

// A grade before the advancement tiers (0 to 4).
constexpr bool is_base_grade(std::int64_t lev) { return lev >= 0 && lev < kFirstTierGrade; }

// The advancement tier 1 to 5 of a grade; nothing for base grades and grades
// above 49.
constexpr std::optional<std::int64_t> tier(std::int64_t lev) {
  if (lev < kFirstTierGrade || lev > kLastTierGrade) return std::nullopt;
  return (lev - kFirstTierGrade) / kTierSize + 1;
}

// The place 1 to 9 of a grade within its tier, k = ((lev - 5) mod 9) + 1; it
// numbers the grade icon and the grade dots. Nothing below grade 5.
constexpr std::optional<std::int64_t> tier_place(std::int64_t lev) {
  if (lev < kFirstTierGrade) return std::nullopt;
  return (lev - kFirstTierGrade) % kTierSize + 1;
}

// The first grade of a tier 1 to 5 (5, 14, 23, 32, 41).
constexpr std::int64_t tier_first_grade(std::int64_t t) { return kFirstTierGrade + (t - 1) * kTierSize; }

// A profession argument: a whole number, else nothing.
inline std::optional<Profession> profession_of(const Value& v) { return v.whole(); }

}  // namespace hall::profession
