/*
 * Checks the ini/xuanbao getters by calling them by name and comparing the answers with tables of
 * arguments and expected values. In many calls the last argument is the default, which comes back
 * when a key is missing or has the wrong type; getters without one answer nil or a fixed value of
 * their own. Loops then compare getters with each other, so that tables which must agree cannot
 * drift apart. Each test loads the module into its own host, so the release in the last test
 * cannot disturb the others.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;
// NaN compares false with every bound, while an infinity lies beyond them all. The getters must
// therefore answer the default for NaN but an end band for an infinity.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(XuanBao, LevelByScoreBandsExclusiveAbove) {
  TestHost h({"ini/xuanbao"});
  // A band starts at its lower bound and runs up to, but not including, the next: 999.5 is still
  // level 1 and 1000 is level 2. Scores below 500, negative ones included, are level 0, and from
  // 10000 up the level stays 7. Without a default, a score of the wrong type answers nil.
  expect_cases(h, "XuanBao_GetXuanBaoLevel",
               {
                   {{499, -1}, 0},
                   {{500, -1}, 1},
                   {{999, -1}, 1},
                   {{999.5, -1}, 1},
                   {{1000, -1}, 2},
                   {{1500, -1}, 3},
                   {{2299, -1}, 3},
                   {{2300, -1}, 4},
                   {{3500, -1}, 5},
                   {{6999, -1}, 5},
                   {{7000, -1}, 6},
                   {{9999, -1}, 6},
                   {{10000, -1}, 7},
                   {{INT64_MAX, -1}, 7},
                   {{kInf, -1}, 7},
                   {{0, -1}, 0},
                   {{-5, -1}, 0},
                   {{-kInf, -1}, 0},
                   // A score that is no number answers the default.
                   {{"2000", -1}, -1},
                   {{kNaN, -1}, -1},
                   {{true, -1}, -1},
                   {{{}, -1}, -1},
                   {{"2000"}, kNil},
               });
}

TEST(XuanBao, ScoreTipTiersAndArt) {
  TestHost h({"ini/xuanbao"});
  // The first argument is read in two ways. A number is a score and answers the bound of its tier,
  // so 99999998.5 gives 0 and 99999999 gives itself. A text is a field name with the tier number
  // at its end, so "0" is an unknown field and not a score.
  expect_cases(h, "XuanBao_GetXuanBaoScoreTip",
               {
                   {{0, "d"}, 0},
                   {{10000, "d"}, 0},
                   {{-5, "d"}, 0},
                   {{99999998.5, "d"}, 0},
                   // Past every bound: the entry under the last bound walked.
                   {{99999999, "d"}, 99999999},
                   {{1e12, "d"}, 99999999},
                   {{"tip0", "d"}, "Artifacts_Num%d"},
                   {{"point0", "d"}, "Artifacts_point"},
                   {{"offsetx0", "d"}, -7},
                   {{"digitwidth0", "d"}, 12},
                   // Tier 1 has no art; a text is never a tier bound.
                   {{"tip1", "d"}, "d"},
                   {{"point1", "d"}, "d"},
                   {{"0", "d"}, "d"},
                   {{"1", "d"}, "d"},
                   {{kNaN, "d"}, "d"},
                   {{{}, "d"}, "d"},
                   {{false, "d"}, "d"},
               });
}

TEST(XuanBao, NameAndAttributeColoursShareTheGradeColours) {
  TestHost h({"ini/xuanbao"});
  // This getter takes no default: an unknown group or key answers opaque white. Color0 is white as
  // well, so this table alone cannot tell a present Color0 from a missing one.
  expect_cases(h, "XuanBao_GetXuanBaoNameColor",
               {
                   {{"Time", "Color"}, 0xff9900ff},
                   {{"Name", "Color0"}, 0xffffffff},
                   {{"Name", "Color5"}, 0xfff77d06},
                   {{"Name", "Color7"}, 0xffea3636},
                   {{"Name", "Color8"}, 0xffffffff},
                   {{"Name", "Color01"}, 0xffffffff},
                   {{"Name", "Color"}, 0xffffffff},
                   {{"Time", "Color0"}, 0xffffffff},
                   {{"Other", "Color3"}, 0xffffffff},
                   {{{}, {}}, 0xffffffff},
               });
  // The count of 8 covers Color0 to Color7, so Color8 is already a miss and answers the default.
  expect_cases(h, "XuanBao_GetXuanBaoAttriColor",
               {
                   {{"AttriColorNum", 0}, 8},
                   {{"Color8", 0}, 0},
                   {{"color1", 0}, 0},
                   {{"Color-1", 0}, 0},
                   {{{}, 0}, 0},
               });
  // The bound of 8 repeats AttriColorNum checked above, and the two must change together.
  for (int g = 0; g < 8; ++g) {
    const std::string key = "Color" + std::to_string(g);
    Value name = h("XuanBao_GetXuanBaoNameColor", {"Name", key});
    // The default 0 can never equal an opaque colour, so this equality also proves that the key
    // exists. That settles Color0, whose white the name getter would answer even for a missing
    // key.
    EXPECT_EQ(h("XuanBao_GetXuanBaoAttriColor", {key, 0}), name) << key;
    // A colour is opaque when its top byte is 0xff, hence the lower limit 0xff000000. The check
    // for a whole number comes first, because an empty result must not be dereferenced.
    EXPECT_TRUE(name.whole() && *name.whole() >= 0xff000000) << key << " is opaque";
  }
}

TEST(XuanBao, GradeBoundsOfEveryType) {
  TestHost h({"ini/xuanbao"});
  // Arguments are the artifact type, the attribute type, the limit's name and the default. A type
  // given as 4100001.0 finds the same row as the integer, but the text "4100001" does not.
  // Attribute 14 has only the limits 0 and 101, so its ScoreLimit2 misses.
  expect_cases(h, "XuanBao_GetXuanBaoScoreGradeStep",
               {
                   {{4100001, 14, "ScoreLimit1", -1}, 101},
                   {{4100001, 14, "ScoreLimit0", -1}, 0},
                   {{4100001, 14, "ScoreLimit2", -1}, -1},
                   {{4100001, 1, "ScoreLimit8", -1}, 200},
                   {{4100001, 13, "ScoreLimit7", -1}, 100},
                   {{4100001.0, 7, "ScoreLimit1", -1}, 21},
                   {{4100001, 1, "ScoreLimit9", -1}, -1},
                   {{4100001, 15, "ScoreLimit0", -1}, -1},
                   {{4100001, 0, "ScoreLimit0", -1}, -1},
                   {{4100005, 14, "ScoreLimit1", -1}, 101},
                   {{4100003, 1, "ScoreLimit8", -1}, 200},
                   {{4100000, 1, "ScoreLimit0", -1}, -1},
                   {{4100006, 1, "ScoreLimit0", -1}, -1},
                   {{"4100001", 1, "ScoreLimit0", -1}, -1},
                   {{4100001, 1, "ScoreLimit", -1}, -1},
                   {{4100001, 1, {}, -1}, -1},
               });
  // Attribute types 1 to 13 of every type share the first type's strictly
  // rising ladder, and the type 14 its single wide grade.
  for (std::int64_t type = 4100001; type <= 4100005; ++type) {
    for (int a = 1; a <= 13; ++a) {
      // Starting at -1 lets a first limit of 0 pass the rising check, while a missing limit, which
      // answers the default -1, fails it.
      std::int64_t last = -1;
      for (int k = 0; k <= 8; ++k) {
        Value b = h("XuanBao_GetXuanBaoScoreGradeStep", {type, a, "ScoreLimit" + std::to_string(k), -1});
        // Must stop the test here, since the next lines dereference the whole number.
        ASSERT_TRUE(b.whole()) << type << " " << a << " " << k;
        EXPECT_GT(*b.whole(), last) << type << " " << a << " " << k;
        // Rising limits alone would allow a different ladder for each attribute; comparing with
        // attribute 1 of type 4100001 pins them all to one.
        EXPECT_EQ(b, h("XuanBao_GetXuanBaoScoreGradeStep", {4100001, 1, "ScoreLimit" + std::to_string(k), -1}));
        last = *b.whole();
      }
    }
    EXPECT_EQ(h("XuanBao_GetXuanBaoScoreGradeStep", {type, 14, "ScoreLimit1", -1}), Value(101)) << type;
    // ScoreLimit2 must be missing, which proves that attribute 14 has a single grade, from 0 to
    // 101.
    EXPECT_EQ(h("XuanBao_GetXuanBaoScoreGradeStep", {type, 14, "ScoreLimit2", -1}), Value(-1)) << type;
  }
}

// Each type's special attribute and its four forbidden ones are the five
// types 1, 2, 6, 7 and 8; the types 3 to 5 are neither.
TEST(XuanBao, SpecialAndForbiddenAttributesPartitionTheFive) {
  TestHost h({"ini/xuanbao"});
  // Indexed by the type minus 4100001, so type 4100003 has index 2 and the special attribute 2.
  const std::int64_t special[] = {8, 6, 2, 7, 1};
  for (int t = 0; t < 5; ++t) {
    const std::int64_t type = 4100001 + t;
    for (std::int64_t a = 1; a <= 8; ++a) {
      // True for 1, 2, 6, 7 and 8. For type 4100003 the special getter then answers true for 2
      // alone, and the forbidden getter for 1, 6, 7 and 8.
      const bool marked = a == 1 || a == 2 || a >= 6;
      Value sp = h("XuanBao_GetXuanBaoSpecialSign", {type, a, "no"});
      Value fb = h("XuanBao_GetXuanBaoGoldLimitAttri", {type, a, "no"});
      EXPECT_EQ(sp, a == special[t] ? Value(true) : Value("no")) << type << " " << a;
      EXPECT_EQ(fb, marked && a != special[t] ? Value(true) : Value("no")) << type << " " << a;
    }
  }
  // Fixed cases that do not rest on the loop's own arithmetic, along with an unknown type and a
  // call with no arguments.
  expect_cases(h, "XuanBao_GetXuanBaoGoldLimitAttri",
               {{{4100003, 1, "no"}, true}, {{4100003, 2, "no"}, "no"}, {{4100006, 1, "no"}, "no"}, {{}, kNil}});
  // Keys are not rounded or converted: 2.5 does not find attribute 2, and a type given as text
  // finds nothing.
  expect_cases(h, "XuanBao_GetXuanBaoSpecialSign",
               {{{4100003, 2, "no"}, true}, {{4100003, 2.5, "no"}, "no"}, {{"4100003", 2, "no"}, "no"}});
}

TEST(XuanBao, AffixNamesTipsAndPriorities) {
  TestHost h({"ini/xuanbao"});
  // Arguments are the attribute, the count of equal attributes, the field and the default. Counts
  // run from 2 to 5, so 1 and 6 miss. The percentage in the tip does not grow evenly: 0.1, 0.2 and
  // 0.3 for counts 2 to 4, then 0.5 for 5.
  expect_cases(h, "XuanBao_GetAffixInfo",
               {
                   {{3, 4, "affix", "d"}, "[Faithful Tenacity]"},
                   {{1, 2, "tip", "d"}, "[Wild Force] adds 2 P-Strike Attributes and increase P-Strike by 0.1%."},
                   {{2, 3, "tip", "d"}, "[Vast Void] adds 3 M-Strike Attributes and increase M-Strike by 0.2%."},
                   {{3, 4, "tip", "d"},
                    "[Faithful Tenacity] adds 4 Immunity Attributes and increase Immunity by 0.3%."},
                   {{1, 5, "tip", "d"},
                    "[Annihilation Force] adds 5 P-Strike Attributes and increase P-Strike by 0.5%."},
                   {{2, 2, "tipcolor", "d"}, 0xff00cdff},
                   {{2, 3, "tipcolor", "d"}, 0xff33cc36},
                   {{2, 4, "tipcolor", "d"}, 0xffff00ff},
                   {{2, 5, "tipcolor", "d"}, 0xffeff114},
                   {{3, 1, "affix", "d"}, "d"},
                   {{3, 6, "affix", "d"}, "d"},
                   {{4, 2, "affix", "d"}, "[Keen Edge]"},
                   {{8, 5, "tip", "d"}, "[Endless Fury] adds 5 Final Damage Attributes and increase Final Damage by 0.5%."},
                   {{9, 2, "affix", "d"}, "d"},
                   {{1, 2, "Affix", "d"}, "d"},
                   {{1, 2, {}, "d"}, "d"},
               });
  expect_cases(h, "XuanBao_GetAffixAttriPrio", {{{1, 0}, 5}, {{2, 0}, 6}, {{3, 0}, 7}, {{9, 0}, 0}, {{}, kNil}});
  // Every attribute type an artifact carries (1 to 8) has one priority of
  // its own, 1 to 8, and an affix for each equal count 2 to 5 whose tip
  // reads its name, the count and its stat twice.
  std::set<std::int64_t> priorities;
  // This bound and the range check on the priority belong together: eight different values within
  // 1 to 8 must use each number once, so no two attributes can tie.
  for (std::int64_t a = 1; a <= 8; ++a) {
    Value p = h("XuanBao_GetAffixAttriPrio", {a, 0});
    ASSERT_TRUE(p.whole()) << a;
    EXPECT_GE(*p.whole(), 1);
    EXPECT_LE(*p.whole(), 8);
    EXPECT_TRUE(priorities.insert(*p.whole()).second) << a;
    // Made anew for each attribute, so names must differ between the counts of one attribute but
    // are not compared across attributes.
    std::set<std::string> names;
    for (std::int64_t n = 2; n <= 5; ++n) {
      // The text is copied into a string because the answer it comes from is a temporary. A
      // missing affix would read "d" and fail the bracket check below.
      const std::string affix(*h("XuanBao_GetAffixInfo", {a, n, "affix", "d"}).text());
      EXPECT_TRUE(affix.front() == '[' && affix.back() == ']') << affix;
      EXPECT_TRUE(names.insert(affix).second) << affix;
      const std::string tip(*h("XuanBao_GetAffixInfo", {a, n, "tip", "d"}).text());
      // Searching backwards from position 0 can only match at the very start, so this is a test
      // for a prefix.
      EXPECT_EQ(tip.rfind(affix + " adds " + std::to_string(n) + " ", 0), 0u) << tip;
      const std::size_t stat_end = tip.find(" Attributes and increase ");
      ASSERT_NE(stat_end, std::string::npos) << tip;
      // Skips the affix, then 8 characters: " adds " is 6, the count is 1 and the space after it
      // is 1. For "[Wild Force] adds 2 P-Strike Attributes" the affix has 12, so the stat starts
      // at 20, ends at 28 and is 8 long. This holds only while the count has one digit.
      const std::string stat = tip.substr(affix.size() + 7 + 1, stat_end - affix.size() - 8);
      EXPECT_NE(tip.find("increase " + stat + " by "), std::string::npos) << tip;
    }
  }
}

TEST(XuanBao, PortraitAndBodyEffects) {
  TestHost h({"ini/xuanbao"});
  // For "Head" the second number may not exceed the first, so 3 with 4 misses. "Body" is stricter:
  // 5 with 3 and 4 with 4 have an effect, but 5 with 2, 4 with 3 and 3 with 3 do not.
  expect_cases(h, "XuanBao_GetXuanBaoHBEffect",
               {
                   {{"Head", 5, 3, "d"}, "Xbfenjie_Txkhjsxbj5Pic"},
                   {{"Head", 5, 5, "d"}, "Xbfenjie_Txkhjsxbj6Pic"},
                   {{"Head", 5, 1, "d"}, "Xbfenjie_Txkhjsxbj2Pic"},
                   {{"Head", 4, 2, "d"}, "Xbfenjie_Txkhjsxbj3Pic"},
                   {{"Head", 3, 1, "d"}, "Xbfenjie_Txkhjsxbj1Pic"},
                   {{"Head", 1, 1, "d"}, "Xbfenjie_Txkhjsxbj1Pic"},
                   {{"Head", 6, 1, "d"}, "d"},
                   {{"Head", 3, 4, "d"}, "d"},
                   {{"Head", 2, 0, "d"}, "d"},
                   {{"Body", 5, 3, "d"}, "xbfenjierws"},
                   {{"Body", 4, 4, "d"}, "xbfenjierws"},
                   {{"Body", 3, 3, "d"}, "d"},
                   {{"Body", 5, 2, "d"}, "d"},
                   {{"Body", 4, 3, "d"}, "d"},
                   {{"Bag", 1, 1, "d"}, "d"},
               });
  // Every portrait picture carries the gold mark at (-7, -5).
  for (int a = 1; a <= 5; ++a)
    for (int e = 1; e <= a; ++e) {
      // The picture name found here is the key for the offset getters below. A pair without a
      // picture would pass on "d" and fail there, so the loop also proves that all 15 pairs have
      // one.
      Value pic = h("XuanBao_GetXuanBaoHBEffect", {"Head", a, e, "d"});
      EXPECT_EQ(h("XuanBao_GetXuanBaoHeadIconOffset", {"Head", pic, "X", 0}), Value(-7)) << json(pic);
      EXPECT_EQ(h("XuanBao_GetXuanBaoHeadIconOffset", {"Head", pic, "Y", 0}), Value(-5)) << json(pic);
      // With no axis given, this getter answers the whole offset table, compared as JSON text to
      // cover both fields at once.
      EXPECT_EQ(json(h("XuanBao_GetOffsetInfo", {"Head", pic})), R"({"X":-7,"Y":-5})");
    }
  // "Tip" with "OffsetX0" holds a plain number, as the next table shows, so it has no X field and
  // the default 9 comes back.
  expect_cases(h, "XuanBao_GetXuanBaoHeadIconOffset",
               {{{"Head", "Xbfenjie_Txkhjsxbj7Pic", "X", 9}, 9},
                {{"Head", "Xbfenjie_Txkhjsxbj1Pic", "Z", 9}, 9},
                {{"Tip", "OffsetX0", "X", 9}, 9}});
  // Takes no default: whatever is not found answers 0, even when the call has no arguments.
  expect_cases(h, "XuanBao_GetOffsetInfo",
               {{{"Tip", "OffsetX0"}, 5},
                {{"Tip", "OffsetY0"}, 1},
                {{"Tip", "OffsetX1"}, 0},
                {{"Head", "Xbfenjie_Txkhjsxbj7Pic"}, 0},
                {{"Body", "OffsetX0"}, 0},
                {{}, 0}});
}

TEST(XuanBao, BagEffectsByLevelAndTheLargerIcon) {
  TestHost h({"ini/xuanbao"});
  // Misses answer an empty text here, and a number in place of the key is a miss too. Effect4 and
  // Effect7 share the same art.
  expect_cases(h, "XuanBao_GetEffectInfo",
               {
                   {{"Bag", "Effect1"}, "xbfenjiewplblue"},
                   {{"Bag", "Effect2"}, "xbfenjiewplgre"},
                   {{"Bag", "Effect3"}, "xbfenjiewplzise"},
                   {{"Bag", "Effect4"}, "xbfenjiewplglod"},
                   {{"Bag", "Effect7"}, "xbfenjiewplglod"},
                   {{"BagBig", "Effect1"}, "xbfenjiewplblue_1"},
                   {{"Bag", "Effect0"}, ""},  // level 0 has none
                   {{"Bag", "Effect8"}, ""},
                   {{"Head", "Effect1"}, ""},
                   {{"Bag", 1}, ""},
                   {{}, ""},
               });
  for (int k = 1; k <= 7; ++k) {
    const std::string key = "Effect" + std::to_string(k);
    Value small = h("XuanBao_GetEffectInfo", {"Bag", key});
    // The suffix also guards against gaps: if both icons were missing, the two sides would be ""
    // and "_1" and would differ.
    EXPECT_EQ(h("XuanBao_GetEffectInfo", {"BagBig", key}), Value(std::string(*small.text()) + "_1")) << key;
  }
}

TEST(XuanBao, FusionDecompositionBindAndRepair) {
  TestHost h({"ini/xuanbao"});
  // Both loops run one step past the valid range at either end. Only pairs with 1 <= e <= a <= 5
  // have a cost, so 15 of the 49 answer 300000 and the rest the default.
  for (int a = 0; a <= 6; ++a)
    for (int e = 0; e <= 6; ++e)
      EXPECT_EQ(h("XuanBao_GetXuanBaoFuseCost", {a, e, "d"}),
                e >= 1 && e <= a && a <= 5 ? Value(300000) : Value("d"))
          << a << " " << e;
  // The cost is readable through two getters, and this keeps them equal.
  EXPECT_EQ(h("XuanBao_GetXuanBaoFuseInfo", {"Cost", 0}), h("XuanBao_GetXuanBaoFuseCost", {5, 5, 0}));
  expect_cases(h, "XuanBao_GetXuanBaoFuseInfo",
               {{{"MysteriousColor", 0}, 0xff33cc36},
                {{"SelectEffectOffX214", 0}, 158},
                {{"fuseeffect", 0}, "artifacts_rhcg"},
                {{"fuseafterbg", 0}, "Artifacts_3bg"},
                {{"restlimit", 0}, 90},
                {{"restLimit", 0}, 0},
                {{{}, 0}, 0}});
  // Only false and a missing argument count as false; 0 and an empty text count as true and answer
  // 6.
  expect_cases(h, "XuanBao_GetXuanBaoResolveNum",
               {{{true}, 6}, {{0}, 6}, {{""}, 6}, {{false}, 3}, {{}, 3}});
  EXPECT_EQ(h("XuanBao_GetXuanBaoResolveDataID"), Value(3306885));
  expect_cases(h, "XuanBao_GetXuanBaoBindInfo",
               {{{"AdviseConditionAttrNum"}, 3}, {{"AdviseConditionAbilityScore"}, 3500}, {{"Other"}, kNil}});
  expect_cases(h, "XuanBao_GetXuanBaoRepairInfo",
               {{{"CostNumNormalColor"}, 0xffffffff}, {{"CostNumNotEnoughColor"}, 0xffff0000}, {{}, kNil}});
  // The bind and repair getters stand outside the module object.
  TablePtr obj = h.host.object("XuanBao");
  // The object is dereferenced below, so the test must stop if the module did not register it.
  ASSERT_TRUE(obj);
  EXPECT_TRUE(obj->get("GetXuanBaoBindInfo").is_nil());
  EXPECT_TRUE(obj->get("GetXuanBaoRepairInfo").is_nil());
  // Calling through the object must give the same cost as calling the getter by its full name.
  EXPECT_EQ(h.object_call("XuanBao", "GetXuanBaoFuseCost", {2, 1, 0}), Value(300000));
}

TEST(XuanBao, ReleaseDropsMostTablesAndKeepsFour) {
  TestHost h({"ini/xuanbao"});
  // The module record names its own release function, which is then called by that name like any
  // getter.
  EXPECT_EQ(h.host.module("ini/xuanbao")->release, "XuanBao_Unload");
  h("XuanBao_Unload");
  // Entries pair by position with the names below, so both lists must keep the same order. Nearly
  // all of these arguments found a real value in the tests above, for example 101 for the first,
  // and must now fall back to the default, to nil or to the getter's fixed answer.
  const Case dropped[] = {
      {{4100001, 14, "ScoreLimit1", "d"}, "d"},
      {{"Color1", "d"}, "d"},
      {{4100003, 1, "d"}, "d"},
      {{1, "d"}, "d"},
      {{3, 4, "affix", "d"}, "d"},
      {{"Head", 5, 3, "d"}, "d"},
      {{"Bag", "Effect1"}, ""},
      {{"Head", "Xbfenjie_Txkhjsxbj1Pic", "X", "d"}, "d"},
      {{"Tip", "OffsetX0"}, 0},
      {{true}, kNil},
      {{}, kNil},
      {{5, 5, "d"}, "d"},
      {{"Cost", "d"}, "d"},
      {{"tip0", "d"}, "d"},
  };
  const char* names[] = {"XuanBao_GetXuanBaoScoreGradeStep", "XuanBao_GetXuanBaoAttriColor",
                         "XuanBao_GetXuanBaoGoldLimitAttri", "XuanBao_GetAffixAttriPrio",
                         "XuanBao_GetAffixInfo",             "XuanBao_GetXuanBaoHBEffect",
                         "XuanBao_GetEffectInfo",            "XuanBao_GetXuanBaoHeadIconOffset",
                         "XuanBao_GetOffsetInfo",            "XuanBao_GetXuanBaoResolveNum",
                         "XuanBao_GetXuanBaoResolveDataID",  "XuanBao_GetXuanBaoFuseCost",
                         "XuanBao_GetXuanBaoFuseInfo",       "XuanBao_GetXuanBaoScoreTip"};
  // The loop's length comes from the names alone, so a name added without its case would read past
  // the end of the cases.
  for (std::size_t i = 0; i < std::size(names); ++i) expect_cases(h, names[i], {dropped[i]});
  // The name colours, special attributes, bind advice and repair colours stay.
  expect_cases(h, "XuanBao_GetXuanBaoNameColor", {{{"Time", "Color"}, 0xff9900ff}});
  // Special attributes survive while the forbidden ones are dropped, so after a release the two
  // getters no longer complete each other.
  expect_cases(h, "XuanBao_GetXuanBaoSpecialSign", {{{4100003, 2, "d"}, true}});
  expect_cases(h, "XuanBao_GetXuanBaoBindInfo", {{{"AdviseConditionAttrNum"}, 3}});
  expect_cases(h, "XuanBao_GetXuanBaoRepairInfo", {{{"CostNumNotEnoughColor"}, 0xffff0000}});
  // The level bands also still answer after the release.
  expect_cases(h, "XuanBao_GetXuanBaoLevel", {{{10000, -1}, 7}});
}

}  // namespace
}  // namespace hall::test
