// Artifacts (XuanBao): equipment items of the types 4100001 to 4100005 with
// up to five attributes. The module answers the artifact tips, bag icons,
// portrait frames and the fusion, decomposition, repair and binding windows:
// the level by score, the grade bounds of attribute values, colours by
// grade, forbidden and special attributes per type, affix names and tips,
// portrait and body effects by the attribute counts, fusion cost and panel
// settings, decomposition yield, the score digits and the bind advice.
//
// The object XuanBao holds every operation but GetXuanBaoBindInfo and
// GetXuanBaoRepairInfo, which are entry points only. XuanBao_Unload drops
// the fusion cost, score digit, fusion panel, affix, decomposition,
// attribute colour, grade bound, forbidden attribute, effect and offset
// tables; their getters then answer their missing-key defaults (the
// decomposition getters no value). The name colours, special attributes,
// bind advice and repair colours stay.
#include <cmath>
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

// ---------------------------------------------------------------- helpers

// Settings answered by name (field_of): whole numbers and texts.
using fields::num;
using fields::txt;

// The index n of a key spelled stem + n ("Color3" -> 3), n below count and
// written as plain decimal digits without a leading zero; else nothing.
optional<int64_t> numbered(optional<string_view> key, string_view stem, int64_t count) {
  if (!key || !key->starts_with(stem)) return std::nullopt;
  string_view digits = key->substr(stem.size());
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n >= count) return std::nullopt;
  return n;
}

// A score as a real; nothing for non-numbers and NaN.
optional<double> score_of(const Value& v) {
  auto d = v.number();
  if (!d || std::isnan(*d)) return std::nullopt;
  return d;
}

// ---------------------------------------------------------------- colours

// The colours of grades 0 to 7, keyed "Color0" to "Color7" in the item name
// colours of the tip and in the attribute colours.
constexpr int64_t kGradeColours[] = {0xffffffff, 0xff00cdff, 0xff33cc36, 0xffff00ff,
                                     0xffeff114, 0xfff77d06, 0xfffc95ba, 0xffea3636};
constexpr int64_t kGradeCount = std::size(kGradeColours);
constexpr int64_t kTimeColour = 0xff9900ff;  // the countdown in the tip, key "Color"
constexpr int64_t kNameColourDefault = 0xffffffff;

Value name_colour(optional<string_view> table, optional<string_view> key) {
  if (table == "Name") {
    if (auto g = numbered(key, "Color", kGradeCount)) return kGradeColours[*g];
  } else if (table == "Time" && key == "Color") {
    return kTimeColour;
  }
  return kNameColourDefault;
}

Value attri_colour(optional<string_view> key, const Value& fallback) {
  if (key == "AttriColorNum") return kGradeCount;
  if (auto g = numbered(key, "Color", kGradeCount)) return kGradeColours[*g];
  return fallback;
}

// ------------------------------------------------------------ grade bounds

// Grade k of an attribute value v: ScoreLimit<k> <= v < ScoreLimit<k+1>.
constexpr int64_t kCommonBounds[] = {0, 21, 31, 41, 51, 71, 81, 100, 200};
constexpr int64_t kWideBounds[] = {0, 101};

struct GradeSteps {
  int64_t first_attribute, last_attribute;
  std::span<const int64_t> bounds;  // ScoreLimit0, ScoreLimit1, ...
};
// The same bounds for all five artifact types: attribute types 1 to 13 one
// ladder, the type 14 a single wide grade.
constexpr int64_t kFirstArtifact = 4100001, kLastArtifact = 4100005;
constexpr GradeSteps kGradeSteps[] = {
    {1, 13, kCommonBounds},
    {14, 14, kWideBounds},
};

Value grade_step(optional<int64_t> artifact, optional<int64_t> attribute, optional<string_view> key,
                 const Value& fallback) {
  if (!artifact || !attribute || *artifact < kFirstArtifact || *artifact > kLastArtifact) return fallback;
  for (const GradeSteps& g : kGradeSteps) {
    if (*attribute < g.first_attribute || *attribute > g.last_attribute) continue;
    auto k = numbered(key, "ScoreLimit", static_cast<int64_t>(g.bounds.size()));
    return k ? Value(g.bounds[static_cast<std::size_t>(*k)]) : fallback;
  }
  return fallback;
}

// -------------------------------------------- special and forbidden marks

struct TypeMarks {
  int64_t artifact;
  int64_t special;       // the type's special attribute
  int64_t forbidden[4];  // attribute types the type may not carry
};
constexpr TypeMarks kTypeMarks[] = {
    {4100001, 8, {1, 2, 6, 7}},
    {4100002, 6, {1, 2, 7, 8}},
    {4100003, 2, {1, 6, 7, 8}},
    {4100004, 7, {1, 2, 6, 8}},
    {4100005, 1, {2, 6, 7, 8}},
};

const TypeMarks* find_marks(optional<int64_t> artifact) {
  if (artifact)
    for (const TypeMarks& t : kTypeMarks)
      if (t.artifact == *artifact) return &t;
  return nullptr;
}

Value special_sign(optional<int64_t> artifact, optional<int64_t> attribute, const Value& fallback) {
  const TypeMarks* t = find_marks(artifact);
  return t && attribute == t->special ? Value(true) : fallback;
}

Value forbidden(optional<int64_t> artifact, optional<int64_t> attribute, const Value& fallback) {
  if (const TypeMarks* t = find_marks(artifact))
    for (int64_t a : t->forbidden)
      if (attribute == a) return true;
  return fallback;
}

// ----------------------------------------------------------------- affixes

struct Affix {
  int64_t attribute;
  int64_t priority;  // 1 is the highest
  string_view stat;
  string_view names[4];  // by the equal count 2 to 5
};
// The attribute types 1 to 8 that artifacts carry, each with its own
// priority.
constexpr Affix kAffixes[] = {
    {1, 5, "P-Strike", {"[Wild Force]", "[Brilliant Force]", "[Irresistible Force]", "[Annihilation Force]"}},
    {2, 6, "M-Strike", {"[Dark Void]", "[Vast Void]", "[Horribly Void]", "[Overwhelming Void]"}},
    {3, 7, "Immunity", {"[Tenacity]", "[Fierce Tenacity]", "[Faithful Tenacity]", "[Powerful Tenacity]"}},
    {4, 1, "Critical Strike", {"[Keen Edge]", "[Sharp Edge]", "[Deadly Edge]", "[Fatal Edge]"}},
    {5, 2, "Skill Critical Strike", {"[Spark]", "[Bright Spark]", "[Blazing Spark]", "[Searing Spark]"}},
    {6, 3, "Breakthrough", {"[Piercing]", "[Fierce Piercing]", "[Savage Piercing]", "[Ruthless Piercing]"}},
    {7, 4, "Counteraction", {"[Resolve]", "[Firm Resolve]", "[Iron Resolve]", "[Unbroken Resolve]"}},
    {8, 8, "Final Damage", {"[Fury]", "[Burning Fury]", "[Raging Fury]", "[Endless Fury]"}},
};
constexpr int64_t kFirstEqualCount = 2;
// By the equal count 2 to 5: the stat increase in percent and the tip colour.
constexpr string_view kAffixPercent[] = {"0.1", "0.2", "0.3", "0.5"};
constexpr int64_t kAffixTipColour[] = {0xff00cdff, 0xff33cc36, 0xffff00ff, 0xffeff114};

const Affix* find_affix(optional<int64_t> attribute) {
  if (attribute)
    for (const Affix& a : kAffixes)
      if (a.attribute == *attribute) return &a;
  return nullptr;
}

// "[Wild Force] adds 2 P-Strike Attributes and increase P-Strike by 0.1%."
std::string affix_tip(const Affix& a, int64_t equal) {
  const std::string stat(a.stat);
  return std::string(a.names[equal - kFirstEqualCount]) + " adds " + std::to_string(equal) + " " + stat +
         " Attributes and increase " + stat + " by " + std::string(kAffixPercent[equal - kFirstEqualCount]) + "%.";
}

Value affix_info(optional<int64_t> attribute, optional<int64_t> equal, optional<string_view> field,
                 const Value& fallback) {
  const Affix* a = find_affix(attribute);
  if (!a || !equal || *equal < kFirstEqualCount || *equal >= kFirstEqualCount + int64_t(std::size(a->names)))
    return fallback;
  const std::size_t i = static_cast<std::size_t>(*equal - kFirstEqualCount);
  if (field == "affix") return a->names[i];
  if (field == "tip") return affix_tip(*a, *equal);
  if (field == "tipcolor") return kAffixTipColour[i];
  return fallback;
}

// ----------------------------------------------------------------- effects

constexpr int64_t kMaxAttributes = 5;

// Portrait frame picture by attribute count 1 to 5 (row) and equal count 1
// to the attribute count (column).
constexpr string_view kHeadPictures[kMaxAttributes][kMaxAttributes] = {
    {"Xbfenjie_Txkhjsxbj1Pic"},
    {"Xbfenjie_Txkhjsxbj1Pic", "Xbfenjie_Txkhjsxbj3Pic"},
    {"Xbfenjie_Txkhjsxbj1Pic", "Xbfenjie_Txkhjsxbj3Pic", "Xbfenjie_Txkhjsxbj4Pic"},
    {"Xbfenjie_Txkhjsxbj2Pic", "Xbfenjie_Txkhjsxbj3Pic", "Xbfenjie_Txkhjsxbj4Pic", "Xbfenjie_Txkhjsxbj5Pic"},
    {"Xbfenjie_Txkhjsxbj2Pic", "Xbfenjie_Txkhjsxbj4Pic", "Xbfenjie_Txkhjsxbj5Pic", "Xbfenjie_Txkhjsxbj5Pic",
     "Xbfenjie_Txkhjsxbj6Pic"},
};

// The body effect: attribute count 5 with equal count 3 to 5, and 4 with 4.
constexpr string_view kBodyEffect = "xbfenjierws";
struct CountPair {
  int64_t attributes, equal;
};
constexpr CountPair kBodyPairs[] = {{5, 5}, {5, 4}, {5, 3}, {4, 4}};

// Whether 1 <= equal <= attributes <= 5.
bool valid_pair(optional<int64_t> attributes, optional<int64_t> equal) {
  return attributes && equal && *equal >= 1 && *equal <= *attributes && *attributes <= kMaxAttributes;
}

Value head_body_effect(optional<string_view> table, optional<int64_t> attributes, optional<int64_t> equal,
                       const Value& fallback) {
  if (table == "Head" && valid_pair(attributes, equal))
    return kHeadPictures[*attributes - 1][*equal - 1];
  if (table == "Body")
    for (const CountPair& p : kBodyPairs)
      if (attributes == p.attributes && equal == p.equal) return kBodyEffect;
  return fallback;
}

// Bag icon effect by artifact level 1 to 7 (keys Effect1 to Effect7); a
// secondary equipment's larger icon adds "_1".
constexpr string_view kBagEffects[] = {"xbfenjiewplblue", "xbfenjiewplgre",  "xbfenjiewplzise", "xbfenjiewplglod",
                                       "xbfenjiewplglod", "xbfenjiewplglod", "xbfenjiewplglod"};

Value bag_effect(optional<string_view> table, optional<string_view> key) {
  const bool big = table == "BagBig";
  if (!big && table != "Bag") return "";
  auto n = numbered(key, "Effect", int64_t(std::size(kBagEffects)) + 1);
  if (!n || *n < 1) return "";
  std::string name(kBagEffects[*n - 1]);
  return big ? name + "_1" : name;
}

// ----------------------------------------------------------------- offsets

// The gold mark on a portrait frame, the same for all six pictures.
constexpr int64_t kHeadMarkX = -7, kHeadMarkY = -5;
constexpr string_view kHeadPictureNames[] = {"Xbfenjie_Txkhjsxbj1Pic", "Xbfenjie_Txkhjsxbj2Pic",
                                             "Xbfenjie_Txkhjsxbj3Pic", "Xbfenjie_Txkhjsxbj4Pic",
                                             "Xbfenjie_Txkhjsxbj5Pic", "Xbfenjie_Txkhjsxbj6Pic"};
// The gold mark in the tip; the digit is the number of gold attributes.
constexpr Field kTipOffsets[] = {num("OffsetX0", 5), num("OffsetY0", 1)};

bool is_head_picture(optional<string_view> name) {
  if (name)
    for (string_view p : kHeadPictureNames)
      if (p == *name) return true;
  return false;
}

Value head_icon_offset(optional<string_view> table, optional<string_view> picture, optional<string_view> axis,
                       const Value& fallback) {
  if (table != "Head" || !is_head_picture(picture)) return fallback;
  if (axis == "X") return kHeadMarkX;
  if (axis == "Y") return kHeadMarkY;
  return fallback;
}

Value offset_info(optional<string_view> table, optional<string_view> key) {
  if (table == "Tip") return field_of(kTipOffsets, key, 0);
  if (table == "Head" && is_head_picture(key)) return Table{{"X", kHeadMarkX}, {"Y", kHeadMarkY}};
  return 0;
}

// ----------------------------------------------------------- decomposition

constexpr int64_t kCommonNum = 3;         // materials from a common artifact
constexpr int64_t kGoldNum = 6;           // materials from a gold artifact
constexpr int64_t kMaterialId = 3306885;  // the material's item type

// ------------------------------------------------------------------ fusion

// restdec, restadd and restlimit equal the game server's fusion durability rows.
constexpr Field kFuseInfo[] = {
    num("MysteriousColor", 0xff33cc36),  // the mysterious attribute in the preview
    num("Cost", 300000),                 // gold coins per fusion
    num("SelectEffectOffX213", 0),       // selection effect on the left,
    num("SelectEffectOffX214", 158),     // middle
    num("SelectEffectOffX215", 314),     // and right slot
    txt("newxuanbaoeffect", "artifacts_lvdian"),
    txt("fuseeffect", "artifacts_rhcg"),
    num("fuseeffectx", 415),
    num("fuseeffecty", 204),
    txt("fuseprebg", "Artifacts_1bg"),
    txt("fuseafterbg", "Artifacts_3bg"),
    num("restdec", 1),
    num("restadd", 1),
    num("restlimit", 90),
};

constexpr int64_t kFuseCost = 300000;  // every pair 1 <= equal count <= attribute count <= 5

// ------------------------------------------------------------ score digits

// Tier bounds under the integer keys 0, 1, ...: tier k holds the scores from
// bound k up to bound k + 1 (exclusive).
constexpr int64_t kScoreTierBounds[] = {0, 99999999};
// The art of each tier, under keys ending in the tier number.
constexpr Field kScoreTipArt[] = {
    txt("tip0", "Artifacts_Num%d"),  // one digit's image, "%d" the digit
    txt("point0", "Artifacts_point"),
    num("offsetx0", -7),
    num("digitwidth0", 12),
};

// A number is a score: the tier k - 1 of the first bound k above it; past
// every bound the entry under the last bound walked (so the shipped entries
// answer 99999999 for scores from 99999999 up). A text is a key.
Value score_tip(const Value& arg, const Value& fallback) {
  if (auto v = score_of(arg)) {
    const int64_t n = std::size(kScoreTierBounds);
    int64_t k = 1;
    for (; k < n; ++k)
      if (*v < double(kScoreTierBounds[k])) return k - 1;
    return kScoreTierBounds[k - 1];
  }
  if (auto key = arg.text()) return field_of(kScoreTipArt, key, fallback);
  return fallback;
}

// ------------------------------------------------------------------- level

// Level 0 to 7 by score: the number of these bounds the score reaches.
constexpr int64_t kLevelBounds[] = {500, 1000, 1500, 2300, 3500, 7000, 10000};

Value level(const Value& score, const Value& fallback) {
  auto v = score_of(score);
  if (!v) return fallback;
  int64_t lev = 0;
  for (int64_t b : kLevelBounds)
    if (*v >= double(b)) ++lev;
  return lev;
}

// -------------------------------------------------- bind and repair windows

constexpr Field kBindInfo[] = {
    num("AdviseConditionAttrNum", 3),         // attribute count from which binding is advised
    num("AdviseConditionAbilityScore", 3500),  // score from which binding is advised
};
constexpr Field kRepairInfo[] = {
    num("CostNumNormalColor", 0xffffffff),
    num("CostNumNotEnoughColor", 0xffff0000),  // the player lacks the source crystals
};

struct State {
  bool dropped = false;  // set by XuanBao_Unload
};

}  // namespace

void load_xuanbao(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("XuanBao_");
  m.object("XuanBao");

  m.op("GetXuanBaoLevel", level);
  m.op("GetXuanBaoScoreGradeStep", [s](optional<int64_t> artifact, optional<int64_t> attribute,
                                       optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : grade_step(artifact, attribute, key, fallback);
  });
  m.op("GetXuanBaoNameColor", name_colour);
  m.op("GetXuanBaoAttriColor", [s](optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : attri_colour(key, fallback);
  });
  m.op("GetXuanBaoSpecialSign", special_sign);
  m.op("GetXuanBaoGoldLimitAttri", [s](optional<int64_t> artifact, optional<int64_t> attribute,
                                       const Value& fallback) {
    return s->dropped ? fallback : forbidden(artifact, attribute, fallback);
  });
  m.op("GetAffixAttriPrio", [s](optional<int64_t> attribute, const Value& fallback) -> Value {
    const Affix* a = s->dropped ? nullptr : find_affix(attribute);
    return a ? Value(a->priority) : fallback;
  });
  m.op("GetAffixInfo", [s](optional<int64_t> attribute, optional<int64_t> equal, optional<string_view> field,
                           const Value& fallback) {
    return s->dropped ? fallback : affix_info(attribute, equal, field, fallback);
  });
  m.op("GetXuanBaoHBEffect", [s](optional<string_view> table, optional<int64_t> attributes,
                                 optional<int64_t> equal, const Value& fallback) {
    return s->dropped ? fallback : head_body_effect(table, attributes, equal, fallback);
  });
  m.op("GetEffectInfo", [s](optional<string_view> table, optional<string_view> key) {
    return s->dropped ? Value("") : bag_effect(table, key);
  });
  m.op("GetXuanBaoHeadIconOffset", [s](optional<string_view> table, optional<string_view> picture,
                                       optional<string_view> axis, const Value& fallback) {
    return s->dropped ? fallback : head_icon_offset(table, picture, axis, fallback);
  });
  m.op("GetOffsetInfo", [s](optional<string_view> table, optional<string_view> key) {
    return s->dropped ? Value(0) : offset_info(table, key);
  });
  // Any value but false and no value marks a gold artifact.
  m.op("GetXuanBaoResolveNum", [s](bool gold) -> Value {
    if (s->dropped) return {};
    return gold ? kGoldNum : kCommonNum;
  });
  m.op("GetXuanBaoResolveDataID", [s]() -> Value { return s->dropped ? Value() : Value(kMaterialId); });
  m.op("GetXuanBaoFuseCost", [s](optional<int64_t> attributes, optional<int64_t> equal, const Value& fallback) {
    return !s->dropped && valid_pair(attributes, equal) ? Value(kFuseCost) : fallback;
  });
  m.op("GetXuanBaoFuseInfo", [s](optional<string_view> key, const Value& fallback) {
    return s->dropped ? fallback : field_of(kFuseInfo, key, fallback);
  });
  m.op("GetXuanBaoScoreTip", [s](const Value& arg, const Value& fallback) {
    return s->dropped ? fallback : score_tip(arg, fallback);
  });
  m.entry("XuanBao_GetXuanBaoBindInfo",
          [](optional<string_view> key) { return field_of(kBindInfo, key, Value()); });
  m.entry("XuanBao_GetXuanBaoRepairInfo",
          [](optional<string_view> key) { return field_of(kRepairInfo, key, Value()); });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("XuanBao_Unload");
}

}  // namespace hall
