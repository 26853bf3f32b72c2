// The skill panel's effects and icons by key, and the normal-attack icon of
// a profession family (ProSort, ini/profession.hpp): the name stored under
// the family's number, which only family 1 has, else the common icon, so
// every family shows "MainUI_MainNoSkillPic".
//
// The module object NewSkill holds the operations, each also published as
// NewSkill_<name>. Release drops the table: the effect names answer no value
// and the attack icon its default from then on.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::string_view kAttackIcon = "MainUI_MainNoSkillPic";

struct Name {
  std::string_view key, name;
};
constexpr Name kNames[] = {
    {"LevUp", "ygskill_up"},                  // skill level-up effect
    {"Click", "yaogan_xcrdj"},                // click effect
    {"XPTrigger", "yaogan_xpcfXP"},           // XP skill triggered
    {"XPInsertHint", "ygskill_xqtsd"},        // reminder to slot an XP skill
    {"XPInsertSuc", "ygskill_xqd"},           // XP skill slotted
    {"SkillInsertHint", "ygskill_xqtsx"},     // reminder to slot a skill
    {"SkillInsertSuc", "ygskill_xqx"},        // skill slotted
    {"SkillMask", "Image1"},                  // skill mask
    {"SkillEquip", "skill_skillzhuangpic"},   // skill-equipped icon
    {"SkillLock", "skill_skillsuopic"},       // skill-locked icon
    {"SkillAdd", "skill_skilljiapic"},        // skill "+" icon
    // The cooldown effects: "SkillCD" answers the cooldown-finished effect,
    // the running cooldown has a key of its own.
    {"SkillCD", "skill_cdwc"},
    {"SkillCDRun", "skill_cd"},
};
constexpr std::int64_t kAttackIconFamily = 1;  // the one family with a stored normal-attack icon

Table build() {
  Table t;
  for (const Name& n : kNames) t.set(n.key, n.name);
  t.set(kAttackIconFamily, kAttackIcon);
  return t;
}

}  // namespace

void load_newskill(ModuleBuilder& m) {
  // The table; null once released.
  auto names = std::make_shared<std::shared_ptr<const Table>>(Table::share(build()));
  m.prefix("NewSkill_");
  m.object("NewSkill");

  m.op("GetEffectName", [names](const Value& title) { return *names ? (*names)->get(title) : Value(); });
  // Only a family number reads the table; texts are effect keys, not families.
  m.op("GetAttackImg", [names](std::optional<std::int64_t> sort) {
    Value icon = *names && sort ? (*names)->get(*sort) : Value();
    return icon.is_nil() ? Value(kAttackIcon) : icon;
  });
  m.op("Unload", [names] { names->reset(); });
  m.release("NewSkill_Unload");
}

}  // namespace hall
