// The strength advisor's equipment detail (StrengthDevelopEquip): for the
// equipment categories, the equipment positions counted (in display order
// from index 1), the title art, the highest level, the progress score per
// level, and the highest blessing level per position. A category, position,
// index or level without an entry answers no value.
//
// Every operation is published as StrengthDevelopEquip_<name> and held by
// the object StrengthDevelopEquip. StrengthDevelopEquip_Unload drops all
// the data; every getter then answers no value.
#include <memory>
#include <optional>
#include <span>

#include "frame/host.hpp"
#include "ini/strength_category.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;
using namespace strength;

// Equipment slot numbers.
enum Position : int64_t {
  HEAD = 1,
  NECKLACE = 2,
  ARMOUR = 3,
  RIGHT_WEAPON = 4,
  LEFT_WEAPON = 5,
  RING = 6,
  // The accessory. The blessing positions list it as 7 and the blessing
  // levels key it by 13; both numbers answer its blessing level, so the
  // host finds it whichever of the two its slots use.
  ACCESSORY = 7,
  BOOTS = 8,
  GARMENT_COAT = 9,
  FAN = 10,
  TOWER = 11,
  STEED = 12,
  ACCESSORY_ALIAS = 13,
  RIGHT_WEAPON_COAT = 15,
  LEFT_WEAPON_COAT = 16,
  MOUNT_COAT = 17,
  CROP = 18,
  WINGS = 19,
};

// ------------------------------------------------------------- positions

constexpr int64_t kMainSeven[] = {HEAD, NECKLACE, ARMOUR, RING, LEFT_WEAPON, RIGHT_WEAPON, BOOTS};
constexpr int64_t kQualityPositions[] = {HEAD, NECKLACE, ARMOUR, RING, LEFT_WEAPON, RIGHT_WEAPON,
                                         BOOTS, FAN,     TOWER,  CROP, WINGS};
constexpr int64_t kGemPositions[] = {HEAD, NECKLACE, ARMOUR, RING, LEFT_WEAPON, RIGHT_WEAPON, BOOTS, FAN, TOWER, WINGS};
constexpr int64_t kAppendPositions[] = {HEAD,  NECKLACE, ARMOUR, RING,  LEFT_WEAPON, RIGHT_WEAPON,
                                        BOOTS, STEED,    FAN,    TOWER, CROP,        WINGS};
constexpr int64_t kReducePositions[] = {HEAD,  NECKLACE, ARMOUR,       RING,      LEFT_WEAPON,
                                        RIGHT_WEAPON, BOOTS, FAN,       TOWER,     CROP,
                                        ACCESSORY,    GARMENT_COAT, LEFT_WEAPON_COAT, RIGHT_WEAPON_COAT, MOUNT_COAT};

// By category; the categories 9 to 15 have no positions. Amount is the
// length of the list.
constexpr std::span<const int64_t> kDetailPositions[kCategoryCount] = {
    kMainSeven,         // LEV
    kQualityPositions,  // QUALITY
    kGemPositions,      // GEM
    kAppendPositions,   // APPEND
    kReducePositions,   // REDUCE
    kMainSeven,         // ENCHANT
    kMainSeven,         // SOUL
    kMainSeven,         // QUENCH
    kAppendPositions,   // REFINE
    {}, {}, {}, {}, {}, {}, {},
    kMainSeven,  // QL
};

std::span<const int64_t> positions(optional<int64_t> code) {
  auto cat = category_of(code);
  return cat ? kDetailPositions[*cat] : std::span<const int64_t>();
}

// ------------------------------------------------------------------ detail

constexpr int64_t kQualityScores[] = {1, 1, 1, 1, 1, 2, 3, 4, 5};
constexpr int64_t kSoulScores[] = {100, 300, 500, 800, 1200, 1600, 2000};
constexpr int64_t kQuenchScores[] = {100, 400, 800, 1200, 1600, 2000};

struct Detail {
  Category category;
  string_view title;
  optional<int64_t> lev_max;           // nothing: none
  std::span<const int64_t> scores;     // the progress score by level 1, 2, ...
};
constexpr Detail kDetails[] = {
    {LEV, "WoYaoQiang_WZzbsj", std::nullopt, {}},
    {QUALITY, "WoYaoQiang_WZzbpz", 9, kQualityScores},
    {GEM, "WoYaoQiang_WZyzbs", std::nullopt, {}},
    {APPEND, "WoYaoQiang_WZzbzj", 12, {}},
    {REDUCE, "WoYaoQiang_WZzbsy", 7, {}},
    {ENCHANT, "WoYaoQiang_WZzbjc", 255, {}},
    {SOUL, "WoYaoQiang_WZzbsh", 7, kSoulScores},
    {QUENCH, "WoYaoQiang_WZzbcl", 6, kQuenchScores},
    {REFINE, "WoYaoQiang_WZspjl", 54, {}},
    {QL, "WoYaoQiang_WZlhyc", 18, {}},
};

const Detail* find_detail(optional<int64_t> code) {
  auto cat = category_of(code);
  if (cat)
    for (const Detail& d : kDetails)
      if (d.category == *cat) return &d;
  return nullptr;
}

// Entry n (from 1) of a list, or no value.
Value from_1(std::span<const int64_t> list, optional<int64_t> n) {
  if (!n || *n < 1 || *n > int64_t(list.size())) return {};
  return list[static_cast<std::size_t>(*n - 1)];
}

// ----------------------------------------------------- blessing level max

struct ReduceLevMax {
  int64_t position, lev_max;
};
constexpr ReduceLevMax kReduceLevMax[] = {
    {HEAD, 7},         {NECKLACE, 7},          {ARMOUR, 7},           {RING, 7},
    {LEFT_WEAPON, 7},  {RIGHT_WEAPON, 7},      {BOOTS, 7},            {GARMENT_COAT, 1},
    {FAN, 1},          {TOWER, 1},             {CROP, 1},             {LEFT_WEAPON_COAT, 1},
    {RIGHT_WEAPON_COAT, 1}, {MOUNT_COAT, 1},   {ACCESSORY_ALIAS, 1},  {ACCESSORY, 1},
};

Value reduce_lev_max(optional<int64_t> position) {
  if (position)
    for (const ReduceLevMax& r : kReduceLevMax)
      if (r.position == *position) return r.lev_max;
  return {};
}

struct State {
  bool dropped = false;  // set by StrengthDevelopEquip_Unload
};

}  // namespace

void load_strengthdevelopequip(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("StrengthDevelopEquip_");
  m.object("StrengthDevelopEquip");

  m.op("GetEquipDetailAmount", [s](optional<int64_t> code) -> Value {
    auto list = positions(code);
    return s->dropped || list.empty() ? Value() : Value(int64_t(list.size()));
  });
  m.op("GetEquipDetailPosition", [s](optional<int64_t> code, optional<int64_t> index) {
    return s->dropped ? Value() : from_1(positions(code), index);
  });
  m.op("GetEquipDetailScore", [s](optional<int64_t> code, optional<int64_t> level) {
    const Detail* d = s->dropped ? nullptr : find_detail(code);
    return d ? from_1(d->scores, level) : Value();
  });
  m.op("GetEquipDetailLevMax", [s](optional<int64_t> code) {
    const Detail* d = s->dropped ? nullptr : find_detail(code);
    return d ? Value(d->lev_max) : Value();
  });
  m.op("GetEquipDetailTitle", [s](optional<int64_t> code) {
    const Detail* d = s->dropped ? nullptr : find_detail(code);
    return d ? Value(d->title) : Value();
  });
  m.op("GetEquipReduceLevMax", [s](optional<int64_t> position) {
    return s->dropped ? Value() : reduce_lev_max(position);
  });

  m.op("Unload", [s] { s->dropped = true; });
  m.release("StrengthDevelopEquip_Unload");
}

}  // namespace hall
