/*
 * Checks ini/newlottery: the maps between prize levels and wheel sectors, the needle angles, the
 * rank prizes with their texts and preview rows, and some times and icons. A rank falls into one
 * of twelve bands for each kind, 0 or 1, and text, preview row and prize all have to follow that
 * band. One test walks ranks 1 to 1000 of both kinds to compare the three. A miss answers nil, a
 * default text or 0, depending on the operation.
 */
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

class NewLottery : public ::testing::Test {
 protected:
  TestHost h{{"ini/newlottery"}};
};

TEST_F(NewLottery, PublishesElevenOperationsFourEmptyNamesAndNoRelease) {
  const ModuleRecord* m = h.host.module("ini/newlottery");
  // The record lists the 11 operations and the 4 names with nothing behind them, 15 in all.
  EXPECT_EQ(m->names.size(), 15u);
  EXPECT_EQ(m->unbound, (std::vector<std::string>{"NewLottery_GetRaffleRewardLev", "NewLottery_GetRaffleCurGameCount",
                                                  "NewLottery_GetRaffleMoneyScale", "NewLottery_GetImageTipShowPer"}));
  for (const std::string& n : m->unbound) {
    EXPECT_FALSE(h.has_op(n)) << n;
    // Cutting off the prefix gives the name the object would use, such as GetImageTipShowPer.
    EXPECT_TRUE(m->object->get(Value(n.substr(std::string("NewLottery_").size()))).is_nil()) << n;
  }
  EXPECT_TRUE(m->release.empty());
  std::size_t ops = 0;
  // is_op() adds 1 for an operation and 0 for anything else.
  for (const auto& [k, v] : m->object->entries()) ops += v.is_op();
  EXPECT_EQ(ops, 11u);
  EXPECT_EQ(h("NewLottery_GetAdvertGoPage"), Value(1237));
}

TEST_F(NewLottery, PrizeTextsFollowTheRankBands) {
  const std::string stem = "STR_HUODONG_DOMINO_ZHUANPAN_REWARD", def = "STR_DZ_LOTTERY_RANK_REWARD_DEFAULT";
  // Kind 0 uses the text numbers 1 to 12 and kind 1 the numbers 13 to 24, so rank 1 gives 1 or 13.
  // Ranks 4 and 5 share number 4, and rank 6 starts number 5. Outside 1 to 1000, or for another
  // kind, the default text answers.
  expect_cases(h, "NewLottery_GetRankRewardText",
               {
                   {{0, 1}, stem + "1"},    {{0, 3}, stem + "3"},
                   {{0, 4}, stem + "4"},    {{0, 5}, stem + "4"},
                   {{0, 6}, stem + "5"},    {{0, 100}, stem + "9"},
                   {{0, 101}, stem + "10"}, {{0, 500}, stem + "11"},
                   {{0, 501}, stem + "12"}, {{0, 1000}, stem + "12"},
                   {{1, 1}, stem + "13"},   {{1, 50}, stem + "20"},
                   {{1, 501}, stem + "24"}, {{1, 1000}, stem + "24"},
                   {{0, 1001}, def},        {{0, 0}, def},
                   {{0, -3}, def},          {{2, 1}, def},
                   {{-1, 1}, def},          {{{}, 1}, def},
                   {{0, {}}, def},          {{0, 1.5}, def},
                   {{0, "1"}, def},
               });
}

TEST_F(NewLottery, SectorsAndLevelsAreInverseMaps) {
  expect_cases(h, "NewLottery_GetNewLotteryRewardIndex",
               {{{6}, 0}, {{1}, 1}, {{2}, 5}, {{0}, {}}, {{7}, {}}, {{{}}, {}}});
  // The way in counts sectors from 0 and the way back from 1: level 2 is sector 5, and 6 gives
  // level 2 again.
  expect_cases(h, "NewLottery_GetNewLotteryRewardLev", {{{1}, 6}, {{2}, 1}, {{6}, 2}, {{0}, {}}, {{7}, {}}});
  // Every level's sector, counted from 1, gives the level back; the sectors are all six.
  std::set<std::int64_t> sectors;
  for (std::int64_t level = 1; level <= 6; ++level) {
    Value sector = h("NewLottery_GetNewLotteryRewardIndex", {level});
    sectors.insert(*sector.whole());
    EXPECT_EQ(h("NewLottery_GetNewLotteryRewardLev", {*sector.whole() + 1}), Value(level));
    EXPECT_EQ(h("NewLottery_GetRaffleInfo", {"RewardLev", level}), sector);
  }
  EXPECT_EQ(sectors, (std::set<std::int64_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(NewLottery, RaffleInfoReadsFieldsMapsAndEntries) {
  // The arguments go down one step at a time: a field, an entry in it, then something inside the
  // entry. A step below a number answers nil.
  expect_cases(h, "NewLottery_GetRaffleInfo",
               {
                   {{"RaffleMoneyNeed"}, 10000},
                   {{"ProgressMax"}, 100000},
                   {{"RewardLev", 2}, 5},
                   {{"RewardIndex", 1}, 6},
                   {{"RewardLev", 2, "x"}, {}},  // the entries are numbers
                   {{"RaffleMoneyNeed", 1}, {}},
                   {{"RewardLev", 7}, {}},
                   {{"Nothing"}, {}},
                   {{{}}, {}},
               });
  Value map = h("NewLottery_GetRaffleInfo", {"RewardIndex"});
  ASSERT_TRUE(map.is_table());
  EXPECT_EQ(map.table()->length(), 6);
}

TEST_F(NewLottery, NeedleTurnsTwoTurnsAndSixtyDegreesASector) {
  // Sector 0 stops at 720 and sector 5 at 720 + 300 = 1020.
  for (std::int64_t sector = 0; sector < 6; ++sector)
    EXPECT_EQ(h("NewLottery_GetLotteryInfo", {"NeedleAngle" + std::to_string(sector)}), Value(720 + 60 * sector));
  expect_cases(
      h, "NewLottery_GetLotteryInfo",
      {{{"NeedleAngle5"}, 1020}, {{"RotateTime"}, 5.5}, {{"RotateEase"}, 14}, {{"NeedleAngle6"}, {}}, {{{}}, {}}});
}

TEST_F(NewLottery, RankPrizesPayWhatThePreviewAnnounces) {
  expect_cases(h, "NewLottery_GetRankReward",
               {
                   {{0, 1}, 1000000000},
                   {{0, 2}, 500000000},
                   {{0, 3}, 300000000},
                   {{0, 5}, 200000000},
                   {{0, 10}, 100000000},
                   {{0, 11}, 60000000},
                   {{0, 30}, 40000000},
                   {{0, 31}, 30000000},
                   {{0, 51}, 20000000},
                   {{0, 76}, 20000000},
                   {{0, 1000}, 5000000},
                   {{1, 1}, 600000000},
                   {{1, 1000}, 1000000},
                   {{0, 0}, {}},
                   {{0, 1001}, {}},
                   {{2, 1}, {}},
                   {{{}, 1}, {}},
               });
  // Each rank's prize is the one its band's preview row shows ("1B", "600M").
  for (std::int64_t kind = 0; kind <= 1; ++kind) {
    // row counts preview rows from 0 and last holds the band of the rank before; both start at the
    // first band.
    std::int64_t row = 0, last = 1;
    for (std::int64_t rank = 1; rank <= 1000; ++rank) {
      std::string text(*h("NewLottery_GetRankRewardText", {kind, rank}).text());
      // The number in the text is the band, less 12 for kind 1, so 13 becomes band 1. The default
      // text has no digit, so substr() would throw and fail the test.
      std::int64_t band = std::stoll(text.substr(text.find_first_of("0123456789"))) - kind * 12;
      // A new band moves on by exactly one preview row. If a band were left out, say 3 straight
      // after 1, row would be 1 and the check against row + 1 would fail.
      if (band != last) {
        ++row;
        last = band;
      }
      ASSERT_EQ(band, row + 1) << rank;
      std::string shown(*h("NewLottery_GetRankRewardRivew", {kind, row, "Value"}).text());
      // stoll stops at the letter: "1B" reads as 1 and becomes 1000000000, "600M" becomes
      // 600000000.
      std::int64_t amount = std::stoll(shown) * (shown.back() == 'B' ? 1000000000 : 1000000);
      ASSERT_EQ(h("NewLottery_GetRankReward", {kind, rank}), Value(amount)) << kind << " " << rank;
    }
    // Twelve bands passed leave row at 11, so no preview row is left unvisited.
    EXPECT_EQ(row, 11);
  }
}

TEST_F(NewLottery, PreviewRowsAnswerZeroForWhatTheyLack) {
  // Even text fields answer the number 0 when missing, as NoStr does in rows 0 and 2 of kind 0.
  // "count" ignores a third argument, and row 12 is the first past the end.
  expect_cases(h, "NewLottery_GetRankRewardRivew",
               {
                   {{0, "count"}, 12},
                   {{1, "count", "NoStr"}, 12},
                   {{0, 11, "NoStr"}, "No.501-1000"},
                   {{0, 3, "NoStr"}, "No.4-5"},
                   {{0, 0, "NoStr"}, 0},
                   {{0, 2, "NoStr"}, 0},
                   {{0, 0, "RewardImg"}, "dzzp_chouma4"},
                   {{1, 6, "RewardImg"}, "dzzp_chouma2"},
                   {{1, 9, "RewardImg"}, "dzzp_chouma1"},
                   {{0, 0, "Value"}, "1B"},
                   {{1, 11, "Value"}, "1M"},
                   {{0, 12, "Value"}, 0},
                   {{2, "count"}, 0},
                   {{0, 0, "value"}, 0},
                   {{0, 0}, 0},
                   {{{}, {}, {}}, 0},
               });
}

TEST_F(NewLottery, TimesAndIcons) {
  expect_cases(
      h, "NewLottery_GetRaffleTipsShowTime",
      {{{"TextTip"}, 2}, {{"TextChange"}, 4}, {{"BCInterval"}, 9}, {{"BCMaintain"}, 20}, {{"x"}, {}}, {{}, {}}});
  // Each of the two time lookups knows only its own names: TextTip has a value above and is nil
  // here.
  expect_cases(h, "NewLottery_GetRankChangeEffectTime",
               {{{"scrolltime"}, 0.5}, {{"movetime"}, 0.8}, {{"dropdelaytime"}, 0.2}, {{"TextTip"}, {}}, {{1}, {}}});
  expect_cases(
      h, "NewLottery_GetTipIcon",
      {{{0}, "dzzp_xindetips1"}, {{1}, "dzzp_xindetips2"}, {{2}, "dzzp_xindetips2"}, {{3}, {}}, {{-1}, {}}, {{}, {}}});
}

}  // namespace
}  // namespace hall::test
