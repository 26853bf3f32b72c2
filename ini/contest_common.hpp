// Types shared by the contest modules: the award groups by battle power and
// by level, one reward of a contest table, and the rectangles of a row of
// reward icons. The server variant of a contest table is frame/server_kind.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace hall::contest {

// BattlePowerBracket: award groups 1 to 4 from battle power, numbered from
// the weakest player up. Group g covers the whole battle powers
// kBattlePowerLower[g - 1] to kBattlePowerUpper[g - 1]; group 4 has no upper
// end of its own (a contest that needs one states it).
inline constexpr std::int64_t kBattlePowerLower[] = {0, 301, 376, 451};
inline constexpr std::int64_t kBattlePowerUpper[] = {300, 375, 450};

// The group tested upwards against the closed upper ends, with no lower bound
// and no top: at most 300 gives 1, at most 375 gives 2, at most 450 gives 3,
// anything above gives 4. Compared exactly: 300.5 gives 2. power is a number
// (a caller decides what a NaN or a missing value means).
constexpr int battle_power_bracket(double power) {
  int group = 1;
  for (std::int64_t upper : kBattlePowerUpper) {
    if (power <= static_cast<double>(upper)) return group;
    ++group;
  }
  return group;
}

// LevelBracket: award groups 1 to 4 from character level, tested upwards
// against open upper ends: below 100 gives 1, below 120 gives 2, below 130
// gives 3, from 130 on 4. Compared exactly: 99.5 gives 1.
inline constexpr std::int64_t kLevelBracketUpper[] = {100, 120, 130};

constexpr int level_bracket(double level) {
  int group = 1;
  for (std::int64_t upper : kLevelBracketUpper) {
    if (level < static_cast<double>(upper)) return group;
    ++group;
  }
  return group;
}

// RewardItem: one reward of a contest table. Each table names the three
// fields its own way ("IdItem"/"ItemType", "Num", "Monopoly"/"Mono").
struct RewardItem {
  std::int64_t item;      // game item type id
  std::int64_t count;     // pieces, at least 1
  std::int64_t monopoly;  // gift flag: 0 not a gift, 1 a gift
};

// The number k of a numbered field name: the prefix followed by k in decimal,
// from 1 and without leading zeros ("Item3" gives 3 for "Item"). Nothing for
// any other name ("Item", "Item0", "Item03", "Item3x").
constexpr std::optional<std::int64_t> numbered_field(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return std::nullopt;
  std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 9 || digits.front() == '0') return std::nullopt;
  std::int64_t k = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    k = k * 10 + (c - '0');
  }
  return k;
}

// RewardIconLayout: for each number of icons shown, 1 to 5, the rectangles
// "x,y,w,h" of the icons from left to right (slots from 0).
using RewardIconRow = std::span<const std::string_view>;

struct RewardIconLayout {
  std::span<const RewardIconRow> rows;  // rows[n - 1]: the row of n icons

  // The rectangle of slot `index` in the row of `shown` icons; nothing for a
  // count without a row or a slot outside it.
  constexpr std::optional<std::string_view> slot(std::optional<std::int64_t> shown,
                                                 std::optional<std::int64_t> index) const {
    if (!shown || !index || *shown < 1 || static_cast<std::uint64_t>(*shown) > rows.size()) return std::nullopt;
    RewardIconRow row = rows[static_cast<std::size_t>(*shown - 1)];
    if (*index < 0 || static_cast<std::uint64_t>(*index) >= row.size()) return std::nullopt;
    return row[static_cast<std::size_t>(*index)];
  }
};

}  // namespace hall::contest
