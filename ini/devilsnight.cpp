// The devil's-night bean-shooting scene: the hero's place, the monster
// groups' backgrounds, the bean launch and the award box, the mouse cursors,
// the actions, effects and sounds of each kind of hit, the countdown effects,
// the award icons, each monster look's place, hit box, speed and name, two
// random offsets and the bean effects by the number of beans. The host runs
// the scene and talks to the game server.
//
// Every getter answers no value for a key or field without a row. The
// release drops the hero and the monster tables only; the other getters keep
// answering.
#include <memory>

#include "frame/host.hpp"
#include "frame/record.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------ scene records

Table hero_info() { return Table{{"x", 520}, {"y", 680}, {"dir", 3}, {"zoom", 200}}; }

// The three groups are alike.
constexpr std::int64_t kGroups = 3;
Table group_info() {
  return Table{{"Bg", "NewRefBreath_BigBG"}, {"Mask", "AllNightGhosts_ZZ"}, {"Name", "SeniorGhosts1"}};
}

// A shot fires shoot + 1 beans by default (3).
Table bean_info() { return Table{{"x", 512}, {"y", 550}, {"speed", 1}, {"shoot", 2}}; }
// Where the award box ends its flight.
Table box_info() { return Table{{"x", 910}, {"y", 600}, {"speed", 0.4}}; }

// By cursor state: 0 normal, 1 aiming at a target, 2 cannot attack.
constexpr std::string_view kShootCursor[] = {"Data/Cursor/Normal.ani", "Data/Cursor/miaozhunjing.ani",
                                             "Data/Cursor/bukegongji.ani"};

// EffectInfo: the kinds of hit (action number and effect), the sounds, the
// farthest walk and the countdown effects "CountK1" to "CountK9" (a list
// from 1). A kind that is a plain number has no fields.
constexpr Field kDodge[] = {{"action", 310}, {"effect", "bgye_sb"}};
constexpr Field kCrit[] = {{"action", 310}, {"effect", "bgyx_bj"}};
constexpr Field kKill[] = {{"action", 330}, {"effect", "bgyx_ms"}};
constexpr Field kDie[] = {{"action", 330}};
constexpr Field kAtk[] = {{"action", 310}};
constexpr Field kSound[] = {{"atk", "sound/atk.mp3"}, {"hit", "sound/hit.mp3"}};
constexpr NamedRecord kEffectKinds[] = {{"dodge", kDodge}, {"crit", kCrit}, {"kill", kKill},
                                        {"die", kDie},     {"atk", kAtk},   {"sound", kSound}};
constexpr std::int64_t kMoveMax = 800;
constexpr std::string_view kCountNum = "CountNum";
constexpr std::string_view kCountEffects[] = {"CountK1", "CountK2", "CountK3", "CountK4", "CountK5",
                                              "CountK6", "CountK7", "CountK8", "CountK9"};

// The countdown effect of n, from 1.
Value count_effect(const Value& n) {
  const std::string_view* effect = row_from_1(kCountEffects, n);
  return effect ? Value(*effect) : Value();
}

// A field of a kind; the countdown list answers by number.
Value effect_field(const Value& kind, const Value& field) {
  if (kind.text() == kCountNum) return count_effect(field);
  const NamedRecord* r = find_record(kEffectKinds, kind.text());
  return r ? field_of(r->fields, field.text()) : Value();
}

// By the game server's award type: 1 gold, 2 experience (3, an item, has no
// icon); key 4 is the award box's background.
struct AwardIcon {
  std::int64_t type;
  std::string_view icon;
};
constexpr AwardIcon kAwardIcons[] = {
    {1, "AllNightGhosts_Money"},
    {2, "AllNightGhosts_EXP"},
    {4, "AllNightGhosts_BoxBG"},
};

// ------------------------------------------------------------------ monsters

// Keyed by look, the game server's monster_type. w x h is the box in which
// the mouse aims at the monster; every look walks with a negative speed.
struct Monster {
  std::int64_t look;
  std::int64_t x, y;
  std::int64_t w, h;
  std::int64_t speed;
  std::string_view name;
  std::uint32_t namecolor;  // 0xAARRGGBB
  std::int64_t namesize;
};
constexpr std::int64_t kRotateZ = -90;  // the same in every row
constexpr std::int64_t kScale = 100;    // the same in every row

constexpr Monster kMonsters[] = {
    {156, 900, 500, 120, 140, -80, "Macaque", 0xffffffff, 14},
    {103, 900, 500, 100, 200, -50, "ThunderApe", 0xFF9F5F9F, 18},
    {356, 900, 500, 100, 150, -80, "SmartMonkey", 0xffffffff, 14},
    {105, 900, 500, 100, 200, -70, "HillMonster", 0xFF70DB93, 14},
    {305, 900, 500, 100, 190, -50, "MountMonster", 0xFF9F5F9F, 14},
    {136, 900, 500, 100, 190, -50, "MonolithMonster", 0xFF9F5F9F, 20},
    {206, 900, 400, 100, 190, -70, "TombBat", 0xFF00FF00, 14},
    {148, 900, 400, 100, 190, -60, "BloodyBat", 0xFF9F5F9F, 14},
    {197, 900, 400, 100, 190, -70, "RedDevilL117", 0xFF9F5F9F, 14},
    {282, 900, 500, 100, 187, -60, "BullMonsterL113", 0xFF00FF00, 14},
    {204, 900, 500, 100, 180, -60, "CecropsBoss", 0xFF00FF00, 14},
    {910, 900, 500, 100, 190, -50, "Guard2", 0xFF9F5F9F, 14},
    {205, 900, 400, 100, 220, -100, "Birdman", 0xffffffff, 14},
    {250, 900, 400, 100, 190, -70, "BirdKing", 0xFF0000FF, 14},
    {605, 900, 400, 100, 190, -60, "BirdmanL88", 0xFF9F5F9F, 14},
    {200, 900, 500, 100, 180, -50, "BladeGhost", 0xFF9F5F9F, 14},
    {225, 900, 500, 100, 160, -80, "VenomousApe", 0xffffffff, 14},
    {287, 900, 500, 100, 190, -70, "DivineHare", 0xFF00FF00, 14},
    {303, 900, 500, 100, 190, -50, "SnowApe", 0xFF9F5F9F, 14},
    {503, 900, 500, 100, 200, -60, "ThunderApeL58", 0xFF00FF00, 14},
    {556, 900, 500, 100, 130, -60, "MacaqueL48", 0xFF0000FF, 14},
    {479, 900, 500, 250, 200, -30, "DancingLion", 0xFFD9D919, 14},
    {211, 900, 500, 100, 140, -30, "Skeleton", 0xffffffff, 14},
};

Value monster_field(std::optional<std::int64_t> look, std::optional<std::string_view> field) {
  if (!look || !field) return {};
  for (const Monster& r : kMonsters) {
    if (r.look != *look) continue;
    if (field == "x") return r.x;
    if (field == "y") return r.y;
    if (field == "w") return r.w;
    if (field == "h") return r.h;
    if (field == "rotatez") return kRotateZ;
    if (field == "scale") return kScale;
    if (field == "speed") return r.speed;
    if (field == "name") return r.name;
    if (field == "namecolor") return r.namecolor;
    if (field == "namesize") return r.namesize;
    return {};
  }
  return {};
}

// ------------------------------------------------------------- bean effects

// By the number of beans n, bands tested from the lowest with exclusive
// upper bounds; 11 beans and more fall back to the first band's art.
std::optional<std::string_view> bean_band(std::optional<double> n) {
  if (!n) return std::nullopt;
  if (*n < 3) return "1_2";
  if (*n < 5) return "3_4";
  if (*n < 7) return "5_6";
  if (*n < 9) return "7_8";
  if (*n < 11) return "9_10";
  if (*n >= 11) return "1_2";
  return std::nullopt;  // NaN
}

Value bean_effect(std::optional<double> n, std::string_view tail) {
  auto band = bean_band(n);
  if (!band) return {};
  return std::string(*band) + std::string(tail);
}

struct Scene {
  bool dropped = false;  // set by the release: hero and monsters are gone
};

}  // namespace

void load_devilsnight(ModuleBuilder& m) {
  auto scene = std::make_shared<Scene>();
  auto hero = Table::share(hero_info());
  auto group = Table::share(group_info());
  auto bean = Table::share(bean_info());
  auto box = Table::share(box_info());
  PlatformLink platform = m.platform_link();
  m.prefix("DevilsNight_");
  m.object("DevilsNight");

  m.op("GetHeroInfo",
       [scene, hero](const Value& field) -> Value { return scene->dropped ? Value() : hero->get(field); });
  m.op("GetGroupInfo", [group](std::optional<std::int64_t> id, const Value& field) -> Value {
    if (!id || *id < 1 || *id > kGroups) return {};
    return group->get(field);
  });
  m.op("GetBeanInfo", [bean](const Value& field) { return bean->get(field); });
  m.op("GetBoxInfo", [box](const Value& field) { return box->get(field); });
  m.op("GetMouseCursor", [](std::optional<std::int64_t> state) -> Value {
    if (!state || *state < 0 || *state >= static_cast<std::int64_t>(std::size(kShootCursor))) return {};
    return kShootCursor[*state];
  });
  m.op("GetMoveMax", [] { return kMoveMax; });
  m.op("GetEffectInfo", effect_field);
  m.op("GetCountEffect", count_effect);
  m.op("GetAwardItemIcon", [](std::optional<std::int64_t> type) -> Value {
    if (type)
      for (const AwardIcon& a : kAwardIcons)
        if (a.type == *type) return a.icon;
    return {};
  });
  m.op("GetMonsterInfo", [scene](std::optional<std::int64_t> look, std::optional<std::string_view> field) {
    return scene->dropped ? Value() : monster_field(look, field);
  });
  // Uniform over the closed ranges; the module never reseeds the source.
  m.op("GetRandomNum", [platform] { return platform->random(-50, 50); });
  m.op("GetRandomPos", [platform] { return platform->random(-80, 80); });
  m.op("GetBeanAtkEffect", [](std::optional<double> n) { return bean_effect(n, "atk"); });
  m.op("GetBeanFlyEffect", [](std::optional<double> n) { return bean_effect(n, "fly"); });
  m.op("Unload", [scene] { scene->dropped = true; });
  m.release("DevilsNight_Unload");
}

}  // namespace hall
