// The client settings module: general settings, chat, relief money and its
// top-up packs, trade limits, the minors' reminder, the module object and
// the release.
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

// NaN fails every ordered comparison and is unequal even to itself, so it can slip past range
// checks that stop ordinary numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The third argument is returned when the title or the key finds nothing. A stored 0 or empty text
// is a real answer and must win over it, as ServiceCharge and ChatInLobby show. Titles match by
// exact spelling: "TrohpyVideo" finds the video and "TrophyVideo" does not.
TEST(Info, GeneralSettingsByTitleAndKey) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetInfo",
               {
                   {{"Gift", "BoYiLev", 99}, 1},
                   {{"Gift", "ServiceCharge", 99}, 0},
                   {{"Gift", "Missing", 99}, 99},
                   {{"NoSuchTitle", "Min", 99}, 99},
                   {{"GiftExchange", "Max", 99}, 32},
                   {{"ChatUbbRule", "ChatInLobby", 99}, ""},
                   {{"ChatUbbRule", "ChatInGame", 99}, "#11,#12,,#13,"},
                   {{"TrohpyVideo", "name", 99}, "video/chengjiu.mp4"},
                   {{"TrophyVideo", "name", 99}, 99},
                   {{"Gift", {}, 99}, 99},
                   {{{}, "BoYiLev", 99}, 99},
                   {{"Gift", "BoYiLev"}, 1},
                   {{"Gift", "Missing"}, {}},
               });
}

// This title bypasses the default of 99 altogether: two keys have fixed answers, and other keys,
// even a number or no value, give the empty text.
TEST(Info, QuestionnaireIsAnsweredByRuleNotByDefault) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetInfo",
               {
                   {{"QuestionNaire", "WebType", 99}, 106},
                   {{"QuestionNaire", "GetShow", 99}, true},
                   {{"QuestionNaire", "Other", 99}, ""},
                   {{"QuestionNaire", {}, 99}, ""},
                   {{"QuestionNaire", 7, 99}, ""},
               });
}

// The two getters differ on a miss: an unknown chat field answers 0, an unknown money condition
// answers no value. Money keys are case-sensitive, so "Money" misses.
TEST(Info, ChatFieldsAndMoneyCondition) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetChatInfo",
               {{{"EmotionRow"}, 8}, {{"ChooseOffsetY"}, -15}, {{"NoField"}, 0}, {{}, 0}, {{8}, 0}});
  expect_cases(h, "Info_GetMoneyCondition",
               {{{"money"}, 2100}, {{"emoney"}, 0}, {{"Money"}, {}}, {{"gold"}, {}}, {{}, {}}});
}

// The answer is a base plus the number of 22-character steps already filled. Length 22 adds 0, 23
// adds 1, and 67 adds 3 because 66 characters fill three steps. The base is 3000 when the second
// argument is the number 3000 and 5000 otherwise, so text "3000" gets 5000. Zero and negative
// lengths add nothing, and a length that is not a usable number gives no value.
TEST(Info, ChatBubbleStepsPastEach22Characters) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetPokerChatBubbleId",
               {
                   {{22, 3000}, 3000},
                   {{23, 3000}, 3001},
                   {{44, 3000}, 3001},
                   {{45, 3000}, 3002},
                   {{88, 3000}, 3003},
                   {{89, 3000}, 3004},
                   {{89, 1}, 5004},
                   {{0, 5000}, 5000},
                   {{22.5, 3000.0}, 3001},
                   {{67, {}}, 5003},
                   {{-5, "3000"}, 5000},
                   {{{}, 3000}, {}},
                   {{"long text", 3000}, {}},
                   {{kNaN, 3000}, {}},
               });
}

TEST(Info, ConstantAnswersIgnoreTheirArguments) {
  TestHost h({"ini/info"});
  const std::vector<std::pair<std::string_view, Value>> constants = {
      {"Info_GetPokerChatHeight", 110},       {"Info_GetPokerChatSysHeight", 60},
      {"Info_GetEmotionWidth", 32},           {"Info_GetGameFriendShowTime", 3000},
      {"Info_GetPokerInvitedCD", 10000},      {"Info_GetPokerInvitedTimeOut", 0},
      {"Info_GetPokerFriendOnlineTipTimeOut", 5}, {"Info_GetVlmRegisterLockMoney", 10000},
      {"Info_GetRepayCheckMoney", 10000},     {"Info_GetDailyRepaySucMax", 5},
      {"Info_GetRepayChooseUpper", 2},        {"Info_GetWelfareModelBoYiLev", 9999},
  };
  // Each operation runs bare and then with two unrelated arguments, so one that began to read its
  // arguments would show up by name.
  for (const auto& [name, want] : constants) {
    EXPECT_EQ(h(name), want) << name;
    EXPECT_EQ(h(name, {500, "x"}), want) << name;
  }
}

// The second argument picks the amount, 50000 or 10000, and the third is the claim number, from 1
// to 3. Two kinds of miss must stay apart: an unknown kind answers 0, while a known kind with
// claim 0, 4 or none answers no value.
TEST(Info, ReliefAmountByKindAndClaimNumber) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetRepayClaimMoneyAmount",
               {
                   {{0, 0, 1}, 50000},
                   {{0, 0, 3}, 50000},
                   {{0, 1, 1}, 10000},
                   {{0, 1, 3}, 10000},
                   {{1, 0, 1}, 0},
                   {{0, 2, 1}, 0},
                   {{0, 0, 4}, {}},
                   {{0, 0, 0}, {}},
                   {{0, 0, {}}, {}},
                   {{{}, 0, 1}, 0},
                   {{0.5, 0, 1}, 0},
               });
}

// Each row sits on or next to a pack's limit. An amount equal to a limit stays in that pack, and
// one more moves up: 5000000 gives 780501, 5000001 gives 780502. Amounts above the greatest limit,
// infinity included, get the last pack, so every number finds one.
TEST(Info, TopUpPackIsTheSameKeyElseTheSmallestAbove) {
  TestHost h({"ini/info"});
  struct Row {
    Value recharge;
    const char *price_show, *id;
  };
  const Row rows[] = {
      {0, "$0.49", "780501"},
      {-1000, "$0.49", "780501"},
      {5000000, "$0.49", "780501"},
      {4999999.5, "$0.49", "780501"},
      {5000001, "$0.99", "780502"},
      {5500000, "$0.99", "780502"},  // the first pack's own coins
      {10000000, "$0.99", "780502"},
      {10000001, "$4.99", "780503"},
      {52000001, "$9.99", "780504"},
      {105000000, "$9.99", "780504"},
      {210000000, "$19.99", "780505"},
      {530000000, "$49.99", "780506"},
      {530000001, "$99.99", "780507"},
      {1060000000, "$99.99", "780507"},
      {1060000001, "$99.99", "780507"},
      {INT64_MAX, "$99.99", "780507"},
      {std::numeric_limits<double>::infinity(), "$99.99", "780507"},
  };
  // Price and id are read by separate calls, so both are checked to show that they come from the
  // same pack.
  for (const Row& r : rows) {
    EXPECT_EQ(h("Info_GetRepaySales", {"PriceShow", r.recharge, false, false}), Value(r.price_show)) << json(r.recharge);
    EXPECT_EQ(h("Info_GetRepaySales", {"Id", r.recharge, false, false}), Value(r.id)) << json(r.recharge);
  }
}

// Price counts hundredths: 999 belongs to the pack shown as $9.99. The coins come as text in two
// forms, with and without separators. "Key" answers no value, so the amount a pack is looked up by
// cannot be read as a field.
TEST(Info, TopUpPackFields) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetRepaySales",
               {
                   {{"Price", 60000000, false, false}, 999},
                   {{"Price", 105000000, false, false}, 999},
                   {{"GetMoney", 0, false, false}, "5,500,000"},
                   {{"GetMoneySDKShow", 0, false, false}, "5500000 Silver"},
                   {{"GetMoneySDKShow", 2e9, false, false}, "1150000000 Silver"},
                   {{"NoField", 0, false, false}, {}},
                   {{"Key", 0, false, false}, {}},
                   {{{}, 0, false, false}, {}},
               });
}

TEST(Info, TopUpStoreFlagsChangeNothing) {
  TestHost h({"ini/info"});
  for (const char* key : {"PriceShow", "GetMoneySDKShow", "Price", "GetMoney", "Id"})
    for (Value amount : {Value(0), Value(52000000), Value(700000000)}) {
      Value google = h("Info_GetRepaySales", {key, amount, false, false});
      // Without this check the comparisons below would also pass if every call answered no value.
      EXPECT_FALSE(google.is_nil()) << key;
      EXPECT_EQ(h("Info_GetRepaySales", {key, amount, true, false}), google) << key;
      EXPECT_EQ(h("Info_GetRepaySales", {key, amount, false, true}), google) << key;
      EXPECT_EQ(h("Info_GetRepaySales", {key, amount, true, true}), google) << key;
    }
}

// Nothing is converted to a number here: the text "5000000" and true are rejected just like a
// missing amount. NaN is refused too, since it has no place in the order of the packs.
TEST(Info, TopUpWithoutANumericAmountAnswersNoValue) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetRepaySales",
               {{{"PriceShow"}, {}}, {{"PriceShow", "5000000"}, {}}, {{"Id", kNaN}, {}}, {{"Id", true}, {}}});
}

// These fields answer when no level is passed. TradeLimit needs a level, so it has no value here.
TEST(Info, QuickPlayTargetWithoutALevel) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetVlmSimpleData",
               {{{"gametype"}, 2}, {{"quickplay"}, 2}, {{"TradeLimit"}, {}}, {{"Other"}, {}}, {{}, {}}});
}

// Levels 0 to 11 form the first band; from 12 on, a new band starts every five levels until 32.
// The next level is where the following band starts: 16 gives 17 and 22 gives 27. From 32 on both
// answers are 0, which is a real answer and differs from the missing value given for negative,
// fractional or non-numeric levels.
TEST(Info, TradeLimitBandsAndNextLevel) {
  TestHost h({"ini/info"});
  struct Row {
    Value level, limit, next;
  };
  const Row rows[] = {
      {0, 3500000, 12},  {11, 3500000, 12}, {12, 3000000, 17}, {16, 3000000, 17},
      {17, 2500000, 22}, {22, 1500000, 27}, {26, 1500000, 27}, {27, 500000, 32},
      {31, 500000, 32},  {32, 0, 0},        {1000, 0, 0},      {INT64_MAX, 0, 0},
      {11.0, 3500000, 12}, {-1, {}, {}},    {INT64_MIN, {}, {}}, {11.5, {}, {}},
      {"11", {}, {}},    {false, {}, {}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(h("Info_GetVlmSimpleData", {"TradeLimit", r.level}), r.limit) << json(r.level);
    EXPECT_EQ(h("Info_GetVlmSimpleData", {"TradeLimitNextLev", r.level}), r.next) << json(r.level);
  }
  // Passing a level switches the operation to the level-based fields, so even "gametype", which
  // answers 2 alone, has no value here.
  expect_cases(h, "Info_GetVlmSimpleData", {{{"gametype", 5}, {}}, {{"Other", 5}, {}}, {{{}, 5}, {}}});
}

// The rows fit the time left divided by 60, rounded up and raised to at least 1, then answered if
// it is an announced threshold and 0 if not. 3500 of 3600 leaves 100, so 2; 1800 leaves 1800, so
// 30; 1799 leaves 1801, which rounds up to 31, so 0. Time already over still answers 1. Two
// infinities subtract to NaN and must give 0.
TEST(Info, MinorReminderAnnouncesTheThresholdReached) {
  TestHost h({"ini/info"});
  expect_cases(h, "Info_GetNonageOffLineTip",
               {
                   {{3500, 3600}, 2},
                   {{0, 3600}, 0},
                   {{3600, 3600}, 1},
                   {{4000, 3600}, 1},
                   {{1800, 3600}, 30},
                   {{1799, 3600}, 0},
                   {{3540, 3600}, 1},
                   {{3539, 3600}, 2},
                   {{2700, 3600}, 15},
                   {{3300, 3600}, 5},
                   {{3420, 3600}, 3},
                   {{3599.5, 3600}, 1},
                   {{{}, 3600}, 0},
                   {{0, "3600"}, 0},
                   {{kNaN, 3600}, 0},
                   {{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}, 0},
               });
}

// Short names on the object need not be the global name minus its prefix. The top-up operation is
// "getRepaySales" on the object but Info_GetRepaySales outside, and neither spelling may appear in
// the other place.
TEST(Info, ModuleObjectHoldsTheOperationsUnderShortNames) {
  TestHost h({"ini/info"});
  EXPECT_EQ(h.object_call("Info", "getRepaySales", {"Id", 0, false, false}), Value("780501"));
  EXPECT_EQ(h.object_call("Info", "GetInfo", {"Gift", "BoYiLev", 99}), Value(1));
  EXPECT_EQ(h.object_call("Info", "CanPK", {0, 1, false}), Value(false));
  TablePtr info = h.host.object("Info");
  // The pointer is used on the next lines, so a missing object must end the test here.
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->get("GetRepaySales").is_nil());
  EXPECT_TRUE(info->get("Unload").is_op());
  EXPECT_EQ(h.host.module("ini/info")->release, "Info_Unload");
  EXPECT_FALSE(h.has_op("Info_getRepaySales"));
  EXPECT_TRUE(h.host.lookup("Info_GetVLMSWitchScenesTime").is_nil());
}

// After a release the operations can still be called, so callers meet the answers for missing data
// instead of a missing operation. What is dropped goes by table, not by operation:
// Info_GetVlmSimpleData loses "gametype" but still answers "TradeLimit".
TEST(Info, ReleaseDropsTablesButKeepsEntryPointsBound) {
  TestHost h({"ini/info"});
  EXPECT_TRUE(h.host.release("ini/info"));
  // Dropped tables: their getters answer their defaults.
  EXPECT_EQ(h("Info_GetInfo", {"Gift", "BoYiLev", 99}), Value(99));
  EXPECT_EQ(h("Info_GetRepayClaimMoneyAmount", {0, 0, 1}), Value(0));
  EXPECT_EQ(h("Info_GetRepaySales", {"Id", 0, false, false}), Value());
  EXPECT_EQ(h("Info_GetNonageOffLineTip", {3500, 3600}), Value(0));
  EXPECT_EQ(h("Info_GetVlmSimpleData", {"gametype"}), Value());
  EXPECT_EQ(h("Info_GetMissionIni", {16, "d"}), Value("d"));
  EXPECT_EQ(h("Info_GetRebateInfo", {"npcID", "d"}), Value("d"));
  EXPECT_EQ(h("Info_GetRebateRefreshCost", {0}), Value());
  // Kept tables and rules still answer.
  EXPECT_EQ(h("Info_GetInfo", {"QuestionNaire", "WebType", 99}), Value(106));
  EXPECT_EQ(h("Info_GetChatInfo", {"EmotionRow"}), Value(8));
  EXPECT_EQ(h("Info_GetMoneyCondition", {"money"}), Value(2100));
  EXPECT_EQ(h("Info_GetMpcGoodsInfo", {"ShadinessOffsetX"}), Value(45));
  EXPECT_EQ(h("Info_GetVlmSimpleData", {"TradeLimit", 11}), Value(3500000));
  EXPECT_EQ(h("Info_GetPokerChatBubbleId", {23, 3000}), Value(3001));
  EXPECT_TRUE(h.has_op("Info_Unload"));
  h("Info_Unload");  // a second release is harmless
  EXPECT_EQ(h("Info_GetInfo", {"Gift", "BoYiLev", 99}), Value(99));
}

// The tables are dropped through the entry point and not through host.release, so this load has to
// rebuild them although the host was not asked to release the module.
TEST(Info, LoadingAgainRestoresTheTables) {
  TestHost h({"ini/info"});
  h("Info_Unload");
  ASSERT_TRUE(h.host.load("ini/info"));
  EXPECT_EQ(h("Info_GetInfo", {"Gift", "BoYiLev", 99}), Value(1));
}

}  // namespace
}  // namespace hall::test
