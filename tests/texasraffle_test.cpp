/*
 * Checks the raffle's progress count, wheel segments, needle angles, leaderboard rewards and
 * display settings. A fixture loads the module into a fresh host for each test, and most tests run
 * a table of arguments and wanted answers through one published getter. Levels, segments and
 * boards count from 0 and leaderboard places from 1, so the cases sit on both sides of each limit.
 * What a missing entry gives depends on the getter: no value, 0 or a default text key.
 */
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// Serves as an extreme count and as an extreme level; it can also be negated without overflow,
// which the smallest 64-bit value cannot.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

struct TexasRaffle : ::testing::Test {
  TestHost h{{"ini/texasraffle"}};
};

// The count held inside the level's window (20, 50, 100, 180, 300), less its start.
TEST_F(TexasRaffle, HandCountClampedToTheLevelsWindow) {
  // Each test declares a Case of its own with one member per argument, hiding the general one of
  // the support header.
  struct Case {
    // Level 1 spans 20 to 50: 35 hands give 15, while 60 are first held to 50 and give 30.
    // Infinities are held to the ends in the same way, so level 2 gives 100 - 50 = 50. NaN, text,
    // a missing count and a level that is not one of 0 to 4 all give 0.
    Value level, hands, want;
  } cases[] = {
      {0, 0, 0},      {0, 20, 20},     {0, 35, 20},      {1, 20, 0},        {1, 35, 15},
      {1, 50, 30},    {1, 60, 30},     {2, 49, 0},       {2, 50, 0},        {2, 100, 50},
      {3, 100, 0},    {3, 180, 80},    {4, 179, 0},      {4, 180, 0},       {4, 300, 120},
      {4, 5000, 120}, {-1, 100, 0},    {5, 100, 0},      {kMax, 100, 0},    {{}, 10, 0},
      {0, {}, 0},     {0, "10", 0},    {1, 35.0, 15},    {1, 20.5, 0.5},    {1.5, 10, 0},
      {4, kMax, 120}, {0, -kMax, 0},   {2, INFINITY, 50}, {2, -INFINITY, 0}, {2, NAN, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("TexasRaffle_GetRaffleCurGameCount", {c.level, c.hands}), c.want) << json(c.level) << " "
                                                                                   << json(c.hands);
}

TEST_F(TexasRaffle, LevelsAndSegments) {
  // The arguments lead down from level to segment to field, and the first absent one ends the
  // descent: level 2 with ActiveGameCnt alone answers 50. Asking for a field of that number, or
  // using text as a level, gives no value.
  struct Case {
    Value level, index, field, want;
  } cases[] = {
      {2, "ActiveGameCnt", {}, 50},     {3, 4, "Icon", "dzzp_chouma1"},  {0, 5, "Scale", 0.005},
      {4, 0, "RewardLev", 6},           {2.0, 4.0, "Icon", "dzzp_chouma4"}, {0, 6, "Icon", {}},
      {0, "ActiveGameCnt", "Icon", {}}, {0, 0, "icon", {}},              {5, 0, "Icon", {}},
      {-1, {}, {}, {}},                 {"0", {}, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("TexasRaffle_GetRaffleInfo", {c.level, c.index, c.field}), c.want)
        << json(c.level) << " " << json(c.index) << " " << json(c.field);
  EXPECT_EQ(json(h("TexasRaffle_GetRaffleInfo", {1, 3})), R"({"Icon":"dzzp_chouma3","RewardLev":2,"Scale":0.003})");
  Value level = h("TexasRaffle_GetRaffleInfo", {4});
  // Matches the hand count test: the window of level 4 runs from 180 to 300, which is 120 hands.
  EXPECT_EQ(level["ActiveGameCnt"], Value(120));
  EXPECT_EQ(level[1]["Icon"], Value("dzzp_chouma3"));
  // Grades are the same at every level.
  for (std::int64_t lev = 0; lev <= 4; ++lev) {
    EXPECT_EQ(h("TexasRaffle_GetRaffleRewardLev", {lev, 0}), Value(6)) << lev;
    EXPECT_EQ(h("TexasRaffle_GetRaffleRewardLev", {lev, 1}), Value(1)) << lev;
    EXPECT_EQ(h("TexasRaffle_GetRaffleRewardLev", {lev, 5}), Value(3)) << lev;
  }
  // Level 5 and segment 6 are each one past the last.
  EXPECT_TRUE(h("TexasRaffle_GetRaffleRewardLev", {5, 0}).is_nil());
  EXPECT_TRUE(h("TexasRaffle_GetRaffleRewardLev", {0, 6}).is_nil());
}

TEST_F(TexasRaffle, NeedleTurnsTenRoundsAndSixtyDegreesPerSegment) {
  for (int i = 0; i <= 5; ++i)
    EXPECT_EQ(h("TexasRaffle_GetLotteryInfo", {"NeedleAngle" + std::to_string(i)}), Value(3600 + 60 * i)) << i;
  // A plain figure beside the computed ones: 3600 + 60 * 5.
  EXPECT_EQ(h("TexasRaffle_GetLotteryInfo", {"NeedleAngle5"}), Value(3900));
  // The key has to match as a whole, so the digits are not read as a number: NeedleAngle05 is not
  // NeedleAngle5.
  for (Value key : {Value("NeedleAngle6"), Value("NeedleAngle"), Value("NeedleAngle05"), Value("needleangle0"),
                    Value("NeedleAngle-1"), Value(0), Value()})
    EXPECT_TRUE(h("TexasRaffle_GetLotteryInfo", {key}).is_nil()) << json(key);
}

TEST_F(TexasRaffle, LeaderboardRewardsByPlaceBand) {
  // Places 1 and 100 are the outer ends and 5 to 6 is a step between bands. A real number works if
  // it is whole, so 5.0 finds the band of place 5, while 5.5 and the text "5" find none.
  struct Case {
    Value board, place, want;
  } cases[] = {
      {0, 1, 1000000000}, {1, 1, 100000000}, {0, 5, 150000000}, {1, 5, 15000000}, {0, 6, 100000000},
      {0, 100, 10000000}, {1, 100, 1000000}, {0, 101, {}},      {0, 0, {}},        {0, -1, {}},
      {2, 1, {}},         {{}, 1, {}},       {0, 5.0, 150000000}, {0, 5.5, {}},    {0, "5", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("TexasRaffle_GetRankReward", {c.board, c.place}), c.want) << json(c.board) << " " << json(c.place);
  // The points board pays one tenth of the prize-money board at every place.
  for (std::int64_t place = 1; place <= 100; ++place) {
    auto money = h("TexasRaffle_GetRankReward", {0, place}).whole();
    ASSERT_TRUE(money) << place;
    EXPECT_EQ(h("TexasRaffle_GetRankReward", {1, place}), Value(*money / 10)) << place;
    // Whole-number division would hide a remainder, so this makes sure that a tenth of the amount
    // is exact.
    EXPECT_EQ(*money % 10, 0) << place;
  }
}

TEST_F(TexasRaffle, RewardTextKeysByPlaceBand) {
  const std::string k = "STR_DZ_LOTTERY_RANK_REWARD_";
  struct Case {
    Value board, place;
    // A std::string, since the wanted keys are put together from the common prefix; it becomes a
    // Value only for the comparison.
    std::string want;
  } cases[] = {
      {0, 1, k + "1"},   {0, 5, k + "4"},   {0, 6, k + "6"},    {0, 10, k + "6"},   {0, 71, k + "11"},
      {0, 100, k + "11"}, {1, 1, k + "5"},  {1, 2, k + "11"},   {1, 3, k + "8"},    {1, 4, k + "12"},
      {1, 100, k + "17"}, {0, 101, k + "DEFAULT"}, {1, 0, k + "DEFAULT"}, {2, 1, k + "DEFAULT"},
      {{}, 1, k + "DEFAULT"}, {0, {}, k + "DEFAULT"}, {0, 1.5, k + "DEFAULT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("TexasRaffle_GetRankRewardText", {c.board, c.place}), Value(c.want))
        << json(c.board) << " " << json(c.place);
  // No board-0 place answers the key ending in 5.
  for (std::int64_t place = 1; place <= 100; ++place)
    EXPECT_NE(h("TexasRaffle_GetRankRewardText", {0, place}), Value(k + "5")) << place;
}

TEST_F(TexasRaffle, RewardPreviewAnswersZeroForAnythingMissing) {
  // Rows run from 0 to 9, matching the count of 10, so row 10 is the first one missing. With
  // "count" as the row, the field is ignored. Rows 0 and 2 hold no NoStr and give 0, whereas row 3
  // names the band of places 4 to 5.
  struct Case {
    Value board, row, field, want;
  } cases[] = {
      {0, "count", {}, 10},          {1, "count", "Value", 10},  {1, 9, "NoStr", "No.71-100"},
      {0, 3, "NoStr", "No.4-5"},     {0, 0, "Value", "1B"},      {1, 0, "Value", "100M"},
      {0, 9, "RewardImg", "dzzp_chouma1"}, {0, 0, "NoStr", 0},   {0, 2, "NoStr", 0},
      {0, 10, "Value", 0},           {0, -1, "Value", 0},        {2, 0, "Value", 0},
      {2, "count", {}, 0},           {0, 0, "value", 0},         {0, 0, {}, 0},
      {0, "Count", {}, 0},           {0, 1.0, "Value", "500M"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("TexasRaffle_GetRankRewardRivew", {c.board, c.row, c.field}), c.want)
        << json(c.board) << " " << json(c.row) << " " << json(c.field);
}

TEST_F(TexasRaffle, SettingsAndTips) {
  EXPECT_EQ(h("TexasRaffle_GetRaffleMoneyScale", {"NewScale"}), Value(2));
  EXPECT_EQ(h("TexasRaffle_GetRaffleMoneyScale", {"BigReward"}), Value(0xffd24013));
  EXPECT_EQ(h("TexasRaffle_GetRaffleMoneyScale", {"RewardMinCount"}), Value(100000000));
  EXPECT_TRUE(h("TexasRaffle_GetRaffleMoneyScale", {"newscale"}).is_nil());
  EXPECT_EQ(h("TexasRaffle_GetImageTipShowPer"), Value(90));
  EXPECT_EQ(h("TexasRaffle_GetRaffleTipsShowTime", {"TextTip"}), Value(2));
  EXPECT_EQ(h("TexasRaffle_GetRaffleTipsShowTime", {"ImgTip"}), Value(4));
  EXPECT_TRUE(h("TexasRaffle_GetRaffleTipsShowTime", {"Tip"}).is_nil());
  EXPECT_EQ(h("TexasRaffle_GetTipIcon", {0}), Value("dzzp_xindetips1"));
  EXPECT_EQ(h("TexasRaffle_GetTipIcon", {1}), Value("dzzp_xindetips2"));
  EXPECT_TRUE(h("TexasRaffle_GetTipIcon", {2}).is_nil());
  // The braces are an empty argument list here, so this is a call without an index, not one with
  // an absent value.
  EXPECT_TRUE(h("TexasRaffle_GetTipIcon", {}).is_nil());
  // The operation taken from the module object gives the same reward for place 5 as the published
  // name does.
  EXPECT_EQ(h.object_call("TexasRaffle", "GetRankReward", {0, 5}), Value(150000000));
  // The module names no release operation, so there is nothing to call before it goes.
  EXPECT_EQ(h.host.module("ini/texasraffle")->release, "");
}

}  // namespace
}  // namespace hall::test
