/*
 * Checks the profession arithmetic, then the upgrade and title module built on it, and last the
 * offsets of titles and wings. A profession code is family * 1000 + grade, and a title type uses
 * the same form with a rank from 1 to 3 in place of the grade. The module's lookups take a default
 * as their last argument and return it on a miss, so most tables use kD both as argument and as
 * expected answer. Each test that needs a module loads it into a host of its own, which lets the
 * release tests drop tables without touching the others.
 */
#include <string>

#include "ini/profession.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

using namespace hall::profession;

// Serves as the fallback and as the sign of a miss, so it must differ from every text the tables
// hold.
constexpr const char* kD = "default";

TEST(Profession, FamilyGradeTierAndPlace) {
  // These checks run at compile time, so a wrong helper stops the build rather than failing a
  // test.
  static_assert(pro_sort(1005) == 1 && pro_lev(1005) == 5 && make_profession(16, 49) == 16049);
  static_assert(pro_sort(999) == 0 && pro_lev(999) == 999);
  // The division rounds down, which keeps the grade between 0 and 999 for negative codes as well:
  // -1 is family -1 with grade 999, since -1 * 1000 + 999 = -1.
  static_assert(pro_sort(-1) == -1 && pro_lev(-1) == 999 && pro_lev(-1000) == 0);
  // The plain remainder here is -808. Rounding down takes one from the quotient and gives 1000 -
  // 808 = 192.
  static_assert(pro_sort(INT64_MIN) == INT64_MIN / 1000 - 1 && pro_lev(INT64_MIN) == 192);  // no overflow
  // The family numbers have gaps, so a range check from the lowest to the highest would let 3 and
  // 15 through.
  static_assert(is_family(13) && !is_family(3) && !is_family(15) && !is_family(17));
  static_assert(is_base_grade(0) && is_base_grade(4) && !is_base_grade(5));
  static_assert(kLastTierGrade == 49);
  // An empty optional means that the grade has no tier or no place.
  struct G {
    std::int64_t lev;
    std::optional<std::int64_t> tier, place;
  };
  // Five tiers of nine grades start at grade 5. Grade 22 gives (22 - 5) / 9 + 1 = 2 for the tier
  // and (22 - 5) % 9 + 1 = 9 for the place. Grade 50 has no tier but still gets place 1, so a
  // place alone does not prove that the grade lies in a tier.
  const G grades[] = {{4, {}, {}},  {5, 1, 1},  {13, 1, 9}, {14, 2, 1}, {22, 2, 9}, {23, 3, 1},
                      {32, 4, 1},   {40, 4, 9}, {41, 5, 1}, {49, 5, 9}, {50, {}, 1}};
  for (const G& g : grades) {
    EXPECT_EQ(tier(g.lev), g.tier) << g.lev;
    EXPECT_EQ(tier_place(g.lev), g.place) << g.lev;
  }
  // The first grade of each tier must lead back to that tier, which ties the two helpers together.
  for (std::int64_t t = 1; t <= kTierCount; ++t) EXPECT_EQ(tier(tier_first_grade(t)), t);
}

// Base grades 0 to 4 have no name here; from grade 5 on the name depends on the family alone, with
// no upper limit, so 9999 is named like 9005. A numeric text is not converted. The default may be
// left out: a hit is unaffected, and a miss then gives no value.
TEST(ProUpgradeTitle, NameBeforeARebirth) {
  TestHost h({"ini/proupgradetitle"});
  expect_cases(h, "ProUpgradeTitle_ProfessionToName", {{{1, 1004, kD}, kD},
                                                       {{1, 1005, kD}, "Trojan Master"},
                                                       {{2, 1005, kD}, "Trojan Master"},  // the sex changes nothing
                                                       {{1, 5049, kD}, "Ninja Master"},
                                                       {{1, 9005, kD}, "Divine Thunderstriker"},
                                                       {{1, 9999, kD}, "Divine Thunderstriker"},
                                                       {{1, 6010, kD}, "Nirvana Monk"},
                                                       {{1, 16020, kD}, "Windwalker Lord"},
                                                       {{1, 3005, kD}, kD},
                                                       {{1, 3049, kD}, kD},
                                                       {{1, 15005, kD}, kD},
                                                       {{1, 17005, kD}, kD},
                                                       {{1, "1005", kD}, kD},
                                                       {{1, {}, kD}, kD},
                                                       {{1, 1005}, "Trojan Master"},
                                                       {{1, 1000}, {}}});
}

// The argument is a bare grade, not a profession code, so 1005 misses. Grade 27 gives place (27 -
// 5) % 9 + 1 = 5. Grade 50 gets the default although tier_place answers 1 for it.
TEST(ProUpgradeTitle, GradeIconsByPlaceInTheTier) {
  TestHost h({"ini/proupgradetitle"});
  expect_cases(h, "ProUpgradeTitle_GetProLevAni", {{{4, kD}, kD},
                                                   {{5, kD}, "ProAdvanced_1jie"},
                                                   {{13, kD}, "ProAdvanced_9jie"},
                                                   {{14, kD}, "ProAdvanced_1jie"},
                                                   {{27, kD}, "ProAdvanced_5jie"},
                                                   {{49, kD}, "ProAdvanced_9jie"},
                                                   {{50, kD}, kD},
                                                   {{1005, kD}, kD}});
}

// The key is the full profession code. The Trojan's effect changes at 1013 and 1031, one grade
// before the tiers that start at 14 and 32. A whole real such as 1003.0 finds the same row as
// 1003.
TEST(ProUpgradeTitle, UpgradeEffects) {
  TestHost h({"ini/proupgradetitle"});
  expect_cases(h, "ProUpgradeTitle_GetUpgradeEffect", {{{1000, kD}, "trojan_wolf"},
                                                       {{1003, kD}, "trojan_tiger"},
                                                       {{1004, kD}, "trojan_gd"},
                                                       {{1012, kD}, "trojan_gd"},
                                                       {{1013, kD}, "trojan_ks_tl"},
                                                       {{1016, kD}, "trojan_ks_pj"},
                                                       {{1030, kD}, "trojan_pd_xl"},
                                                       {{1031, kD}, "trojan_lh_tl"},
                                                       {{1048, kD}, "trojan_pt_xl"},
                                                       {{1049, kD}, kD},
                                                       {{5004, kD}, "FH_MiSha"},
                                                       {{5005, kD}, "FH_WuYing"},
                                                       {{5014, kD}, "FH_FengMo"},
                                                       {{5049, kD}, "FH_XvKong"},
                                                       {{5050, kD}, "FH_TianZhao"},
                                                       {{5052, kD}, "FH_YouMing"},
                                                       {{5053, kD}, kD},
                                                       {{2020, kD}, kD},
                                                       {{1003.0, kD}, "trojan_tiger"}});
  // Rows for the Trojan's grades 0 to 48 and the Ninja's 0 to 52 only.
  int rows = 0;
  // The range takes in every code of families 0 to 19, so a stray row in a family without effects
  // would raise the count.
  for (std::int64_t p = 0; p < 20000; ++p)
    if (h("ProUpgradeTitle_GetUpgradeEffect", {p, kD}) != Value(kD)) ++rows;
  // Both ranges include grade 0: 49 rows for the Trojan and 53 for the Ninja make 102.
  EXPECT_EQ(rows, 102);
}

// "icon" follows the tier and "point" the place in it. At 1026 the icon is 6 + (26 - 5) / 9 = 8
// and the point (26 - 5) % 9 + 1 = 4. From 1013 to 1014 the point falls from 9 back to 1 as the
// next tier starts.
TEST(ProUpgradeTitle, AdvancementArtOfTheTrojan) {
  TestHost h({"ini/proupgradetitle"});
  expect_cases(h, "ProUpgradeTitle_GetUpgradeAni", {{{1006, "point", kD}, "ProAdvanced_tblv2"},
                                                    {{1003, "point", kD}, "ProAdvanced_tblv1"},
                                                    {{1003, "icon", kD}, "ProAdvanced_x_ys5"},
                                                    {{1000, "point", kD}, "ProAdvanced_tblv1"},
                                                    {{1013, "point", kD}, "ProAdvanced_tblv9"},
                                                    {{1014, "point", kD}, "ProAdvanced_tblv1"},
                                                    {{1014, "icon", kD}, "ProAdvanced_x_ys7"},
                                                    {{1026, "icon", kD}, "ProAdvanced_x_ys8"},
                                                    {{1026, "point", kD}, "ProAdvanced_tblv4"},
                                                    {{1027, "icon", kD}, "ProAdvanced_x_ys8"},
                                                    {{1049, "icon", kD}, "ProAdvanced_x_ys10"},
                                                    {{1050, "icon", kD}, kD},
                                                    {{1006, "size", kD}, kD}});
  // The panel art uses the same numbers as the name icon but without the "x_" in its name. 1041 is
  // the first grade of the last tier, 6 + (41 - 5) / 9 = 10, and 1050 lies past the rows.
  expect_cases(h, "ProUpgradeTitle_GetProUpgradeAni", {{{1001, kD}, "ProAdvanced_ys3"},
                                                       {{1004, kD}, "ProAdvanced_ys4"},
                                                       {{1005, kD}, "ProAdvanced_ys6"},
                                                       {{1013, kD}, "ProAdvanced_ys6"},
                                                       {{1023, kD}, "ProAdvanced_ys8"},
                                                       {{1041, kD}, "ProAdvanced_ys10"},
                                                       {{1042, kD}, "ProAdvanced_ys10"},
                                                       {{1043, kD}, "ProAdvanced_ys10"},
                                                       {{1049, kD}, "ProAdvanced_ys10"},
                                                       {{1050, kD}, kD}});
  // A hit is a number and a miss is the text default. The offsets do not change with the grade, so
  // base and tier grades answer alike.
  expect_cases(h, "ProUpgradeTitle_GetAniInfo", {{{1000, "iconx", kD}, -78},
                                                 {{1030, "icony", kD}, -30},
                                                 {{1015, "pointx", kD}, 57},
                                                 {{1015, "pointy", kD}, 40},
                                                 {{1031, "iconx", kD}, -78},
                                                 {{1050, "iconx", kD}, kD},
                                                 {{1015, "x", kD}, kD}});
  // Within the rows, the panel art and the name icon change once per tier.
  for (std::int64_t t = 1; t <= 3; ++t) {
    // Gives 1005, 1014 and 1023. The grade before each must show other art, and the grade eight
    // further on, the last of the tier, the same art. For the first tier the grade before is base
    // grade 4.
    std::int64_t first = make_profession(1, tier_first_grade(t));
    auto art = [&](std::int64_t p) { return h("ProUpgradeTitle_GetProUpgradeAni", {p, kD}); };
    EXPECT_NE(art(first), art(first - 1)) << t;
    EXPECT_EQ(art(first), art(first + 8)) << t;
  }
}

// Every family's grades 0 to 49 follow the Trojan's pattern with the
// family's stem: a number per base grade, then one per tier; the grade dots
// by the place in the tier; the same offsets everywhere.
TEST(ProUpgradeTitle, AdvancementArtOfEveryFamily) {
  TestHost h({"ini/proupgradetitle"});
  // The panel art and the name icon have separate stems because they differ for family 9: "ds" for
  // the art but "tsm" for the icon, the stem that family 16 uses for both.
  struct Stems {
    std::int64_t family;
    std::string art, icon;
  };
  const Stems kStems[] = {{1, "ys", "ys"},   {2, "zs", "zs"},   {4, "gs", "gs"},    {5, "rz", "rz"},
                          {6, "ws", "ws"},   {7, "hd", "hd"},   {8, "jqs", "jqs"},  {9, "ds", "tsm"},
                          {13, "sds", "sds"}, {14, "hds", "hds"}, {16, "tsm", "tsm"}};
  // Indexed by base grade. The numbers do not rise with the grade: grade 1 has 3 and grade 2 has
  // 2, grade 3 has 5 and grade 4 has 4. A formula in place of this table would break those rows.
  constexpr std::int64_t kBase[] = {1, 3, 2, 5, 4};
  for (const Stems& f : kStems)
    for (std::int64_t lev = 0; lev <= 49; ++lev) {
      const std::int64_t p = make_profession(f.family, lev);
      // Tier numbers go on from 6, after the five base numbers: grade 27 gives 6 + 22 / 9 = 8.
      // Base grades need their own branch, since lev - 5 is negative for them.
      const std::string n = std::to_string(lev < 5 ? kBase[lev] : 6 + (lev - 5) / 9);
      EXPECT_EQ(h("ProUpgradeTitle_GetProUpgradeAni", {p, kD}), Value("ProAdvanced_" + f.art + n)) << p;
      EXPECT_EQ(h("ProUpgradeTitle_GetUpgradeAni", {p, "icon", kD}), Value("ProAdvanced_x_" + f.icon + n)) << p;
      // Base grades show 1. In a tier the number is the place: grade 31 gives 26 % 9 + 1 = 9, and
      // grade 32 starts again at 1.
      const std::string dots = std::to_string(lev < 5 ? 1 : (lev - 5) % 9 + 1);
      EXPECT_EQ(h("ProUpgradeTitle_GetUpgradeAni", {p, "point", kD}), Value("ProAdvanced_tblv" + dots)) << p;
      // The four offsets are gathered into one table, so a single comparison covers them and a
      // failure shows them all.
      EXPECT_EQ(json(Value(Table{{"iconx", h("ProUpgradeTitle_GetAniInfo", {p, "iconx", kD})},
                                 {"icony", h("ProUpgradeTitle_GetAniInfo", {p, "icony", kD})},
                                 {"pointx", h("ProUpgradeTitle_GetAniInfo", {p, "pointx", kD})},
                                 {"pointy", h("ProUpgradeTitle_GetAniInfo", {p, "pointy", kD})}})),
                R"({"iconx":-78,"icony":-30,"pointx":57,"pointy":40})")
          << p;
    }
  // Families without data and grades past the tiers have no rows.
  for (std::int64_t p : {3005, 10005, 12020, 15000, 17005, 2050, 5050, 999, -1})
    for (const char* op : {"ProUpgradeTitle_GetProUpgradeAni", "ProUpgradeTitle_GetTitleAni"})
      EXPECT_EQ(h(op, {p, kD}), Value(kD)) << op << " " << p;
  // These operations take a field name before the default, so they cannot share the loop above.
  // 2050 is one grade past the last tier, and 3005 belongs to no family.
  expect_cases(h, "ProUpgradeTitle_GetUpgradeAni", {{{3005, "icon", kD}, kD}, {{2050, "point", kD}, kD}});
  expect_cases(h, "ProUpgradeTitle_GetAniInfo", {{{10005, "iconx", kD}, kD}});
}

// The key after the family is either "num", for the count, or an index from 0. With a count of 3
// the valid indexes are 0 to 2, so 3 gives the default.
TEST(ProUpgradeTitle, TitlePanelAndTitledRoles) {
  TestHost h({"ini/proupgradetitle"});
  expect_cases(h, "ProUpgradeTitle_GetProTitleAni", {{{1, "num", kD}, 3},
                                                     {{1, 0, kD}, "ProAdvanced_ysno1"},
                                                     {{1, 2, kD}, "ProAdvanced_ysno3"},
                                                     {{1, 3, kD}, kD},
                                                     {{13, 1, kD}, "ProAdvanced_sdsno2"},
                                                     {{3, "num", kD}, kD},
                                                     {{3, 0, kD}, kD}});
  // The key here is the family alone, not a profession code or a title type.
  expect_cases(h, "ProUpgradeTitle_GetTitleTopAni", {{{8, kD}, "ProAdvanced_fhjqs"}, {{16, kD}, "ProAdvanced_fhtsm"},
                                                     {{10, kD}, kD}});
  // The key is a title type, so 1000 and 1004 miss because the ranks are 1 to 3. The number in the
  // art's name need not be the rank: 2003 has "zs1" and 9002 has "tsm1", while 1003 has "ysno3".
  expect_cases(h, "ProUpgradeTitle_GetTitleAni", {{{9002, kD}, "ProAdvanced_x_tsm1"},
                                                  {{1003, kD}, "ProAdvanced_x_ysno3"},
                                                  {{2003, kD}, "ProAdvanced_x_zs1"},
                                                  {{1004, kD}, kD},
                                                  {{1000, kD}, kD},
                                                  {{3001, kD}, kD}});
  // Each field has to be named exactly: "offsetx" and "offsety" exist, but "offset" alone gives
  // the default.
  expect_cases(h, "ProUpgradeTitle_GetTitleEffect", {{{2001, "effect", kD}, kD},  // Trojan titles only
                                                     {{1002, "offsety", kD}, 6},
                                                     {{1001, "effect", kD}, "zyjj_fhxxl"},
                                                     {{1003, "offsetx", kD}, -15},
                                                     {{1001, "offset", kD}, kD}});
  expect_cases(h, "ProUpgradeTitle_GetTitleRankEffect", {{{1002, kD}, "zyjj_fhpj"}, {{5001, kD}, kD}});
  // Every one of the 33 title types has a name icon and its offset.
  int titled = 0;
  // Going through kFamilies rather than a range skips the gaps in the family numbers.
  for (std::int64_t family : kFamilies)
    for (std::int64_t rank = 1; rank <= 3; ++rank) {
      std::int64_t type = make_profession(family, rank);
      EXPECT_TRUE(h("ProUpgradeTitle_GetTitleAni", {type, kD}).is_text()) << type;
      // The offsets are numbers and the default is a text, so a title type without a row cannot
      // pass these two checks.
      EXPECT_EQ(h("ProUpgradeTitle_GetTitleAniOffset", {type, "iconx", kD}), Value(-78)) << type;
      EXPECT_EQ(h("ProUpgradeTitle_GetTitleAniOffset", {type, "icony", kD}), Value(-30)) << type;
      ++titled;
    }
  // Eleven families with three ranks each. A family added to or taken from kFamilies changes this
  // count, and the title rows must then change with it.
  EXPECT_EQ(titled, 33);
  // Rank 4 is no title, although 1004 is a valid profession code with a base grade.
  EXPECT_EQ(h("ProUpgradeTitle_GetTitleAniOffset", {1004, "iconx", kD}), Value(kD));
}

// These settings take nothing but the default, and leaving it out does not change an answer that
// exists.
TEST(ProUpgradeTitle, SettingsTipAndSkills) {
  TestHost h({"ini/proupgradetitle"});
  EXPECT_EQ(h("ProUpgradeTitle_GetOpenTitleGrade", {kD}), Value(14));
  EXPECT_EQ(h("ProUpgradeTitle_GetOpenTitleNum", {kD}), Value(3));
  EXPECT_EQ(h("ProUpgradeTitle_GetOpenUpgradeDlgInterval", {kD}), Value(2000));
  EXPECT_EQ(h("ProUpgradeTitle_GetUpgradeDlgEffect", {kD}), Value("ProUpgrade_jjcg"));
  EXPECT_EQ(h("ProUpgradeTitle_GetOpenTitleGrade"), Value(14));
  expect_cases(h, "ProUpgradeTitle_GetTitleTipInfo", {{{"blockcolor", kD}, "0x80000000"},  // a text, not a number
                                                      {{"rectcolor", kD}, "0xffffffff"},
                                                      {{"addwidth", kD}, 50},
                                                      {{"addheight", kD}, 30},
                                                      {{"width", kD}, kD}});
  // The skill lookup gives the default for each code and index tried, across base grades, tier
  // grades and a grade past the tiers.
  for (std::int64_t p : {1000, 1005, 5052, 16049})
    for (std::int64_t i : {0, 1, 2})
      EXPECT_EQ(h("ProUpgradeTitle_GetProUpgradeMagic", {p, i, kD}), Value(kD)) << p << " " << i;
}

// Every operation tried here falls back to the caller's default after release, the profession
// names included, so those are dropped with the other tables. The last check goes through the
// object, which still answers.
TEST(ProUpgradeTitle, ReleaseDropsEveryTableAndSetting) {
  TestHost h({"ini/proupgradetitle"});
  EXPECT_TRUE(h.host.release("ini/proupgradetitle"));
  EXPECT_EQ(h("ProUpgradeTitle_GetOpenTitleGrade", {kD}), Value(kD));
  EXPECT_EQ(h("ProUpgradeTitle_GetUpgradeDlgEffect", {kD}), Value(kD));
  EXPECT_EQ(h("ProUpgradeTitle_GetUpgradeEffect", {1003, kD}), Value(kD));
  EXPECT_EQ(h("ProUpgradeTitle_GetProTitleAni", {1, "num", kD}), Value(kD));
  EXPECT_EQ(h("ProUpgradeTitle_ProfessionToName", {1, 1005, kD}), Value(kD));
  EXPECT_EQ(h.object_call("ProUpgradeTitle", "GetTitleTipInfo", {"addwidth", kD}), Value(kD));
}

// The module path is spelled "tilewinginfo" while the operations begin with "TitleWingInfo", and
// both must be used as they stand. Names are case-sensitive: "CH_WJCQ" has an offset of -20,
// "CH_wjcq" gives 0. Since 0 is also the answer for an unknown title or field, a caller cannot
// tell a miss from a zero offset.
TEST(TitleWingInfo, OffsetsOfTitles) {
  TestHost h({"ini/tilewinginfo"});
  expect_cases(h, "TitleWingInfo_GetTitleEffInfo", {{{"tianxiawudi", "EffOffsetY"}, 264},
                                                    {{"tianxiawudi", "ImgOffsetX"}, 5},
                                                    {{"CH_WJCQ", "ImgOffsetX"}, -20},
                                                    {{"ch_glas", "ImgOffsetX"}, -25},
                                                    {{"qingrenjie_shuai2", "EffOffsetY"}, 236},
                                                    {{"wangtubazhu", "ImgOffsetY"}, 0},
                                                    {{"wangtubazhu", "EffOffsetX"}, 94},
                                                    {{"shenwenzhizun", "EffOffsetY"}, 240},  // the last title
                                                    {{"chibang_fenglei", "ImgOffsetY"}, -10},  // then the wings
                                                    {{"chibang_jingling", "EffOffsetX"}, 100},
                                                    {{"CH_wjcq", "ImgOffsetX"}, 0},
                                                    {{"nosuchtitle", "EffOffsetY"}, 0},
                                                    {{"tianxiawudi", "OffsetX"}, 0},
                                                    {{"tianxiawudi"}, 0},
                                                    {{{}, "EffOffsetY"}, 0}});
  EXPECT_EQ(h.object_call("TitleWingInfo", "GetTitleEffInfo", {"fwcjtdcc", "ImgOffsetX"}), Value(10));
}

// The lookup that gave 264 before falls to 0 after release, the same answer as for an unknown
// title.
TEST(TitleWingInfo, ReleaseDropsTheOffsets) {
  TestHost h({"ini/tilewinginfo"});
  EXPECT_EQ(h.host.module("ini/tilewinginfo")->release, "TitleWingInfo_Unload");
  h("TitleWingInfo_Unload");
  EXPECT_EQ(h("TitleWingInfo_GetTitleEffInfo", {"tianxiawudi", "EffOffsetY"}), Value(0));
}

}  // namespace
}  // namespace hall::test
