// The strength advisor's development categories, shared by its rating
// module and its equipment detail module. A category is a code 0 to 16; the
// enumerators carry the advisor's own constant names.
#pragma once

#include <cstdint>
#include <optional>

namespace hall::strength {

enum Category : std::int64_t {
  LEV = 0,        // equipment level
  QUALITY = 1,    // equipment quality
  GEM = 2,        // gems
  APPEND = 3,     // append (plus) level
  REDUCE = 4,     // blessing
  ENCHANT = 5,    // enchantment
  SOUL = 6,       // divine soul
  QUENCH = 7,     // quenching
  REFINE = 8,     // refinement
  VIALITY = 9,    // qi training
  KONGFU = 10,    // self-made martial arts
  OFFICIAL = 11,  // nobility rank
  ATTRI = 12,     // attribute points
  SUB_PRO = 13,   // sub-profession
  METE = 14,      // rebirth
  NEIGONG = 15,   // inner power
  QL = 16,        // dragon soul
};
inline constexpr std::int64_t kCategoryCount = 17;

// The category of a code, or nothing outside 0 to 16.
inline std::optional<Category> category_of(std::optional<std::int64_t> code) {
  if (!code || *code < 0 || *code >= kCategoryCount) return std::nullopt;
  return static_cast<Category>(*code);
}

}  // namespace hall::strength
