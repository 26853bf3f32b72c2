/*
 * Loads the module "ini/dice" into a test host and checks, through the names the module publishes,
 * what its getters answer for good, out-of-range, missing and wrongly typed arguments. Expected
 * answers stand as tables of argument lists and results handed to expect_cases, while loops check
 * relations between getters, such as chip value against picture name. The fixture gives a test its
 * own loaded host, so the last test can release the module without disturbing the others. What a
 * getter answers when it finds nothing differs (0, an empty string or an empty Value), and the
 * tables pin down which one applies.
 */
#include <cmath>
#include <limits>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

// NaN compares false with every number, so as an argument it shows that a getter falls to its
// lowest class or to no effect when no bound is passed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// GoogleTest constructs a new fixture object for each test, so h is a newly loaded host every time
// and the tests can run in any order.
class Dice : public ::testing::Test {
 protected:
  TestHost h{{"ini/dice"}};
};

TEST_F(Dice, PublishesEachOperationUnderItsPrefixAndInTheObject) {
  const ModuleRecord* m = h.host.module("ini/dice");
  EXPECT_EQ(m->release, "Dice_Unload");
  EXPECT_TRUE(m->unbound.empty());
  TablePtr object = h.host.object("Dice");
  ASSERT_TRUE(object);
  // With equal sizes, and the loop below finding each published name in the object, the object can
  // hold no extra entry as long as the names are distinct.
  EXPECT_EQ(m->names.size(), object->size());
  for (const std::string& name : m->names) {
    // The search from position 0 backwards can match only at the start. This is an ASSERT because
    // substr(5) below removes exactly the five characters of "Dice_" and would throw on a shorter
    // name.
    ASSERT_EQ(name.rfind("Dice_", 0), 0u) << name;
    EXPECT_TRUE(h.has_op(name)) << name;
    EXPECT_TRUE(object->get(std::string_view(name).substr(5)).is_op()) << name;
  }
  EXPECT_TRUE(object->get("Unload").is_op());
  // Index 3 is the last base amount, so the call through the object reaches the same table as the
  // prefixed getter.
  EXPECT_EQ(h.object_call("Dice", "GetDiceBaseAmount", {3}), Value(1000));
}

TEST_F(Dice, LayoutAndEffects) {
  expect_cases(h, "Dice_GetImageNumOffsetX", {{{}, 123}});
  expect_cases(h, "Dice_GetImageNumOffsetY", {{{}, 70}});
  expect_cases(h, "Dice_GetDiceOffsetX", {{{}, 435}});
  expect_cases(h, "Dice_GetDiceOffsetY", {{{}, 370}});
  // Neighbouring offsets are 50 apart. An index past the end, a negative one and a missing one
  // give 0, so a caller can't tell a bad index from a real offset of 0.
  expect_cases(h, "Dice_GetDiceOffsetXByIndex", {{{0}, -110}, {{1}, -60}, {{2}, -10}, {{3}, 0}, {{-1}, 0}, {{}, 0}});
  expect_cases(h, "Dice_GetDiceOffsetYByIndex", {{{0}, -100}, {{2}, -100}, {{3}, 0}});
  expect_cases(h, "Dice_GetDiceRotateX", {{{}, -90}});
  expect_cases(h, "Dice_GetDiceRotateY", {{{}, 0}});
  expect_cases(h, "Dice_GetDiceRotateZ", {{{}, 90}});
  expect_cases(h, "Dice_GetBtnEffect", {{{}, "happybtn"}});
  expect_cases(h, "Dice_GetFailEffect", {{{}, "Nexttime"}});
  expect_cases(h, "Dice_GetDiceFailEffectOffsetX", {{{}, 410}});
  expect_cases(h, "Dice_GetDiceFailEffectOffsetY", {{{}, 260}});
  // Names answer an empty Value when the index has no entry, where offsets answer 0. The string
  // "0" is not taken for the number 0.
  expect_cases(h, "Dice_GetWinEffectByIndex", {{{0}, "Dice1"}, {{2}, "Dice3"}, {{3}, {}}, {{"0"}, {}}});
  expect_cases(h, "Dice_GetDiceWinEffectOffsetX", {{{0}, 380}, {{2}, 380}, {{3}, 0}});
  expect_cases(h, "Dice_GetDiceWinEffectOffsetY", {{{1}, 200}, {{3}, 0}});
  expect_cases(h, "Dice_GetDicePointOffsetXByIndex", {{{0}, 40}, {{1}, 20}, {{2}, 0}});
  expect_cases(h, "Dice_GetDicePointOffsetYByIndex", {{{0}, 17}, {{1}, -5}, {{2}, 0}});
  expect_cases(h, "Dice_GetDiceCoverOffsetXByIndex", {{{0}, 320}, {{1}, 320}, {{2}, 0}});
  expect_cases(h, "Dice_GetDiceCoverOffsetYByIndex", {{{0}, -30}, {{1}, -50}, {{-1}, 0}});
}

TEST_F(Dice, StakeKinds) {
  // Kinds run from 0 to 6. A missing kind must answer an empty Value here, since 0 is the real
  // answer for kinds 0 and 5.
  expect_cases(h, "Dice_GetDiceBetTypeByIndex",
               {{{0}, 0}, {{5}, 0}, {{6}, 3303926}, {{7}, {}}, {{-1}, {}}, {{}, {}}});
  expect_cases(h, "Dice_GetDiceBetRateByIndex", {{{0}, 10000}, {{1}, 1}, {{6}, 1}, {{7}, {}}});
  expect_cases(h, "Dice_GetDiceBetAniByIndex",
               {{{0}, "Betting_JgoldPic"}, {{2}, "Button120"}, {{6}, "Betting_DitemPic"}, {{7}, {}}});
  // Takes a kind and a position, and the position counts from 1 to 4: both 0 and 5 are rejected. A
  // missing position gives the same empty Value as an unknown kind.
  expect_cases(h, "Dice_GetDiceCursor",
               {{{2, 3}, "Data/Cursor/Blueindex.ani"},
                {{0, 4}, "Data/Cursor/Gold4.ani"},
                {{6, 1}, "Data/Cursor/Redindex.ani"},
                {{9, 1}, {}},
                {{2, 0}, {}},
                {{2, 5}, {}},
                {{2}, {}}});
  expect_cases(h, "Dice_GetDiceTypeAni",
               {{{0, 1}, "Betting_J10WPic"}, {{0, 0}, {}}, {{1, 4}, "Betting_100cPic"}, {{7, 1}, {}}});
  expect_cases(h, "Dice_GetDiceCursorAni",
               {{{0, 2}, "Betting_Gold2Pic"}, {{5, 4}, "Betting_YellowchipsPic"}, {{0, 5}, {}}, {{-1, 1}, {}}});
  // Unlike the chip positions above, this index counts from 0, so position 1 corresponds to index
  // 0 and index 4 has no amount.
  expect_cases(h, "Dice_GetDiceBaseAmount", {{{0}, 10}, {{1}, 100}, {{2}, 300}, {{3}, 1000}, {{4}, {}}, {{-1}, {}}});
}

// A gold chip is its base amount times the kind's coefficient; its picture
// names the amount in units of ten thousand.
TEST_F(Dice, GoldChipsAreBaseAmountsTimesTheCoefficient) {
  // The expected products are written out in full, so a change to either the base amounts or the
  // coefficient is noticed. For position 3 the base is 300, and 300 * 10000 = 3000000.
  const std::int64_t gold[] = {100000, 1000000, 3000000, 10000000};
  const std::int64_t coefficient = *h("Dice_GetDiceBetRateByIndex", {0}).whole();
  for (std::int64_t pos = 1; pos <= 4; ++pos) {
    // Positions count from 1 and base amounts from 0, hence pos - 1. Position 3 reads index 2,
    // gets 300 and must be drawn as "Betting_J300WPic".
    const std::int64_t base = *h("Dice_GetDiceBaseAmount", {pos - 1}).whole();
    EXPECT_EQ(base * coefficient, gold[pos - 1]);
    EXPECT_EQ(h("Dice_GetDiceTypeAni", {0, pos}), Value("Betting_J" + std::to_string(base) + "WPic"));
  }
}

TEST_F(Dice, DefaultSeatClassFromWealthWithStrictBounds) {
  // Wealth must exceed a bound to enter the next class: 500000 stays in 0 and 500001 is in 1,
  // 5000000 stays in 1, and 500000000 stays in 2. A fraction counts, so 500000000.5 is already in
  // 3. Negative, missing, NaN and string arguments fall to class 0.
  const std::vector<Case> cases = {
      {{500000001}, 3}, {{500000000}, 2}, {{5000001}, 2}, {{5000000}, 1}, {{500001}, 1}, {{500000}, 0},
      {{600000}, 1},    {{600}, 0},       {{0}, 0},       {{-1}, 0},      {{INT64_MAX}, 3}, {{500000000.5}, 3},
      {{kInf}, 3},      {{-kInf}, 0},     {{kNaN}, 0},    {{}, 0},        {{"600000000"}, 0},
  };
  expect_cases(h, "Dice_GetDiceDefaultEnterType", cases);
  // The 600 case matters here: it must stay in class 0, where bounds divided by a thousand or more
  // would lift it.
  expect_cases(h, "Dice_GetEMoneyDiceDefaultEnterType", cases);  // the same bounds, not scaled
}

TEST_F(Dice, ChipsAndCeilingsBySeatClass) {
  // The arguments are the money kind, the seat class and the chip's place, the last two from 0 to
  // 3. If one of them is out of range or missing, the amount is 0.
  expect_cases(h, "Dice_GetDiceChipTypeMoney",
               {{{1, 2, 3}, 20000},
                {{1, 2, 4}, 0},
                {{2, 2, 3}, 0},
                {{0, 0, 0}, 1000},
                {{0, 3, 3}, 100000000},
                {{0, 4, 0}, 0},
                {{0, 0, -1}, 0},
                {{0, 0}, 0}});
  // For gold the ceiling equals the value of the class's top chip: 20000, 500000, 5000000 and
  // 100000000. An empty Value in place of the money kind gives 0, just as an unknown kind does.
  expect_cases(h, "Dice_GetDiceBetMax",
               {{{0, 0}, 20000},
                {{0, 1}, 500000},
                {{0, 2}, 5000000},
                {{0, 3}, 100000000},
                {{1, 0}, 200},
                {{1, 1}, 2000},
                {{1, 2}, 20000},
                {{1, 3}, 200000},
                {{2, 0}, 0},
                {{0, 4}, 0},
                {{{}, 0}, 0}});
  // Each class's first chip is the top chip of the class below.
  for (std::int64_t money : {0, 1})
    for (std::int64_t seat = 1; seat <= 3; ++seat)
      EXPECT_EQ(h("Dice_GetDiceChipTypeMoney", {money, seat, 0}), h("Dice_GetDiceChipTypeMoney", {money, seat - 1, 3}))
          << money << " " << seat;
}

TEST_F(Dice, ChipPicturesNameTheValueOrItsLabel) {
  // Gold: the value's short form.
  const char* gold[4][4] = {{"1k", "2k", "10k", "20k"},
                            {"20k", "40k", "200k", "500k"},
                            {"500k", "1m", "2m", "5m"},
                            {"5m", "10m", "50m", "100m"}};
  // Money kind 0 builds the picture name from the chip's value: class 1, place 2 is 200000 and
  // gives "toubaozm_cm200kpic".
  for (std::int64_t seat = 0; seat < 4; ++seat)
    for (std::int64_t i = 0; i < 4; ++i)
      EXPECT_EQ(h("Dice_GetDiceChipAni", {0, seat, i}), Value(std::string("toubaozm_cm") + gold[seat][i] + "pic"));
  // Money kind 1 has "tscm" in the name and uses a label that is not the chip's value. With no
  // such chip the answer is an empty string, where the amount getter would answer 0.
  expect_cases(h, "Dice_GetDiceChipAni",
               {{{1, 0, 0}, "toubaozm_tscm1pic"},
                {{1, 1, 2}, "toubaozm_tscm30pic"},
                {{1, 2, 2}, "toubaozm_tscm150pic"},
                {{1, 3, 3}, "toubaozm_tscm1000pic"},
                {{1, 3, 4}, ""},
                {{2, 0, 0}, ""},
                {{0, -1, 0}, ""},
                {{0, 0, {}}, ""}});
}

// One flying picture per distinct chip value, named by the chip picture's value or label.
TEST_F(Dice, FlyingChipPictures) {
  // The lookup goes by money kind and chip value, not by seat. The same number can mean different
  // pictures: 1000 gives "1k" for kind 0 and "30ts" for kind 1. An amount that is no chip, such as
  // 3000, gives an empty string.
  expect_cases(h, "Dice_GetFlyChipAni",
               {{{0, 1000}, "toubaozm_zmcm1kpic"},
                {{0, 100000000}, "toubaozm_zmcm100mpic"},
                {{0, 500000}, "toubaozm_zmcm500kpic"},
                {{0, 3000}, ""},
                {{1, 20}, "toubaozm_zmcm1tspic"},
                {{1, 400}, "toubaozm_zmcm20tspic"},
                {{1, 1000}, "toubaozm_zmcm30tspic"},
                {{1, 200000}, "toubaozm_zmcm1000tspic"},
                {{1, 1000000}, ""},
                {{2, 20}, ""},
                {{1, {}}, ""}});
  for (std::int64_t money : {0, 1}) {
    // A set, because a chip shared by two neighbouring classes yields the same picture twice and
    // must count once.
    std::set<std::string> pictures;
    for (std::int64_t seat = 0; seat < 4; ++seat)
      for (std::int64_t i = 0; i < 4; ++i) {
        // The chip's value goes on unchanged as the argument of GetFlyChipAni, which ties the two
        // tables together.
        Value chip = h("Dice_GetDiceChipTypeMoney", {money, seat, i});
        std::string chip_pic(*h("Dice_GetDiceChipAni", {money, seat, i}).text());
        std::string fly(*h("Dice_GetFlyChipAni", {money, chip}).text());
        // The same value bears the same label in every class it appears in.
        std::string label = chip_pic.substr(chip_pic.find("cm") + 2);
        // Cuts the closing "pic". From "toubaozm_tscm30pic" the text after "cm" is "30pic", which
        // leaves "30", and the flying picture must then be "toubaozm_zmcm30tspic".
        label = label.substr(0, label.size() - 3);
        EXPECT_EQ(fly, "toubaozm_zmcm" + label + (money == 1 ? "ts" : "") + "pic") << json(chip);
        pictures.insert(fly);
      }
    // Four classes of four chips make 16 places. The top chip of classes 0 to 2 comes back as the
    // first chip of the next class, so 16 - 3 = 13 distinct pictures remain.
    EXPECT_EQ(pictures.size(), 13u) << money;
  }
}

TEST_F(Dice, SeatClassRecordsJackpotAndStatusBar) {
  // The "ani" and "effect" numbers run in opposite directions: class 0 has djc4x with djc1, and
  // class 3 has djc1x with djc4. Unknown classes and fields answer 0, even for fields that hold
  // text.
  expect_cases(h, "Dice_GetDiceEnterTypeInfo",
               {{{3, "fontcolor"}, 0xFFFFE432},
                {{0, "fontcolor"}, 0xFFF3F083},
                {{0, "ani"}, "toubaojh_djc4xpic"},
                {{0, "move"}, "toubaojh_djc4xpic"},
                {{0, "effect"}, "dicecup_djc1"},
                {{3, "ani"}, "toubaojh_djc1xpic"},
                {{3, "effect"}, "dicecup_djc4"},
                {{4, "fontcolor"}, 0},
                {{0, "color"}, 0},
                {{0}, 0}});
  // Picture numbers are one higher than the class, so class 3 ends in 4, and money kind 1 adds
  // "ts" to the name.
  expect_cases(h, "Dice_GetDiceJackPotAni",
               {{{0, 0}, "toubaojh_jc1pic"},
                {{1, 3}, "toubaojh_tsjc4pic"},
                {{2, 0}, ""},
                {{0, 4}, ""},
                {{{}, 0}, ""}});
  expect_cases(h, "Dice_GetDiceJackPotEffect", {{{0}, "dicecup_jlc1"}, {{3}, "dicecup_jlc4"}, {{4}, ""}});
  expect_cases(h, "Dice_GetDiceTableBG",
               {{{0}, "toubaozm_lvdipic"}, {{3}, "toubaozm_hongdipic"}, {{-1}, ""}, {{}, ""}});
}

TEST_F(Dice, GuideBroadcastSettlementAndTax) {
  expect_cases(h, "Dice_GetDiceGuideCount", {{{}, 2}});
  // A step that doesn't exist answers 0, but a wrong or missing field of an existing step answers
  // an empty Value. The count above is 2, so the valid steps are 0 and 1.
  expect_cases(h, "Dice_GetDiceGuideInfo",
               {{{1, "y"}, 340},
                {{1, "x"}, 530},
                {{0, "y"}, 600},
                {{0, "ani"}, "toubaoyd_mb2pic"},
                {{1, "ani"}, "toubaoyd_mb1pic"},
                {{2, "y"}, 0},
                {{-1, "x"}, 0},
                {{0, "z"}, {}},
                {{0}, {}}});
  expect_cases(h, "Dice_GetFlyChipSpeed", {{{}, 2.5}});
  expect_cases(h, "Dice_GetDiceBroadcastTime", {{{}, 10000}});
  expect_cases(h, "Dice_GetHasBetEffect", {{{}, "vlm_trslgx"}});
  // The bound is strict: 1000 has no effect, while 1000.5 and 1001 do. A numeric string is not
  // converted, so "5000" gives an empty string.
  expect_cases(h, "Dice_GetWinMoneyEffect",
               {{{1000}, ""}, {{1001}, "jiesuan_hongyun"}, {{1000.5}, "jiesuan_hongyun"}, {{0}, ""}, {{}, ""},
                {{"5000"}, ""}, {{kNaN}, ""}});
  expect_cases(h, "Dice_GetBetMoneyEffect", {{{1000}, ""}, {{1001}, "jiesuan_xiaoxin"}, {{}, ""}});
  expect_cases(h, "Dice_GetWinRate", {{{}, 5}});
}

TEST_F(Dice, PerSeatWindowOffsets) {
  // Seats run from 0 to 6. An unknown field gives 0 here, unlike the guide steps, where it gives
  // an empty Value.
  expect_cases(h, "Dice_GetPropDialogPos",
               {{{0, "x"}, -105}, {{0, "y"}, -110}, {{6, "x"}, -386}, {{6, "y"}, -264}, {{7, "x"}, 0},
                {{0, "z"}, 0}, {{0}, 0}});
  // Seat 0 has an x of 0, which equals the default, so the other seats' nonzero offsets are what
  // show that rows are read.
  expect_cases(h, "Dice_GetPlayerDetailOffset",
               {{{0, "x"}, 0}, {{1, "x"}, 150}, {{5, "y"}, 115}, {{6, "x"}, -120}, {{7, "y"}, 0}, {{-1, "x"}, 0}});
}

// The release drops the layout, the stake kinds but their cursor pictures,
// the base amounts and the chips with their pictures; their getters answer
// their defaults. Everything else keeps answering, and the names stay.
TEST_F(Dice, ReleaseDropsItsTablesAndKeepsTheRest) {
  // Calls the release operation by its published name, as a script would. The checks below depend
  // on it having run first.
  h("Dice_Unload");
  for (const char* name : {"Dice_GetImageNumOffsetX", "Dice_GetDiceOffsetY", "Dice_GetDiceRotateX",
                           "Dice_GetDiceRotateZ", "Dice_GetDiceFailEffectOffsetX"})
    expect_cases(h, name, {{{}, 0}});
  for (const char* name : {"Dice_GetDiceOffsetXByIndex", "Dice_GetDiceWinEffectOffsetY",
                           "Dice_GetDicePointOffsetXByIndex", "Dice_GetDiceCoverOffsetYByIndex"})
    expect_cases(h, name, {{{0}, 0}});
  expect_cases(h, "Dice_GetBtnEffect", {{{}, {}}});
  expect_cases(h, "Dice_GetFailEffect", {{{}, {}}});
  expect_cases(h, "Dice_GetWinEffectByIndex", {{{0}, {}}});
  for (const char* name : {"Dice_GetDiceBetTypeByIndex", "Dice_GetDiceBetRateByIndex", "Dice_GetDiceBetAniByIndex",
                           "Dice_GetDiceBaseAmount"})
    expect_cases(h, name, {{{0}, {}}});
  expect_cases(h, "Dice_GetDiceCursor", {{{0, 1}, {}}});
  expect_cases(h, "Dice_GetDiceTypeAni", {{{0, 1}, {}}});
  // After the release, valid arguments get the same answers that invalid ones got before: 0 for an
  // amount and an empty string for a picture.
  expect_cases(h, "Dice_GetDiceChipTypeMoney", {{{0, 0, 0}, 0}});
  expect_cases(h, "Dice_GetDiceChipAni", {{{0, 0, 0}, ""}});
  expect_cases(h, "Dice_GetFlyChipAni", {{{0, 1000}, ""}});

  expect_cases(h, "Dice_GetDiceCursorAni", {{{0, 1}, "Betting_Gold1Pic"}});
  // The ceilings still answer although the chips are gone, so they can't be worked out from the
  // chip table at call time.
  expect_cases(h, "Dice_GetDiceBetMax", {{{1, 3}, 200000}});
  expect_cases(h, "Dice_GetDiceJackPotAni", {{{1, 0}, "toubaojh_tsjc1pic"}});
  expect_cases(h, "Dice_GetDiceJackPotEffect", {{{2}, "dicecup_jlc3"}});
  expect_cases(h, "Dice_GetDiceTableBG", {{{1}, "toubaozm_zidipic"}});
  expect_cases(h, "Dice_GetDiceEnterTypeInfo", {{{2, "fontcolor"}, 0xFFFFCE36}});
  expect_cases(h, "Dice_GetDiceGuideInfo", {{{1, "y"}, 340}});
  expect_cases(h, "Dice_GetPropDialogPos", {{{1, "y"}, -264}});
  expect_cases(h, "Dice_GetPlayerDetailOffset", {{{2, "y"}, 100}});
  expect_cases(h, "Dice_GetDiceDefaultEnterType", {{{600000}, 1}});
  expect_cases(h, "Dice_GetWinRate", {{{}, 5}});
  for (const std::string& name : h.host.module("ini/dice")->names) EXPECT_TRUE(h.has_op(name)) << name;
  // The object's operations are the same ones, and another host keeps its tables.
  EXPECT_EQ(h.object_call("Dice", "GetDiceBaseAmount", {0}), Value());
  // This host is loaded after the release, so its answer of 10 also shows that the release cleared
  // nothing that a later load relies on.
  TestHost other{{"ini/dice"}};
  EXPECT_EQ(other("Dice_GetDiceBaseAmount", {0}), Value(10));
}

}  // namespace
}  // namespace hall::test
