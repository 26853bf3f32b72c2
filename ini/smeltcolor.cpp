// Colours of the smelting ranking list (SmeltColor), by colour group and
// key. A key without an entry reads the group's default under key 0; a
// group without a default (StoveColor) or an absent group answers no value.
// The object SmeltColor holds the one operation; there is no release.
#include <optional>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

struct GroupColour {
  string_view group;
  int64_t key;  // 0 holds the group's default
  int64_t colour;
};
constexpr GroupColour kSmeltRankColor[] = {
    {"NameColor", 0, 0xfffef9c7},
    {"LevelColor", 0, 0xfffef9c7},
    {"LevelColor", 2, 0xff00ff00},
    {"LevelColor", 3, 0xff0000ff},
    {"ItemColor", 0, 0xfffef9c7},
    {"ItemColor", 410003, 0xfff9ba22},
    {"ItemColor", 410005, 0xfff9ba22},
    {"TimeColor", 0, 0xff03fa01},
    {"StoveColor", 23580, 0xfff4ff41},
    {"StoveColor", 23581, 0xffd4f3ff},
    {"RankTimeColor", 0, 0xfffef9c7},
};

const GroupColour* find_colour(string_view group, int64_t key) {
  for (const GroupColour& c : kSmeltRankColor)
    if (c.group == group && c.key == key) return &c;
  return nullptr;
}

Value colour(optional<string_view> group, optional<int64_t> key) {
  if (!group) return {};
  const GroupColour* c = key ? find_colour(*group, *key) : nullptr;
  if (!c) c = find_colour(*group, 0);
  return c ? Value(c->colour) : Value();
}

}  // namespace

void load_smeltcolor(ModuleBuilder& m) {
  m.prefix("SmeltColor_");
  m.object("SmeltColor");
  m.op("GetColor", colour);
}

}  // namespace hall
