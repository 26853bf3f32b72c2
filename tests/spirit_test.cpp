/*
 * Checks the spirit item data of ini/spirit: the list of item types, their tip rows, effect
 * offsets, rank-up prizes, window settings and the aura chosen by total level. The type list
 * supplies the ids that the tip getter is then asked about, so the two tables must stay in step.
 * The prize and window getters take a fallback as their third argument, while the type, tip and
 * offset getters answer nil on a miss. The last test unloads the module and shows which of these
 * tables survive.
 */
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;
// NaN compares false with every number, so a band lookup needs a defined answer for it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Spirit, ItemTypesListedFromZeroEachWithATipRow) {
  TestHost h({"ini/spirit"});
  EXPECT_EQ(h("Spirit_GetSpiritAmount"), Value(19));
  for (std::int64_t i = 0; i < 19; ++i) {
    Value type = h("Spirit_GetSpiritTypeID", {i});
    // Type ids run on from the index: 0 gives 4200001 and 18 gives 4200019.
    EXPECT_EQ(type, Value(4200001 + i));
    // A new type in the list also needs a tip row with a whole battle value and a text background,
    // or this loop fails.
    EXPECT_TRUE(h("Spirit_GetSpiritTipsInfo", {type, "battle"}).whole()) << i;
    EXPECT_TRUE(h("Spirit_GetSpiritTipsInfo", {type, "tipsbg"}).is_text()) << i;
  }
  // A whole number held as a double, 18.0, is a valid index; 0.5 and the text "0" are not.
  expect_cases(h, "Spirit_GetSpiritTypeID",
               {{{18.0}, 4200019}, {{19}, kNil}, {{-1}, kNil}, {{0.5}, kNil}, {{"0"}, kNil}, {{}, kNil}});
}

TEST(Spirit, TipRowsByColourRunAndGoldRows) {
  TestHost h({"ini/spirit"});
  // The samples include ids on both sides of a colour change: 4200010 is blue, 4200011 red,
  // 4200015 still has the fourth background and 4200016 is gold. The battle value cannot be worked
  // out from the id alone: it rises by 5 from 4200010 to 4200015, but by 3 over the four ids from
  // there to 4200019.
  expect_cases(h, "Spirit_GetSpiritTipsInfo",
               {
                   {{4200001, "effect"}, "DragonSoul_green"},
                   {{4200001, "bageffect"}, "DS_green_box_no"},
                   {{4200003, "bageffect"}, "DS_green_box_purple"},
                   {{4200005, "battle"}, 3},
                   {{4200006, "tipsbg"}, "DragonSoulTips3BG"},
                   {{4200010, "bageffect"}, "DS_blue_box_orange"},
                   {{4200010, "battle"}, 8},
                   {{4200011, "effect"}, "DragonSoul_red"},
                   {{4200014, "bageffect"}, "DS_red_box_red"},
                   {{4200015, "tipsbg"}, "DragonSoulTips4BG"},
                   {{4200015, "battle"}, 13},
                   {{4200016, "effect"}, "DragonSoul_gold1"},
                   {{4200017, "tipsbg"}, "DragonSoulTips5BG"},
                   {{4200018, "bageffect"}, "DS_gold3"},
                   {{4200019, "effect"}, "DragonSoul_gold3"},
                   {{4200019, "battle"}, 16},
                   {{3306885, "battle"}, kNil},  // no spirit
                   {{4200020, "effect"}, kNil},
                   {{4200001, "x"}, kNil},
                   {{4200001, {}}, kNil},
                   {{"4200001", "effect"}, kNil},
               });
  // One table holds both kinds of row, so either getter reads either kind.
  expect_cases(h, "Spirit_GetSpiritTipsOffset",
               {
                   {{"effect", "w"}, 128},
                   {{"minIcon", "x"}, -7},
                   {{"tipsbg", "y"}, -10},
                   {{"bageffect", "h"}, 45},
                   {{"effect", "battle"}, kNil},
                   {{"Effect", "w"}, kNil},
                   {{4200002, "effect"}, "DragonSoul_green"},
               });
  expect_cases(h, "Spirit_GetSpiritTipsInfo", {{{"tipsbg", "h"}, 16}});
}

TEST(Spirit, EffectOffsetsAndRankUps) {
  TestHost h({"ini/spirit"});
  expect_cases(h, "Spirit_GetEffectOffset",
               {{{"DragonSoul_fjcg", "x"}, 350},
                {{"DragonSoul_box", "y"}, 270},
                {{"DragonSoul_title", "y"}, 260},
                {{"DragonSoul_title", "X"}, kNil},
                {{"DragonSoul_sjcg", "x"}, kNil},
                {{}, kNil}});
  // Ranks run from 1 to 10. Rank 0, rank 11 and the unknown field effectZ give back the caller's
  // "d".
  expect_cases(h, "Spirit_GetPrizeInfo",
               {
                   {{1, "sound", "d"}, "sound/ds_fjcg.ogg"},
                   {{1, "effect", "d"}, "DragonSoul_sjcg"},
                   {{2, "sound", "d"}, "sound/ds_lhjx.ogg"},
                   {{10, "effect", "d"}, "DragonSoulAwaken"},
                   {{3, "sound", "d"}, "sound/ds_hccg.ogg"},
                   {{9, "effect", "d"}, "DragonSoul_sjcg"},
                   {{11, "effect", "d"}, "d"},
                   {{0, "sound", "d"}, "d"},
                   {{5, "effectZ", "d"}, "d"},
               });
  for (std::int64_t rank = 1; rank <= 10; ++rank) {
    EXPECT_EQ(h("Spirit_GetPrizeInfo", {rank, "effectX", 0}), Value(265)) << rank;
    EXPECT_EQ(h("Spirit_GetPrizeInfo", {rank, "effectY", 0}), Value(270)) << rank;
    // The Ex getter has no effect position and falls back to "d", though it shares sound and
    // effect with the plain getter.
    EXPECT_EQ(h("Spirit_GetPrizeInfoEx", {rank, "effectX", "d"}), Value("d")) << rank;
    // The two calls pass different fallbacks, "d" and "e", so a miss in both would compare
    // unequal. Equality therefore proves that both found a stored value.
    for (const char* key : {"sound", "effect"})
      EXPECT_EQ(h("Spirit_GetPrizeInfoEx", {rank, key, "d"}), h("Spirit_GetPrizeInfo", {rank, key, "e"}))
          << rank << " " << key;
    // Even ranks, such as 2 and 10, use the awakening effect, and odd ones, such as 1 and 9, the
    // other.
    const bool awaken = rank % 2 == 0;
    EXPECT_EQ(h("Spirit_GetPrizeInfo", {rank, "effect", "d"}),
              Value(awaken ? "DragonSoulAwaken" : "DragonSoul_sjcg"))
        << rank;
  }
}

TEST(Spirit, WindowSettings) {
  TestHost h({"ini/spirit"});
  // A setting belongs to one window: BoundLevItemtype is found under DlgQLUpLevEx, but under
  // DlgQLUpLev the fallback -1 returns. A stored 0, as in EffPerSpaceX, is not replaced by the
  // fallback.
  expect_cases(h, "Spirit_GetDlgInfo",
               {
                   {{"DlgQLUpLevEx", "BoundLevItemtype", -1}, 4200010},
                   {{"DlgQLUpLev", "BoundLevItemtype", -1}, -1},
                   {{"DlgQLUpLev", "TipMaskColor", -1}, -1},
                   {{"DlgQLUpLevEx", "TipMaskColor", -1}, -1},
                   {{"DlgEmbedQL", "s_nTipExSpace", 4}, 4},
                   {{"DlgQLUpLev", "MaxLevItem", -1}, 4200018},
                   {{"DlgQLUpLev", "turnEffect", "d"}, "d"},
                   {{"DlgQLUpLevEx", "turnEffect", "d"}, "DragonSoul_noturn2"},
                   {{"DlgQLUpLevEx", "turnEffY", -1}, 162},
                   {{"DlgQLPrizeTip", "ExsitTime", -1}, 1500},
                   {{"DlgEmbedQL", "AttriEff5", "d"}, "dz_zzfsjm"},
                   {{"DlgEmbedQL", "AttrBgColor", -1}, 0xbb111111},
                   {{"DlgEmbedQL", "EffPerSpaceX", -1}, 0},
                   // The large-layout flag changes nothing.
                   {{"DlgEmbedQL", "EmbedEffX", -1, true}, 367},
                   {{"DlgEmbedQL", "EmbedEffX", -1, false}, 367},
                   {{"Other", "EmbedEffX", -1}, -1},
                   {{{}, {}, -1}, -1},
               });
}

TEST(Spirit, AuraByTotalLevel) {
  TestHost h({"ini/spirit"});
  // A band starts at its lowest level, that level included: 69 is still in the first band and 70
  // in the second, 125 in the third and 126 in the last, which has no upper end. Fractions are not
  // rounded up, so 34.9 stays below 35. A negative level, NaN, text and a missing level get the
  // same answer as 34.
  expect_cases(h, "Spirit_GetEffectByQLTotalLevel",
               {
                   {{34}, ""},
                   {{34.9}, ""},
                   {{35}, "Aspirit_bk"},
                   {{69}, "Aspirit_bk"},
                   {{70}, "Aspirit_bkhigh"},
                   {{94}, "Aspirit_bkhigh"},
                   {{95}, "aspirit_lowlong"},
                   {{125}, "aspirit_lowlong"},
                   {{126}, "aspirit_highlong"},
                   {{INT64_MAX}, "aspirit_highlong"},
                   {{-1}, ""},
                   {{kNaN}, ""},
                   {{"126"}, ""},
                   {{}, ""},
               });
  // This is the start of the first aura band above, so the two must change together.
  EXPECT_EQ(h("Spirit_GetQLEffectMinLev"), Value(35));
}

TEST(Spirit, ReleaseIsTheObjectsAloneAndKeepsTipsOffsetsAndAura) {
  TestHost h({"ini/spirit"});
  EXPECT_EQ(h.host.module("ini/spirit")->release, "");
  EXPECT_FALSE(h.has_op("Spirit_Unload"));
  // Unload is reached through the object because no Spirit_Unload operation is registered.
  h.object_call("Spirit", "Unload");
  EXPECT_EQ(h("Spirit_GetSpiritAmount"), kNil);
  EXPECT_EQ(h("Spirit_GetSpiritTypeID", {0}), kNil);
  // With the prize table gone, both prize getters give the caller's fallback, while the list
  // getters above, which take none, give nil.
  EXPECT_EQ(h("Spirit_GetPrizeInfo", {1, "sound", "d"}), Value("d"));
  EXPECT_EQ(h("Spirit_GetPrizeInfoEx", {1, "sound", "d"}), Value("d"));
  EXPECT_EQ(h("Spirit_GetDlgInfo", {"DlgQLUpLev", "ProgressTime", "d"}), Value("d"));
  // Tips, offsets and aura bands must still answer after the unload, with the same values as
  // before it.
  EXPECT_EQ(h("Spirit_GetSpiritTipsInfo", {4200019, "battle"}), Value(16));
  EXPECT_EQ(h("Spirit_GetEffectOffset", {"DragonSoul_box", "x"}), Value(500));
  EXPECT_EQ(h("Spirit_GetEffectByQLTotalLevel", {70}), Value("Aspirit_bkhigh"));
  EXPECT_EQ(h("Spirit_GetQLEffectMinLev"), Value(35));
}

}  // namespace
}  // namespace hall::test
