/*
 * Checks the lookup operations that the module ini/fruitmachine publishes under the prefix
 * FruitMachine_. The fixture loads the module into a TestHost, and the tests call operations by
 * full name and compare the answers with literal values, mostly through expect_cases, which takes
 * rows of an argument list and the wanted answer. The rows pin misses as carefully as hits,
 * because the answer to an unknown key, index or type differs between operations: an empty text,
 * 0, false or no value. Other tests check rules that hold across entries, and the last one
 * releases the module and asks again.
 */
#include <cmath>
#include <map>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

// The tables below expect machine data under this id; 1, 5 and 28294 are used as ids that have
// none.
constexpr std::int64_t kMachine = 28295;

// googletest builds a new fixture object for each test, so the release in the last test cannot
// affect the others.
class FruitMachine : public ::testing::Test {
 protected:
  TestHost h{{"ini/fruitmachine"}};
};

TEST_F(FruitMachine, PublishesEveryOperationUnderPrefixAndInItsObject) {
  const ModuleRecord* m = h.host.module("ini/fruitmachine");
  EXPECT_EQ(m->names.size(), 34u);
  EXPECT_EQ(m->release, "FruitMachine_Unload");
  TablePtr o = h.host.object("FruitMachine");
  // An ASSERT, because o is dereferenced below.
  ASSERT_TRUE(o);
  for (const std::string& n : m->names) {
    // rfind with position 0 matches only at the start, so this is a prefix test. It must stop the
    // test on failure: substr(13) below drops the 13 characters of "FruitMachine_" and would throw
    // on a shorter name.
    ASSERT_EQ(n.rfind("FruitMachine_", 0), 0u) << n;
    EXPECT_TRUE(h.has_op(n)) << n;
    EXPECT_EQ(o->get(std::string_view(n).substr(13)), h.host.lookup(n)) << n;
  }
  // Each published name was found in the object above, so equal counts mean that the object holds
  // no further entries.
  EXPECT_EQ(o->size(), 34u);
  EXPECT_TRUE(o->get("GetBossRankRewardData").is_nil());
  EXPECT_FALSE(h.has_op("FruitMachine_GetBossRankRewardData"));
}

TEST_F(FruitMachine, IconDataAndResIdOfTheRecord) {
  // Icon has entries 0 to 23 and Btn 0 to 7, so 24, 8 and -1 are the nearest misses. 10.0 finds
  // the same entry as 10. Every miss here answers an empty text, even where the hits are numbers,
  // as in IconBetIndex.
  expect_cases(h, "FruitMachine_GetIconData",
               {
                   {{kMachine, "Icon", 10}, "fruitpc_luck2pic"},
                   {{kMachine, "IconBetIndex", 10}, 0},
                   {{kMachine, "Icon", 0}, "fruitpc_ferrarixpic"},
                   {{kMachine, "Icon", 23}, "fruitpc_cadillacpic"},
                   {{kMachine, "Icon", 10.0}, "fruitpc_luck2pic"},
                   {{kMachine, "IconBetIndex", 15}, 2031},
                   {{kMachine, "Btn", 7}, "fruitpc_maybachbtn"},
                   {{kMachine, "btnAll", "FgImage"}, "Fruits_TBall"},
                   {{kMachine, "btnAll", "Anisection"}, "Fruits_allBtn"},
                   {{kMachine, "bossbg", "Anisection"}, "Fruits_BossBG"},
                   {{kMachine, "btnClear", "FgImage"}, ""},
                   {{kMachine, "Icon", 24}, ""},
                   {{kMachine, "Icon", -1}, ""},
                   {{kMachine, "Btn", 8}, ""},
                   {{kMachine, "Rate", 0}, ""},    // a single value has no entries
                   {{kMachine, "ItemID", 0}, ""},  // no item group on this machine
                   {{kMachine, "icon", 0}, ""},    // keys are compared exactly
                   {{kMachine, "Icon"}, ""},
                   {{kMachine}, ""},
                   {{1, "Icon", 10}, ""},
                   {{{}, "Icon", 10}, ""},
               });
  // Hits are the same as for GetIconData, but a miss answers no value instead of an empty text;
  // btnClear with FgImage shows the difference. Callers cannot swap the two operations without
  // changing how they test for a miss.
  expect_cases(h, "FruitMachine_GetIconResId",
               {
                   {{kMachine, "Icon", 10}, "fruitpc_luck2pic"},
                   {{kMachine, "IconBetIndex", 10}, 0},
                   {{kMachine, "btnAll", "FgImage"}, "Fruits_TBall"},
                   {{kMachine, "btnClear", "FgImage"}, {}},
                   {{kMachine, "Icon", 24}, {}},
                   {{1, "Icon", 10}, {}},
               });
}

// Every cell pays the button of its own car (2025 + b), each car has exactly
// one cell with its x picture, and the two luck cells stand twelve apart.
TEST_F(FruitMachine, CellsPayTheButtonOfTheirCar) {
  std::map<std::string, int> x_cells;
  std::vector<std::int64_t> luck;
  for (std::int64_t cell = 0; cell < 24; ++cell) {
    // The text is copied into a string within this statement, so nothing is read from the
    // temporary Value after it is gone.
    std::string icon(*h("FruitMachine_GetIconData", {kMachine, "Icon", cell}).text());
    std::int64_t control = *h("FruitMachine_GetIconData", {kMachine, "IconBetIndex", cell}).whole();
    ASSERT_EQ(icon.rfind("fruitpc_", 0), 0u);
    ASSERT_EQ(icon.substr(icon.size() - 3), "pic");
    // Cuts the 8 characters of "fruitpc_" and the 3 of "pic", 11 in all: "fruitpc_ferrarixpic"
    // leaves "ferrarix". The two ASSERTs above guarantee that both parts are there.
    std::string car = icon.substr(8, icon.size() - 11);
    // Luck cells pay no button and carry control 0, so they must leave the loop before the range
    // check below.
    if (car == "luck2") {
      EXPECT_EQ(control, 0) << cell;
      luck.push_back(cell);
      continue;
    }
    // Dropping the x gives both pictures of a car the same button name: "ferrarix" becomes
    // "ferrari" and is looked up as "fruitpc_ferraribtn". This relies on no car name ending in x
    // itself.
    if (car.back() == 'x') {
      car.pop_back();
      ++x_cells[car];
    }
    // The range 2025 to 2032 maps to Btn entries 0 to 7. Cell 15, for example, has control 2031
    // and so uses entry 6.
    ASSERT_GE(control, 2025) << cell;
    ASSERT_LE(control, 2032) << cell;
    EXPECT_EQ(h("FruitMachine_GetIconData", {kMachine, "Btn", control - 2025}), Value("fruitpc_" + car + "btn"))
        << cell;
  }
  // Cells are visited in rising order, so the comparison can rely on the order of the list.
  EXPECT_EQ(luck, (std::vector<std::int64_t>{10, 22}));
  // A car enters the map only when its x picture is seen. Eight keys, each counted once, therefore
  // mean one x cell for each of eight cars.
  EXPECT_EQ(x_cells.size(), 8u);
  for (const auto& [car, n] : x_cells) EXPECT_EQ(n, 1) << car;
}

TEST_F(FruitMachine, MachineGettersAndRouting) {
  // Each row names its operation, then gives arguments and answer. GetMultiDlgId depends on the id
  // alone: true, false or no second argument give the same answer, while the text "28295" does not
  // count as the id. The maximum bet of 20000000000 does not fit in 32 bits.
  const std::vector<std::pair<const char*, Case>> cases = {
      {"FruitMachine_GetMachineType", {{kMachine}, 1}},
      {"FruitMachine_GetMachineType", {{1}, 0}},
      {"FruitMachine_GetMachineRate", {{kMachine}, 10000}},
      {"FruitMachine_GetMachineRate", {{}, 0}},
      {"FruitMachine_GetMachineRateAni", {{kMachine}, "AuctionMoneyIcon"}},
      {"FruitMachine_GetMachineRateAni", {{1}, ""}},
      {"FruitMachine_GetMachineGift", {{kMachine}, 0}},
      {"FruitMachine_GetMachineMaxBet", {{kMachine}, 20000000000}},
      {"FruitMachine_GetMachineMaxBet", {{1}, 0}},
      {"FruitMachine_GetGoMultiMachineId", {{kMachine}, kMachine}},
      {"FruitMachine_GetGoMultiMachineId", {{5}, 0}},
      {"FruitMachine_GetMultiDlgId", {{kMachine, true}, true}},
      {"FruitMachine_GetMultiDlgId", {{kMachine, false}, true}},
      {"FruitMachine_GetMultiDlgId", {{kMachine}, true}},
      {"FruitMachine_GetMultiDlgId", {{28294, true}, false}},
      {"FruitMachine_GetMultiDlgId", {{"28295"}, false}},
      {"FruitMachine_GetMultiFruitEffect", {{}, "Yliaotian"}},
      {"FruitMachine_GetMachineOnlyID", {{}, kMachine}},
  };
  for (const auto& [name, c] : cases) expect_cases(h, name, {c});
}

TEST_F(FruitMachine, EffectListOfTheMachineServesEveryOther) {
  // The amount is 0 whichever id is passed, so it is no bound for the index of GetEffectInfo,
  // where entries 0 to 3 answer.
  expect_cases(h, "FruitMachine_GetEffectAmount", {{{kMachine}, 0}, {{5}, 0}, {{}, 0}});
  // The machine id does not select anything here: id 5 reads entry 1 like any other. An index
  // outside 0 to 3, an unknown key or no key gives no value.
  expect_cases(h, "FruitMachine_GetEffectInfo",
               {
                   {{5, 1, "Effect"}, "777_biankuang"},
                   {{kMachine, 0, "Effect"}, "777_win"},
                   {{kMachine, 2, "Effect"}, "777_gl"},
                   {{kMachine, 3, "Effect"}, "777_gl"},
                   {{kMachine, 4, "Effect"}, {}},
                   {{kMachine, -1, "Effect"}, {}},
                   {{kMachine, 0, "Name"}, {}},
                   {{kMachine, 0}, {}},
               });
  // The two glows stand apart.
  EXPECT_FALSE(h("FruitMachine_GetEffectInfo", {kMachine, 2, "OffsetX"}) ==
               h("FruitMachine_GetEffectInfo", {kMachine, 3, "OffsetX"}));
  // Tests that the answer holds a whole number, not what the number is; an offset of 0 would pass
  // too.
  EXPECT_TRUE(h("FruitMachine_GetEffectInfo", {kMachine, 0, "OffsetY"}).whole());
}

TEST_F(FruitMachine, SettingsByExactName) {
  // Each operation has its own set of keys: LoopTime is 14 in GetWinNumEff but a miss in
  // GetItemAward. A miss answers 0, except in GetBetEffect, whose values are texts and which
  // answers an empty text.
  const std::vector<std::pair<const char*, Case>> cases = {
      {"FruitMachine_GetMoveEffect", {{"MoveStep"}, 5}},
      {"FruitMachine_GetMoveEffect", {{"movestep"}, 0}},
      {"FruitMachine_GetMoveEffect", {{"MinMoveTime"}, 50}},
      {"FruitMachine_GetMoveEffect", {{"MaxMoveTime"}, 300}},
      {"FruitMachine_GetMoveEffect", {{"MoveEffAlphaColor"}, 16843009}},
      {"FruitMachine_GetMoveEffect", {{"PassEffectMoveTime"}, 10}},
      {"FruitMachine_GetMoveEffect", {{}, 0}},
      {"FruitMachine_GetWinNumEff", {{"LoopTime"}, 14}},
      {"FruitMachine_GetWinNumEff", {{"EMoney"}, "AuctionEMoneyIcon"}},
      {"FruitMachine_GetWinNumEff", {{"Second"}, 0}},
      {"FruitMachine_GetItemAward", {{"MoneyLimit"}, 9999900000000}},
      {"FruitMachine_GetItemAward", {{"Col"}, 5}},
      {"FruitMachine_GetItemAward", {{"LoopTime"}, 0}},
      {"FruitMachine_GetCountDownEffect", {{"Second"}, 13}},
      {"FruitMachine_GetCountDownEffect", {{"Name"}, "fruit_djs"}},
      {"FruitMachine_GetCountDownEffect", {{1}, 0}},
      {"FruitMachine_GetBetEffect", {{"AddBet"}, "Ygobtn"}},
      {"FruitMachine_GetBetEffect", {{"Name"}, ""}},
      {"FruitMachine_GetBetEffect", {{}, ""}},
  };
  for (const auto& [name, c] : cases) expect_cases(h, name, {c});
  // Only the sign of these positions is pinned, so the layout may move freely. A key that went
  // away would answer 0 and fail.
  for (const char* key : {"StepX", "StartX", "StartY", "MultiStartX", "MultiStartY"})
    EXPECT_GT(*h("FruitMachine_GetWinNumEff", {key}).whole(), 0) << key;
}

TEST_F(FruitMachine, LuckBonusRows) {
  // The answer to a miss follows the key asked: "Train" falls back to 0, the other keys to an
  // empty text. The match is exact, so "train" counts as one of the others. Rows are sparse, and a
  // row such as 0 may hold just some of the keys.
  expect_cases(h, "FruitMachine_GetLuckGameData",
               {
                   {{22, "Train"}, 1},
                   {{3, "Train"}, 0},
                   {{0, "Train"}, 0},  // a row holding only its video
                   {{2, "Train"}, 0},
                   {{{}, "Train"}, 0},
                   {{22, "Sound"}, ""},
                   {{0, "Ani"}, ""},
                   {{2, "Video"}, ""},
                   {{0, "Video"}, "video/fruits_normal.mp4"},
                   {{1, "Video"}, "video/fruits_one.mp4"},
                   {{22, "Video"}, "video/fruits_all.mp4"},
                   {{7, "Eff"}, "paoche_win3"},
                   {{5, "MultiEff"}, "Fruits_wzdk"},
                   {{3, "MultiAni"}, "Lfruits_luckBG"},
                   {{3, "Sound"}, "sound/slot_cars_zhongjiang.mp3"},
                   {{22, "AttackSound"}, "sound/fruit_machine_boss_xiaohuoche_atk.mp3"},
                   {{7, "Music"}, "sound/fruit_machine_boss_jixinggaozhao_prize.mp3"},
                   {{3, "train"}, ""},
                   {{3}, ""},
               });
}

TEST_F(FruitMachine, MusicSoundsAndGuessTime) {
  expect_cases(h, "FruitMachine_GetMusic",
               {{{1}, "sound/fruit_machine_bgm.mp3"},
                {{3}, "sound/fruit_machine_bgm.mp3"},
                {{4}, "sound/fruit_machine_bigger_or_smaller.mp3"},
                {{0}, ""},
                {{5}, ""}});
  // The sound numbers have a gap: 5 is unused between 4 and 6, so a miss does not mark the end of
  // the list.
  expect_cases(h, "FruitMachine_GetSound",
               {{{4}, "sound/fruit_machine_boss_dead.mp3"},
                {{5}, ""},
                {{6}, "sound/fruit_machine_boss_atk.mp3"},
                {{8}, "sound/slot_cars_zhongjiang.mp3"},
                {{9}, ""},
                {{}, ""}});
  expect_cases(h, "FruitMachine_GetTaiSaiShowTime", {{{}, 1300}});
}

TEST_F(FruitMachine, BossesAndTheirLooks) {
  // The Look answer is the first argument of GetBossData: boss 7 gives look 276, whose scale is
  // 40.
  expect_cases(h, "FruitMachine_GetBossLook",
               {{{7, "Look"}, 276},
                {{9, "Look"}, 275},
                {{1, "Look"}, 275},
                {{6, "Reward"}, 0},
                {{10, "Look"}, 0},
                {{7, "look"}, 0},
                {{7}, 0}});
  // The second argument is either a setting name or a number kind from 0 to 3, so 4 is the first
  // kind that misses.
  expect_cases(h, "FruitMachine_GetBossData",
               {{{275, "scale"}, 70},
                {{276, "scale"}, 40},
                {{276, "die"}, 330},
                {{275, "rotatez"}, 0},
                {{275, "lie"}, 331},
                {{277, "scale"}, 0},
                {{{}, "scale"}, 0},
                {{275}, 0},
                {{275, 4}, 0},
                {{275, "Scale"}, 0}});
  // Reads one field of a number kind. Going through "scale", which is a number and has no fields,
  // answers 0 like any other miss.
  expect_cases(h, "FruitMachine_GetBossDataNumber",
               {{{276, 1, "NumType"}, 4},
                {{275, 0, "NumType"}, 6},
                {{275, 2, "NumType"}, 5},
                {{276, 3, "NumType"}, 5},
                {{275, 1, "NumColor"}, 0x00FFFFFF},
                {{276, 0, "Delay"}, 300},
                {{275, 3, "RandOffset"}, 30},
                {{277, 1, "NumType"}, 0},
                {{276, 4, "NumType"}, 0},
                {{276, 1}, 0},
                {{276, "scale", "NumType"}, 0}});
  // A number kind answers its whole record; the looks differ only in place.
  Value a = h("FruitMachine_GetBossData", {275, 2}), b = h("FruitMachine_GetBossData", {276, 2});
  ASSERT_TRUE(a.is_table());
  // The loop below compares the two records only with each other, so these checks tie them to
  // known numbers.
  EXPECT_EQ(a["NumType"], Value(5));
  EXPECT_EQ(a["NumMultiple"], Value(1));
  for (const char* f : {"NumColor", "NumMultiple", "Delay", "RandOffset", "ShowWay", "JabaliHurt", "NumType"})
    EXPECT_EQ(a[f], b[f]) << f;
  expect_cases(h, "FruitMachine_GetBossRewardData",
               {{{"Show"}, 1}, {{"TipShowTime"}, 30000}, {{"TipHideTime"}, 30000}, {{"show"}, 0}});
  expect_cases(h, "FruitMachine_GetBossDmgMaxShowTime",
               {{{"BossDmgMaxTipShowTime"}, 8000}, {{"BossDmgShowTime"}, 3000}, {{}, 0}});
}

TEST_F(FruitMachine, ChatRoomAndPhrases) {
  // The second argument is the answer for an unknown key: "chatnum" gives back the "d" it was
  // passed, while the known ChatNum answers 40 and ignores the 7.
  expect_cases(h, "FruitMachine_GetChatInfo",
               {{{"ChatNum", 7}, 40}, {{"ChatWidth"}, 387}, {{"ChatRows", 7}, 7}, {{"chatnum", "d"}, "d"}, {{}, {}}});
  expect_cases(h, "FruitMachine_GetIconId", {{{1}, "&128&"}, {{8}, "&135&"}, {{0}, {}}, {{9}, {}}, {{"1"}, {}}});
  // The index counts from 0 but the text names count from 1, so index 10 is phrase 11. Count is
  // 11, one past the last index.
  expect_cases(h, "FruitMachine_GetQuickTalk",
               {{{0}, "STR_FRUIT_QUICK_TALK_1"},
                {{10}, "STR_FRUIT_QUICK_TALK_11"},
                {{"Count"}, 11},
                {{11}, ""},
                {{-1}, ""},
                {{"count"}, ""},
                {{}, ""}});
  for (const char* name : {"FruitMachine_GetBetQuickTalk", "FruitMachine_GetAwardQuickTalk"})
    expect_cases(h, name, {{{"Money"}, 500000}, {{"Count"}, 1}, {{"money"}, 0}, {{}, 0}});
}

TEST_F(FruitMachine, FrameEffectBands) {
  // The rows fit two bands, tried from the top: a first value of at least 5 with a second of at
  // least 20000 gives kuang1, then at least 2 with at least 10000 gives kuang2, and the rest get
  // kuang0. So 5 with 19999 drops to kuang2. NaN fails every ordered comparison and meets no band.
  expect_cases(h, "FruitMachine_GetMoveEff",
               {
                   {{5, 20000}, "fruit_kuang1"},
                   {{5, 19999}, "fruit_kuang2"},
                   {{2, 10000}, "fruit_kuang2"},
                   {{100, 1e12}, "fruit_kuang1"},
                   {{1, 1e12}, "fruit_kuang0"},
                   {{4, 9999}, "fruit_kuang0"},
                   {{4, 20000}, "fruit_kuang2"},
                   {{1.5, 10000}, "fruit_kuang0"},
                   {{{}, 20000}, "fruit_kuang0"},  // missing values meet no band
                   {{5}, "fruit_kuang0"},
                   {{"5", 20000}, "fruit_kuang0"},
                   {{5, std::nan("")}, "fruit_kuang0"},
               });
}

TEST_F(FruitMachine, ReleaseKeepsEverythingAnswering) {
  // Release reports success, yet the operations must go on answering afterwards, both by name and
  // through the object.
  EXPECT_TRUE(h.host.release("ini/fruitmachine"));
  EXPECT_EQ(h("FruitMachine_GetMachineRate", {kMachine}), Value(10000));
  EXPECT_EQ(h("FruitMachine_GetQuickTalk", {"Count"}), Value(11));
  EXPECT_EQ(h.object_call("FruitMachine", "GetMachineMaxBet", {kMachine}), Value(20000000000));
  EXPECT_TRUE(h.has_op("FruitMachine_Unload"));
}

}  // namespace
}  // namespace hall::test
