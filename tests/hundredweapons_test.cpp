/*
 * Checks the weapon feature's calculations, its settings and what survives its release, all
 * through the operations of ini/hundredweapons. A shared fixture loads the module afresh for each
 * test, which matters because some operations change state: an update sets the bobbing offset that
 * a later query reads, and the release drops tables. Most tests are tables of arguments and
 * expected answers, where an empty pair of braces stands for nil. The last test separates the
 * getters that lose their data from those that keep it.
 */
#include <cmath>
#include <limits>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The order matters: a kind's place plus one is both its ranking button and the number in its text
// keys. Thus 450, the fifth, is button 5 and has keys that begin STR_HUNDRED_WEAPON_5.
constexpr std::int64_t kTypes[] = {410, 420, 430, 440, 450, 460, 480, 481, 490};

class HundredWeapons : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so offsets and releases do not leak from
  // one to the next.
  TestHost h{{"ini/hundredweapons"}};

  // The default "none" tells a missing offset from a stored 0.
  Value move_y() { return h("HundredWeapons_GetAnimateInfo", {1, "moveY", "none"}); }
};

TEST_F(HundredWeapons, PublishesTwentyEightOperationsUnderThePrefixAndInTheObject) {
  const ModuleRecord* m = h.host.module("ini/hundredweapons");
  EXPECT_EQ(m->release, "HundredWeapons_Unload");
  TablePtr object = h.host.object("HundredWeapons");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->size(), 28u);
  EXPECT_EQ(m->names.size(), 28u);
  for (const std::string& name : m->names) {
    // The ASSERT guards the next line: 15 is the length of "HundredWeapons_", so cutting there is
    // only right once the prefix is known to be present.
    ASSERT_EQ(name.rfind("HundredWeapons_", 0), 0u) << name;
    EXPECT_TRUE(object->get(std::string_view(name).substr(15)).is_op()) << name;
  }
  EXPECT_EQ(h.object_call("HundredWeapons", "GetWeaponScore", {5}), Value(5000));
}

// moveY = floor(20 × sin(t / 4000 × 6.28)); 6.28 falls short of a full turn.
TEST_F(HundredWeapons, BobbingFollowsTheSineOfTheElapsedTime) {
  // At 500 ms the sine of 0.785 is about 0.707, so 14.1 floors to 14. At 4000 ms the angle 6.28
  // gives about -0.06, and flooring makes that -1, not 0.
  const std::pair<double, std::int64_t> cases[] = {{0, 0},     {500, 14},   {1000, 19}, {2500, -15},
                                                   {3000, -20}, {4000, -1}, {2000, 0}};
  for (auto [ms, y] : cases) {
    h("HundredWeapons_UpdateAnimate", {1, ms});
    EXPECT_EQ(move_y(), Value(y)) << ms;
    // The default 7 shows that moveX is a stored 0 and not a missing field.
    EXPECT_EQ(h("HundredWeapons_GetAnimateInfo", {1, "moveX", 7}), Value(0)) << ms;
  }
  // Every window shares the one offset: the latest update wins.
  h("HundredWeapons_UpdateAnimate", {101, 500});
  // The windows are 101 and 202, yet the query for 101 below reads the offset that 202 set.
  h("HundredWeapons_UpdateAnimate", {202, 3000});
  EXPECT_EQ(h("HundredWeapons_GetAnimateInfo", {101, "moveY", 0}), Value(-20));
  // A time that is no number, or is infinite, leaves the offset as it was.
  for (Value bad : {Value(), Value("500"), Value(kInf), Value(kNaN)}) {
    // The offset is still -20 from the 3000 ms update. Had a bad time been taken as 0, it would
    // read 0.
    h("HundredWeapons_UpdateAnimate", {1, bad});
    EXPECT_EQ(move_y(), Value(-20)) << json(bad);
  }
  // The length and time reported here are the 20 and the 4000 of the bobbing formula.
  expect_cases(h, "HundredWeapons_GetAnimateInfo",
               {{{0, "moveLength", 0}, 20}, {{0, "moveTime", 0}, 4000}, {{0, "speed", "d"}, "d"}, {{0, {}, 3}, 3}});
}

// One pixel is 180 / 80 = 2.25 degrees. The sum of start angle and drag is wrapped first and
// rounded up after, so 350 + 22.5 = 372.5 becomes 12.5 and then 13, while 359.5 may answer 360. A
// missing, textual or non-finite argument answers nil.
TEST_F(HundredWeapons, DragTurnsHalfARoundPerEightyPixelsAndRoundsUp) {
  expect_cases(h, "HundredWeapons_GetRotateAngle",
               {{{0, 100, 101}, 3},    // 2.25
                {{0, 100, 99}, 358},   // 357.75
                {{0, 0, 80}, 180},
                {{0, 0, 160}, 0},
                {{350, 0, 10}, 13},    // 372.5 wraps to 12.5
                {{359.5, 5, 5}, 360},  // rounded up, not wrapped again
                {{360, 5, 5}, 0},
                {{-720, 0, -1}, 358},
                {{0, 0}, {}},  // no current x
                {{"0", 0, 1}, {}},
                {{kInf, 0, 0}, {}},
                {{0, kNaN, 0}, {}}});
}

// The weapon score sums the star (read as an attribute code) and three
// attribute codes; stars score 1000 each up to 9, other kinds 5 per point.
TEST_F(HundredWeapons, WeaponScoreSumsTheStarAndAttributeScores) {
  // A code is the kind times 10000 plus the points, so 10120 is kind 1 with 120 points. The first
  // case adds 9000 + 600 + 400 + 75 = 10075. Arguments that are no finite number add nothing, and
  // the other terms still count.
  expect_cases(h, "HundredWeapons_GetWeaponScore",
               {{{9, 10120, 20080, 40015}, 10075},
                {{0}, 0},
                {{5}, 5000},
                {{12}, 9000},  // beyond the bands: the last band's score
                {{9999}, 9000},
                {{0, 10001}, 5},
                {{0, 10037}, 185},
                {{0, 10000}, 0},
                {{0, 49999}, 49995},
                {{0, 50010}, 0},  // kind 5 has no bands
                {{0, -3}, 0},
                {{0, 0, 0, 30002}, 10},
                {{0, 10001.5}, 7},  // 1.5 points: floor(1.5 × 500 / 100)
                {{3.5}, 9000},      // no band holds a fractional star
                {{{}, "10001", true, kNaN}, 0},
                {{1, kInf, -kInf, 1e300}, 1000},
                {{}, 0}});
}

TEST_F(HundredWeapons, LookLevelAndNextThreshold) {
  // Level 4, the highest, starts at 14900, yet the next threshold is then 99900; from 99900 on it
  // is 0. A caller cannot take 0 as the sign of level 4. Nil and text also answer 0, while -5 is a
  // real score with 1500 ahead.
  const struct {
    Value score;
    std::int64_t level, next;
  } cases[] = {{1499, 0, 1500},  {1500, 1, 5000},   {4999.5, 1, 5000}, {10000, 3, 14900}, {14900, 4, 99900},
               {99899, 4, 99900}, {99900, 4, 0},     {1e12, 4, 0},      {-5, 0, 1500},     {Value(), 0, 0},
               {"1500", 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(h("HundredWeapons_GetEffectLevByScore", {c.score}), Value(c.level)) << json(c.score);
    EXPECT_EQ(h("HundredWeapons_GetNextEffLevScore", {c.score}), Value(c.next)) << json(c.score);
  }
}

TEST_F(HundredWeapons, LookNamesAndTheirTransforms) {
  // The key is the kind times 10 plus a level from 0 to 4, and the name counts from 1: 4104 is
  // kind 410, level 4, and ends in lv5.
  expect_cases(h, "HundredWeapons_GetWeaponProfEffect",
               {{{4100}, "trojan_daolv1"},
                {{4104}, "trojan_daolv5"},
                {{4810}, "trojan_chulv1"},
                {{4904}, "trojan_bslv5"},
                {{4604}, "trojan_chuilv5"},
                {{4105}, {}},
                {{4700}, {}},
                {{410}, {}},
                {{-4100}, {}},
                {{"4100"}, {}}});
  // Every look name leads back to its kind's transform.
  for (std::int64_t type : kTypes)
    for (std::int64_t lev = 0; lev <= 4; ++lev) {
      Value name = h("HundredWeapons_GetWeaponProfEffect", {type * 10 + lev});
      // The ASSERT stops the test at a missing name, which would otherwise go on as nil into the
      // transform lookups.
      ASSERT_TRUE(name.is_text()) << type << " " << lev;
      // The transform is found by cutting the last three bytes, the "lv" and its digit, and
      // looking up the stem. trojan_chulv2 gives trojan_chu with y 200, and trojan_chuilv2 gives
      // trojan_chui with 180.
      EXPECT_EQ(h("HundredWeapons_GetWeaponEffectInfo", {name, "x"}), Value(60)) << json(name);
      EXPECT_EQ(h("HundredWeapons_GetWeaponEffectInfo", {name, "y"}), Value(type == 440 || type == 481 ? 200 : 180))
          << json(name);
    }
  expect_cases(h, "HundredWeapons_GetWeaponEffectInfo",
               {{{"trojan_bslv3", "y"}, 180},
                {{"trojan_chulv2", "y"}, 200},
                {{"trojan_chuilv2", "y"}, 180},
                {{"trojan_daolv1", "scale"}, 1.5},
                {{"trojan_daolv1", "rotatex"}, 180},
                {{"trojan_daolv1", "rotatez"}, 45},
                {{"trojan_daolv1", "oblique"}, 0},
                {{"trojan_daolv1", "z"}, {}},
                {{"trojan_dao", "x"}, {}},  // the stem itself loses three bytes too
                {{"trojan_xxlv1", "x"}, {}},
                {{"lv", "x"}, {}},
                {{4100, "x"}, {}},
                {{"trojan_daolv1"}, {}}});
}

TEST_F(HundredWeapons, AbilityScoreAndAttributeBonusRoundEachTermUp) {
  // Each term is rounded up before the sum: 1.2 becomes 2, and 2 percent of 51 is 1.02, which also
  // becomes 2, so the answer is 4. Rounding the sum 2.22 once would give 3.
  expect_cases(h, "HundredWeapons_GetAbilityScore",
               {{{1.2, 51}, 4}, {{0, 50}, 1}, {{0, 0}, 0}, {{100, 0}, 100}, {{-0.5, 0}, 0}, {{1}, {}}, {{"1", 1}, {}}});
  // The main soul counts in full; otherwise 2 percent is taken and rounded up. So 100 gives 2, 101
  // gives 3, and 7 still gives 1.
  expect_cases(h, "HundredWeapons_GetRealAttrAddVal",
               {{{7, true}, 7},
                {{7, 1}, 1},  // only the boolean true is the main soul
                {{7, false}, 1},
                {{7}, 1},
                {{7, "true"}, 1},
                {{100, {}}, 2},
                {{101, {}}, 3},
                {{0, true}, 0},
                {{{}, true}, {}}});
}

TEST_F(HundredWeapons, BaseAndScreenSettingsAnswerStoredValuesBeforeDefaults) {
  expect_cases(h, "HundredWeapons_GetInfo",
               {{{"MaxStar", 0}, 9}, {{"BaptizeHightType", 0}, 3321108}, {{"OtherAttrRate", 0}, 200}, {{"Max", "d"}, "d"}});
  // The screens' slots 0 to 8 name the kinds in the host's order.
  const std::int64_t slot_types[] = {450, 420, 480, 490, 440, 481, 430, 410, 460};
  for (std::int64_t i = 0; i < 9; ++i)
    EXPECT_EQ(h("HundredWeapons_GetDlgInfo", {"Index2Type", i, 0}), Value(slot_types[i])) << i;
  // The arguments are section, field and default. A stored 0 also beats the default, as ScoreUpY
  // shows. The colours differ in type: BuffEnableColor is text and AttrAddColor a number.
  expect_cases(h, "HundredWeapons_GetDlgInfo",
               {{{"Index2Type", 9, -1}, -1},
                {{"DlgHundredWeaponsShow", "ShowMount", true}, false},  // a stored false is a value
                {{"DlgHundredWeaponsShow", "ShowWing", false}, true},
                {{"DlgHundredWeaponImprove", "BuffEnableColor", 0}, "0xfffff2b8"},
                {{"DlgHundredWeaponBaptize", "AttrAddColor", 0}, 0xff64d047},
                {{"DlgHundredWeaponBaptize", "Eff_Rotate_Y", 0}, -0.75},
                {{"DlgHundredWeaponsBtn", "Effect5", ""}, "100weaponrukou5"},
                {{"DlgHundredWeaponsTips", "ScoreUpY", 9}, 0},
                {{"DlgNone", "Dummy_X", 7}, 7},
                {{"DlgHundredWeaponsShow", "Dummy_Z", "d"}, "d"},
                {{{}, {}, 5}, 5}});
  // The highest step reached picks the button, so 7 and 7.5 keep the one for 5, and 2.5 has not
  // reached 3. Negative, NaN and missing counts fall back to the first button.
  expect_cases(h, "HundredWeapons_GetMainBtnAni",
               {{{0}, "100Weapons_Main1Btn"},
                {{1}, "100Weapons_Main1Btn"},
                {{3}, "100Weapons_Main3Btn"},
                {{5}, "100Weapons_Main5Btn"},
                {{7}, "100Weapons_Main5Btn"},
                {{7.5}, "100Weapons_Main5Btn"},
                {{2.5}, "100Weapons_Main1Btn"},
                {{-1}, "100Weapons_Main1Btn"},
                {{kNaN}, "100Weapons_Main1Btn"},
                {{}, "100Weapons_Main1Btn"}});
}

TEST_F(HundredWeapons, RankingScreen) {
  // An unknown or missing key answers 0 here, not nil.
  expect_cases(h, "HundredWeapons_GetRankingList", {{{"ShowCount"}, 10}, {{1}, 410}, {{9}, 490}, {{10}, 0}, {{}, 0}});
  // Buttons 1 to 9 name the kinds in the host's order.
  for (std::int64_t b = 1; b <= 9; ++b) EXPECT_EQ(h("HundredWeapons_GetRankingList", {b}), Value(kTypes[b - 1])) << b;
  // The two request ids of every list: the overall ranking and each kind.
  struct Requests {
    std::int64_t key, rank, role;
  };
  // The rows are written out because the ids do not follow the order of the kinds: 430 ends in 5
  // and 450 in 3. In each row the role is the last digit of the rank plus 2, so 5 goes with 7.
  constexpr Requests kRequests[] = {
      {0, 120000000, 2},   {410, 120000001, 3}, {420, 120000002, 4}, {430, 120000005, 7}, {440, 120000006, 8},
      {450, 120000003, 5}, {460, 120000004, 6}, {480, 120000009, 11}, {481, 120000007, 9}, {490, 120000008, 10},
  };
  for (const Requests& r : kRequests) {
    EXPECT_EQ(h("HundredWeapons_GetRankingListQuery", {r.key, "Rank"}), Value(r.rank)) << r.key;
    EXPECT_EQ(h("HundredWeapons_GetRankingListQuery", {r.key, "Role"}), Value(r.role)) << r.key;
  }
  expect_cases(h, "HundredWeapons_GetRankingListQuery",
               {{{1, "Rank"}, 0},  // a button number is no record
                {{"ShowCount", "Rank"}, 0},
                {{470, "Rank"}, 0},
                {{410, "Name"}, 0}});
  // One operation serves two sorts of key: a button number answers a kind, and a kind answers its
  // whole record. That is why button 1 in the query above finds a plain number without a Rank
  // field and answers 0.
  EXPECT_EQ(json(h("HundredWeapons_GetRankingList", {420})), R"({"Rank":120000002,"Role":4})");
  expect_cases(h, "HundredWeapons_GetRankingListInfo",
               {{{"RoleShow", ""}, "1-1-1-1-1-1-0-1-1-0"}, {{"TitleOffsetY", 0}, -180}, {{"Rank", "d"}, "d"}});
  EXPECT_EQ(h("HundredWeapons_GetRankingListInfo", {"RankEffect"})["ListOffsetZ"], Value(270));
  // This form reads one level deeper than GetRankingListInfo, by place in the ranking or by field
  // name. Place 10 has no effect, so it answers the default.
  expect_cases(h, "HundredWeapons_GetRankingListInfoEx",
               {{{"RankEffect", 1, ""}, "100weaponlv1"},
                {{"RankEffect", 4, ""}, "100weaponlv2"},
                {{"RankEffect", 9, ""}, "100weaponlv5"},
                {{"RankEffect", 10, "d"}, "d"},
                {{"RankEffect", "Lev", 0}, 1},
                {{"RankLimit", "x", "d"}, "d"}});  // a plain setting has no fields
  expect_cases(h, "HundredWeapons_GetDlgOpenCondition",
               {{{"WeaponsSkill"}, 2}, {{"WeaponsShow"}, 3}, {{"WeaponsRank"}, 4}, {{"Weapons"}, {}}});
}

// The names below are given as raw bytes, two for each character, so a four-character name takes
// eight escapes.
TEST_F(HundredWeapons, SkillScreen) {
  // The unlock number is twice the type minus one, so type 4 needs 7. Type 1 stores an empty text,
  // whereas the unknown type 6 answers nil.
  expect_cases(h, "HundredWeapons_GetSkillTypeInfo",
               {{{1, "ani"}, ""},  // empty, not missing
                {{1, "unlocknum"}, 1},
                {{2, "unlocknum"}, 3},
                {{2, "ani"}, "100Weapons_WZ_sanshenbian"},
                {{3, "unlocknum"}, 5},
                {{3, "ani"}, "100Weapons_WZ_wqgy"},
                {{4, "unlocknum"}, 7},
                {{4, "ani"}, "100Weapons_WZ_tjsb"},
                {{5, "unlocknum"}, 9},
                {{5, "ani"}, "100Weapons_WZ_wrgz"},
                {{6, "ani"}, {}},
                {{2, "img"}, {}}});
  // Every combination's name section and GBK name.
  expect_cases(h, "HundredWeapons_GetSkillRecommendName",
               {
                   {{1, "img"}, "100Weapons_zhqjp"},
                   {{1, "text"}, "\xc7\xa7\xbe\xfc\xc6\xc6"},  // 千军破
                   {{2, "img"}, "100Weapons_ZHhts"},
                   {{2, "text"}, "\xbb\xd8\xcc\xec\xca\xf5"},  // 回天术
                   {{3, "img"}, "100Weapons_zhzwl"},
                   {{3, "text"}, "\xd5\xf7\xcd\xf2\xc0\xef"},  // 征万里
                   {{4, "img"}, "100Weapons_zhzqk"},
                   {{4, "text"}, "\xd7\xaa\xc7\xac\xc0\xa4"},  // 转乾坤
                   {{5, "img"}, "100Weapons_zhzwx"},
                   {{5, "text"}, "\xd5\xbd\xce\xde\xcf\xde"},  // 战无限
                   {{6, "img"}, "100Weapons_ZHhxck"},
                   {{6, "text"}, "\xbb\xa2\xd0\xa5\xb3\xa4\xbf\xd5"},  // 虎啸长空
                   {{7, "img"}, "100Weapons_zhqsjr"},
                   {{7, "text"}, "\xc7\xa7\xc9\xcb\xbe\xf8\xc8\xd0"},  // 千伤绝刃
                   {{8, "img"}, "100Weapons_zhtdwj"},
                   {{8, "text"}, "\xcc\xec\xb5\xd8\xce\xde\xbc\xab"},  // 天地无极
                   {{9, "img"}, "100Weapons_ZHpscq"},
                   {{9, "text"}, "\xc6\xc6\xcb\xe9\xb2\xd4\xf1\xb7"},  // 破碎苍穹
                   {{10, "text"}, {}},
                   {{0, "img"}, {}},
                   {{1, "ani"}, {}},
               });
  expect_cases(h, "HundredWeapons_GetDummyInfo", {{{"ZoomPercent"}, 250}, {{"RotateX"}, -15}, {{"Zoom"}, {}}});
  // The places run from 0 to 4, and both an unknown place and an unknown field answer nil.
  expect_cases(h, "HundredWeapons_GetSelctWeaponEffect",
               {{{0, "x"}, 500}, {{4, "y"}, 330}, {{5, "x"}, {}}, {{0, "z"}, {}}});
  // A record may lack a field that another has: 100wp_zhjh answers nil for its scale, not 1.
  expect_cases(h, "HundredWeapons_GetTipsInfo",
               {{{"100wp_xxadd", "y"}, 196},
                {{"100wp_xxadd", "scale"}, 1},
                {{"100wp_zhjh", "x"}, 850},
                {{"100wp_zhjh", "scale"}, {}},
                {{"ChangeTipsTime", "x"}, {}}});  // a time is no effect record
  expect_cases(h, "HundredWeapons_GetChangeTipsTime", {{{}, 5000}});
  expect_cases(h, "HundredWeapons_GetDelayUpdateHeroShow", {{{}, 3000}});
}

TEST_F(HundredWeapons, WeaponRecords) {
  // The third and fourth effects' keys carry the kind's number 1 to 9.
  for (std::size_t i = 0; i < std::size(kTypes); ++i) {
    const std::string n = std::to_string(i + 1);
    // The first effect's key is the same for all nine kinds, so the kind's number does not appear
    // in it.
    EXPECT_EQ(h("HundredWeapons_GetWeaponInfo", {kTypes[i], "BuffEffStr1", ""}), Value("STR_HUNDRED_WEAPON_1_BUFF_1"));
    EXPECT_EQ(h("HundredWeapons_GetWeaponInfo", {kTypes[i], "BuffEffStr3", ""}),
              Value("STR_HUNDRED_WEAPON_" + n + "_BUFF_3"));
    EXPECT_EQ(h("HundredWeapons_GetWeaponInfo", {kTypes[i], "BuffEffStar4", 0}), Value(8));
    // The defaults 0 and 1 differ on purpose of the comparison: if both fields were missing, equal
    // defaults would let them pass as equal.
    EXPECT_EQ(h("HundredWeapons_GetWeaponInfo", {kTypes[i], "HoverEff", 0}),
              h("HundredWeapons_GetWeaponInfo", {kTypes[i], "DisHoverEff", 1}));
  }
  expect_cases(h, "HundredWeapons_GetWeaponInfo",
               {{{481, "HoverEffZ", 0}, 131},
                {{450, "BuffEffStr4", ""}, "STR_HUNDRED_WEAPON_5_BUFF_4"},
                {{450, "ImproveType", 0}, 3321098},
                {{430, "SelectEff", ""}, "100wp_gouxz"},
                {{470, "NameAni", "d"}, "d"},
                {{410, "BuffEffStar5", "d"}, "d"}});
}

TEST_F(HundredWeapons, LayoutFlagChangesNoAnswer) {
  // The value is read before the flag changes, so the check holds whatever number is stored.
  const Value before = h("HundredWeapons_GetDlgInfo", {"DlgHundredWeaponsShow", "Dummy_X", 0});
  h("HundredWeapons_SetBigUI", {false});
  EXPECT_EQ(h("HundredWeapons_GetDlgInfo", {"DlgHundredWeaponsShow", "Dummy_X", 0}), before);
  EXPECT_EQ(h("HundredWeapons_GetWeaponScore", {9}), Value(9000));
}

TEST_F(HundredWeapons, ReleaseDropsItsListedTablesAndKeepsTheRest) {
  // The update gives moveY a real value first, so the "none" below shows that the release dropped
  // it.
  h("HundredWeapons_UpdateAnimate", {1, 1000});
  h("HundredWeapons_Unload");
  // Dropped: their getters answer their defaults.
  EXPECT_EQ(h("HundredWeapons_GetInfo", {"MaxStar", "d"}), Value("d"));
  EXPECT_EQ(h("HundredWeapons_GetDlgInfo", {"Index2Type", 0, "d"}), Value("d"));
  EXPECT_EQ(move_y(), Value("none"));
  // An update after the release has no table to write to and must simply do nothing.
  h("HundredWeapons_UpdateAnimate", {1, 500});
  // Without the score bands even nine stars add nothing, so the sum is 0 and not nil.
  EXPECT_EQ(h("HundredWeapons_GetWeaponScore", {9, 10120}), Value(0));
  EXPECT_EQ(h("HundredWeapons_GetEffectLevByScore", {20000}), Value(0));
  EXPECT_EQ(h("HundredWeapons_GetNextEffLevScore", {20000}), Value(0));
  EXPECT_EQ(h("HundredWeapons_GetWeaponProfEffect", {4100}), Value());
  // A count of 5 chose the fifth button before; with its table gone the fallback name remains.
  EXPECT_EQ(h("HundredWeapons_GetMainBtnAni", {5}), Value("100Weapons_Main1Btn"));
  EXPECT_EQ(h("HundredWeapons_GetAbilityScore", {1, 1}), Value());  // no rates left to compute with
  EXPECT_EQ(h("HundredWeapons_GetRealAttrAddVal", {7, true}), Value());
  EXPECT_EQ(h("HundredWeapons_GetWeaponInfo", {481, "HoverEffZ", "d"}), Value("d"));
  EXPECT_EQ(h("HundredWeapons_GetDummyInfo", {"OffsetX"}), Value());
  // Kept.
  EXPECT_EQ(h("HundredWeapons_GetWeaponEffectInfo", {"trojan_chulv2", "y"}), Value(200));
  EXPECT_EQ(h("HundredWeapons_GetRankingListQuery", {480, "Rank"}), Value(120000009));
  EXPECT_EQ(h("HundredWeapons_GetRankingListInfoEx", {"RankEffect", 9, ""}), Value("100weaponlv5"));
  EXPECT_EQ(h("HundredWeapons_GetDlgOpenCondition", {"WeaponsRank"}), Value(4));
  EXPECT_EQ(h("HundredWeapons_GetSkillTypeInfo", {2, "unlocknum"}), Value(3));
  EXPECT_EQ(h("HundredWeapons_GetTipsInfo", {"100wp_zhjh", "y"}), Value(90));
  EXPECT_EQ(h("HundredWeapons_GetSelctWeaponEffect", {1, "x"}), Value(360));
  // Unlike ini/hero, this module leaves its release published, which is what makes the second call
  // below possible.
  EXPECT_TRUE(h.has_op("HundredWeapons_Unload"));
  h("HundredWeapons_Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
