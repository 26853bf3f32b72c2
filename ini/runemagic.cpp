// Passive rune skills: the name and description shown for each rune magic
// type (the passive-skill field of a rune's item record, in the form of a
// rune item type 40CSSLL). The prefix keeps its spelling, RuneMaigc_.
// The release drops the texts; every lookup then answers the caller's
// default.
#include <map>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Skill {
  std::string name;
  std::string desc;
};
using Skills = std::map<std::int64_t, Skill>;

// Blue rune 14, "Retaliation", levels 1 to 10 (4021401 to 4021410): the
// texts differ only in the damage cap, 9000 at level 1, then 10000 rising by
// 500 a level to 14000.
constexpr std::int64_t kRetaliation = 4021400;
constexpr int kLevels = 10;

std::int64_t retaliation_cap(int level) { return level == 1 ? 9000 : 10000 + 500 * (level - 2); }

std::string retaliation_desc(int level) {
  return "Passive Rune skill for Warrior.Increases counterattack chance to 20% and damage cap by " +
         std::to_string(retaliation_cap(level)) + ".(Requires~Warrior-to-Warrior~rebirth~and~Reflect~skill.)";
}

// Further passive skills, ten levels each (rune magic type 40CSS01 to
// 40CSS10): the description is `head`, the level's figure and `tail`, the
// figure starting at `first` and rising by `step` a level.
struct LevelledSkill {
  std::int64_t base;  // the type before level 1
  std::string_view name, head, tail;
  std::int64_t first, step;
};
constexpr LevelledSkill kLevelledSkills[] = {
    {4021500, "Iron Bastion",
     "Passive Rune skill for Warrior.Increases block chance to 15% and reduces the damage of a blocked hit by ",
     ".(Requires~Warrior-to-Warrior~rebirth~and~Shield~Block~skill.)", 2000, 400},
    {4021600, "Spirit Spring",
     "Passive Rune skill for Water Taoist.Restores mana to allies within 5 cells by ",
     " every 10 seconds.(Requires~Water-to-Water~rebirth~and~Meditation~skill.)", 300, 60},
    {4021700, "Piercing Wind",
     "Passive Rune skill for Archer.Increases the chance to ignore defence to 10% and adds damage by ",
     ".(Requires~Archer-to-Archer~rebirth~and~Scatter~skill.)", 1500, 300},
};

Skills build_skills() {
  Skills s;
  for (int level = 1; level <= kLevels; ++level)
    s[kRetaliation + level] = {"Retaliation", retaliation_desc(level)};
  for (const LevelledSkill& k : kLevelledSkills)
    for (int level = 1; level <= kLevels; ++level)
      s[k.base + level] = {std::string(k.name), std::string(k.head) + std::to_string(k.first + k.step * (level - 1)) +
                                                    std::string(k.tail)};
  return s;
}

struct Store {
  Skills skills = build_skills();
};

}  // namespace

void load_runemagic(ModuleBuilder& m) {
  auto store = std::make_shared<Store>();
  m.prefix("RuneMaigc_");
  m.object("RuneMaigc");
  // "name" or "desc" of the type's row; def for a type without a row or
  // another field.
  m.op("GetStatusInfo",
       [store](std::optional<std::int64_t> type, std::optional<std::string_view> field, const Value& def) -> Value {
         auto it = type ? store->skills.find(*type) : store->skills.end();
         if (it == store->skills.end()) return def;
         if (field == "name") return it->second.name;
         if (field == "desc") return it->second.desc;
         return def;
       });
  m.op("Unload", [store] { store->skills.clear(); });
  m.release("RuneMaigc_Unload");
}

}  // namespace hall
