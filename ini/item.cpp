// The item-look module: which item type to draw for a piece of equipment (by
// the player's battle power for some classes), which body look to use under a
// garment, and a per-money-type check value.
#include <cmath>

#include "frame/host.hpp"

namespace hall {

namespace {

// Look ladder by battle power: every class with a row has three steps with
// the thresholds 0, 230 and 340; each step gives a look level.
constexpr double kThresholds[3] = {0, 230, 340};
struct Ladder {
  std::int64_t item_sort;
  std::int64_t levels[3];
};
constexpr Ladder kLadders[] = {
    {101, {0, 8, 23}}, {102, {0, 8, 23}}, {131, {0, 8, 23}}, {133, {0, 8, 23}},
    {134, {0, 8, 23}}, {135, {0, 8, 23}}, {136, {0, 8, 23}}, {139, {0, 8, 23}},
    {130, {0, 23, 8}},
    {132, {0, 0, 0}},
    {138, {23, 23, 23}},
};

// The money check table, the new-look professions and the new-look garments
// hold no rows.

// The number divided by d and rounded down; nothing for non-numbers.
std::optional<std::int64_t> floor_div(const Value& v, double d) {
  auto n = v.number();
  return n ? floor_number(*n / d) : std::nullopt;
}

const Ladder* find_ladder(std::int64_t item_sort) {
  for (const Ladder& l : kLadders)
    if (l.item_sort == item_sort) return &l;
  return nullptr;
}

// The item type to draw: the class's look type for the battle power, or the
// item type unchanged when its class has no ladder (or it is no number).
Value equip_show_by_battle(const Value& item_type, const Value& battle) {
  auto sort = floor_div(item_type, 1000);
  const Ladder* ladder = sort ? find_ladder(*sort) : nullptr;
  if (!ladder) return item_type;
  std::int64_t level = 0;
  auto power = battle.number();
  for (int i = 0; i < 3; ++i) {
    if (!power || std::isnan(*power) || *power < kThresholds[i]) break;
    level = ladder->levels[i];
  }
  return *sort * 1000 + level * 10;
}

}  // namespace

// The body look under a garment: a new-look profession wearing a new-look
// garment swaps look 5 for 7 and 6 for 8. The two tables are passed in so
// the rule stands apart from their (empty) rows.
Value role_show_look(const Value& item_type, const Value& look, const Value& pro, const Table& new_look_pros,
                     const Table& new_look_garments) {
  auto pro_sort = floor_div(pro, 1000);
  if (!pro_sort || !new_look_pros.get(*pro_sort).truthy()) return look;
  auto ten_thousands = floor_div(item_type, 10000);
  bool new_garment = new_look_garments.get(item_type).truthy() || item_type == Value(0) ||
                     floor_div(item_type, 1000) == 130 || ten_thousands == 18 || ten_thousands == 19;
  if (!new_garment) return look;
  if (look == Value(5)) return 7;
  if (look == Value(6)) return 8;
  return look;
}

void load_item(ModuleBuilder& m) {
  auto tables = std::make_shared<const std::pair<Table, Table>>();  // new-look professions, garments
  RegistryLink registry = m.registry_link();
  m.prefix("Item_");
  m.object("Item");
  m.op("GetEquipShowByBattle", equip_show_by_battle);
  // The money check table holds no rows: every call answers its default.
  m.op("GetMoneyCheck", [](const Value&, const Value& fallback) { return fallback; });
  m.unbound("Item_GetWeaponActData");
  m.op("GetRoleShowLook", [tables](const Value& item_type, const Value& look, const Value& pro) {
    return role_show_look(item_type, look, pro, tables->first, tables->second);
  });
  m.op("Unload", [registry] {
    registry->withdraw("Item_Unload");
    registry->withdraw("Item_IsEquipBattleChange");
  });
  m.release("Item_Unload");
  m.publish("GetInterval", bind([] { return 500; }));
}

}  // namespace hall
