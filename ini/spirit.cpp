// Weapon spirits (Spirit): the stones of the item types 4200001 to 4200019
// that a weapon or an equipment item embeds, ranks up and awakens. The
// module answers the spirit panel, tips, bag icons, level-up, prize tip and
// embedding windows: the list of spirit item types, each type's tip and bag
// effects, tip background and battle value, the tip layout rectangles,
// effect offsets, the sounds and effects of rank-ups, the windows' settings
// and the aura by the player's total spirit level.
//
// The object Spirit holds every operation and Unload, which is published
// under no entry point (the host sees no release). Unload drops the item
// type list, both rank-up tables and the window settings; their getters
// then answer their missing-key defaults. The tip table, effect offsets and
// aura table stay.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------------- item types

constexpr int64_t kFirstSpirit = 4200001;
constexpr int64_t kSpiritAmount = 19;  // 4200001 to 4200019, listed from index 0

// ------------------------------------------------------------ tip table

// The layout rectangles of the tip, by element name.
struct Rect {
  string_view element;
  int64_t x, y, w, h;
};
constexpr Rect kTipRects[] = {
    {"minIcon", -7, -7, 20, 20},       // the small icon
    {"tipsbg", 0, -10, 20, 16},        // the tip background
    {"effect", 50, 55, 128, 128},      // the tip effect
    {"bageffect", 23, 23, 45, 45},     // the bag icon effect
};

// Item types in runs of five by colour: tip effect "DragonSoul_<colour>",
// bag effects "DS_<colour>_box_<grade>" by the grades below.
struct ColourRun {
  int64_t first;
  string_view colour;
  string_view tipsbg;
  int64_t battle[5];
};
constexpr ColourRun kColourRuns[] = {
    {4200001, "green", "DragonSoulTips2BG", {1, 1, 1, 2, 3}},
    {4200006, "blue", "DragonSoulTips3BG", {4, 5, 6, 7, 8}},
    {4200011, "red", "DragonSoulTips4BG", {9, 10, 11, 12, 13}},
};
constexpr string_view kBoxGrades[] = {"no", "blue", "purple", "red", "orange"};

// The gold spirits, one row each.
struct GoldRow {
  int64_t type;
  string_view effect, bageffect, tipsbg;
  int64_t battle;
};
constexpr GoldRow kGoldRows[] = {
    {4200016, "DragonSoul_gold1", "DS_gold1", "DragonSoulTips5BG", 14},
    {4200017, "DragonSoul_gold2", "DS_gold2", "DragonSoulTips5BG", 15},
    {4200018, "DragonSoul_gold3", "DS_gold3", "DragonSoulTips6BG", 16},
    {4200019, "DragonSoul_gold3", "DS_gold3", "DragonSoulTips6BG", 16},
};

struct SpiritTip {
  std::string effect, bageffect;
  string_view tipsbg;
  int64_t battle;
};
using SpiritTips = std::map<int64_t, SpiritTip>;

SpiritTips build_tips() {
  SpiritTips tips;
  for (const ColourRun& r : kColourRuns)
    for (std::size_t i = 0; i < std::size(kBoxGrades); ++i)
      tips[r.first + int64_t(i)] = {"DragonSoul_" + std::string(r.colour),
                                    "DS_" + std::string(r.colour) + "_box_" + std::string(kBoxGrades[i]), r.tipsbg,
                                    r.battle[i]};
  for (const GoldRow& g : kGoldRows) tips[g.type] = {std::string(g.effect), std::string(g.bageffect), g.tipsbg, g.battle};
  return tips;
}

// One table holds both kinds of row: a spirit item type (a number) with
// effect, bageffect, tipsbg and battle, or a layout element (a text) with
// x, y, w and h. No value for any other key or field.
Value tip_entry(const SpiritTips& tips, const Value& key, optional<string_view> field) {
  if (!field) return {};
  if (auto type = key.whole()) {
    auto it = tips.find(*type);
    if (it == tips.end()) return {};
    const SpiritTip& t = it->second;
    if (*field == "effect") return t.effect;
    if (*field == "bageffect") return t.bageffect;
    if (*field == "tipsbg") return t.tipsbg;
    if (*field == "battle") return t.battle;
    return {};
  }
  if (auto element = key.text())
    for (const Rect& r : kTipRects) {
      if (r.element != *element) continue;
      if (*field == "x") return r.x;
      if (*field == "y") return r.y;
      if (*field == "w") return r.w;
      if (*field == "h") return r.h;
      return {};
    }
  return {};
}

// ---------------------------------------------------------- effect offsets

struct EffectOffset {
  string_view effect;
  int64_t x, y;
};
constexpr EffectOffset kEffectOffsets[] = {
    {"DragonSoul_fjcg", 350, 250},   // the decomposition effect
    {"DragonSoul_box", 500, 270},    // the ball effect of the spirit panel
    {"DragonSoul_title", 500, 260},  // the header effect
};

Value effect_offset(optional<string_view> effect, optional<string_view> axis) {
  if (effect)
    for (const EffectOffset& e : kEffectOffsets) {
      if (e.effect != *effect) continue;
      if (axis == "x") return e.x;
      if (axis == "y") return e.y;
      return {};
    }
  return {};
}

// ------------------------------------------------------------------ rank-up

// By the rank reached, 1 to 10: rank 1 the level-up success, the even ranks
// the awakening, the other odd ranks a smelting success.
constexpr int64_t kTopRank = 10;
constexpr int64_t kRankEffectX = 265, kRankEffectY = 270;

struct RankShow {
  string_view sound, effect;
};
constexpr RankShow kLevelUp = {"sound/ds_fjcg.ogg", "DragonSoul_sjcg"};
constexpr RankShow kAwaken = {"sound/ds_lhjx.ogg", "DragonSoulAwaken"};
constexpr RankShow kSmelt = {"sound/ds_hccg.ogg", "DragonSoul_sjcg"};

const RankShow* rank_show(optional<int64_t> rank) {
  if (!rank || *rank < 1 || *rank > kTopRank) return nullptr;
  if (*rank == 1) return &kLevelUp;
  return *rank % 2 == 0 ? &kAwaken : &kSmelt;
}

// UpRankInfo (with the effect's position) and UpRankInfoEx (without).
Value prize_info(optional<int64_t> rank, optional<string_view> key, const Value& fallback, bool with_position) {
  const RankShow* r = rank_show(rank);
  if (!r || !key) return fallback;
  if (*key == "sound") return r->sound;
  if (*key == "effect") return r->effect;
  if (with_position && *key == "effectX") return kRankEffectX;
  if (with_position && *key == "effectY") return kRankEffectY;
  return fallback;
}

// ---------------------------------------------------------- window settings

struct DlgSetting {
  string_view window, key;
  Scalar value;
};
// TipMaskColor and s_nTipExSpace are set in no window: the caller's default applies.
constexpr DlgSetting kDlgInfo[] = {
    {"DlgQLUpLev", "ProgressTime", 2700},  // level-up
    {"DlgQLUpLev", "MaxLevItem", 4200018},
    {"DlgQLUpLev", "turnEffX", 0},
    {"DlgQLUpLev", "turnEffY", 0},
    {"DlgQLUpLevEx", "ProgressTime", 2700},  // level-up, second form
    {"DlgQLUpLevEx", "MaxLevItem", 4200018},
    {"DlgQLUpLevEx", "turnEffect", "DragonSoul_noturn2"},  // the turning base effect
    {"DlgQLUpLevEx", "turnEffX", 300},
    {"DlgQLUpLevEx", "turnEffY", 162},
    {"DlgQLUpLevEx", "BoundLevItemtype", 4200010},
    {"DlgQLPrizeTip", "ExsitTime", 1500},  // prize tip
    {"DlgQLPrizeTip", "StandTime", 1500},
    {"DlgQLPrizeTip", "MoveSpeed", 0},
    {"DlgEmbedQL", "EmbedEffect", "dz_set"},  // embedding
    {"DlgEmbedQL", "EmbedEffX", 367},
    {"DlgEmbedQL", "EmbedEffY", 310},
    {"DlgEmbedQL", "RemoveEffect", "dz_dsremove"},
    {"DlgEmbedQL", "RemoveEffX", 275},
    {"DlgEmbedQL", "RemoveEffY", 220},
    {"DlgEmbedQL", "AttriEff0", "dz_fighting"},
    {"DlgEmbedQL", "AttriEff1", "dz_zbzjxg"},
    {"DlgEmbedQL", "AttriEff2", "dz_zzwsjc"},
    {"DlgEmbedQL", "AttriEff3", "dz_zzwsjm"},
    {"DlgEmbedQL", "AttriEff4", "dz_zzfsjc"},
    {"DlgEmbedQL", "AttriEff5", "dz_zzfsjm"},
    {"DlgEmbedQL", "AddEff", "dz_redNumAdd"},
    {"DlgEmbedQL", "SubEff", "dz_greenNumReduce"},
    {"DlgEmbedQL", "UpEffX", 310},
    {"DlgEmbedQL", "UpEffY", 0},
    {"DlgEmbedQL", "UpEffStrX", 210},
    {"DlgEmbedQL", "UpEffStrY", 140},
    {"DlgEmbedQL", "NumEffX", 360},
    {"DlgEmbedQL", "NumEffY", 140},
    {"DlgEmbedQL", "NumSpaceX", 36},
    {"DlgEmbedQL", "EffSpaceY", 40},
    {"DlgEmbedQL", "EffPerSpaceX", 0},
    {"DlgEmbedQL", "AttrBgX", 140},  // the embedded attributes' preview
    {"DlgEmbedQL", "AttrBgY", 280},
    {"DlgEmbedQL", "AttrBgW", 300},
    {"DlgEmbedQL", "AttrBgH", 81},
    {"DlgEmbedQL", "AttrBgColor", 0xbb111111},
};

Value dlg_info(optional<string_view> window, optional<string_view> key, const Value& fallback) {
  if (window && key)
    for (const DlgSetting& d : kDlgInfo)
      if (d.window == *window && d.key == *key)
        return to_value(d.value);
  return fallback;
}

// --------------------------------------------------------------------- aura

struct Aura {
  int64_t level;  // the least total spirit level
  string_view effect;
};
constexpr Aura kAuras[] = {
    {35, "Aspirit_bk"},
    {70, "Aspirit_bkhigh"},
    {95, "aspirit_lowlong"},
    {126, "aspirit_highlong"},
};

// The effect of the highest level not above the total; of two rows with one
// level the earlier; "" below every level or for a total that is no number.
Value aura(optional<double> total) {
  const Aura* best = nullptr;
  if (total && !std::isnan(*total))
    for (const Aura& a : kAuras)
      if (double(a.level) <= *total && (!best || a.level > best->level)) best = &a;
  return best ? best->effect : "";
}

int64_t lowest_aura_level() {
  int64_t low = kAuras[0].level;
  for (const Aura& a : kAuras) low = std::min(low, a.level);
  return low;
}

struct State {
  bool dropped = false;  // set by the object's Unload
};

}  // namespace

void load_spirit(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  auto tips = std::make_shared<const SpiritTips>(build_tips());
  m.prefix("Spirit_");
  m.object("Spirit");

  m.op("GetSpiritAmount", [s]() -> Value { return s->dropped ? Value() : Value(kSpiritAmount); });
  m.op("GetSpiritTypeID", [s](optional<int64_t> index) -> Value {
    if (s->dropped || !index || *index < 0 || *index >= kSpiritAmount) return {};
    return kFirstSpirit + *index;
  });
  // Both read the one tip table, so either answers a row of either kind.
  auto tip = [tips](const Value& key, optional<string_view> field) { return tip_entry(*tips, key, field); };
  m.op("GetSpiritTipsInfo", tip);
  m.op("GetSpiritTipsOffset", tip);
  m.op("GetEffectOffset", effect_offset);
  m.op("GetPrizeInfo", [s](optional<int64_t> rank, optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : prize_info(rank, key, fallback, true);
  });
  m.op("GetPrizeInfoEx", [s](optional<int64_t> rank, optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : prize_info(rank, key, fallback, false);
  });
  // The fourth argument, the large-layout flag, is not consulted.
  m.op("GetDlgInfo", [s](optional<string_view> window, optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : dlg_info(window, key, fallback);
  });
  m.op("GetEffectByQLTotalLevel", aura);
  m.op("GetQLEffectMinLev", [] { return lowest_aura_level(); });

  m.object_op("Unload", [s] { s->dropped = true; });
}

}  // namespace hall
