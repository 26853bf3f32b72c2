// The flag-war contests (own server and cross-server): rating sprites and
// view settings of the result panel, the combat effects (kill, multi-kill,
// revival, soul lock, soul unlock), the rows of the player-detail view and
// the achievements a player earns from a contest's statistics, each graded by
// score and rating.
//
// A rating is an index 0 to 5: SSS, SS, S, A, B, C (0 the best). The module
// asks nothing of the server type and keeps no state. It has no release:
// WarFlag_Unload is published with nothing bound.
#include <span>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------ view settings

constexpr std::string_view kLevel[] = {"Faction_BigSSS", "Faction_BigSS", "Faction_BigS",
                                       "Faction_BigA",   "Faction_BigB",  "Faction_BigC"};
constexpr std::string_view kLevelSmall[] = {"Faction_SSS", "Faction_SS", "Faction_S",
                                            "Faction_A",   "Faction_B",  "Faction_C"};
constexpr std::int64_t kShareLevel = 6;  // the highest rating index that may be shared

// A list from 0 without a count field: the rating sprites by rating.
Table sprites(std::span<const std::string_view> names) {
  Table t;
  for (std::size_t i = 0; i < names.size(); ++i) t.set(static_cast<std::int64_t>(i), names[i]);
  return t;
}

// ShowData as the host reads it; Level, LevelSmall and PlayerData are records.
Table show_data() {
  Table t;
  t.set("TipWidth", 1000);
  t.set("Level", sprites(kLevel));
  t.set("LevelSmall", sprites(kLevelSmall));
  t.set("PlayerData", Table{{"Row", 5}, {"Col", 2}});
  t.set("RankNumPerPage", 10);
  t.set("ShareSynColor", 0xffffff00);
  t.set("ShareWorldColor", 0xffff00ff);
  t.set("ShareLevel", kShareLevel);
  return t;
}

// ---------------------------------------------------------- combat effects

struct XY {
  std::int64_t x, y;
};

// Offsets are relative to the base offset.
struct Effect {
  std::string_view name;
  XY img;    // the effect's image
  XY times;  // the times sign
  XY digit;  // the first digit
};
constexpr Effect kEffects[] = {
    {"kill", {150, -160}, {230, -160}, {260, -160}},          // 1 kill
    {"MultiKill", {-300, -160}, {-220, -160}, {-190, -160}},  // 2 multi-kill
    {"revive", {150, -100}, {230, -100}, {260, -100}},        // 3 revival
    {"suohun", {150, -40}, {230, -40}, {260, -40}},           // 4 soul lock
    {"jiechusuohun", {150, -40}, {230, -40}, {260, -40}},     // 5 soul unlock
};

Value effect_base(std::optional<std::string_view> key) {
  if (key == "BaseOffsetX") return 10;
  if (key == "BaseOffsetY") return 20;
  if (key == "XName") return "num_ride";
  if (key == "NumName") return "num_";
  if (key == "NumInterval") return 30;
  return 0;
}

Value effect_field(const Effect* e, std::optional<std::string_view> field) {
  if (e) {
    if (field == "name") return e->name;
    if (field == "ImgOffsetX") return e->img.x;
    if (field == "ImgOffsetY") return e->img.y;
    if (field == "XOffsetX") return e->times.x;
    if (field == "XOffsetY") return e->times.y;
    if (field == "NumOffsetX") return e->digit.x;
    if (field == "NumOffsetY") return e->digit.y;
  }
  if (field == "name") return "";
  return 0;
}

// Skills whose use shows an effect: those of revival, soul lock and soul
// unlock (effects 3, 4 and 5), searched in that order. Which skill ids they
// are is the game server's and no list is known, so every skill answers -1.
struct SkillEffect {
  std::int64_t effect;
  std::span<const std::int64_t> skills;
};
constexpr SkillEffect kSkillEffects[] = {{3, {}}, {4, {}}, {5, {}}};

std::int64_t effect_index(std::optional<std::int64_t> skill) {
  if (skill)
    for (const SkillEffect& s : kSkillEffects)
      for (std::int64_t id : s.skills)
        if (id == *skill) return s.effect;
  return -1;
}

// ------------------------------------------------------- player-detail view

// Describe has one unsigned-integer slot the host fills; Color indexes the
// host's configured colours.
struct DetailRow {
  std::int64_t index;  // the statistic shown (an achievement type)
  std::string_view describe;
  std::string_view ani;
  std::int64_t color;
};
constexpr DetailRow kPlayerDetail[] = {
    {2, "Max Combo Kill: %u", "Faction_ZGJSPic", 0},   // most kills in a row
    {3, "Revival: %u", "Faction_SHZLPic", 0},          // revivals
    {4, "Shackled: %u", "Faction_JSSHPic", 0},         // soul locks
    {5, "Unshackled: %u", "Faction_DQQTPic", 0},       // soul unlocks
    {6, "Total Damage: %u", "Faction_SQCGPic", 0},     // damage dealt to players
    {7, "Flags Captured: %u", "Faction_SHSPic", 0},    // flags picked up
    {8, "Bases Occupied: %u", "Faction_FHSPic", 0},    // flag altars taken
    {9, "Flags Delivered: %u", "Faction_HDQZPic", 0},  // flags delivered
};
constexpr std::int64_t kPlayerDetailCount = std::size(kPlayerDetail);

Value detail_field(const DetailRow* r, std::optional<std::string_view> field) {
  if (r) {
    if (field == "index") return r->index;
    if (field == "Describe") return r->describe;
    if (field == "Ani") return r->ani;
    if (field == "Color") return r->color;
  }
  if (field == "index") return 0;
  return "";
}

// ------------------------------------------------------------ achievements

// One grade; both ends of each range are included. The title's and the
// tip's colour index are the same in every grade.
struct Grade {
  std::int64_t min_score, max_score;
  std::int64_t min_level, max_level;  // ratings
  std::string_view describe;
  std::string_view tip;
  std::int64_t color;
};

// Type 1, kills: nine grades, numbered from the lowest, for every rating.
constexpr Grade kKills[] = {
    {1, 9, 0, 5, "First Blood", "Defeat 1 hero in the Capture the Flag Contest.", 0},
    {10, 49, 0, 5, "Unstoppable", "Defeat 10 heroes in the Capture the Flag Contest.", 0},
    {50, 99, 0, 5, "Masterly", "Defeat 50 heroes in the Capture the Flag Contest.", 0},
    {100, 499, 0, 5, "Wicked Strike", "Defeat 100 heroes in the Capture the Flag Contest.", 0},
    {500, 999, 0, 5, "Heroic", "Defeat 500 heroes in the Capture the Flag Contest.", 0},
    {1000, 4999, 0, 5, "Invincible", "Defeat 1000 heroes in the Capture the Flag Contest.", 1},
    {5000, 9999, 0, 5, "Surpassing", "Defeat 5000 heroes in the Capture the Flag Contest.", 2},
    {10000, 99999, 0, 5, "Impressive", "Defeat 10000 heroes in the Capture the Flag Contest.", 3},
    {100000, 100000, 0, 5, "Sage", "Defeat 100000 heroes in the Capture the Flag Contest.", 4},
};

// Types 2 to 12 in the same form. A grade's tip names its lowest score.
// Type 2, most kills in a row.
constexpr Grade kKillStreak[] = {
    {3, 4, 0, 5, "Killing Spree", "Defeat 3 heroes in a row in the Capture the Flag Contest.", 0},
    {5, 9, 0, 5, "Rampage", "Defeat 5 heroes in a row in the Capture the Flag Contest.", 0},
    {10, 19, 0, 5, "Dominating", "Defeat 10 heroes in a row in the Capture the Flag Contest.", 1},
    {20, 49, 0, 5, "Godlike", "Defeat 20 heroes in a row in the Capture the Flag Contest.", 2},
    {50, 100000, 0, 5, "Legendary", "Defeat 50 heroes in a row in the Capture the Flag Contest.", 3},
};
// Type 3, revivals.
constexpr Grade kRevivals[] = {
    {1, 9, 0, 5, "Second Wind", "Revive 1 time in the Capture the Flag Contest.", 0},
    {10, 49, 0, 5, "Undying", "Revive 10 times in the Capture the Flag Contest.", 0},
    {50, 100000, 0, 5, "Phoenix", "Revive 50 times in the Capture the Flag Contest.", 1},
};
// Type 4, soul locks.
constexpr Grade kSoulLocks[] = {
    {1, 9, 0, 5, "Jailer", "Shackle 1 hero in the Capture the Flag Contest.", 0},
    {10, 49, 0, 5, "Soul Binder", "Shackle 10 heroes in the Capture the Flag Contest.", 1},
    {50, 100000, 0, 5, "Soul Warden", "Shackle 50 heroes in the Capture the Flag Contest.", 2},
};
// Type 5, soul unlocks.
constexpr Grade kSoulUnlocks[] = {
    {1, 9, 0, 5, "Liberator", "Unshackle 1 ally in the Capture the Flag Contest.", 0},
    {10, 49, 0, 5, "Savior", "Unshackle 10 allies in the Capture the Flag Contest.", 1},
    {50, 100000, 0, 5, "Soul Keeper", "Unshackle 50 allies in the Capture the Flag Contest.", 2},
};
// Type 6, total damage dealt to players.
constexpr Grade kDamage[] = {
    {100000, 999999, 0, 5, "Bruiser", "Deal 100000 damage to heroes in the Capture the Flag Contest.", 0},
    {1000000, 9999999, 0, 5, "Destroyer", "Deal 1000000 damage to heroes in the Capture the Flag Contest.", 1},
    {10000000, 99999999, 0, 5, "Devastator", "Deal 10000000 damage to heroes in the Capture the Flag Contest.", 2},
    {100000000, 4294967295, 0, 5, "Annihilator", "Deal 100000000 damage to heroes in the Capture the Flag Contest.", 3},
};
// Type 7, flags picked up.
constexpr Grade kFlagsPicked[] = {
    {1, 4, 0, 5, "Flag Snatcher", "Capture 1 flag in the Capture the Flag Contest.", 0},
    {5, 19, 0, 5, "Flag Raider", "Capture 5 flags in the Capture the Flag Contest.", 1},
    {20, 100000, 0, 5, "Flag Thief", "Capture 20 flags in the Capture the Flag Contest.", 2},
};
// Type 8, flag altars taken.
constexpr Grade kAltars[] = {
    {1, 2, 0, 5, "Conqueror", "Occupy 1 base in the Capture the Flag Contest.", 0},
    {3, 9, 0, 5, "Warlord", "Occupy 3 bases in the Capture the Flag Contest.", 1},
    {10, 100000, 0, 5, "Overlord", "Occupy 10 bases in the Capture the Flag Contest.", 2},
};
// Type 9, flags delivered.
constexpr Grade kFlagsDelivered[] = {
    {1, 2, 0, 5, "Courier", "Deliver 1 flag in the Capture the Flag Contest.", 0},
    {3, 9, 0, 5, "Standard Bearer", "Deliver 3 flags in the Capture the Flag Contest.", 1},
    {10, 100000, 0, 5, "Flag Master", "Deliver 10 flags in the Capture the Flag Contest.", 3},
};
// Type 10, deaths: a high rating earns the better title.
constexpr Grade kDeaths[] = {
    {10, 100000, 0, 5, "Fearless", "Fall 10 times in the Capture the Flag Contest.", 0},
    {30, 100000, 3, 5, "Cannon Fodder", "Fall 30 times in the Capture the Flag Contest.", 0},
    {30, 100000, 0, 2, "Never Surrender", "Fall 30 times and still rank high in the Capture the Flag Contest.", 1},
};
// Type 11, kills of one and the same player.
constexpr Grade kNemesis[] = {
    {5, 9, 0, 5, "Rival", "Defeat the same hero 5 times in the Capture the Flag Contest.", 0},
    {10, 100000, 0, 5, "Nemesis", "Defeat the same hero 10 times in the Capture the Flag Contest.", 1},
};
// Type 12, most deaths by one and the same player.
constexpr Grade kPrey[] = {
    {5, 9, 0, 5, "Marked", "Fall to the same hero 5 times in the Capture the Flag Contest.", 0},
    {10, 100000, 0, 5, "Haunted", "Fall to the same hero 10 times in the Capture the Flag Contest.", 0},
};

struct Achievement {
  std::int64_t type;
  std::span<const Grade> grades;  // grade g at index g - 1; Count is the size
};
constexpr Achievement kAchievements[] = {
    {1, kKills},        {2, kKillStreak},    {3, kRevivals}, {4, kSoulLocks},
    {5, kSoulUnlocks},  {6, kDamage},        {7, kFlagsPicked}, {8, kAltars},
    {9, kFlagsDelivered}, {10, kDeaths},     {11, kNemesis}, {12, kPrey},
};

const Achievement* find_achievement(std::optional<std::int64_t> type) {
  if (type)
    for (const Achievement& a : kAchievements)
      if (a.type == *type) return &a;
  return nullptr;
}

// The highest grade whose score and rating ranges hold both; -1 for none.
std::int64_t achievement_grade(std::optional<std::int64_t> type, std::optional<double> score,
                               std::optional<double> rating) {
  const Achievement* a = find_achievement(type);
  if (!a || !score || !rating) return -1;
  for (std::size_t g = a->grades.size(); g >= 1; --g) {
    const Grade& r = a->grades[g - 1];
    if (*score >= double(r.min_score) && *score <= double(r.max_score) && *rating >= double(r.min_level) &&
        *rating <= double(r.max_level))
      return static_cast<std::int64_t>(g);
  }
  return -1;
}

Value grade_field(std::optional<std::int64_t> type, std::optional<std::int64_t> grade,
                  std::optional<std::string_view> field) {
  const Achievement* a = find_achievement(type);
  if (a && grade && *grade >= 1 && static_cast<std::uint64_t>(*grade) <= a->grades.size()) {
    const Grade& r = a->grades[static_cast<std::size_t>(*grade - 1)];
    if (field == "MinScore") return r.min_score;
    if (field == "MaxScore") return r.max_score;
    if (field == "MinLevel") return r.min_level;
    if (field == "MaxLevel") return r.max_level;
    if (field == "Describe") return r.describe;
    if (field == "tip") return r.tip;
    if (field == "DescribeColor" || field == "tipColor") return r.color;
  }
  if (field == "Describe" || field == "tip") return "";
  return 0;
}

}  // namespace

void load_warflag(ModuleBuilder& m) {
  auto show = Table::share(show_data());
  m.prefix("WarFlag_");
  m.object("WarFlag");

  m.op("GetAchievent", achievement_grade);
  m.op("GetAchieventData", grade_field);
  // "ShareLevel": 1 when the rating index may be shared (at most the
  // setting), else 0. Any other key: the entry of its record.
  m.op("GetShowData", [show](std::optional<std::string_view> key, const Value& entry) -> Value {
    if (key == "ShareLevel") {
      auto rating = entry.number();
      return rating && double(kShareLevel) >= *rating ? 1 : 0;
    }
    if (key) {
      Value v = show->get(*key)[entry];
      if (!v.is_nil()) return v;
    }
    if (key == "Level" || key == "LevelSmall") return "";
    return 0;
  });
  m.op("GetShowDataSingle", [show](std::optional<std::string_view> key) -> Value {
    Value v = key ? show->get(*key) : Value();
    return v.is_nil() ? Value(0) : v;
  });
  m.op("GetPlayerDetailCount", [] { return kPlayerDetailCount; });
  m.op("GetPlayerDetailData", [](std::optional<std::int64_t> row, std::optional<std::string_view> field) {
    return detail_field(row_from_0(kPlayerDetail, row), field);
  });
  m.op("GetEffectDataBase", effect_base);
  m.op("GetEffectData", [](std::optional<std::int64_t> effect, std::optional<std::string_view> field) {
    return effect_field(row_from_1(kEffects, effect), field);
  });
  m.op("GetEffectIndex", effect_index);
  // No release: the host finds no operation under this name.
  m.unbound("WarFlag_Unload");
}

}  // namespace hall
