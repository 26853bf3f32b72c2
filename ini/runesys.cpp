// Runes: the rune bag, the requirement for equipping runes, decomposition
// into essence, the rune wardrobe's lists and scores, the effects runes put
// on roles, the counters shown over a role in a rune state and the link
// effects of the rune panel with their positions.
//
// A rune's item type is 40CSSLL: colour digit C (1 red, 2 blue, 3 yellow),
// rune number SS, level LL. Its first three digits (401, 402, 403) are the
// colour type that keys the counts and the decomposition.
//
// The release drops the bag settings, the equip requirement, the full-HP
// effect offsets and the state counters (their getters then answer no value,
// 0 or ""); every other table stays.
#include <cmath>
#include <memory>
#include <span>

#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kBagRow = 5, kBagLine = 5, kBagMaxCount = 100;
constexpr std::int64_t kEquipLev = 15, kEquipMete = 2;  // level and rebirths

// ------------------------------------------------------------ decomposition

struct Resolve {
  std::int64_t colour;
  std::int64_t id;  // the essence item type produced
  std::int64_t exp;
  std::int64_t percent;
};
constexpr Resolve kResolve[] = {
    {401, 4060001, 10, 80},  // universal essence
    {402, 4040001, 10, 80},  // blue essence
    {403, 4050001, 10, 80},  // yellow essence
};

template <class F>
Value resolve_field(std::optional<std::int64_t> colour, F pick) {
  if (colour)
    for (const Resolve& r : kResolve)
      if (r.colour == *colour) return pick(r);
  return {};
}

// ---------------------------------------------------------------- wardrobe

// The wardrobe's runes by colour at indexes 0 to Num - 1; the indexes do not
// follow the rune numbers.
constexpr std::int64_t kRedRunes[] = {4010001, 4010101, 4010201, 4010301, 4010401, 4010501,
                                      4010601, 4010701, 4010801, 4010901, 4011501, 4011401};
constexpr std::int64_t kBlueRunes[] = {4020101, 4020201, 4020301, 4020401, 4020501, 4020601, 4020701, 4020801,
                                       4020901, 4021001, 4021101, 4021201, 4021301, 4021401, 4021501, 4021601,
                                       4021701, 4021801, 4021901, 4022001, 4023001, 4022201};
constexpr std::int64_t kYellowRunes[] = {
    4030101, 4030201, 4030301, 4030401, 4030501, 4030601, 4030701, 4030801, 4030901, 4031001, 4031101, 4031201,
    4031301, 4031401, 4031501, 4031601, 4032001, 4032101, 4032201, 4032301, 4032401, 4032501, 4032601, 4032701,
    4032801, 4033901, 4034001, 4034101, 4033401, 4033301, 4033601, 4033001, 4033101, 4033801, 4033701, 4032901,
    4035009, 4034201, 4034301, 4034401, 4034501, 4034601, 4034701, 4034801, 4035201, 4035101};

struct Wardrobe {
  std::int64_t colour;
  std::int64_t score;
  std::int64_t add_score;
  std::span<const std::int64_t> runes;  // Num is the count
};
constexpr Wardrobe kRed{401, 500, 0, kRedRunes};
constexpr Wardrobe kBlue{402, 500, 300, kBlueRunes};
constexpr Wardrobe kYellow{403, 500, 300, kYellowRunes};
constexpr const Wardrobe* kWardrobes[] = {&kRed, &kBlue, &kYellow};
static_assert(std::size(kRedRunes) == 12 && std::size(kBlueRunes) == 22 && std::size(kYellowRunes) == 46);

constexpr double kScorePercent = 0.03;

std::int64_t rune_count(const Wardrobe& w) { return static_cast<std::int64_t>(w.runes.size()); }

// The rune at an index from 0, or "Num", "Score" or "AddScore".
Value wardrobe_entry(const Wardrobe& w, const Value& key) {
  if (auto i = key.whole()) {
    if (*i >= 0 && *i < rune_count(w)) return w.runes[static_cast<std::size_t>(*i)];
    return {};
  }
  auto field = key.text();
  if (field == "Num") return rune_count(w);
  if (field == "Score") return w.score;
  if (field == "AddScore") return w.add_score;
  return {};
}

Value rune_num(std::optional<std::int64_t> colour) {
  if (colour)
    for (const Wardrobe* w : kWardrobes)
      if (w->colour == *colour) return rune_count(*w);
  return {};
}

// ------------------------------------------------------------------ effects

struct NamedEffect {
  std::string_view entry;  // the entry point's short name
  std::string_view effect;
};
constexpr NamedEffect kEffects[] = {
    {"GetRuneSysQJDEffect", "fwxtbdmwcfs"},                  // the Buddhist thousand-weight skill
    {"GetRuneSysGQEffect", "fwhuanr"},                       // the rune halo
    {"GetRuneSysRedEffect", "fwrans_r"},                     // the red flame
    {"GetRuneSysBlueEffect", "fwrans_b"},                    // the blue flame
    {"GetRuneSysYellowEffect", "fwrans_y"},                  // the yellow flame
    {"GetRuneSysLJEffect", "fwlianjie"},                     // a link
    {"GetRuneSysGTEffect", "fwyidong_up"},                   // a gathering ball of light
    {"GetRuneSysSKEffect", "fwyidong_down"},                 // a ball of light scattering
    {"GetRuneSysCrashAttackReduceEffect", "fuwen2_fensui"},  // crash damage reduced
    {"GetRuneSysMagicParryEffect", "fwSpellBlock"},          // a spell blocked
    {"GetRuneSysCrashAttackAddEffect", "fwfsdamage"},        // crash damage increased
    {"GetRuneSysPhyDecEffect", "fuwen2_fensui"},             // physical damage reduced
    {"GetRuneSysMagDecEffect", "fwSpellBlock"},              // magic damage reduced
};
// Published as RuneSys_GetRuneReflectPowerUp, held by the object as
// GetRuneSysReflectPowerUp: reflected damage strengthened.
constexpr std::string_view kReflectPowerUp = "fwzsshftjq";

struct XY {
  std::int64_t x, y;
};

Value axis_of(const XY& p, std::optional<std::string_view> axis) {
  if (axis == "x") return p.x;
  if (axis == "y") return p.y;
  return {};
}

constexpr XY kLifeReplyFull{90, 130};       // the full-HP effect
constexpr std::int64_t kFireSpreadX = 100;  // the Fire Taoist's fire spread
constexpr std::int64_t kMagicBurnX = -9;    // the Fire Taoist's magic burn

// ------------------------------------------------------------ state counters

// A rune state's overhead background, number and countdown.
struct StateCounter {
  std::string_view state;
  XY top;  // the overhead effect
  std::int64_t num_size;
  std::string_view top_title;  // the background art
  std::string_view num_title;  // the digit art
  XY time;                     // the countdown
};
constexpr StateCounter kStateCounters[] = {
    {"RuneWild", {-10, 0}, 18, "fwkbzth", "fwkbzthnum", {10, -240}},      // rune frenzy
    {"RuneDeicide", {-10, 0}, 18, "fwssms", "fwssmsnum", {10, -305}},     // god-slayer mode
    {"AirBattery", {-50, 0}, 18, "fwwxhl", "fwwxhlnum", {50, 10}},        // unlimited firepower
    {"RuneStealth", {-70, 0}, 30, "fwmsydmiao", "fwmsydnum", {50, -90}},  // deathless stealth
};
// "XPChange": the effect on the XP bar, and when the bar is full.
constexpr XY kXpChange{0, 400};
constexpr XY kXpChangeFull{200, 200};

Value counter_field(std::optional<std::string_view> state, std::optional<std::string_view> field) {
  if (state == "XPChange") {
    if (field == "OffsetX") return kXpChange.x;
    if (field == "OffsetY") return kXpChange.y;
    if (field == "FullOffsetX") return kXpChangeFull.x;
    if (field == "FullOffsetY") return kXpChangeFull.y;
  } else if (state) {
    for (const StateCounter& c : kStateCounters) {
      if (c.state != *state) continue;
      if (field == "TopPosX") return c.top.x;
      if (field == "TopPosY") return c.top.y;
      if (field == "NumSize") return c.num_size;
      if (field == "TopTitle") return c.top_title;
      if (field == "NumTitle") return c.num_title;
      if (field == "TimePosX") return c.time.x;
      if (field == "TimePosY") return c.time.y;
      break;
    }
  }
  if (field == "TopTitle" || field == "NumTitle") return "";
  return 0;
}

// ------------------------------------------------------------- panel links

// Per link index, its entry in the two layouts: 0 with three yellow slots,
// 1 with seven. Layout 1 replaces each of layout 0's links 1, 3, 5 and 7 by
// two links through yellow slots 4, 5, 6 and 7 in turn.
template <class T>
struct Link {
  std::optional<T> three, seven;
};
constexpr std::nullopt_t kNone = std::nullopt;

using LinkEffect = Link<std::string_view>;
constexpr LinkEffect kConnectEffect[] = {
    {"fwlianjie_quan", "fwlianjie_quan"},  // red slot; red slot
    {"shenwen4_line3", "shenwen_line6"},   // yellow 1 to yellow 2; yellow 1 to yellow 4
    {kNone, "shenwen_line5"},              // -; yellow 4 to yellow 2
    {"shenwen4_line2", "shenwen_line4"},   // yellow 2 to yellow 3; yellow 2 to yellow 5
    {kNone, "shenwen_line3"},              // -; yellow 5 to yellow 3
    {"shenwen4_line4", "shenwen_line8"},   // blue to yellow 1; blue to yellow 6
    {kNone, "shenwen_line7"},              // -; yellow 6 to yellow 1
    {"shenwen4_line1", "shenwen_line1"},   // blue to yellow 3; blue to yellow 7
    {kNone, "shenwen_line2"},              // -; yellow 7 to yellow 3
};

using LinkPos = Link<XY>;
// On the role's own panel.
constexpr LinkPos kEffectPos[] = {
    {XY{192, 205}, XY{192, 205}},  // 0
    {XY{195, 280}, XY{182, 295}},  // 1
    {kNone, XY{184, 295}},         // 2
    {XY{192, 278}, XY{195, 295}},  // 3
    {kNone, XY{202, 295}},         // 4
    {XY{198, 285}, XY{183, 275}},  // 5
    {kNone, XY{190, 265}},         // 6
    {XY{190, 290}, XY{198, 275}},  // 7
    {kNone, XY{190, 280}},         // 8
};
// When viewing another player's runes.
constexpr LinkPos kOtherMainEffectPos[] = {
    {XY{212, 245}, XY{212, 245}},  // 0
    {XY{217, 318}, XY{205, 335}},  // 1
    {kNone, XY{200, 330}},         // 2
    {XY{213, 318}, XY{220, 332}},  // 3
    {kNone, XY{220, 330}},         // 4
    {XY{220, 322}, XY{210, 320}},  // 5
    {kNone, XY{210, 305}},         // 6
    {XY{208, 322}, XY{215, 320}},  // 7
    {kNone, XY{215, 320}},         // 8
};

// The link's entry for open count n: with i = 2n - 1, links above i (or
// every link when i is negative) come from layout 0 where it has them, the
// rest from layout 1. No value for a link neither layout has, or an open
// count that is no number.
template <class T, std::size_t N>
std::optional<T> pick_link(const Link<T> (&links)[N], std::optional<std::int64_t> link, std::optional<double> open) {
  if (!link || *link < 0 || *link >= static_cast<std::int64_t>(N) || !open || std::isnan(*open)) return std::nullopt;
  const Link<T>& l = links[*link];
  const double i = 2 * *open - 1;
  if ((double(*link) > i || i < 0) && l.three) return l.three;
  return l.seven;
}

// The panel's two full effects, "shenwen_gold" and "shenwen_blue", stand at
// one place.
constexpr XY kFullEffectPos{200, 230};
constexpr XY kOtherMainFullEffectPos{220, 290};

Value full_effect_pos(const XY& p, std::optional<std::string_view> name, std::optional<std::string_view> axis) {
  if (name != "shenwen_gold" && name != "shenwen_blue") return {};
  return axis_of(p, axis);
}

struct Dropped {
  bool dropped = false;  // set by the release
};

}  // namespace

void load_runesys(ModuleBuilder& m) {
  auto s = std::make_shared<Dropped>();
  m.prefix("RuneSys_");
  m.object("RuneSys");

  // Held settings: no value once released.
  auto held = [s](std::int64_t v) { return [s, v]() -> Value { return s->dropped ? Value() : Value(v); }; };
  m.op("GetRuneBagRow", held(kBagRow));
  m.op("GetRuneBagLine", held(kBagLine));
  m.op("GetRuneBagMaxCount", held(kBagMaxCount));
  m.op("GetRuneEquipLev", held(kEquipLev));
  m.op("GetRuneEquipMete", held(kEquipMete));

  m.op("GetResolveDataExp",
       [](std::optional<std::int64_t> c) { return resolve_field(c, [](auto& r) { return r.exp; }); });
  m.op("GetResolveDataPercent",
       [](std::optional<std::int64_t> c) { return resolve_field(c, [](auto& r) { return r.percent; }); });
  m.op("GetResolveDataID",
       [](std::optional<std::int64_t> c) { return resolve_field(c, [](auto& r) { return r.id; }); });

  m.op("GetRuneNum", rune_num);
  m.op("GetRuneRedData", [](const Value& key) { return wardrobe_entry(kRed, key); });
  m.op("GetRuneBlueData", [](const Value& key) { return wardrobe_entry(kBlue, key); });
  m.op("GetRuneYellowData", [](const Value& key) { return wardrobe_entry(kYellow, key); });
  m.op("GetRuneRedScore", [] { return kRed.score; });
  m.op("GetRuneBlueScore", [] { return kBlue.score; });
  m.op("GetRuneYellowScore", [] { return kYellow.score; });
  m.op("GetRuneRedAddScore", [] { return kRed.add_score; });
  m.op("GetRuneBlueAddScore", [] { return kBlue.add_score; });
  m.op("GetRuneYellowAddScore", [] { return kYellow.add_score; });
  m.op("GetRuneScorePercent", [] { return kScorePercent; });

  for (const NamedEffect& e : kEffects) m.op(e.entry, [name = e.effect] { return name; });
  m.publish("RuneSys_GetRuneReflectPowerUp", m.object_op("GetRuneSysReflectPowerUp", [] { return kReflectPowerUp; }));

  // 0 for another axis, and once released.
  m.publish("RuneSys_GetRuneLifeReplyFullOffset",
            m.object_op("GetLifeReplyFullEffOffset", [s](std::optional<std::string_view> axis) -> Value {
              Value v = s->dropped ? Value() : axis_of(kLifeReplyFull, axis);
              return v.is_nil() ? Value(0) : v;
            }));
  m.op("GetRuneMagicBurnOffset", [] { return kMagicBurnX; });
  m.op("GetRuneFirSpreadOffset", [] { return kFireSpreadX; });
  // "" for "TopTitle" and "NumTitle", else 0, for a missing state or field
  // and once released.
  m.op("GetRuneEffInfo", [s](std::optional<std::string_view> state, std::optional<std::string_view> field) {
    return counter_field(s->dropped ? std::optional<std::string_view>() : state, field);
  });

  m.op("GetConnectEffectByKey", [](std::optional<std::int64_t> link, std::optional<double> open) -> Value {
    return pick_link(kConnectEffect, link, open);
  });
  m.op("GetEffectPosByKey",
       [](std::optional<std::int64_t> link, std::optional<double> open, std::optional<std::string_view> axis) {
         auto p = pick_link(kEffectPos, link, open);
         return p ? axis_of(*p, axis) : Value();
       });
  m.op("GetOtherMainEffectPosByKey",
       [](std::optional<std::int64_t> link, std::optional<double> open, std::optional<std::string_view> axis) {
         auto p = pick_link(kOtherMainEffectPos, link, open);
         return p ? axis_of(*p, axis) : Value();
       });
  m.op("GetFullEffectPos", [](std::optional<std::string_view> name, std::optional<std::string_view> axis) {
    return full_effect_pos(kFullEffectPos, name, axis);
  });
  m.op("GetOtherMainFullEffectPos", [](std::optional<std::string_view> name, std::optional<std::string_view> axis) {
    return full_effect_pos(kOtherMainFullEffectPos, name, axis);
  });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("RuneSys_Unload");
}

}  // namespace hall
