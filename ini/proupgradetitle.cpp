// Profession advancement and profession titles: the grade icon and grade
// dots beside a role's name, the advancement panel's art and success effect,
// the effect an advanced role carries, the title panel with the three titles
// of each family, the name icons and effects of titled roles and the name
// shown for a profession held before a rebirth.
//
// Professions are family x 1000 + grade (ini/profession.hpp); a title type is
// family x 1000 + title rank 1 to 3. Every getter takes the caller's default
// last and answers it where the row or the field is missing. The module
// object ProUpgradeTitle holds the operations, each also published as
// ProUpgradeTitle_<name>. Release drops every table and setting: the getters
// stay published and answer their defaults from then on.
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "frame/host.hpp"
#include "ini/profession.hpp"

namespace hall {

namespace {

using namespace profession;

// ------------------------------------------------------------------ families

struct Family {
  std::int64_t sort;
  std::string_view heading;          // the title panel's heading
  std::string_view panel[3];         // the title panel's art of titles 1, 2, 3
  std::string_view name_icon[3];     // the name icon of a role with title 1, 2, 3
  std::string_view rebirth_name;     // the name of a profession held before a rebirth
  std::string_view stem;             // the stem of the advancement panel's art
  std::string_view icon_stem;        // the stem of the name icon of a role without a title
};
constexpr Family kFamilies[] = {
    {1, "ProAdvanced_fhys", {"ProAdvanced_ysno1", "ProAdvanced_ysno2", "ProAdvanced_ysno3"},
     {"ProAdvanced_x_ysno1", "ProAdvanced_x_ysno2", "ProAdvanced_x_ysno3"}, "Trojan Master", "ys", "ys"},
    {2, "ProAdvanced_fhzs", {"ProAdvanced_zsno1", "ProAdvanced_zsno2", "ProAdvanced_zsno3"},
     {"ProAdvanced_x_zs1", "ProAdvanced_x_zs1", "ProAdvanced_x_zs1"}, "Warrior Master", "zs", "zs"},
    {4, "ProAdvanced_fhgs", {"ProAdvanced_gsno1", "ProAdvanced_gsno2", "ProAdvanced_gsno3"},
     {"ProAdvanced_x_gs1", "ProAdvanced_x_gs1", "ProAdvanced_x_gs1"}, "Archer Master", "gs", "gs"},
    {5, "ProAdvanced_fhrz", {"ProAdvanced_rzno1", "ProAdvanced_rzno2", "ProAdvanced_rzno3"},
     {"ProAdvanced_x_rz1", "ProAdvanced_x_rz1", "ProAdvanced_x_rz1"}, "Ninja Master", "rz", "rz"},
    {6, "ProAdvanced_fhws", {"ProAdvanced_wsno1", "ProAdvanced_wsno2", "ProAdvanced_wsno3"},
     {"ProAdvanced_x_ws1", "ProAdvanced_x_ws1", "ProAdvanced_x_ws1"}, "Nirvana Monk", "ws", "ws"},
    {7, "ProAdvanced_fhhd", {"ProAdvanced_hdno1", "ProAdvanced_hdno2", "ProAdvanced_hdno3"},
     {"ProAdvanced_x_hd1", "ProAdvanced_x_hd1", "ProAdvanced_x_hd1"}, "Pirate Lord", "hd", "hd"},
    {8, "ProAdvanced_fhjqs", {"ProAdvanced_jqsno1", "ProAdvanced_jqsno2", "ProAdvanced_jqsno3"},
     {"ProAdvanced_x_jqs1", "ProAdvanced_x_jqs1", "ProAdvanced_x_jqs1"}, "King Dragon Warrior", "jqs", "jqs"},
    // The Thunderstriker's roles wear the Windwalker's name icons.
    {9, "ProAdvanced_fhds", {"ProAdvanced_dsno1", "ProAdvanced_dsno2", "ProAdvanced_dsno3"},
     {"ProAdvanced_x_tsm1", "ProAdvanced_x_tsm1", "ProAdvanced_x_tsm1"}, "Divine Thunderstriker", "ds", "tsm"},
    {13, "ProAdvanced_fhsds", {"ProAdvanced_sdsno1", "ProAdvanced_sdsno2", "ProAdvanced_sdsno3"},
     {"ProAdvanced_x_sds1", "ProAdvanced_x_sds1", "ProAdvanced_x_sds1"}, "Water Saint", "sds", "sds"},
    {14, "ProAdvanced_fhhds", {"ProAdvanced_hdsno1", "ProAdvanced_hdsno2", "ProAdvanced_hdsno3"},
     {"ProAdvanced_x_hds1", "ProAdvanced_x_hds1", "ProAdvanced_x_hds1"}, "Fire Saint", "hds", "hds"},
    {16, "ProAdvanced_fhtsm", {"ProAdvanced_tsmno1", "ProAdvanced_tsmno2", "ProAdvanced_tsmno3"},
     {"ProAdvanced_x_tsm1", "ProAdvanced_x_tsm1", "ProAdvanced_x_tsm1"}, "Windwalker Lord", "tsm", "tsm"},
};
constexpr std::int64_t kTitlesPerFamily = 3;

// ------------------------------------------------------------ advancement

// Professions first to last (both included) sharing one art or effect name.
struct Span {
  Profession first, last;
  std::string_view name;
};

// The effect a role carries after advancing; the Trojan and the Ninja only.
// The Trojan's groups of nine begin at grade 4 and end at 48; the Ninja's
// go on past the tiers to grade 52.
constexpr Span kUpgradeEffect[] = {
    {1000, 1000, "trojan_wolf"},
    {1001, 1001, "trojan_panther"},
    {1002, 1002, "trojan_lion"},
    {1003, 1003, "trojan_tiger"},
    {1004, 1012, "trojan_gd"},
    {1013, 1015, "trojan_ks_tl"},
    {1016, 1018, "trojan_ks_pj"},
    {1019, 1021, "trojan_ks_xl"},
    {1022, 1024, "trojan_pd_tl"},
    {1025, 1027, "trojan_pd_pj"},
    {1028, 1030, "trojan_pd_xl"},
    {1031, 1033, "trojan_lh_tl"},
    {1034, 1036, "trojan_lh_pj"},
    {1037, 1039, "trojan_lh_xl"},
    {1040, 1042, "trojan_pt_tl"},
    {1043, 1045, "trojan_pt_pj"},
    {1046, 1048, "trojan_pt_xl"},
    {5000, 5000, "FH_JianXi"},
    {5001, 5001, "FH_RenZhe"},
    {5002, 5002, "FH_AnRen"},
    {5003, 5003, "FH_ShiSha"},
    {5004, 5004, "FH_MiSha"},
    {5005, 5013, "FH_WuYing"},
    {5014, 5022, "FH_FengMo"},
    {5023, 5031, "FH_YeYing"},
    {5032, 5040, "FH_AnYue"},
    {5041, 5049, "FH_XvKong"},
    {5050, 5050, "FH_TianZhao"},
    {5051, 5051, "FH_LuoCha"},
    {5052, 5052, "FH_YouMing"},
};

// The advancement panel's art and the name icon of a role without a title,
// "ProAdvanced_<stem><n>" and "ProAdvanced_x_<icon stem><n>": the base
// grades 0 to 4 each their own number, then one number per tier, the same
// for every family.
constexpr std::int64_t kBaseGradeArt[] = {1, 3, 2, 5, 4};  // grades 0 to 4
constexpr std::int64_t kFirstTierArt = 6;                 // tier t takes 5 + t

std::int64_t art_number(std::int64_t lev) {
  if (is_base_grade(lev)) return kBaseGradeArt[lev];
  return kFirstTierArt - 1 + *tier(lev);
}

// Offsets of the name icon and of the grade dots, the same for every
// profession.
constexpr std::int64_t kIconX = -78, kIconY = -30, kPointX = 57, kPointY = 40;

// The grade dots of a grade: the place k within its tier, base grades the
// first dots.
std::string grade_dots(std::int64_t lev) {
  return "ProAdvanced_tblv" + std::to_string(tier_place(lev).value_or(1));
}

// ------------------------------------------------------------------ titles

struct TitleEffect {
  std::int64_t title_type;
  std::string_view effect;
  std::int64_t offsetx, offsety;
};
// Only the Trojan's titles carry an effect.
constexpr TitleEffect kTitleEffect[] = {
    {1001, "zyjj_fhxxl", -20, -10},
    {1002, "zyjj_fhxpj", -20, 6},
    {1003, "zyjj_fhxtl", -15, 4},
};
struct TitleName {
  std::int64_t title_type;
  std::string_view name;
};
// The effect played when a titled role comes into view.
constexpr TitleName kTitleRankEffect[] = {
    {1001, "zyjj_fhxl"},
    {1002, "zyjj_fhpj"},
    {1003, "zyjj_fhtl"},
};
constexpr std::int64_t kTitleIconX = -78;  // the name icon of every title type
constexpr std::int64_t kTitleIconY = -30;

// ---------------------------------------------------------------- settings

constexpr std::int64_t kOpenTitleGrade = 14;  // the first grade of tier 2, every family
constexpr std::int64_t kOpenTitleNum = 3;
constexpr std::int64_t kOpenUpgradeDlgInterval = 2000;
constexpr std::string_view kUpgradeDlgEffect = "ProUpgrade_jjcg";

// -------------------------------------------------------------------- data

struct Data {
  Table upgrade_effect;      // Profession -> effect
  Table pro_upgrade_magic;   // Profession -> skill ids from 1; no rows
  Table pro_title_ani;       // ProSort -> {num, 0, 1, 2}
  Table pro_upgrade_ani;     // Profession -> panel art
  Table upgrade_ani;         // Profession -> {icon, point}
  Table ani_info;            // Profession -> {iconx, icony, pointx, pointy}
  Table pro_lev_ani;         // ProLev -> grade icon
  Table title_effect;        // titleType -> {effect, offsetx, offsety}
  Table title_ani;           // titleType -> name icon
  Table title_ani_offset;    // titleType -> {iconx, icony}
  Table title_rank_effect;   // titleType -> effect
  Table title_top_ani;       // ProSort -> heading
  Table title_tip_info;      // the title tip's settings
  Table rebirth_names;       // ProSort -> name before a rebirth
  Table settings;            // the four settings, by the getter's short name
};

template <class Row, class Make>
void fill(Table& t, std::span<const Row> rows, Make make) {
  for (const Row& r : rows)
    for (Profession p = r.first; p <= r.last; ++p) t.set(p, make(r, p));
}

Data build() {
  Data d;
  fill<Span>(d.upgrade_effect, kUpgradeEffect, [](const Span& s, Profession) { return Value(s.name); });
  // One offsets table, the same for every profession, shared by all of them.
  const Value ani_info = Table{{"iconx", kIconX}, {"icony", kIconY}, {"pointx", kPointX}, {"pointy", kPointY}};
  for (const Family& f : kFamilies)
    for (std::int64_t lev = 0; lev <= kLastTierGrade; ++lev) {
      const Profession p = make_profession(f.sort, lev);
      const std::string n = std::to_string(art_number(lev));
      d.pro_upgrade_ani.set(p, "ProAdvanced_" + std::string(f.stem) + n);
      d.upgrade_ani.set(p, Table{{"icon", "ProAdvanced_x_" + std::string(f.icon_stem) + n}, {"point", grade_dots(lev)}});
      d.ani_info.set(p, ani_info);
    }
  for (std::int64_t lev = kFirstTierGrade; lev <= kLastTierGrade; ++lev)
    d.pro_lev_ani.set(lev, "ProAdvanced_" + std::to_string(*tier_place(lev)) + "jie");

  const Value title_offset = Table{{"iconx", kTitleIconX}, {"icony", kTitleIconY}};  // every title type's
  for (const Family& f : kFamilies) {
    Table panel;
    panel.set("num", kTitlesPerFamily);
    for (std::int64_t i = 0; i < kTitlesPerFamily; ++i) {
      panel.set(i, f.panel[i]);  // index 0 is title rank 1
      std::int64_t title_type = make_profession(f.sort, i + 1);
      d.title_ani.set(title_type, f.name_icon[i]);
      d.title_ani_offset.set(title_type, title_offset);
    }
    d.pro_title_ani.set(f.sort, std::move(panel));
    d.title_top_ani.set(f.sort, f.heading);
    d.rebirth_names.set(f.sort, f.rebirth_name);
  }
  for (const TitleEffect& e : kTitleEffect)
    d.title_effect.set(e.title_type, Table{{"effect", e.effect}, {"offsetx", e.offsetx}, {"offsety", e.offsety}});
  for (const TitleName& e : kTitleRankEffect) d.title_rank_effect.set(e.title_type, e.name);

  // Width and height added to the tip; its block and rectangle colours as
  // hexadecimal 0xAARRGGBB texts.
  d.title_tip_info = Table{{"addwidth", 50}, {"addheight", 30}, {"blockcolor", "0x80000000"},
                           {"rectcolor", "0xffffffff"}};
  d.settings = Table{{"GetOpenTitleGrade", kOpenTitleGrade},
                     {"GetOpenTitleNum", kOpenTitleNum},
                     {"GetOpenUpgradeDlgInterval", kOpenUpgradeDlgInterval},
                     {"GetUpgradeDlgEffect", kUpgradeDlgEffect}};
  return d;
}

Value or_default(Value v, const Value& fallback) { return v.is_nil() ? fallback : v; }

}  // namespace

void load_proupgradetitle(ModuleBuilder& m) {
  // The tables never change: built once for the process (kept_for_process).
  // Each load holds them until its release, and null after it.
  auto data = std::make_shared<std::shared_ptr<const Data>>(
      kept_for_process([] { return std::make_shared<const Data>(build()); }));
  m.prefix("ProUpgradeTitle_");
  m.object("ProUpgradeTitle");

  for (const char* name : {"GetOpenTitleGrade", "GetOpenTitleNum", "GetOpenUpgradeDlgInterval",
                           "GetUpgradeDlgEffect"}) {
    m.op(name, [data, name](const Value& fallback) {
      return *data ? or_default((*data)->settings.get(name), fallback) : fallback;
    });
  }
  // A row by its key: (key, default).
  auto row = [&](std::string_view name, Table Data::*map) {
    m.op(name, [data, map](const Value& key, const Value& fallback) {
      return *data ? or_default(((**data).*map).get(key), fallback) : fallback;
    });
  };
  // A field of a row: (key, field, default).
  auto row_field = [&](std::string_view name, Table Data::*map) {
    m.op(name, [data, map](const Value& key, const Value& field, const Value& fallback) {
      return *data ? or_default(((**data).*map).get(key)[field], fallback) : fallback;
    });
  };
  row("GetUpgradeEffect", &Data::upgrade_effect);
  row_field("GetProUpgradeMagic", &Data::pro_upgrade_magic);  // index from 1
  row_field("GetProTitleAni", &Data::pro_title_ani);          // index 0 to 2 or "num"
  row("GetProUpgradeAni", &Data::pro_upgrade_ani);
  row_field("GetUpgradeAni", &Data::upgrade_ani);             // "icon" or "point"
  row_field("GetAniInfo", &Data::ani_info);
  row("GetProLevAni", &Data::pro_lev_ani);
  row_field("GetTitleEffect", &Data::title_effect);
  row("GetTitleAni", &Data::title_ani);
  row_field("GetTitleAniOffset", &Data::title_ani_offset);
  row("GetTitleRankEffect", &Data::title_rank_effect);
  row("GetTitleTopAni", &Data::title_top_ani);
  row("GetTitleTipInfo", &Data::title_tip_info);
  // The family's name for a profession of grade 5 or more held before a
  // rebirth; the sex does not change it.
  m.op("ProfessionToName", [data](const Value& /*sex*/, const Value& pro, const Value& fallback) -> Value {
    auto p = profession_of(pro);
    if (!*data || !p || pro_lev(*p) < kFirstTierGrade) return fallback;
    return or_default((*data)->rebirth_names.get(pro_sort(*p)), fallback);
  });
  m.op("Unload", [data] { data->reset(); });
  m.release("ProUpgradeTitle_Unload");
}

}  // namespace hall
