/*
 * Checks a sealed-palace module: charm buttons and odds, floor counts, treasure presentation, and
 * the reward pages. A palace number decides much of the behaviour: 1 to 22, 23 to 32 and 33 to 39
 * form three groups that differ in odds, floors or kind of reward page. The fixture loads a new
 * host for each test and wraps the two page lookups, preview() and luck(), which serve different
 * groups. Loops then check rules across whole groups, and the last test separates what a release
 * drops from what it keeps.
 */
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

// GBK texts: 破禁符, 破封符, 个.
const std::string kJin = "\xc6\xc6\xbd\xfb\xb7\xfb";
// The texts are spelled as GBK bytes because they are compared byte for byte with the module's
// answers; the same characters in UTF-8 would not match.
const std::string kFeng = "\xc6\xc6\xb7\xe2\xb7\xfb";
const std::string kGe = "\xb8\xf6";

// The item types of the three charms, used to show that the odds do not depend on which of them is
// spent.
constexpr std::int64_t kCharms[] = {3327534, 3327535, 3327536};

class SealedT : public ::testing::Test {
 protected:
  TestHost h{{"ini/sealedt"}};

  // The argument order is page, field, palace. Palaces 1 to 32 have pages here; the ones from 33
  // on are reached through luck() instead.
  Value preview(Value page, Value field, Value palace) { return h("SealedT_GetSealPreview", {page, field, palace}); }
  Value luck(Value page, Value field, Value palace) { return h("SealedT_GetSealLuck", {page, field, palace}); }
};

TEST_F(SealedT, PublishesUnderThePrefixInTheObjectAndTheLuckyTable) {
  const ModuleRecord* m = h.host.module("ini/sealedt");
  EXPECT_EQ(m->release, "SealedT_Unload");
  TablePtr object = h.host.object("SealedT");
  ASSERT_TRUE(object);
  for (const std::string& name : m->names) {
    // The lucky table is a global value and not an operation, so it has neither the prefix nor a
    // place in the object.
    if (name == "tSealTreasure_Lucky") continue;
    ASSERT_EQ(name.rfind("SealedT_", 0), 0u) << name;
    // The prefix "SealedT_" is 8 characters long, so substr(8) leaves the short name under which
    // the object must hold the same operation.
    EXPECT_TRUE(object->get(std::string_view(name).substr(8)).is_op()) << name;
  }
  // The loop showed that each prefixed name is in the object; equal counts, with one added for the
  // lucky table, show that the object holds nothing more.
  EXPECT_EQ(object->size() + 1, m->names.size());
  // A list from 1 of five percentages per palace.
  const Value& lucky = h.host.lookup("tSealTreasure_Lucky");
  ASSERT_TRUE(lucky.is_table());
  EXPECT_EQ(lucky[23].table()->length(), 5);
  EXPECT_EQ(lucky[23][5], Value("40"));
  for (std::int64_t palace = 1; palace <= 39; ++palace) EXPECT_EQ(lucky[palace].table()->length(), 5) << palace;
  EXPECT_EQ(lucky[40], Value());
}

TEST_F(SealedT, CharmButtonsEffectsAndCursors) {
  // A button text is the count, the counting word and the charm's name. It needs a whole count
  // from 1 to 5 and a known charm; otherwise one fixed name is given, whatever the charm, which is
  // why count 6 with the second charm does not give that charm's own name.
  expect_cases(h, "SealedT_GetSeaBreakItemSetName",
               {{{3, 3327535}, "3" + kGe + kFeng},
                {{1, 3327534}, "1" + kGe + kJin},
                {{5.0, 3327534}, "5" + kGe + kJin},
                {{6, 3327535}, kJin},  // the fallback name
                {{0, 3327535}, kJin},
                {{2.5, 3327535}, kJin},
                {{1, 720027}, kJin},
                {{1}, kJin},
                {{}, kJin}});
  // The effect depends on the count alone, so {5} works without a charm. Here a bad count gives
  // nil instead of a fallback name.
  expect_cases(h, "SealedT_GetSeaBreakItemSetEffect",
               {{{1, 3327534}, "Digong_fyb1"}, {{5}, "Digong_fyb5"}, {{0, 3327534}, {}}, {{6}, {}}, {{"1"}, {}}});
  expect_cases(h, "SealedT_GetSeaBreakEffect", {{{1}, "Hit1"}, {{4}, "Hit4"}, {{6}, {}}, {{-1}, {}}, {{}, {}}});
  expect_cases(h, "SealedT_GetSealCursorName",
               {{{1}, "Data/Cursor/digong1.ani"}, {{5}, "Data/Cursor/digong5.ani"}, {{1.5}, {}}, {{0}, {}}});
  expect_cases(h, "SealedT_GetBreakItemPrice",
               {{{3327534}, 1}, {{3327535}, 1}, {{3327536}, 5}, {{720027}, 10000}, {{}, 10000}});
}

// Every charm has the palace's odds; a count or palace without a place
// answers "0".
TEST_F(SealedT, SuccessPercentagesDependOnPalaceAndCountOnly) {
  for (std::int64_t charm : kCharms) {
    EXPECT_EQ(h("SealedT_GetBreakItemPro", {charm, 5, 23}), Value("40")) << charm;
    EXPECT_EQ(h("SealedT_GetBreakItemPro", {charm, 1, 1}), Value("5")) << charm;
  }
  // The charm is ignored even when it is nil or another item, so the first two rows still find
  // odds. The answers are texts, and so is the fallback "0".
  expect_cases(h, "SealedT_GetBreakItemPro",
               {{{720027, 3, 7}, "9.99"},
                {{{}, 2, 29}, "0.87"},
                {{3327534, 0, 23}, "0"},
                {{3327534, 6, 23}, "0"},
                {{3327534, 2.5, 23}, "0"},
                {{3327534, 1, 0}, "0"},
                {{3327534, 1, 40}, "0"},
                {{3327534, "1", 1}, "0"},
                {{3327534, 1}, "0"},
                {{}, "0"}});
}

// A percentage text in hundredths: at most two decimals.
std::int64_t hundredths(const Value& v) {
  const std::string t = std::string(*v.text());
  const std::size_t dot = t.find('.');
  std::string whole = t.substr(0, dot), frac = dot == std::string::npos ? "" : t.substr(dot + 1);
  EXPECT_LE(frac.size(), 2u) << t;
  // Pads the decimals on the right to two digits so that place value is kept: "22.4" becomes 2240
  // and "5" becomes 500. Working in whole hundredths lets the rules be compared exactly, without
  // floating-point rounding.
  frac.resize(2, '0');
  return std::stoll(whole) * 100 + std::stoll(frac);
}

// Single-floor and whole-server palaces rise by the one-charm percentage per
// charm; a multi-floor palace gives 16.5, 35, 56, 78 and 100 per cent of its
// five-charm percentage, cut to hundredths. Every palace's odds rise with the
// number of charms.
TEST_F(SealedT, SuccessPercentagesFollowTheirPalaceKindsRule) {
  constexpr std::int64_t kPerMille[] = {165, 350, 560, 780, 1000};
  for (std::int64_t palace = 1; palace <= 39; ++palace) {
    const bool multi_floor = palace >= 23 && palace <= 32;
    const std::int64_t first = hundredths(h("SealedT_GetBreakItemPro", {0, 1, palace}));
    const std::int64_t top = hundredths(h("SealedT_GetBreakItemPro", {0, 5, palace}));
    std::int64_t previous = 0;
    for (std::int64_t n = 1; n <= 5; ++n) {
      const std::int64_t p = hundredths(h("SealedT_GetBreakItemPro", {0, n, palace}));
      // Palace 7 rises evenly: 333 per charm gives 999 for three, the "9.99" above. Palace 23 has
      // a top of 4000, so three charms give 4000 * 560 / 1000 = 2240. Multiplying before dividing
      // means that the value is cut once, at the end.
      EXPECT_EQ(p, multi_floor ? top * kPerMille[n - 1] / 1000 : n * first) << palace << " " << n;
      // The rise must be strict, so a percentage so small that cutting makes two neighbouring
      // counts equal would fail here.
      EXPECT_GT(p, previous) << palace << " " << n;
      previous = p;
    }
  }
  // The multi-floor palaces grow harder from 23 to 32.
  for (std::int64_t palace = 24; palace <= 32; ++palace)
    EXPECT_LE(hundredths(h("SealedT_GetBreakItemPro", {0, 5, palace})),
              hundredths(h("SealedT_GetBreakItemPro", {0, 5, palace - 1})))
        << palace;
  expect_cases(h, "SealedT_GetBreakItemPro", {{{3327534, 1, 30}, "0.24"}, {{3327536, 5, 39}, "1"}});
}

TEST_F(SealedT, FloorsAndFixedSettings) {
  // Palaces 23 to 32 have 16 floors; any other argument tested, including a negative number or
  // nil, gives 18.
  expect_cases(h, "SealedT_GetSealFloorMax",
               {{{23}, 16}, {{32}, 16}, {{1}, 18}, {{22}, 18}, {{33}, 18}, {{-5}, 18}, {{}, 18}});
  expect_cases(h, "SealedT_GetSealUpEfect", {{{1, 1}, "DiTaiUP"}, {{30, 16}, "DiTaiUP"}, {{}, "DiTaiUP"}});
  // The callers' defaults are not read.
  expect_cases(h, "SealedT_GetSealMsgMax", {{{9}, 5}, {{}, 5}});
  expect_cases(h, "SealedT_GetSealLuckMsgMax", {{{5}, 6}});
  expect_cases(h, "SealedT_GetSealRankUpdateInterval", {{{}, 30000}});
  expect_cases(h, "SealedT_GetSealDamageRandom", {{{}, 2}});
  expect_cases(h, "SealedT_GetSealTreasureTipOffsetX", {{{}, 700}});
  expect_cases(h, "SealedT_GetSealTreasureTipOffsetY", {{{}, 139}});
  expect_cases(h, "SealedT_GetSealRuleCount", {{{}, 0}});
}

TEST_F(SealedT, TreasurePresentationFallsBack) {
  // A charm, a spirit, an arbitrary number and nil must all give the same presentation, which
  // shows that these lookups have no entry of their own for them.
  for (Value item : {Value(720027), Value(4200001), Value(1), Value()}) {
    EXPECT_EQ(h("SealedT_GetSealTreasureType", {item}), Value(0)) << json(item);
    EXPECT_EQ(h("SealedT_GetSealMountRotateZ", {item}), Value(-60)) << json(item);
    EXPECT_EQ(h("SealedT_GetSealMountRotateX", {item}), Value(0)) << json(item);
    EXPECT_EQ(h("SealedT_GetSealMountActionType", {item}), Value(401)) << json(item);
    // The second argument is not echoed here: a fixed animation file is returned. The section
    // lookup below does the opposite and hands the second argument back unchanged, even when it is
    // a number.
    EXPECT_EQ(h("SealedT_GetSeal2DPicTreasureAniFile", {item, "ani/Control.ani"}), Value("ani/ItemMinIcon.Ani"));
    EXPECT_EQ(h("SealedT_GetSealWeaponEffect", {item}), Value("fp_Fan")) << json(item);
  }
  expect_cases(h, "SealedT_GetSeal2DPicTreasureAniSection",
               {{{720027, "Item%u"}, "Item%u"}, {{1, 7}, 7}, {{1}, {}}});
  // Every palace shows the one background the art has, whatever the caller
  // passes.
  expect_cases(h, "SealedT_GetSealBG",
               {{{1, 1, "Other_BG"}, "Digong_BG"},
                {{23, 1, "Other_BG"}, "Digong_BG"},
                {{32, 16}, "Digong_BG"},
                {{33}, "Digong_BG"},
                {{39}, "Digong_BG"},
                {{0}, "Digong_BG"},
                {{}, "Digong_BG"}});
}

TEST_F(SealedT, RewardPreviews) {
  // Page is a text while the other page settings are numbers. The two groups also differ in
  // captions: Desc1 is nil for palace 5, but palace 24 has one. Field names are case-sensitive, so
  // "num" finds nothing.
  expect_cases(h, "SealedT_GetSealPreview",
               {{{2, "Num", 22}, 7},
                {{1, "Num", 1}, 15},
                {{1, "Page", 1}, "1"},
                {{1, "PageUp", 5}, 1},
                {{2, "PageDown", 5}, 2},
                {{1, "Item1", 1}, 720027},
                {{1, "Monopoly2", 22}, 0},
                {{2, "Item7", 3}, 3009104},
                {{2, "Item8", 3}, {}},
                {{1, "Desc1", 5}, {}},  // single-floor items carry no caption
                {{1, "Num", 23}, 10},
                {{2, "Num", 32}, 6},
                {{1, "Item1", 23}, 4200001},
                {{2, "Item6", 32}, 4200016},
                {{1, "Desc10", 30}, "\xb5\xda\xca\xae\xb2\xe3\xbd\xb1\xc0\xf8\xa3\xba"},          // 第十层奖励：
                {{2, "Desc6", 30}, "\xb5\xda\xca\xae\xc1\xf9\xb2\xe3\xbd\xb1\xc0\xf8\xa3\xba"},   // 第十六层奖励：
                {{2, "Desc1", 24}, "\xb5\xda\xca\xae\xd2\xbb\xb2\xe3\xbd\xb1\xc0\xf8\xa3\xba"},   // 第十一层奖励：
                {{3, "Num", 1}, {}},
                {{0, "Num", 1}, {}},
                {{1, "Num", 33}, {}},  // whole-server palaces show prize pages instead
                {{1, "Num", 0}, {}},
                {{1, "num", 1}, {}},
                {{1, "Num"}, {}}});
  // Each multi-floor item is the spirit 4200000 + its floor, and its caption
  // differs from every other floor's.
  std::set<std::string> captions;
  for (std::int64_t floor = 1; floor <= 16; ++floor) {
    // Ten floors fit on page 1 and the other six go on page 2: floor 10 is item 10 of page 1,
    // floor 11 is item 1 of page 2, and floor 16 is item 6 there.
    const std::int64_t page = floor <= 10 ? 1 : 2, i = floor <= 10 ? floor : floor - 10;
    const std::string n = std::to_string(i);
    EXPECT_EQ(preview(page, "Item" + n, 27), Value(4200000 + floor)) << floor;
    EXPECT_EQ(preview(page, "Monopoly" + n, 27), Value(0)) << floor;
    EXPECT_EQ(preview(page, "Overlay" + n, 27), Value(1)) << floor;
    Value caption = preview(page, "Desc" + n, 27);
    ASSERT_TRUE(caption.is_text()) << floor;
    captions.insert(std::string(*caption.text()));
  }
  // Sixteen distinct texts in the set mean that no two floors share a caption.
  EXPECT_EQ(captions.size(), 16u);
}

// Num counts the items of a page: item Num is there and item Num + 1 is not.
TEST_F(SealedT, EveryPageCountsItsItems) {
  // Palaces 1 and 23 stand for the two groups with preview pages.
  for (std::int64_t palace : {1, 23})
    for (std::int64_t page : {1, 2}) {
      const std::int64_t num = *preview(page, "Num", palace).whole();
      EXPECT_TRUE(preview(page, "Item" + std::to_string(num), palace).is_number()) << palace << " " << page;
      // Testing the last item and the one after it catches a count that is too high or too low. A
      // gap in the middle of a page would not be noticed here.
      EXPECT_EQ(preview(page, "Item" + std::to_string(num + 1), palace), Value()) << palace << " " << page;
    }
  EXPECT_EQ(luck(1, "Item7", 33), Value(3009104));
  EXPECT_EQ(luck(1, "Item8", 33), Value());
}

TEST_F(SealedT, LuckyStrikePrizePages) {
  for (std::int64_t palace = 33; palace <= 39; ++palace) {
    EXPECT_EQ(luck(1, "Num", palace), Value(7)) << palace;
    EXPECT_EQ(luck(1, "Item1", palace), Value(720028)) << palace;
  }
  EXPECT_EQ(luck(1, "Item7", 39), Value(3009104));
  EXPECT_EQ(luck(1, "Monopoly2", 35), Value(0));
  EXPECT_EQ(luck(1, "Overlay5", 35), Value(1));
  EXPECT_EQ(luck(1, "PageUp", 35), Value(0));  // no page buttons
  EXPECT_EQ(luck(1, "PageDown", 35), Value(0));
  // The limits are tested from each side: a second page, the palaces just below and above the
  // range, and a missing palace all give nil.
  EXPECT_EQ(luck(2, "Num", 39), Value());
  EXPECT_EQ(luck(1, "Num", 32), Value());
  EXPECT_EQ(luck(1, "Num", 40), Value());
  EXPECT_EQ(luck(1, "Num", Value()), Value());
}

TEST_F(SealedT, ReleaseDropsOnlyThePrizePages) {
  // Calls the release operation directly instead of going through the host, so the other
  // operations can be queried straight afterwards.
  h("SealedT_Unload");
  EXPECT_EQ(luck(1, "Item7", 39), Value());
  // The lucky table survives the release, and the charm odds can still be looked up.
  EXPECT_EQ(h.host.lookup("tSealTreasure_Lucky")[1][1], Value("5"));
  EXPECT_EQ(h("SealedT_GetBreakItemPro", {3327534, 5, 23}), Value("40"));
  EXPECT_EQ(preview(2, "Num", 22), Value(7));
  EXPECT_EQ(h("SealedT_GetSealFloorMax", {23}), Value(16));
  EXPECT_EQ(h("SealedT_GetBreakItemPrice", {3327536}), Value(5));
  h("SealedT_Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
