// AutoRunTarget: the place the host walks the player to when a go-to button
// is pressed: a map, a cell on it, the NPC whose dialog opens on arrival (0
// walks to the cell only) and, in some tables, a radius. Tables hold it as a
// record read field by field ("mapid", "x", "y", "npcid", "Radius") or as the
// text "map,x,y,npc,radius".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hall {

struct AutoRunTarget {
  std::int64_t mapid;
  std::int64_t x;
  std::int64_t y;
  std::int64_t npcid;
  std::optional<std::int64_t> radius;  // nothing in the tables that carry none

  // The field of that record name; nothing for any other name, and for
  // "Radius" when the target has none. Names are exact ("radius" is none).
  constexpr std::optional<std::int64_t> field(std::string_view name) const {
    if (name == "mapid") return mapid;
    if (name == "x") return x;
    if (name == "y") return y;
    if (name == "npcid") return npcid;
    if (name == "Radius") return radius;
    return std::nullopt;
  }

  // The text form: the five numbers joined by commas without blanks; a
  // target without a radius gives the four others.
  std::string text() const {
    std::string out = std::to_string(mapid) + ',' + std::to_string(x) + ',' + std::to_string(y) + ',' +
                      std::to_string(npcid);
    if (radius) out += ',' + std::to_string(*radius);
    return out;
  }
};

}  // namespace hall
