// Warrior awakening: the conditions and quests of the awakening and the
// timing of the new skills' drop. Completing the last awakening quest opens
// the weapon-soul collection; the awakening shows a comic.
//
// Three entry points under "WarriorAwake_", no module object. Getters
// answer no value for a key without an entry. The release drops the
// awakening table; the drop timing stays and keeps answering.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// New skills' drop, in milliseconds: one skill takes kDropTime to drop and
// drops start kDropInterval apart, never overlapping.
constexpr std::int64_t kDropTime = 1000;
constexpr std::int64_t kDropInterval = 1500;
static_assert(kDropInterval >= kDropTime);

struct Tables {
  Table awake;
  Table skill;
};

}  // namespace

void load_warriorawake(ModuleBuilder& m) {
  auto t = std::make_shared<Tables>();
  t->awake = Table{{"Mete", 2},                // the rebirth count at which the quests open
                   {"Level", 100},             // the level at which they open
                   {"FirstMissionID", 4177},   // the first awakening quest
                   {"FinalMissionID", 4177},   // the last; completing it opens the collection
                   {"CartoonIndex", 1}};       // the comic shown
  t->skill = Table{{"TotalTime", kDropTime}, {"Interval", kDropInterval}};

  m.prefix("WarriorAwake_");
  m.op("GetAwakeInfo", [t](const Value& key) { return t->awake.get(key); });
  m.op("GetNewSkillInfo", [t](const Value& key) { return t->skill.get(key); });
  m.op("Unload", [t] { t->awake = Table(); });
  m.release("WarriorAwake_Unload");
}

}  // namespace hall
