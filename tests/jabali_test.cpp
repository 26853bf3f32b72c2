// Companions: materials, level bands, coats with their Default row, panel
// settings, and the release that only the module object carries.
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/jabali";
// A default-built Value, used below both as an argument that carries nothing and as the expected
// answer where nothing is found.
const Value kNone;
// Passed as the caller's own fallback for coat fields. Getting this text back shows that neither
// the coat nor the Default row held the field.
constexpr const char* kDef = "def";

// A level belongs to the first band whose top is not below it; the tops are 1, 3 and 6, and the
// last band is open. So 1.5 is past 1 and falls in the band ending at 3, while 6.5 is past 6 and
// falls in the last one. Zero and negative levels stay in the first band.
TEST(Jabali, LevelBands) {
  TestHost h({kModule});
  // Infinities still compare as numbers, so they land in the two end bands, whereas NaN gets no
  // answer at all.
  const double inf = std::numeric_limits<double>::infinity();
  expect_cases(h, "Jabali_GetUpgradeShow",
               {
                   {{0, "Effect"}, "Jabali_star1"},
                   {{-5, "Effect"}, "Jabali_star1"},
                   {{1, "Effect"}, "Jabali_star1"},
                   {{1, "LevTime"}, 50},
                   {{1, "ExpTime"}, 5},
                   {{2, "Effect"}, "Jabali_star2-3"},
                   {{3, "Effect"}, "Jabali_star2-3"},
                   {{3, "LevTime"}, 20},
                   {{4, "Effect"}, "Jabali_star4-6"},
                   {{6, "Effect"}, "Jabali_star4-6"},
                   {{6, "ExpTime"}, 1},
                   {{7, "Effect"}, "Jabali_star7"},
                   {{7, "LevTime"}, 1},
                   {{100, "Effect"}, "Jabali_star7"},
                   {{INT64_MAX, "Effect"}, "Jabali_star7"},
                   {{1.5, "Effect"}, "Jabali_star2-3"},  // between levels: the higher band
                   {{6.5, "Effect"}, "Jabali_star7"},
                   {{inf, "Effect"}, "Jabali_star7"},
                   {{-inf, "Effect"}, "Jabali_star1"},
                   {{1, "effect"}, kNone},
                   {{1, kNone}, kNone},
                   {{kNone, "Effect"}, kNone},  // no level: no value
                   {{"3", "Effect"}, kNone},
                   {{true, "Effect"}, kNone},
                   {{std::nan(""), "Effect"}, kNone},
               });
  // The key is looked up among the timers themselves. "Effect" is a field inside a band, not
  // beside the timers, and 4 is one past the last band index, so both answer nothing.
  expect_cases(h, "Jabali_GetUpgradeShowTime",
               {{{"TimeTips"}, 3000}, {{"TimeUse"}, 500}, {{"TimeUseCount"}, 3}, {{"TimeUseNum"}, 5},
                {{"Effect"}, kNone}, {{4}, kNone}, {{kNone}, kNone}});
}

TEST(Jabali, TimersShareTheBandTable) {
  // The timers stand in the level-up table beside the bands, so a band index
  // answers that band's record.
  TestHost h({kModule});
  // Band indexes start at 0. The whole record is compared as text with its keys in alphabetical
  // order, so an added or missing field fails here too.
  EXPECT_EQ(json(h("Jabali_GetUpgradeShowTime", {0})), R"({"Effect":"Jabali_star1","ExpTime":5,"LevTime":50})");
  EXPECT_EQ(json(h("Jabali_GetUpgradeShowTime", {3})), R"({"Effect":"Jabali_star7","ExpTime":1,"LevTime":1})");
  EXPECT_EQ(h("Jabali_GetUpgradeShowTime", {2})["Effect"], Value("Jabali_star4-6"));
}

// The lookup tries the coat's own row, then the Default row, then the third argument. A field that
// is present ends the search even when it is 0 or empty. Coat 0 shows all three steps: BattleOffX
// is its own 0 and not -9, RuneBgOffX comes from the Default row as -90, and Name is in neither,
// so the caller's text returns.
TEST(Jabali, CoatFieldsFallBackToTheDefaultRow) {
  TestHost h({kModule});
  // Without a third argument a field missing from both rows answers nothing, as the two-argument
  // row for coat 2 shows. Coat 10 has a row of its own, so its empty ModelAni and BattleAni come
  // back as empty text and not as the caller's fallback.
  expect_cases(h, "Jabali_GetJabaliLookFace",
               {
                   {{3, "BattleOffX", kDef}, -9},
                   {{10, "BattleOffY", kDef}, -7},
                   {{0, "BattleOffX", kDef}, 0},  // the coat 0 keeps its own 0
                   {{0, "BattleOffY", kDef}, 0},
                   {{0, "RuneBgOffX", kDef}, -90},
                   {{0, "RuneBgAni", kDef}, ""},  // an empty text is a value
                   {{0, "BattleAni", kDef}, "Jabali_1tailBattleBoxPic"},
                   {{0, "Name", kDef}, kDef},
                   {{1, "Look", kDef}, 46450},
                   {{2, "Look", kDef}, kDef},
                   {{11, "RuneBgOffX", kDef}, -90},  // no coat row: the Default row
                   {{11, "RuneBgOffY", kDef}, -80},
                   {{11, "Name", kDef}, kDef},
                   {{-1, "BattleOffY", kDef}, -7},
                   {{"LookX", "BattleOffX", kDef}, -9},  // a top-level setting is no coat
                   {{"Default", "Name", kDef}, kDef},
                   {{kNone, "RuneBgOffY", kDef}, -80},
                   {{1, kNone, kDef}, kDef},
                   {{2, "Look"}, kNone},
                   {{5, "BattleAni", kDef}, "Jabali_5tailBattleBoxnPic"},
                   {{4, "BattleAni", kDef}, "Jabali_4tailBattleBoxPic"},
                   {{1, "ActiveEffect", kDef}, "Jabali_show"},
                   {{2, "ActiveEffect", kDef}, "Jabali_show2"},
                   {{9, "ActiveEffect", kDef}, "Jabali_show9"},
                   {{9, "Name", kDef}, "STR_JABALI_COAT_NAME_9"},
                   {{9, "PicAni", kDef}, "Jabali_9tailPic"},
                   {{1, "ModelAni", kDef}, "Jabali_1tailBg"},
                   {{6, "RuneBtnAni", kDef}, "Jabali_6tailShinmonPic"},
                   {{7, "RuneBgAni", kDef}, "Jabali_7tailShinmonbg"},
                   {{8, "PlayerEffect", kDef}, "_p_31_jabali_vb8"},
                   {{10, "Name", kDef}, "STR_JABALI_COAT_NAME_CLOSE"},
                   {{10, "PicAni", kDef}, "Jabali_NotOpenPic"},
                   {{10, "ModelAni", kDef}, ""},
                   {{10, "BattleAni", kDef}, ""},
                   {{10, "ActiveEffect", kDef}, kDef},
               });
}

// The two operations form a chain: an index gives a material id, and that id is the key for its
// experience.
TEST(Jabali, MaterialsAndTheirExperience) {
  TestHost h({kModule});
  // Each material in the list gives experience; the list ends at index 4.
  for (std::int64_t i = 0; i < 5; ++i) {
    Value item = h("Jabali_GetViceItem", {i});
    // Stops the test at a missing id, since the experience lookup that follows would otherwise run
    // without a usable key.
    ASSERT_TRUE(item.whole()) << i;
    EXPECT_TRUE(h("Jabali_GetViceItemExp", {item}).whole()) << i;
  }
  // Indexes start at 0 and run to 4, giving ids 3009100 to 3009104; one step outside either end
  // answers nothing.
  expect_cases(h, "Jabali_GetViceItem", {{{0}, 3009100}, {{4}, 3009104}, {{5}, kNone}, {{-1}, kNone}, {{kNone}, kNone}});
  // The id has to be a number: the same digits as text find no row.
  expect_cases(h, "Jabali_GetViceItemExp",
               {{{3009104}, 10000}, {{3009100}, 100}, {{4200001}, kNone}, {{0}, kNone}, {{"3009104"}, kNone}});
}

TEST(Jabali, PanelSettings) {
  TestHost h({kModule});
  // "Look" belongs to single coats, not to the settings, and 11 has no row, so neither finds
  // anything at this level of the table.
  expect_cases(h, "Jabali_GetJabaliLookFaceMount",
               {{{"EffectIntervalTime"}, 10000}, {{"LookX"}, 180}, {{"LookY"}, 345}, {{"LookScale"}, 105},
                {{"Amount"}, 10}, {{"Look"}, kNone}, {{11}, kNone}, {{kNone}, kNone}});
  // One table holds the settings, the Default row and the coats.
  EXPECT_EQ(json(h("Jabali_GetJabaliLookFaceMount", {"Default"})),
            R"({"BattleOffX":-9,"BattleOffY":-7,"RuneBgOffX":-90,"RuneBgOffY":-80})");
  // This operation hands out the stored row with nothing merged in. RuneBgOffX is absent here,
  // although the field lookup answers -90 for coat 0 by way of the Default row.
  EXPECT_EQ(json(h("Jabali_GetJabaliLookFaceMount", {0})),
            R"({"BattleAni":"Jabali_1tailBattleBoxPic","BattleOffX":0,"BattleOffY":0,)"
            R"("RuneBgAni":"","RuneBtnAni":"Fuwens_ZbfuwenPic"})");
  EXPECT_EQ(h("Jabali_GetJabaliLookFaceMount", {1})["Look"], Value(46450));
  EXPECT_EQ(h("Jabali_GetJabaliLookFaceMount", {10})["Name"], Value("STR_JABALI_COAT_NAME_CLOSE"));
  // The colours do not fit a signed 32-bit integer, where they would turn negative. 4294901760 is
  // 0xFFFF0000 and 4294967295 is 0xFFFFFFFF.
  expect_cases(h, "Jabali_GetJabaliAttrData",
               {{{"ActiveColor"}, 4278255360},  // 0xFF00FF00 as a positive number
                {{"UnActiveColor"}, 4294901760},
                {{"TipsColor"}, 4294967295},
                {{"PreviewBtnAni"}, "Jabali_PreviewPic"},
                {{"UseBtnAni"}, "Jabali_SIllusionBtn"},
                {{"Color"}, kNone}});
  // HurtShowPosX is a stored 0, which must stay distinct from the empty answer for the unknown key
  // "Size".
  expect_cases(h, "Jabali_GetJabaliHurtShow",
               {{{"HurtShowPosX"}, 0}, {{"HurtShowPosY"}, 30}, {{"HurtShowSize"}, 15}, {{"Size"}, kNone}});
}

TEST(Jabali, ReleaseStandsOnlyInTheObject) {
  TestHost h({kModule});
  // The module record carries an empty release name, which is why the host's release below returns
  // false and leaves the data in place.
  EXPECT_EQ(h.host.module(kModule)->release, "");
  EXPECT_FALSE(h.has_op("Jabali_Unload"));
  EXPECT_FALSE(h.host.release(kModule));  // the host finds none and skips it
  EXPECT_EQ(h("Jabali_GetViceItem", {0}), Value(3009100));

  // Unload is reached through the module object because no operation is published for it. It
  // empties tables but withdraws no names, so the published operations used below can still be
  // called.
  h.object_call("Jabali", "Unload");
  // Dropped: materials list, level bands and timers, coats, damage number.
  expect_cases(h, "Jabali_GetViceItem", {{{0}, kNone}});
  // With the bands gone even a valid level answers nothing, the same as a level that is not a
  // number.
  expect_cases(h, "Jabali_GetUpgradeShow", {{{1, "Effect"}, kNone}});
  expect_cases(h, "Jabali_GetUpgradeShowTime", {{{"TimeUse"}, kNone}});
  // The Default row lives in the same table as the coats and goes with it. Coat 3 therefore
  // answers the caller's text for BattleOffX, where it answered -9 before.
  expect_cases(h, "Jabali_GetJabaliLookFace", {{{1, "Look", kDef}, kDef}, {{3, "BattleOffX", kDef}, kDef}});
  expect_cases(h, "Jabali_GetJabaliLookFaceMount", {{{"Amount"}, kNone}});
  expect_cases(h, "Jabali_GetJabaliHurtShow", {{{"HurtShowPosY"}, kNone}});
  // Kept: the materials' experience and the panel colours.
  expect_cases(h, "Jabali_GetViceItemExp", {{{3009104}, 10000}});
  expect_cases(h, "Jabali_GetJabaliAttrData", {{{"ActiveColor"}, 4278255360}});
  // The object's own operation reads the same kept experience table as the published one.
  EXPECT_EQ(h.object_call("Jabali", "GetViceItemExp", {3009101}), Value(300));
}

}  // namespace
}  // namespace hall::test
