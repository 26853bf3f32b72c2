/*
 * Checks the I3DRole operations that turn equipped item ids into motion numbers, replaced weapon
 * ids, cloak ids and hair settings. The thousands of an id are its sort, and the pair of right and
 * left sorts picks an entry in the module's tables. The cloak choice in turn depends on the motion
 * number of that pair. Each test builds its own TestHost, so the unload in the last one is made on
 * a host that no other test uses. Missing arguments and arguments of another type are checked
 * beside the ordinary ones.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// Passed as the caller's fallback. Getting this text back means that no field was found, since the
// stored values checked here are numbers and flags.
constexpr const char* kD = "default";

TEST(I3DRole, WeaponMotionNumberFromTheTable) {
  TestHost h({"ini/i3drole"});
  // The last three digits of an id are dropped: 410001 and 900001 become sorts 410 and 900, whose
  // entry is 741. A row can carry an any entry for left sorts it does not list, so 601 beside 999
  // still gives 672. An empty left hand may have an entry of its own, which is why 601 alone gives
  // 601. Where there is none, as in the row of 626, the any entry answers for it too.
  expect_cases(h, "I3DRole_GetWeaponActData", {{{0, 0}, 0},
                                               {{0, 900123}, 700},     // shield
                                               {{0, 380123}, 700},     // shield skin reads as a shield
                                               {{410001, 900001}, 741},
                                               {{410001, 380001}, 741},
                                               {{360000, 625000}, 620},
                                               {{421000, 619000}, 423},  // magic sword with a whisk
                                               {{601000, 601000}, 672},
                                               {{601000, 999000}, 672},  // any other left sort
                                               {{601000, 0}, 601},
                                               {{611000, 0}, 675},       // rapier alone
                                               {{611000, 612000}, 674},
                                               {{613000, 613000}, 676},
                                               {{613000, 0}, 677},
                                               {{614000, 614000}, 678},
                                               {{616000, 615000}, 679},
                                               {{617000, 617000}, 680},
                                               {{622000, 623000}, 627},
                                               {{622000, 0}, 610},
                                               {{460000, 0}, 460},       // hammer alone
                                               {{626000, 0}, 650},       // iron fan alone, from its any entry
                                               {{627000, 626000}, 630},
                                               {{671000, 670000}, 670},
                                               {{681000, 680000}, 690},
                                               {{580999, 900999}, 758},
                                               {{613000, 499000}, 676}});  // the row's any entry before the rule
  // The profession and the armour change nothing.
  EXPECT_EQ(h("I3DRole_GetWeaponActData", {410001, 900001, 1005, 135123}), Value(741));
}

TEST(I3DRole, WeaponMotionNumberByRule) {
  TestHost h({"ini/i3drole"});
  // The composed number is 600, plus ten times the tens digit of the right sort, plus the tens
  // digit of the left sort. For 490 and 360 that is 600 + 90 + 6 = 696; for 430 and 499 it is 600
  // + 30 + 9 = 639. A left bow outranks the right hand, so even 1050 gives 500 beside one. The
  // result can be 0 with both hands full, as for 410 with 350.
  expect_cases(h, "I3DRole_GetWeaponActData", {
                                                  // A left bow or bow skin decides through its own row.
                                                  {{0, 500000}, 500},
                                                  {{410000, 500000}, 500},
                                                  {{560000, 500000}, 500},
                                                  {{0, 370000}, 370},
                                                  // An empty hand: the row's entry, else the right sort.
                                                  {{0, 410000}, 0},
                                                  {{410000, 0}, 410},
                                                  {{580000, 0}, 580},
                                                  {{123456, 0}, 123},
                                                  // 6, the tens digits of a right weapon and a one-hand left.
                                                  {{410000, 420000}, 612},
                                                  {{560000, 410000}, 661},
                                                  {{490000, 360000}, 696},
                                                  {{430000, 499000}, 639},
                                                  {{560000, 560000}, 0},  // left sort not one-handed
                                                  {{410000, 350000}, 0},
                                                  // Sort 1050 pairs with itself unless the left holds a bow.
                                                  {{1050000, 0}, 0},
                                                  {{1050000, 900000}, 0},
                                                  {{1050000, 410000}, 0},
                                                  {{1050000, 500000}, 500},
                                                  {{1050000, 370000}, 370},
                                                  // Reals are floored; anything else is an empty hand.
                                                  {{410999.5, 900000.0}, 741},
                                                  {{"410000", 900000}, 700},
                                                  {{410000}, 410},
                                                  {{}, 0},
                                              });
}

TEST(I3DRole, DualWeaponOverrides) {
  TestHost h({"ini/i3drole"});
  // One row states the results of both operations for the same pair, because an override may touch
  // one side only: 616 with 615 changes the left id and leaves the right one alone.
  struct C {
    Value right, left, want_right, want_left;
  };
  // An override swaps the sort and keeps the rest of the id: 617123 becomes 680123, and 617123.5
  // becomes 680123.5, so the fraction is not lost to the flooring that finds the sort. A right id
  // given as text counts as an empty hand and comes back as passed. The pair then has no entry, so
  // 627020 on the left stays as well.
  const C cases[] = {
      {617123, 617456, 680123, 618456},
      {616001, 615001, 616001, 679001},  // no right override
      {626010, 0, 650010, 0},
      {626010, 627020, 650010, 660020},
      {627010, 626020, 630010, 640020},
      {627010, 0, 630010, 0},
      {681999, 680000, 681999, 682000},
      {410123, 900456, 410123, 900456},
      {410123, 617456, 410123, 617456},
      {617123, 616456, 617123, 616456},  // an unlisted pair keeps both ids
      {626010, 410000, 626010, 410000},
      {617123.5, 617456, 680123.5, 618456},
      {626010, Value(), 650010, Value()},  // a missing left id is an empty hand and stays missing
      {Value("626010"), 627020, Value("626010"), 627020},
  };
  // Both operations get the ids as equipped, not each other's result. For 627010 and 626020 the
  // right id becomes 630010, but the left lookup must still see sort 627 to arrive at 640020.
  for (const C& c : cases) {
    EXPECT_EQ(h("I3DRole_GetRWeaponMotionData", {c.right, c.left}), c.want_right) << json(c.right) << json(c.left);
    EXPECT_EQ(h("I3DRole_GetLWeaponMotionData", {c.right, c.left}), c.want_left) << json(c.right) << json(c.left);
  }
}

// Two conditions must hold together: the hands give motion 601, 672 or 679, and the armour lies in
// a range that has a cloak. Armour from the 135 thousands is reduced to 135000, while 189910 to
// 189939 comes back as passed. The number 0 stands for no cloak.
TEST(I3DRole, CloakShownOnlyWithNinjaKatanaMotions) {
  TestHost h({"ini/i3drole"});
  // Holds the first argument and the last two fixed, so the rows vary only the armour and the
  // hands.
  auto cloak = [&](Value armor, Value right, Value left) {
    return h("I3DRole_GetShowCloakID", {1005, armor, right, left, 1, 130});
  };
  // 672, 601 and 679: a pairing with a katana, a katana alone, two ninja epics.
  for (auto [r, l] : {std::pair{601000, 601000}, {601000, 0}, {616000, 615000}, {410000, 601000}}) {
    EXPECT_EQ(cloak(135123, r, l), Value(135000)) << r << " " << l;
    EXPECT_EQ(cloak(189915, r, l), Value(189915));
    EXPECT_EQ(cloak(1189920, r, l), Value(1189920));  // the range is taken modulo 1000000
    // 1135999 modulo 1000000 is 135999, and the result is the bare 135000, so the leading million
    // is lost. The 1189920 above keeps its million because that range returns the armour itself.
    EXPECT_EQ(cloak(1135999, r, l), Value(135000));
    // 189910 and 189939 are the two ends of the range and belong to it; 189909 and 189940 are the
    // nearest whole numbers outside.
    EXPECT_EQ(cloak(189910, r, l), Value(189910));
    EXPECT_EQ(cloak(189939, r, l), Value(189939));
    EXPECT_EQ(cloak(189909, r, l), Value(0));
    EXPECT_EQ(cloak(189940, r, l), Value(0));
    EXPECT_EQ(cloak(136000, r, l), Value(0));
    // Missing armour gives the number 0, not nil, just as armour outside the ranges does.
    EXPECT_EQ(cloak(Value(), r, l), Value(0));
    EXPECT_EQ(cloak("135123", r, l), Value(0));
  }
  EXPECT_EQ(cloak(189915.5, 601000, 0), Value(189915.5));  // the armour as passed
  // Other motions never show a cloak.
  for (auto [r, l] : {std::pair{410000, 900000}, {0, 0}, {616000, 0}, {614000, 614000}})
    for (Value armor : {Value(135123), Value(189915), Value(1189920)}) EXPECT_EQ(cloak(armor, r, l), Value(0));
  // The mount and the motion change nothing.
  EXPECT_EQ(h("I3DRole_GetShowCloakID", {1005, 135123, 601000, 601000}), Value(135000));
}

TEST(I3DRole, CloakEffectLookAndFrameTiming) {
  TestHost h({"ini/i3drole"});
  // The look grows by 1000 only when the third argument is at least 1 and the motion is 130: 5
  // becomes 1005 for 1 and for 3, but stays 5 for 0.5 or for motion 100. The sum for INT64_MAX is
  // expected as a double, since a 64-bit integer cannot hold it. A look that is not a number is
  // returned unchanged.
  expect_cases(h, "I3DRole_GetCloakLook", {{{0, 5, 1, 130}, 1005},
                                           {{0, 5, 3, 130}, 1005},
                                           {{0, 5, 0, 130}, 5},
                                           {{0, 5, 3, 100}, 5},
                                           {{0, 5, 0.5, 130}, 5},
                                           {{0, 5, Value(), 130}, 5},
                                           {{0, 5, 1}, 5},
                                           {{0, 2.5, 1, 130.0}, 1002.5},
                                           {{0, INT64_MAX, 1, 130}, static_cast<double>(INT64_MAX) + 1000},
                                           {{0, "look", 1, 130}, "look"},
                                           {{0, Value(), 1, 130}, Value()}});
  // Needs motion 130 and a second argument that is a number not above 0. A missing second argument
  // does not count as 0, so 130 alone gives false.
  expect_cases(h, "I3DRole_IsCalcCloakFrame", {{{130, 0}, true},
                                               {{130, -1}, true},
                                               {{130, 1}, false},
                                               {{100, 0}, false},
                                               {{130}, false},
                                               {{"130", 0}, false},
                                               {{}, false}});
}

TEST(I3DRole, HeadArmourHiddenByTheWholeValue) {
  TestHost h({"ini/i3drole"});
  // Unlike the cloak range, this one is not taken modulo 1000000: 1189915 would reduce to 189915,
  // yet the answer is false. The two checks share their limits but not their arithmetic, so they
  // cannot be merged into one.
  expect_cases(h, "I3DRole_IsHideHeadArmor", {{{189910}, true},
                                              {{189939}, true},
                                              {{189925.5}, true},
                                              {{189909}, false},
                                              {{189940}, false},
                                              {{1189915}, false},
                                              {{"189915"}, false},
                                              {{}, false}});
}

TEST(I3DRole, HairAdjustments) {
  TestHost h({"ini/i3drole"});
  // Hair 84 is left out of the list because it has no adjustments; the rows below expect its
  // fallback.
  for (std::int64_t hair : {82, 83, 85, 86, 87}) {
    EXPECT_EQ(h("I3DRole_GetHairInfo", {hair, "Scale", kD}), Value(150)) << hair;
    EXPECT_EQ(h("I3DRole_GetHairInfo", {hair, "TopShow", kD}), Value(true));
    EXPECT_EQ(h("I3DRole_GetHairInfo", {hair, "Z", kD}), Value(-6));
    EXPECT_EQ(h("I3DRole_GetHairInfo", {hair, "Z1", kD}), Value(-6));
  }
  // An unknown hair and an unknown field both give the fallback, and with no fallback passed the
  // result is nil.
  expect_cases(h, "I3DRole_GetHairInfo", {{{84, "Scale", kD}, kD}, {{82, "Y", kD}, kD}, {{84, "Scale"}, Value()}});
  // Looks 5 and 7 read the field name with a 1 appended, so Z becomes Z1, while looks 1 and 6 read
  // the name as given. Z and Z1 both hold -6, so Scale and TopShow are what tell the two paths
  // apart: Scale gives 150 for look 1 and the fallback for look 5.
  expect_cases(h, "I3DRole_GetHairInfoByLook", {{{5, 82, "Z", kD}, -6},
                                                {{7, 87, "Z", kD}, -6},
                                                {{5, 82, "Scale", kD}, kD},  // no "Scale1"
                                                {{7, 82, "TopShow", kD}, kD},
                                                {{5, 82, 1, kD}, kD},
                                                {{1, 82, "Scale", kD}, 150},
                                                {{6, 82, "TopShow", kD}, true},
                                                {{1, 84, "Scale", kD}, kD},
                                                {{5, 84, "Z", kD}, kD}});
}

TEST(I3DRole, ReleaseDropsTheTables) {
  TestHost h({"ini/i3drole"});
  // A fatal assertion, so the test stops here when the object is absent and does not go on to call
  // its method.
  ASSERT_TRUE(h.host.object("I3DRole"));
  // Looked up before the release, so that the 0 for the same pair afterwards can be put down to
  // the dropped row.
  EXPECT_EQ(h.object_call("I3DRole", "GetWeaponActData", {410000, 900000}), Value(741));
  h("I3DRole_Unload");
  // Every name stays published; no row is found any more.
  EXPECT_EQ(h("I3DRole_GetWeaponActData", {410000, 900000}), Value(0));
  // Without its row, 611 alone falls back to the right sort, 611 in place of the table's 675.
  EXPECT_EQ(h("I3DRole_GetWeaponActData", {611000, 0}), Value(611));
  // Composed from the tens digits 1 and 2, with no row involved, so the release does not change
  // it.
  EXPECT_EQ(h("I3DRole_GetWeaponActData", {410000, 420000}), Value(612));
  EXPECT_EQ(h("I3DRole_GetRWeaponMotionData", {617123, 617456}), Value(617123));
  EXPECT_EQ(h("I3DRole_GetHairInfo", {82, "Scale", kD}), Value(kD));
  // The cloak goes with the motion rows: 601 beside 601 no longer gives 672, so armour 135123
  // shows nothing.
  EXPECT_EQ(h("I3DRole_GetShowCloakID", {0, 135123, 601000, 601000}), Value(0));
  // A plain range check with no table behind it, so the answer outlives the release.
  EXPECT_EQ(h("I3DRole_IsHideHeadArmor", {189915}), Value(true));
}

}  // namespace
}  // namespace hall::test
