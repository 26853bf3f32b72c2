// The auction house's cross-server tag table: a switch and the goods classes
// that carry the tag, each with the entry 1. The auction module ships one
// such table; the rule of the switch lives here so it reads in one place.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

namespace hall::auction {

struct CrossIconTable {
  std::int64_t show_enable;              // ShowEnable: 1 shows the tags, anything else none
  std::span<const std::int64_t> tagged;  // the classes with an entry

  // The class's entry (1) whatever the switch holds; nothing for a class
  // without one.
  constexpr std::optional<std::int64_t> entry(std::optional<std::int64_t> cls) const {
    if (cls && std::find(tagged.begin(), tagged.end(), *cls) != tagged.end()) return 1;
    return std::nullopt;
  }

  // Whether the class shows the tag: the switch first, so any value but 1
  // answers 0 for every class, tagged or not; with 1 the class's entry.
  constexpr std::optional<std::int64_t> shown(std::optional<std::int64_t> cls) const {
    if (show_enable != 1) return 0;
    return entry(cls);
  }
};

}  // namespace hall::auction
