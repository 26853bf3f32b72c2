// Motions and looks of a 3D role: the weapon-motion number (the weapon digits
// of the host's 3D motion key) for the weapons shown in the right and left
// hands, the ids whose motions and effects a few dual-weapon pairs use, the
// cloak shown with an armour and the look its effect is played under, the
// armours that hide the head armour, and the adjustments of a few hair styles.
//
// Weapons are passed as shown ids (the models' ids, not item types) and
// classed by their sort, floor(id / 1000) (ini/weapon_sort.hpp); a weapon id
// that is not a number counts as an empty hand. The module object I3DRole
// holds the operations, each also published as I3DRole_<name>. Release drops
// the three tables: the getters stay published and find no row from then on
// (the weapon-motion number falls back to its rules, the rest to defaults).
#include <map>
#include <memory>
#include <utility>

#include "frame/host.hpp"
#include "ini/weapon_sort.hpp"

namespace hall {

namespace {

constexpr std::int64_t kAny = kAnyWeaponSort;  // any other left sort, an empty left hand included

// Sorts the weapon-motion rules test.
constexpr std::int64_t kShortWeaponSkin = 360;
constexpr std::int64_t kBowSkin = 370;
constexpr std::int64_t kShieldSkin = 380;
constexpr std::int64_t kBow = 500;
constexpr std::int64_t kShield = 900;
constexpr std::int64_t kSelfPaired = 1050;  // in the right hand, paired with itself whatever the left holds

// ------------------------------------------------------------ weapon motions

struct Pair {
  std::int64_t left = -1;  // -1: an unused place of the row
  std::int64_t number = 0;
};
// The weapon-motion number by right sort, then left sort (kAny: any other).
struct ActRow {
  std::int64_t right;
  Pair entries[7];
};
constexpr ActRow kWeaponAct[] = {
    {0, {{0, 0}, {900, 700}}},                                                         // empty hand
    {350, {{900, 735}}},                                                               // long-weapon skin
    {360, {{601, 672}, {610, 673}, {612, 674}, {613, 676}, {619, 423}, {625, 620}, {900, 736}}},  // short skin
    {370, {{kAny, 370}}},                                                              // bow skin
    {410, {{601, 672}, {610, 673}, {900, 741}}},                                       // blade
    {420, {{601, 672}, {610, 673}, {900, 742}}},                                       // sword
    {421, {{601, 672}, {610, 673}, {619, 423}, {900, 742}}},                           // magic sword
    {430, {{601, 672}, {610, 673}, {900, 743}}},                                       // hook
    {440, {{601, 672}, {610, 673}, {900, 744}}},                                       // jointed whip
    {450, {{601, 672}, {610, 673}, {900, 745}}},                                       // axe
    {460, {{0, 460}, {601, 672}, {610, 673}, {900, 746}}},                             // hammer
    {480, {{601, 672}, {610, 673}, {900, 748}}},                                       // club
    {481, {{601, 672}, {610, 673}, {900, 748}}},                                       // pestle
    {490, {{601, 672}, {610, 673}, {900, 749}}},                                       // dagger
    {500, {{kAny, 500}}},                                                              // bow
    {510, {{900, 751}}},                                                               // long blade
    {511, {{900, 751}}},                                                               // hook sickle
    {530, {{900, 753}}},                                                               // long axe
    {540, {{900, 754}}},                                                               // long hammer
    {560, {{900, 756}}},                                                               // spear
    {561, {{900, 756}}},                                                               // staff
    {562, {{900, 756}}},                                                               // hoe
    {580, {{900, 758}}},                                                               // halberd
    {601, {{0, 601}, {601, 672}, {kAny, 672}}},                                        // ninja katana
    {610, {{0, 610}, {601, 672}, {610, 673}, {kAny, 673}}},                            // prayer beads
    {611, {{0, 675}, {601, 672}, {610, 673}, {612, 674}, {kAny, 674}}},                // rapier
    {613, {{0, 677}, {613, 676}, {kAny, 676}}},                                        // throwing knives
    {614, {{601, 672}, {610, 673}, {614, 678}, {900, 741}}},                           // cross sword
    {615, {{kAny, 672}}},                                                              // ninja epic, second form
    {616, {{0, 616}, {601, 672}, {610, 673}, {615, 679}, {900, 741}}},                 // ninja epic
    {617, {{617, 680}}},                                                               // nunchaku
    {620, {{0, 421}, {619, 423}}},                                                     // epic magic sword
    {621, {{0, 421}, {619, 423}}},                                                     // the same, changed form
    {622, {{0, 610}, {623, 627}, {kAny, 673}}},                                        // monk epic
    {624, {{0, 620}, {625, 620}, {kAny, 620}}},                                        // warrior epic (gauntlet)
    {626, {{kAny, 650}}},                                                              // iron fan, ranged
    {627, {{kAny, 630}}},                                                              // iron fan, melee
    {670, {{kAny, 670}}},                                                              // pirate epic hand cannon
    {671, {{0, 675}, {670, 670}, {kAny, 674}}},                                        // pirate epic gun blade
    {681, {{0, 690}, {680, 690}, {kAny, 690}}},                                        // thunder dual weapon
};

// The motions of a ninja katana pairing (any pair with a katana, a single
// katana, two ninja epics): only with these is an armour shown as a cloak.
constexpr std::int64_t kNinjaMotions[] = {672, 601, 679};

// ----------------------------------------------------- dual-weapon overrides

// The sorts a pair's right and left ids take for their motions and effects;
// left kAny would stand for any left sort.
struct Override {
  std::int64_t right, left;
  std::optional<std::int64_t> r, l;
};
constexpr Override kWeaponMotion[] = {
    {616, 615, {}, 679},   // two ninja epics: the left takes its motions and top-grade light under 679
    {617, 617, 680, 618},  // two nunchaku
    {626, 627, 650, 660},  // ranged iron fans: large fan right, small fan left
    {626, 0, 650, {}},     // ranged iron fan, left hand empty
    {627, 626, 630, 640},  // melee iron fans: small fan right, large fan left
    {627, 0, 630, {}},     // melee iron fan, left hand empty
    {681, 680, 681, 682},  // the thunder dual weapons
};

// ------------------------------------------------------------ armour, hair

constexpr std::int64_t kCloakArmourSort = 135;  // floor(armour / 1000) mod 1000
constexpr std::int64_t kCloakId = 135000;
// Armours shown as a cloak (taken modulo 1000000) and hiding the head armour
// (taken whole); the immortal-mode armours lie in this range.
constexpr std::int64_t kCloakArmourFirst = 189910;
constexpr std::int64_t kCloakArmourLast = 189939;

constexpr std::int64_t kCloakMotion = 130;  // the motion type the cloak effect rules test
constexpr std::int64_t kMountedLookShift = 1000;

constexpr std::int64_t kTallHairStyles[] = {82, 83, 85, 86, 87};  // no other style has a row
constexpr std::int64_t kTallHairScale = 150;
constexpr std::int64_t kTallHairZ = -6;  // Z, and Z1 for the body looks 5 and 7

// ------------------------------------------------------------------- tables

using SortPair = std::pair<std::int64_t, std::int64_t>;  // right sort, left sort

struct Tables {
  std::map<SortPair, std::int64_t> act;
  std::map<SortPair, const Override*> motion;
  Table hair;
};
using Store = std::shared_ptr<std::shared_ptr<const Tables>>;  // null once released

Tables build() {
  Tables t;
  for (const ActRow& row : kWeaponAct)
    for (const Pair& e : row.entries)
      if (e.left >= 0) t.act[{row.right, e.left}] = e.number;
  for (const Override& o : kWeaponMotion) t.motion[{o.right, o.left}] = &o;
  for (std::int64_t style : kTallHairStyles)
    t.hair.set(style, Table{{"Scale", kTallHairScale}, {"TopShow", true}, {"Z", kTallHairZ}, {"Z1", kTallHairZ}});
  return t;
}

constexpr std::int64_t floor_div(std::int64_t a, std::int64_t m) { return a / m - (a % m < 0 ? 1 : 0); }
constexpr std::int64_t floor_mod(std::int64_t a, std::int64_t m) { return a % m + (a % m < 0 ? m : 0); }

std::int64_t sort_of(const Value& shown_id) { return weapon_sort(shown_id).value_or(kEmptyHandSort); }

// The row of r, its entry for l, else its entry for any other sort.
std::optional<std::int64_t> find_act(const Tables* t, std::int64_t r, std::int64_t l) {
  if (!t) return std::nullopt;
  if (auto it = t->act.find({r, l}); it != t->act.end()) return it->second;
  if (auto it = t->act.find({r, kAny}); it != t->act.end()) return it->second;
  return std::nullopt;
}

std::int64_t weapon_motion_number(const Tables* t, const Value& right, const Value& left) {
  std::int64_t r = sort_of(right), l = sort_of(left);
  const std::int64_t r0 = r;
  if (l == kBow || l == kBowSkin)
    r = l;  // a bow in the left hand decides the motions
  else if (l == kShieldSkin)
    l = kShield;
  if (r0 == kSelfPaired) l = kSelfPaired;
  auto found = find_act(t, r, l);
  if (r == kEmptyHandSort || l == kEmptyHandSort) return found.value_or(r);
  if (found) return *found;
  // A right weapon with a one-handed left one (400 to 499, the short-weapon
  // skin): 6, the tens digit of each sort.
  if ((l >= 400 && l <= 499) || l == kShortWeaponSkin)
    return 600 + floor_mod(r, 100) / 10 * 10 + floor_mod(l, 100) / 10;
  return 0;
}

// The id with its sort replaced by the pair's override for that hand; the
// id unchanged when the pair or the field has none. An entry without the
// field does not fall through to the entry for any left sort.
Value overridden(const Tables* t, const Value& right, const Value& left, bool right_hand) {
  const Value& id = right_hand ? right : left;
  auto sort = weapon_sort(id);
  if (!t || !sort) return id;
  SortPair key{sort_of(right), sort_of(left)};
  auto it = t->motion.find(key);
  if (it == t->motion.end()) it = t->motion.find({key.first, kAny});
  if (it == t->motion.end()) return id;
  const std::optional<std::int64_t>& to = right_hand ? it->second->r : it->second->l;
  if (!to) return id;
  if (auto w = id.whole()) return floor_mod(*w, 1000) + *to * 1000;  // the last three digits kept
  return *id.number() - static_cast<double>(*sort) * 1000 + static_cast<double>(*to) * 1000;
}

bool is_cloak_armour(std::int64_t a) { return a >= kCloakArmourFirst && a <= kCloakArmourLast; }

Value show_cloak(const Tables* t, const Value& armor, const Value& right, const Value& left) {
  std::int64_t number = weapon_motion_number(t, right, left);
  bool ninja = false;
  for (std::int64_t n : kNinjaMotions) ninja = ninja || n == number;
  auto a = armor.floored();
  if (!ninja || !a) return 0;
  if (floor_mod(floor_div(*a, 1000), 1000) == kCloakArmourSort) return kCloakId;
  if (is_cloak_armour(floor_mod(*a, 1000000))) return armor;  // the whole value as passed
  return 0;
}

bool is(const Value& v, std::int64_t code) {
  auto n = v.number();
  return n && *n == static_cast<double>(code);
}

// The look, shifted by 1000 for the cloak motion while mounted.
Value cloak_look(const Value& look, const Value& mount, const Value& act) {
  auto mounted = mount.number();
  if (!is(act, kCloakMotion) || !mounted || *mounted < 1) return look;
  std::int64_t shifted = 0;
  if (auto w = look.whole(); w && !__builtin_add_overflow(*w, kMountedLookShift, &shifted)) return shifted;
  if (auto n = look.number()) return *n + kMountedLookShift;
  return look;
}

Value or_default(Value v, const Value& fallback) { return v.is_nil() ? fallback : v; }

Value hair_info(const Tables* t, const Value& hair, const Value& key, const Value& fallback) {
  if (!t) return fallback;
  return or_default(t->hair.get(hair)[key], fallback);
}

}  // namespace

void load_i3drole(ModuleBuilder& m) {
  Store store = std::make_shared<std::shared_ptr<const Tables>>(std::make_shared<const Tables>(build()));
  m.prefix("I3DRole_");
  m.object("I3DRole");

  // The profession and the armour do not change the number.
  m.op("GetWeaponActData", [store](const Value& right, const Value& left) {
    return weapon_motion_number(store->get(), right, left);
  });
  m.op("GetRWeaponMotionData",
       [store](const Value& right, const Value& left) { return overridden(store->get(), right, left, true); });
  m.op("GetLWeaponMotionData",
       [store](const Value& right, const Value& left) { return overridden(store->get(), right, left, false); });
  // The mount and the motion do not change the cloak.
  m.op("GetShowCloakID", [store](const Value& /*profession*/, const Value& armor, const Value& right,
                                 const Value& left) { return show_cloak(store->get(), armor, right, left); });
  m.op("GetCloakLook", [](const Value& /*armor*/, const Value& look, const Value& mount, const Value& act) {
    return cloak_look(look, mount, act);
  });
  // The cloak motion on foot: the client times the cloak effect's frames.
  m.op("IsCalcCloakFrame", [](const Value& act, const Value& mount) {
    auto mounted = mount.number();
    return is(act, kCloakMotion) && mounted && !(*mounted > 0);
  });
  m.op("IsHideHeadArmor", [](const Value& armor) {
    auto a = armor.number();
    return a && *a >= kCloakArmourFirst && *a <= kCloakArmourLast;
  });
  m.op("GetHairInfo", [store](const Value& hair, const Value& key, const Value& fallback) {
    return hair_info(store->get(), hair, key, fallback);
  });
  // Body looks 5 and 7 read the key's "1" variant (Z1 for Z); a key without
  // one answers the default for them.
  m.op("GetHairInfoByLook", [store](const Value& look, const Value& hair, const Value& key, const Value& fallback) {
    if (!is(look, 5) && !is(look, 7)) return hair_info(store->get(), hair, key, fallback);
    auto k = key.text();
    return k ? hair_info(store->get(), hair, std::string(*k) + "1", fallback) : fallback;
  });
  m.op("Unload", [store] { store->reset(); });
  m.release("I3DRole_Unload");
}

}  // namespace hall
