/*
 * Pins the lookups of ini/player: drawing offsets, the guild flag label, text and bar colours, and
 * armour by level. Both colour lookups take the first row whose bound lies strictly below the
 * value, so a value equal to a bound falls through to the next row. The label's own colour rows
 * are fed back into the text colour lookup to show that the two agree. The last test checks which
 * names, tables and object entries outlive a release.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// These values exceed INT32_MAX, so they need the 64-bit type; as 32-bit signed numbers they would
// turn negative and no longer equal the answers.
constexpr std::int64_t kGreen = 0xFF00FF00, kYellow = 0xFFFFFF00, kRed = 0xFFFF0000;

TEST(Player, OffsetsOfIconsNameWingsAndMarker) {
  TestHost h({"ini/player"});
  // x grows by 30 per icon: -70 + 30 * 3 = 20 for index 3. It needs a number, so a missing index
  // or the text "2" gives 0, while y is -100 even without an index.
  expect_cases(h, "Player_GetStatusIconOffset", {{{"x", 0}, -70},
                                                 {{"x", 3}, 20},
                                                 {{"x", 1}, -40},
                                                 {{"y", 0}, -100},
                                                 {{"y", 9}, -100},
                                                 {{"y"}, -100},
                                                 {{"z", 3}, 0},
                                                 {{"x"}, 0},
                                                 {{"x", "2"}, 0},
                                                 {{{}, 1}, 0}});
  // The number comes first here and the axis second, the reverse of the status icon lookup. 110
  // and 115 are single keys, not the ends of a range: 111 answers 0.
  expect_cases(h, "Player_GetNameOffset", {{{110, "y"}, 25},
                                           {{115, "y"}, 25},
                                           {{110, "x"}, 0},
                                           {{1, "y"}, 0},
                                           {{111, "y"}, 0},
                                           {{"110", "y"}, 0},
                                           {{110}, 0}});
  for (std::int64_t kind : {5, 6, 7, 8}) {
    EXPECT_EQ(h("Player_GetWingOffsetY", {kind}), Value(25)) << kind;
    EXPECT_EQ(h("Player_GetWingOffsetZ", {kind}), Value(-32)) << kind;
  }
  // 4 and 9 lie just outside the valid kinds and 5.5 between two of them. They answer an empty
  // value, not 0, so a missing offset can be told from an offset of zero.
  for (Value kind : {Value(4), Value(9), Value(5.5), Value(), Value("5")}) {
    EXPECT_EQ(h("Player_GetWingOffsetY", {kind}), Value()) << json(kind);
    EXPECT_EQ(h("Player_GetWingOffsetZ", {kind}), Value()) << json(kind);
  }
  expect_cases(h, "Player_GetTraceMosterOffset", {{{"x"}, 20}, {{"y"}, -10}, {{"z"}, {}}, {{}, {}}});
}

TEST(Player, GuildFlagLabel) {
  TestHost h({"ini/player"});
  // Field names and row numbers share one argument. ColorNum is 3, so the rows are 0 to 2, and key
  // 3 answers 0 just like the unknown name Colour.
  expect_cases(h, "Player_GetSynflagInfo", {{{"OffsetX"}, -70},
                                            {{"OffsetY"}, -170},
                                            {{"FontSize"}, 20},
                                            {{"FontWidth"}, 10},
                                            {{"MaxLifeColor"}, kGreen},
                                            {{"SignColor"}, 0xFFFAF706},
                                            {{"ColorNum"}, 3},
                                            {{"Colour"}, 0},
                                            {{3}, 0},
                                            {{}, 0}});
  // The number-colour rows by number, as the colour scan reads them.
  for (std::int64_t i = 0; i < 3; ++i) {
    Value row = h("Player_GetSynflagInfo", {i});
    ASSERT_TRUE(row.is_table()) << i;
    // One above Percent is the smallest whole number that passes the row's strict bound: row 1
    // holds 20, so 21 must give its yellow, while 20 itself already gives red.
    EXPECT_EQ(h("Player_GetTextColorInfo", {*row["Percent"].whole() + 1}), row["NumColor"]) << i;
  }
  EXPECT_EQ(h("Player_GetSynflagInfo", {1})["Percent"], Value(20));
}

TEST(Player, ColourScansTakeTheFirstBoundStrictlyBelow) {
  TestHost h({"ini/player"});
  // The text "100" isn't converted, or it would answer green. The lowest colour and the fallback
  // are both red, so the answer alone doesn't tell which of them was taken.
  expect_cases(h, "Player_GetTextColorInfo", {{{100}, kGreen},
                                              {{41}, kGreen},
                                              {{40.5}, kGreen},
                                              {{40}, kYellow},
                                              {{21}, kYellow},
                                              {{20}, kRed},
                                              {{0}, kRed},
                                              {{-0.5}, kRed},
                                              {{-1}, kRed},  // no row matches: the fallback
                                              {{-5}, kRed},
                                              {{}, kRed},
                                              {{"100"}, kRed}});
  // The bounds end in 1: 100000001 is not above its own bound and takes the next colour. The
  // fallback is green here while the lowest row is red, so the answer jumps from red at 0.5 to
  // green at 0.
  expect_cases(h, "Player_GetBarColorInfo", {{{100000002}, kGreen},
                                             {{100000001}, 0xFFFBB803},
                                             {{80000002}, 0xFFFBB803},
                                             {{80000001}, 0xFF95FC03},
                                             {{60000001}, 0xFF03F9FC},
                                             {{40000001}, 0xFFFFDE00},
                                             {{20000002}, 0xFFFFDE00},
                                             {{20000001}, kRed},
                                             {{1}, kRed},
                                             {{0.5}, kRed},
                                             {{0}, kGreen},  // no row matches: the fallback
                                             {{-10}, kGreen},
                                             {{}, kGreen}});
}

TEST(Player, ImmortalModeArmourByLevel) {
  TestHost h({"ini/player"});
  // The cases sit on the edges of three level bands: 1 to 3, 4 to 6 and 7 to 10. Level 2.5 lies
  // between two valid levels and still gets the fallback 189885, as do 0 and 11.
  expect_cases(h, "Player_GetImmortalModeArmor", {{{1, 5}, 189915},
                                                  {{3, 5}, 189915},
                                                  {{4, 5}, 189925},
                                                  {{6}, 189925},
                                                  {{7, 5}, 189935},
                                                  {{10, 5}, 189935},
                                                  {{0, 5}, 189885},
                                                  {{11, 5}, 189885},
                                                  {{2.5, 5}, 189885},
                                                  {{}, 189885}});
}

TEST(Player, ReleaseWithdrawsSixNamesAndDropsTheArmourTable) {
  TestHost h({"ini/player"});
  EXPECT_TRUE(h.host.release("ini/player"));
  for (const char* n : {"Player_GetStatusIconOffset", "Player_GetNameOffset", "Player_GetBarColorInfo",
                        "Player_GetSynflagInfo", "Player_GetTextColorInfo", "Player_Unload"})
    EXPECT_FALSE(h.has_op(n)) << n;
  EXPECT_EQ(h("Player_GetWingOffsetY", {5}), Value(25));
  EXPECT_EQ(h("Player_GetWingOffsetZ", {5}), Value(-32));
  EXPECT_EQ(h("Player_GetTraceMosterOffset", {"x"}), Value(20));
  // The operation is still published but its table is gone, so level 1 falls from 189915 to the
  // fallback.
  EXPECT_EQ(h("Player_GetImmortalModeArmor", {1, 5}), Value(189885));
  // The release withdraws the published name only; the object's entry still answers.
  EXPECT_EQ(h.object_call("Player", "GetNameOffset", {110, "y"}), Value(25));
}

}  // namespace
}  // namespace hall::test
