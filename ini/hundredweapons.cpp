// The weapon-soul collection: nine kinds of weapon souls that the player
// unseals, raises in stars, strengthens, refines and shows on the character.
// The host keeps the player's souls and draws the screens; this module
// answers their arithmetic and presentation: the score of a soul from its
// star and attributes, the look that a score selects with its name and
// transform, the ability score and attribute bonus, the bobbing and the drag
// rotation of the shown weapon, the base and screen settings, and the panels:
// the ranking screen, the opening conditions of the sub-screens, the
// skill-combination screen and the record of each weapon type.
//
// Every operation is published as HundredWeapons_<name> and held by the
// object HundredWeapons. The module's changing state is the bobbing offset
// and the large-layout flag. HundredWeapons_Unload drops the base and screen
// settings, the bobbing record, the score bands, the look levels and names,
// the main-button animations, the weapon records and the skill screen's
// model record; their getters then answer their defaults (a score of 0, look
// level 0, no rate to compute with). Everything else stays.
//
// Texts that are not ASCII are in the GBK code page.
#include <cmath>
#include <memory>
#include <array>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "frame/record.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ---------------------------------------------------------------- records

// The value, or the caller's default when there is none (a stored false is
// a value).
Value or_default(Value v, const Value& fallback) { return v.is_nil() ? fallback : v; }

// ----------------------------------------------------------- weapon kinds

// The nine kinds by type code, in the host's order of the ranking buttons
// 1 to 9 (which also numbers their buff keys). Index is the screens' slot
// (Index2Type); the stem names the kind's looks; look_y is the y of their
// transform.
struct Kind {
  int64_t code;
  int64_t index;
  string_view stem;
  int64_t look_y;
};
constexpr Kind kKinds[] = {
    {410, 7, "trojan_dao", 180},  // short blade
    {420, 1, "trojan_jian", 180},  // sword
    {430, 6, "trojan_gou", 180},  // hook
    {440, 4, "trojan_bian", 200},  // whip or mace
    {450, 0, "trojan_fu", 180},  // short axe
    {460, 8, "trojan_chui", 180},  // short hammer
    {480, 2, "trojan_bang", 180},  // cudgel
    {481, 5, "trojan_chu", 200},  // pestle
    {490, 3, "trojan_bs", 180},  // dagger
};

const Kind* find_kind(optional<int64_t> code) {
  if (code)
    for (const Kind& k : kKinds)
      if (k.code == *code) return &k;
  return nullptr;
}

// --------------------------------------------------------------- scoring

// An attribute code carries its kind (the code / 10000 rounded down: 0 star,
// 1 life, 2 physical attack, 3 physical defence, 4 magic defence) and its
// value (the code modulo 10000, never negative). Each kind has bands of
// {lowest, highest, score}: stars 1 to 9 one band each scoring 1000 per
// star; the other four kinds one band {1, 1, 500}.
struct Band {
  int64_t low;
  int64_t high;
  int64_t score;
};
constexpr int64_t kStarKind = 0, kLastKind = 4, kMaxStar = 9;
constexpr Band kAttrBand = {1, 1, 500};

// The bands of a kind, in list order; empty for a kind without bands.
std::span<const Band> bands_of(int64_t kind) {
  static constexpr auto kStarBands = [] {
    std::array<Band, kMaxStar> b{};
    for (int64_t s = 1; s <= kMaxStar; ++s) b[static_cast<std::size_t>(s - 1)] = {s, s, 1000 * s};
    return b;
  }();
  if (kind == kStarKind) return kStarBands;
  if (kind > kStarKind && kind <= kLastKind) return {&kAttrBand, 1};
  return {};
}

// The score of one attribute code. The first band holding the value
// decides, else the last band: a star scores the band's score, any other
// kind value × score / 100 rounded down. Code 0, a missing code and a kind
// without bands score 0.
int64_t attr_score(optional<double> code) {
  if (!code || *code == 0 || !std::isfinite(*code)) return 0;
  const double kind = std::floor(*code / 10000);
  if (kind < kStarKind || kind > kLastKind) return 0;
  const double value = *code - kind * 10000;
  std::span<const Band> bands = bands_of(static_cast<int64_t>(kind));
  const Band* band = &bands.back();
  for (const Band& b : bands)
    if (static_cast<double>(b.low) <= value && value <= static_cast<double>(b.high)) {
      band = &b;
      break;
    }
  if (kind == kStarKind) return band->score;
  return static_cast<int64_t>(std::floor(value * static_cast<double>(band->score) / 100));
}

// ------------------------------------------------------------------ looks

// Score thresholds of the look levels 0 to 4 (Amount 5): a score selects the
// first level whose threshold lies above it, else the last level.
constexpr int64_t kLookThresholds[] = {1500, 5000, 10000, 14900, 99900};
constexpr int64_t kLookAmount = std::size(kLookThresholds);

const int64_t* next_threshold(double score) {
  for (const int64_t& t : kLookThresholds)
    if (static_cast<double>(t) > score) return &t;
  return nullptr;
}

int64_t look_level(double score) {
  const int64_t* t = next_threshold(score);
  return t ? t - kLookThresholds : kLookAmount - 1;
}

// The look's effect name under key type code × 10 + level: the kind's stem,
// "lv" and the level plus one ("trojan_daolv1" to "trojan_bslv5").
Value look_name(optional<int64_t> key) {
  if (!key || *key < 0) return {};
  const Kind* k = find_kind(*key / 10);
  const int64_t level = *key % 10;
  if (!k || level >= kLookAmount) return {};
  return std::string(k->stem) + "lv" + std::to_string(level + 1);
}

// The transform of a look, found by its name less the last three bytes
// ("trojan_daolv1" is stem "trojan_dao"); no value for an unknown stem.
Value look_transform(optional<string_view> name, optional<string_view> field) {
  if (!name || !field || name->size() < 3) return {};
  const string_view stem = name->substr(0, name->size() - 3);
  for (const Kind& k : kKinds) {
    if (k.stem != stem) continue;
    if (*field == "x") return 60;
    if (*field == "y") return k.look_y;
    if (*field == "scale") return 1.5;
    if (*field == "oblique") return 0;
    if (*field == "rotatex") return 180;
    if (*field == "rotatey") return 0;
    if (*field == "rotatez") return 45;
    return {};
  }
  return {};
}

// ------------------------------------------------------ bobbing and drag

constexpr int64_t kMoveLength = 20;  // pixels up and down
constexpr int64_t kMoveTime = 4000;  // ms of one cycle

// The model turns 180 degrees for a drag of 80 pixels; the angle wraps into
// [0, 360) and is then rounded up, so a remainder above 359 answers 360.
Value rotate_angle(optional<double> start, optional<double> from_x, optional<double> to_x) {
  if (!start || !from_x || !to_x) return {};
  const double a = *start + ((*to_x - *from_x) / 80) * 180;
  if (!std::isfinite(a)) return {};
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360;
  return static_cast<int64_t>(std::ceil(r));
}

// ceil(x × rate / 10000), whole; no value without a number to work on.
Value rated(optional<double> x, const Value& rate) {
  auto per = rate.number();
  if (!x || !per) return {};
  const double v = std::ceil(*x * *per / 10000);
  if (!std::isfinite(v)) return {};
  return whole_or_real(v);
}

// --------------------------------------------------------- base settings

// The refining materials are client copies of the server's kz_config row
// 6061 and must equal it.
TablePtr base_settings() {
  return shared_record({
      {"MaxStar", kMaxStar},
      {"BaptizeNormalType", 3321107},
      {"BaptizeHightType", 3321108},
      {"MainScoreRate", 10000},  // per 10000
      {"OtherScoreRate", 200},
      {"MainAttrRate", 10000},
      {"OtherAttrRate", 200},
  });
}

// Screen settings by section. Offsets and positions in pixels, Eff_Scale a
// factor, Eff_Rotate_* radians, times in milliseconds.
TablePtr screen_settings() {
  Table index_to_type;
  for (const Kind& k : kKinds) index_to_type.set(k.index, k.code);
  Table t;
  t.set("DlgHundredWeaponsShow", shared_record({
                                     {"Dummy_Percent", 150},
                                     {"Dummy_X", 396},
                                     {"Dummy_Y", 530},
                                     {"Dummy_RX", -15},
                                     {"RotateAngle", 10},  // degrees
                                     {"ShowMount", false},
                                     {"ShowWing", true},
                                     {"ShowTitle", false},
                                     {"PickEff", "100wp_xxrightxz"},
                                     {"EquipAni", "100Weapons_zhuangbeijb"},
                                 }));
  t.set("DlgHundredWeaponImprove", shared_record({
                                       {"ChgDlgEffOffsetX", 840},
                                       {"ChgDlgEffOffsetY", 290},
                                       {"PrgEffOffsetX", 850},
                                       {"PrgEffOffsetY", 428},
                                       {"BuffEnableColor", "0xfffff2b8"},
                                       {"BuffDisableColor", "0xff9c927f"},
                                       {"Eff_Offset_X", 348},
                                       {"Eff_Offset_Y", 250},
                                       {"Eff_Scale", 2.5},
                                       {"Eff_Rotate_X", 3.14},
                                       {"Eff_Rotate_Y", -0.75},
                                       {"Eff_Rotate_Z", 0},
                                       {"PrgAnimateTime", 1000},
                                       {"UpLevTime", 700},
                                   }));
  t.set("DlgHundredWeaponBaptize", shared_record({
                                       {"ChgDlgEffOffsetX", 840},
                                       {"ChgDlgEffOffsetY", 290},
                                       {"AttrSingleEffX", -244},
                                       {"AttrSingleEffY", 66},
                                       {"AttrAddColor", int64_t{0xff64d047}},
                                       {"AttrSubColor", int64_t{0xffff0000}},
                                       {"EnoughColor", int64_t{0xffffffff}},
                                       {"NotEnoughColor", int64_t{0xffff0000}},
                                       {"Eff_Offset_X", 348},
                                       {"Eff_Offset_Y", 250},
                                       {"Eff_Scale", 2.5},
                                       {"Eff_Rotate_X", 3.14},
                                       {"Eff_Rotate_Y", -0.75},
                                       {"Eff_Rotate_Z", 0},
                                       {"PrgAnimateTime", 2000},
                                   }));
  t.set("DlgHundredWeaponsMain", shared_record({
                                     {"Eff_Offset_X", 478},
                                     {"Eff_Offset_Y", 250},
                                     {"Eff_Scale", 2.5},
                                     {"Eff_Rotate_X", 0},
                                     {"Eff_Rotate_Y", 0},
                                     {"Eff_Rotate_Z", 0},
                                     {"TopEffX", 460},
                                     {"TopEffY", 313},
                                 }));
  t.set("DlgHundredWeaponsTips", shared_record({{"ScoreUpY", 0}}));
  t.set("Index2Type", Table::share(std::move(index_to_type)));
  t.set("DlgHundredWeaponsBtn", shared_record({
                                    {"Effect0", "100weaponrukou1"},
                                    {"Effect1", "100weaponrukou2"},
                                    {"Effect2", "100weaponrukou3"},
                                    {"Effect3", "100weaponrukou4"},
                                    {"Effect4", "100weaponrukou5"},
                                    {"Effect5", "100weaponrukou5"},
                                }));
  return Table::share(std::move(t));
}

// The main button's animation by the number of weapon souls 0 to 5.
constexpr string_view kMainBtnAni[] = {"100Weapons_Main1Btn", "100Weapons_Main1Btn", "100Weapons_Main2Btn",
                                       "100Weapons_Main3Btn", "100Weapons_Main4Btn", "100Weapons_Main5Btn"};

Value main_button(optional<double> souls) {
  if (!souls) return kMainBtnAni[0];
  const double n = *souls >= 5 ? 5 : *souls;
  auto whole = whole_number(n);
  if (!whole || *whole < 0) return kMainBtnAni[0];
  return kMainBtnAni[*whole];
}

// ---------------------------------------------------------- ranking screen

struct RankQuery {
  int64_t key;  // 0 the overall ranking, else a weapon type
  int64_t rank;
  int64_t role;
};
constexpr RankQuery kRankQueries[] = {
    {0, 120000000, 2},   {410, 120000001, 3},  {420, 120000002, 4},  {430, 120000005, 7},  {440, 120000006, 8},
    {450, 120000003, 5}, {460, 120000004, 6}, {480, 120000009, 11}, {481, 120000007, 9}, {490, 120000008, 10},
};

// "ShowCount" buttons: the overall ranking (button 0) and the nine kinds on
// buttons 1 to 9; each list's request ids.
TablePtr ranking_list() {
  Table t;
  t.set("ShowCount", static_cast<int64_t>(std::size(kKinds)) + 1);
  for (std::size_t i = 0; i < std::size(kKinds); ++i) t.set(static_cast<int64_t>(i + 1), kKinds[i].code);
  for (const RankQuery& q : kRankQueries) t.set(q.key, shared_record({{"Rank", q.rank}, {"Role", q.role}}));
  return Table::share(std::move(t));
}

TablePtr ranking_info() {
  // RankEffect: the effect for holding first place ("Lev") in 1 to 9 rankings.
  Table effect;
  effect.set("ListOffsetX", 484);
  effect.set("ListOffsetY", 0);
  effect.set("ListOffsetZ", 270);
  effect.set("Lev", 1);
  for (int64_t n = 1; n <= 9; ++n) effect.set(n, "100weaponlv" + std::to_string((n + 1) / 2));
  Table t;
  // Parts of the shown role drawn (1) or hidden (0): helmet, armour, right
  // weapon, its coat, left weapon, its coat, mount, wings, title, status.
  t.set("RoleShow", "1-1-1-1-1-1-0-1-1-0");
  t.set("BattleLev", 400);
  t.set("DummyOffsetX", 775);
  t.set("DummyOffsetY", 400);
  t.set("MountLev", 12);
  t.set("ObjEffectOffsetY", 25);
  t.set("ObjScale", 250);
  t.set("TitleOffsetY", -180);
  t.set("WingType", 204009);
  t.set("RankLimit", 10);
  t.set("RankSearchX", 460);
  t.set("RankSearchY", 10);
  t.set("RankEffect", Table::share(std::move(effect)));
  return Table::share(std::move(t));
}

// Owning two souls opens the skill combinations; a highest star of 3 the
// display screen, of 4 the ranking.
TablePtr open_conditions() { return shared_record({{"WeaponsSkill", 2}, {"WeaponsShow", 3}, {"WeaponsRank", 4}}); }

// ------------------------------------------------------------ skill screen

struct SkillType {
  int64_t type;
  int64_t unlock_num;  // weapon souls that unlock it
  string_view ani;
};
constexpr SkillType kSkillTypes[] = {
    {1, 1, ""},
    {2, 3, "100Weapons_WZ_sanshenbian"},
    {3, 5, "100Weapons_WZ_wqgy"},
    {4, 7, "100Weapons_WZ_tjsb"},
    {5, 9, "100Weapons_WZ_wrgz"},
};

struct Combination {
  int64_t group;
  string_view img;
  string_view text;  // GBK
};
constexpr Combination kCombinations[] = {
    {1, "100Weapons_zhqjp", "\xc7\xa7\xbe\xfc\xc6\xc6"},                  // 千军破
    {2, "100Weapons_ZHhts", "\xbb\xd8\xcc\xec\xca\xf5"},                  // 回天术
    {3, "100Weapons_zhzwl", "\xd5\xf7\xcd\xf2\xc0\xef"},                  // 征万里
    {4, "100Weapons_zhzqk", "\xd7\xaa\xc7\xac\xc0\xa4"},                  // 转乾坤
    {5, "100Weapons_zhzwx", "\xd5\xbd\xce\xde\xcf\xde"},                  // 战无限
    {6, "100Weapons_ZHhxck", "\xbb\xa2\xd0\xa5\xb3\xa4\xbf\xd5"},         // 虎啸长空
    {7, "100Weapons_zhqsjr", "\xc7\xa7\xc9\xcb\xbe\xf8\xc8\xd0"},         // 千伤绝刃
    {8, "100Weapons_zhtdwj", "\xcc\xec\xb5\xd8\xce\xde\xbc\xab"},         // 天地无极
    {9, "100Weapons_ZHpscq", "\xc6\xc6\xcb\xe9\xb2\xd4\xf1\xb7"},         // 破碎苍穹
};

struct XY {
  int64_t x;
  int64_t y;
};
constexpr XY kSelectSlots[] = {{500, 290}, {360, 310}, {640, 310}, {220, 330}, {780, 330}};  // slots 0 to 4

constexpr int64_t kChangeTipsTime = 5000;  // ms between tip changes
constexpr int64_t kDelayShowTime = 3000;   // ms before the hero model is refreshed

TablePtr skill_types() {
  Table t;
  for (const SkillType& s : kSkillTypes) t.set(s.type, shared_record({{"unlocknum", s.unlock_num}, {"ani", s.ani}}));
  return Table::share(std::move(t));
}

TablePtr combinations() {
  Table t;
  for (const Combination& c : kCombinations) t.set(c.group, shared_record({{"img", c.img}, {"text", c.text}}));
  return Table::share(std::move(t));
}

TablePtr select_slots() {
  Table t;
  for (std::size_t i = 0; i < std::size(kSelectSlots); ++i)
    t.set(static_cast<int64_t>(i), shared_record({{"x", kSelectSlots[i].x}, {"y", kSelectSlots[i].y}}));
  return Table::share(std::move(t));
}

TablePtr tips_info() {
  Table t;
  t.set("ChangeTipsTime", kChangeTipsTime);
  t.set("DelayShowTime", kDelayShowTime);
  t.set("100wp_zhjh", shared_record({{"x", 850}, {"y", 90}}));  // a combination activated
  t.set("100wp_xxadd", shared_record({{"x", 460},               // an empty weapon slot
                               {"y", 196},
                               {"scale", 1},
                               {"oblique", 0},
                               {"rotatex", 0},
                               {"rotatey", 0},
                               {"rotatez", 0}}));
  return Table::share(std::move(t));
}

TablePtr dummy_info() { return shared_record({{"OffsetX", 400}, {"OffsetY", 450}, {"ZoomPercent", 250}, {"RotateX", -15}}); }

// ---------------------------------------------------------- weapon records

struct WeaponLook {
  int64_t type;
  string_view name_ani;
  string_view name_main_ani;  // the vertical name on the main screen
  string_view equip_ani;
  string_view select_eff;  // also the hover effects, sealed and unsealed
  int64_t hover_x;
  int64_t hover_z;
};
constexpr WeaponLook kWeaponLooks[] = {
    {410, "100Weapons_NameZZ", "100Weapons_Name2_ZZ", "100Weapons_410", "100wp_daoxz", 129, 129},
    {420, "100Weapons_NameSP", "100Weapons_Name2_SP", "100Weapons_420", "100wp_jianxz", 130, 130},
    {430, "100Weapons_NameDH", "100Weapons_Name2_DH", "100Weapons_430", "100wp_gouxz", 131, 127},
    {440, "100Weapons_NameZC", "100Weapons_Name2_ZC", "100Weapons_440", "100wp_bianxz", 130, 130},
    {450, "100Weapons_NameKN", "100Weapons_Name2_KN", "100Weapons_450", "100wp_fuxz", 127, 152},
    {460, "100Weapons_NameHM", "100Weapons_Name2_HM", "100Weapons_460", "100wp_chuixz", 130, 149},
    {480, "100Weapons_NameSY", "100Weapons_Name2_SY", "100Weapons_480", "100wp_gunxz", 126, 145},
    {481, "100Weapons_NameSG", "100Weapons_Name2_SG", "100Weapons_481", "100wp_chuxz", 126, 131},
    {490, "100Weapons_NameLY", "100Weapons_Name2_LY", "100Weapons_490", "100wp_bsxz", 130, 130},
};

// The strengthening material and its experience per piece are client copies
// of the server's kz_config row 6062 and must equal it.
constexpr int64_t kImproveType = 3321098;
constexpr int64_t kImproveExp = 10;
// Star level that each of the four soul-casting effects needs.
constexpr int64_t kBuffStars[] = {3, 3, 6, 8};

// The type's number 1 to 9 (its place among the kinds) in the keys of its
// third and fourth effects; the first two are shared by every type.
TablePtr weapon_record(const WeaponLook& w, int64_t number) {
  Table t;
  t.set("NameAni", w.name_ani);
  t.set("NameMainAni", w.name_main_ani);
  t.set("EquipAni", w.equip_ani);
  t.set("SelectEff", w.select_eff);
  t.set("ImproveType", kImproveType);
  t.set("ImproveExp", kImproveExp);
  for (int64_t i = 1; i <= 4; ++i) {
    t.set(Value("BuffEffStar" + std::to_string(i)), kBuffStars[i - 1]);
    const int64_t n = i <= 2 ? 1 : number;
    t.set(Value("BuffEffStr" + std::to_string(i)),
          "STR_HUNDRED_WEAPON_" + std::to_string(n) + "_BUFF_" + std::to_string(i));
  }
  t.set("HoverEff", w.select_eff);
  t.set("HoverEffX", w.hover_x);
  t.set("HoverEffZ", w.hover_z);
  t.set("DisHoverEff", w.select_eff);
  return Table::share(std::move(t));
}

TablePtr weapon_records() {
  Table t;
  for (const WeaponLook& w : kWeaponLooks) {
    int64_t number = 0;
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
      if (kKinds[i].code == w.type) number = static_cast<int64_t>(i + 1);
    t.set(w.type, weapon_record(w, number));
  }
  return Table::share(std::move(t));
}

// ------------------------------------------------------------------ state

// The tables that never change: built once for the process.
struct Shipped {
  Value base = base_settings();
  Value screens = screen_settings();
  Value weapons = weapon_records();
  Value dummy = dummy_info();
  Value rankings = ranking_list(), rank_info = ranking_info(), opening = open_conditions();
  Value skills = skill_types(), names = combinations(), slots = select_slots(), tips = tips_info();
};
const Shipped& shipped() {
  return kept_for_process([] { return Shipped(); });
}

struct State {
  // Dropped by the release: the tables read as nil, and `held` covers the
  // score bands, look levels and names, the main-button animations and the
  // bobbing record.
  bool held = true;
  Value base = shipped().base;
  Value screens = shipped().screens;
  Value weapons = shipped().weapons;
  Value dummy = shipped().dummy;

  int64_t move_x = 0;  // the bobbing offset, whole pixels
  int64_t move_y = 0;
  Value big_ui = true;  // the 1024 x 768 layout; stored, read by nothing here
};

}  // namespace

void load_hundredweapons(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  const Shipped& k = shipped();
  const Value rankings = k.rankings, rank_info = k.rank_info, opening = k.opening;
  const Value skills = k.skills, names = k.names, slots = k.slots, tips = k.tips;
  m.prefix("HundredWeapons_");
  m.object("HundredWeapons");

  // Bobbing: every window shares the one offset; the latest update wins.
  // The angle is the time over the cycle times 6.28 (not 2 pi), so a full
  // cycle ends just short of 0.
  m.op("UpdateAnimate", [s](const Value&, optional<double> ms) {
    if (!s->held || !ms) return;
    const double y = std::floor(static_cast<double>(kMoveLength) *
                                std::sin(*ms / static_cast<double>(kMoveTime) * 6.28));
    if (!std::isfinite(y)) return;
    s->move_x = 0;
    s->move_y = static_cast<int64_t>(y);
  });
  m.op("GetAnimateInfo", [s](const Value&, optional<string_view> field, const Value& fallback) -> Value {
    if (!s->held || !field) return fallback;
    if (*field == "moveLength") return kMoveLength;
    if (*field == "moveTime") return kMoveTime;
    if (*field == "moveX") return s->move_x;
    if (*field == "moveY") return s->move_y;
    return fallback;
  });
  m.op("GetRotateAngle", rotate_angle);

  // Scores and looks.
  m.op("GetWeaponScore", [s](optional<double> star, optional<double> a, optional<double> b, optional<double> c) {
    if (!s->held) return int64_t{0};
    return attr_score(star) + attr_score(a) + attr_score(b) + attr_score(c);
  });
  // A missing score, like a dropped table, selects level 0 and no threshold.
  m.op("GetEffectLevByScore", [s](optional<double> score) {
    return s->held && score ? look_level(*score) : 0;
  });
  m.op("GetNextEffLevScore", [s](optional<double> score) {
    const int64_t* t = s->held && score ? next_threshold(*score) : nullptr;
    return t ? *t : 0;
  });
  m.op("GetWeaponProfEffect", [s](optional<int64_t> key) { return s->held ? look_name(key) : Value(); });
  m.op("GetWeaponEffectInfo", look_transform);
  // Rates are read from the base settings at each call.
  m.op("GetAbilityScore", [s](optional<double> main, optional<double> other) -> Value {
    Value a = rated(main, s->base["MainScoreRate"]), b = rated(other, s->base["OtherScoreRate"]);
    if (a.is_nil() || b.is_nil()) return {};
    return whole_or_real(*a.number() + *b.number());
  });
  // Only the boolean true marks the main weapon soul.
  m.op("GetRealAttrAddVal", [s](optional<double> value, const Value& main) {
    return rated(value, s->base[main.is_true() ? "MainAttrRate" : "OtherAttrRate"]);
  });

  // Settings.
  m.op("GetInfo", [s](const Value& key, const Value& fallback) { return or_default(s->base[key], fallback); });
  m.op("GetDlgInfo", [s](const Value& section, const Value& key, const Value& fallback) {
    return or_default(s->screens[section][key], fallback);
  });
  m.op("GetMainBtnAni", [s](optional<double> souls) { return s->held ? main_button(souls) : kMainBtnAni[0]; });

  // Ranking screen. A request id or effect is read only from a record entry.
  m.op("GetRankingList", [rankings](const Value& key) { return or_default(rankings[key], 0); });
  m.op("GetRankingListQuery", [rankings](const Value& key, const Value& field) {
    return or_default(rankings[key][field], 0);
  });
  m.op("GetRankingListInfo", [rank_info](const Value& key, const Value& fallback) {
    return or_default(rank_info[key], fallback);
  });
  m.op("GetRankingListInfoEx", [rank_info](const Value& key, const Value& field, const Value& fallback) {
    return or_default(rank_info[key][field], fallback);
  });
  m.op("GetDlgOpenCondition", [opening](const Value& key) { return opening[key]; });

  // Skill-combination screen.
  m.op("GetSkillTypeInfo", [skills](const Value& type, const Value& field) { return skills[type][field]; });
  m.op("GetSkillRecommendName", [names](const Value& group, const Value& field) { return names[group][field]; });
  m.op("GetDummyInfo", [s](const Value& field) { return s->dummy[field]; });
  m.op("GetSelctWeaponEffect", [slots](const Value& slot, const Value& field) { return slots[slot][field]; });
  m.op("GetTipsInfo", [tips](const Value& effect, const Value& field) { return tips[effect][field]; });
  m.op("GetChangeTipsTime", [] { return kChangeTipsTime; });
  m.op("GetDelayUpdateHeroShow", [] { return kDelayShowTime; });

  // Weapon records and the layout flag.
  m.op("GetWeaponInfo", [s](const Value& type, const Value& field, const Value& fallback) {
    return or_default(s->weapons[type][field], fallback);
  });
  m.op("SetBigUI", [s](const Value& flag) { s->big_ui = flag; });

  m.op("Unload", [s] {
    s->held = false;
    s->base = s->screens = s->weapons = s->dummy = Value();
  });
  m.release("HundredWeapons_Unload");
}

}  // namespace hall
