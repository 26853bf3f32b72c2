/*
 * Checks the "ini/domino" module: its public and friend-room table lists, the recommendation and
 * waiting rules, the values for the table screen, and what survives a release. List tests
 * recompute rows from rules, such as six rows per kind, and then compare the getters that read the
 * same rows. Other tests use tables of arguments and answers to fix the edges, including
 * fractions, NaN, strings and missing arguments. Each test builds its own TestHost, so a release
 * in one doesn't reach the next.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads a whole number out of an answer. Anything else records a failure and yields -1, so the
// calling test carries on and reports its remaining checks.
std::int64_t whole(const Value& v) {
  EXPECT_TRUE(v.whole()) << json(v);
  return v.whole().value_or(-1);
}

// Every operation of the module object stands under Domino_<name>, and back.
void expect_object_matches_entry_points(TestHost& h, std::string_view path, std::string_view object,
                                        std::string_view prefix) {
  TablePtr o = h.host.object(object);
  ASSERT_TRUE(o) << object;
  // First direction: each entry of the object must be an operation and equal the one published
  // under the prefixed name. A key that isn't text becomes "?", which shows up in the failure
  // message.
  for (const auto& [key, op] : o->entries()) {
    std::string name = std::string(prefix) + std::string(key.text().value_or("?"));
    EXPECT_TRUE(op.is_op()) << name;
    EXPECT_EQ(op, h.host.lookup(name)) << name;
  }
  // Second direction: each published name with the prefix must be in the object, so an operation
  // missing from the object is caught as well. Names without the prefix are skipped.
  for (std::string_view name : h.host.module(path)->names) {
    if (name.starts_with(prefix)) {
      EXPECT_EQ(o->get(name.substr(prefix.size())), h.host.lookup(name)) << name;
    }
  }
}

// ---------------------------------------------------------------- tables

TEST(DominoTables, PublicListFollowsItsRules) {
  TestHost h({"ini/domino"});
  // Goes through whole(), so a field that is missing or not a whole number fails the test instead
  // of passing as 0.
  auto field = [&](int row, const char* f) { return whole(h("Domino_GetDominoTableList", {row, f})); };
  for (int row = 1; row <= 30; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    std::int64_t kind = field(row, "type"), min = field(row, "min_enter"), bet = field(row, "bet_unit");
    EXPECT_EQ(field(row, "id"), row);
    EXPECT_EQ(field(row, "max_enter"), 0);
    // Rows count from 1 and kinds from 0. Row 6 gives 5 / 6 = 0 and row 7 gives 6 / 6 = 1.
    EXPECT_EQ(kind, (row - 1) / 6);  // six rows per kind, kinds in order
    // Kinds 0 to 2 bet a hundredth of the entry minimum, and the later kinds bet the whole
    // minimum. Row 13 is kind 2 and has 100000 / 100 = 1000, while row 19 is kind 3 and bets its
    // full 10000.
    EXPECT_EQ(bet, kind <= 2 ? min / 100 : min);
    // The first row of a kind is left out because the row before it belongs to another kind, and
    // the tenfold step doesn't cross that border.
    if ((row - 1) % 6 > 0) {
      EXPECT_EQ(min, 10 * field(row - 1, "min_enter"));
    }
    for (const char* f : {"id", "min_enter", "max_enter", "bet_unit", "type", "name"})
      EXPECT_EQ(h("Domino_GetDominoInfo", {row, f}), h("Domino_GetDominoTableList", {row, f})) << f;
  }
  // The loop above checks ratios, which would still hold if a kind's amounts were all scaled.
  // These rows fix real amounts: row 1 starts at 100000, and five tenfold steps bring row 6 to
  // 10000000000.
  struct Row {
    int row;
    std::int64_t min, bet;
  } given[] = {{1, 100000, 1000}, {6, 10000000000, 100000000}, {13, 100000, 1000},
               {19, 10000, 10000}, {24, 1000000000, 1000000000}, {30, 1000000000, 1000000000}};
  for (const Row& r : given) {
    EXPECT_EQ(field(r.row, "min_enter"), r.min) << r.row;
    EXPECT_EQ(field(r.row, "bet_unit"), r.bet) << r.row;
  }
}

TEST(DominoTables, KeysWithoutRows) {
  TestHost h({"ini/domino"});
  // A missing row answers 0, but an existing row without the asked field answers an empty Value. A
  // whole double such as 7.0 finds row 7, while 1.5 and the string "1" find nothing. "Amount"
  // gives the row count, ignores a second argument and is case-sensitive.
  expect_cases(h, "Domino_GetDominoTableList",
               {{{31, "min_enter"}, 0},
                {{0, "id"}, 0},
                {{1.5, "id"}, 0},
                {{"1", "id"}, 0},
                {{"amount", "id"}, 0},
                {{}, 0},
                {{1.0, "type"}, 0},
                {{7.0, "type"}, 1},
                {{1, "name"}, {}},
                {{1, {}}, {}},
                {{"Amount"}, 30},
                {{"Amount", "anything"}, 30}});
  expect_cases(h, "Domino_GetDominoInfo",
               {{{25, "type"}, 4}, {{31, "type"}, 0}, {{0, "id"}, 0}, {{"25", "type"}, 0}, {{}, 0},
                {{25, "name"}, {}}});
}

TEST(DominoTables, FriendListFollowsItsRules) {
  TestHost h({"ini/domino"});
  // Seven entry minimums, repeated in the same order for each of the three friend-room kinds.
  const std::int64_t tiers[] = {20000000, 100000000, 200000000, 1000000000, 2000000000, 10000000000, 20000000000};
  auto field = [&](int row, const char* f) { return whole(h("Domino_GetDominoTableListFriend", {row, f})); };
  for (int row = 1; row <= 21; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    std::int64_t min = field(row, "min_enter");
    // Row 8 gives 7 % 7 = 0, so it starts again at the first tier, and its type is 5 + 7 / 7 = 6.
    EXPECT_EQ(min, tiers[(row - 1) % 7]);
    EXPECT_EQ(field(row, "bet_unit"), min / 100);
    EXPECT_EQ(field(row, "max_enter"), 0);
    EXPECT_EQ(field(row, "type"), 5 + (row - 1) / 7);
    // Asked directly and not through field, because whole() would record a failure for an empty
    // answer.
    EXPECT_TRUE(h("Domino_GetDominoTableListFriend", {row, "id"}).is_nil());  // these rows carry no id
  }
  // Row 21 has the top tier, and 20000000000 / 100 = 200000000. Outside rows 1 to 21 the type is
  // 0, which no friend-room row has.
  expect_cases(h, "Domino_GetDominoTableListFriend",
               {{{"Amount"}, 21}, {{22, "type"}, 0}, {{0, "type"}, 0}, {{}, 0}, {{21, "bet_unit"}, 200000000}});
}

// The friend rooms' rows have no id to match; a match type names the row it
// numbers, so the lookup finds the rows the list shows.
TEST(DominoTables, FriendInfoReadsTheRowTheMatchTypeNumbers) {
  TestHost h({"ini/domino"});
  for (int row = 1; row <= 21; ++row)
    for (const char* f : {"min_enter", "max_enter", "bet_unit", "type", "id"})
      EXPECT_EQ(h("Domino_GetDominoInfoFriend", {row, f}), h("Domino_GetDominoTableListFriend", {row, f}))
          << row << " " << f;
  // Match type 8 reads row 8, hence type 6. Numbers outside the list and the string "8" answer 0.
  expect_cases(h, "Domino_GetDominoInfoFriend",
               {{{8, "type"}, 6}, {{22, "type"}, 0}, {{0, "type"}, 0}, {{-1, "type"}, 0}, {{"8", "type"}, 0}, {{}, 0}});
}

TEST(DominoTables, FriendRoomDurations) {
  TestHost h({"ini/domino"});
  for (int kind = 5; kind <= 7; ++kind)
    for (int choice = 0; choice <= 3; ++choice)
      EXPECT_EQ(h("Domino_GetDominoFriendTime", {kind, choice}), Value(choice + 1)) << kind << " " << choice;
  // Only kinds 5 to 7 with choices 0 to 3 have a duration. Whole doubles work as keys, so 6.0 with
  // 3.0 gives 4, but a choice of 1.5 isn't rounded.
  expect_cases(h, "Domino_GetDominoFriendTime",
               {{{6, 4}, {}}, {{4, 0}, {}}, {{8, 0}, {}}, {{6, -1}, {}}, {{6, 1.5}, {}}, {{6}, {}}, {{}, {}},
                {{6.0, 3.0}, 4}});
}

// ---------------------------------------------------------- recommendation

// The rows from 0 to 31 recommended for a gold and a kind.
std::set<std::int64_t> recommended(TestHost& h, const Value& gold, const Value& kind) {
  std::set<std::int64_t> rows;
  // Runs one row past each end of the public list, 1 to 30, so that a recommendation of row 0 or
  // 31 would show up in the result.
  for (std::int64_t row = 0; row <= 31; ++row)
    if (h("Domino_IsRecommendTable", {gold, kind, row}) == Value(true)) rows.insert(row);
  // Without a row there is nothing to recommend, whatever the gold and kind.
  EXPECT_EQ(h("Domino_IsRecommendTable", {gold, kind}), Value(false));
  return rows;
}

TEST(DominoTables, RecommendedTablesAreTheTierReachedAndTheOneBelow) {
  TestHost h({"ini/domino"});
  // A case lists the full set of rows expected, so an extra recommendation fails just like a
  // missing one. With 1500000 gold and kind 0, row 2 (minimum 1000000) is reached and row 1 lies
  // below it. Reaching a minimum exactly is enough: 1000000 in kind 1 gives rows 7 and 8, but
  // 999999 gives 6 and 7. Gold above the top tier keeps the last two rows.
  struct Case {
    Value gold, kind;
    std::set<std::int64_t> rows;
  } cases[] = {
      {1500000, 0, {1, 2}},
      {20000000000, 0, {5, 6}},
      {INT64_MAX, 0, {5, 6}},
      {1e30, 2, {17, 18}},
      {50000, 1, {6, 7}},  // below the lowest tier: its first row and the previous kind's last
      {15000, 3, {18, 19}},
      {99999, 0, {1}},  // row 0 does not exist
      {100000, 0, {1}},
      {-1, 0, {1}},
      {999999, 1, {6, 7}},
      {1000000, 1, {7, 8}},
      {1000000.0, 2, {13, 14}},
      {999999999, 4, {28, 29}},
      {1000000000, 4, {29, 30}},
      {1500000, 1.0, {7, 8}},
      {1500000, 5, {}},  // no public rows of a friend-room kind
      {1500000, -1, {}},
      {1500000, 0.5, {}},
      {1500000, Value(), {}},
      {Value(), 0, {}},
      {kNaN, 0, {}},
      {"1500000", 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(recommended(h, c.gold, c.kind), c.rows) << json(c.gold) << " " << json(c.kind);
}

TEST(DominoTables, MatchingWaits) {
  TestHost h({"ini/domino"});
  // The wait shortens at 2, 10 and 20, and each of those values already has the shorter wait. 9.5
  // is still below 10 and gives 20. Negative, missing, NaN and string arguments get the longest
  // wait, 30.
  expect_cases(h, "Domino_GetWaitTime",
               {{{1}, 30}, {{2}, 20}, {{9}, 20}, {{9.5}, 20}, {{10}, 10}, {{19}, 10}, {{20}, 5}, {{INT64_MAX}, 5}, {{-5}, 30},
                {{}, 30}, {{kNaN}, 30}, {{"20"}, 30}});
  // Only the number 1, also as 1.0, gives 30. Anything else gives 5, so a missing argument gets
  // the short step here but the long wait above.
  expect_cases(h, "Domino_GetWaitTimeStep", {{{1}, 30}, {{1.0}, 30}, {{0}, 5}, {{2}, 5}, {{"1"}, 5}, {{}, 5}});
}

// ------------------------------------------------------------ table screen

TEST(DominoScreen, TileModelsRunInCodeOrder) {
  TestHost h({"ini/domino"});
  // Model ids are consecutive, so one counter follows the loops. A code is 10 * a + b with a <= b,
  // which makes 7 + 6 + ... + 1 = 28 tiles, and 10023 + 28 = 10051 is the value left after the
  // last one.
  std::int64_t want = 10023;
  for (int a = 0; a <= 6; ++a)
    for (int b = a; b <= 6; ++b)
      EXPECT_EQ(h("Domino_GetCardSimpleObjID", {10 * a + b}), Value(want++)) << 10 * a + b;
  EXPECT_EQ(want, 10051);
  // Code 11 comes after the seven tiles that start with 0, so it is 10023 + 7 = 10030. Codes with
  // the larger half first, such as 10 and 21, have no model. The extra code -1 has 10022, just
  // below the run.
  expect_cases(h, "Domino_GetCardSimpleObjID",
               {{{66}, 10050}, {{11}, 10030}, {{-1}, 10022}, {{66.0}, 10050}, {{7}, {}}, {{10}, {}}, {{21}, {}},
                {{67}, {}}, {{-2}, {}}, {{0.5}, {}}, {{"0"}, {}}, {{}, {}}});
}

TEST(DominoScreen, DealingIntervalsScalesAndFixedValues) {
  TestHost h({"ini/domino"});
  // The interval is 1000 - 200 * step and never below 400, which step 3 reaches. It is computed
  // and not looked up: 0.5 gives 900 and -1 gives 1200. Very large steps stay at 400. NaN,
  // negative infinity, strings and a missing step give 1000.
  expect_cases(h, "Domino_GetCardTimerInterval",
               {{{0}, 1000}, {{1}, 800}, {{2}, 600}, {{3}, 400}, {{4}, 400}, {{INT64_MAX}, 400}, {{HUGE_VAL}, 400},
                {{-1}, 1200}, {{0.5}, 900.0}, {{}, 1000}, {{kNaN}, 1000}, {{-HUGE_VAL}, 1000}, {{"2"}, 1000}});
  // A table for steps 0 to 4 with 0.40 for anything else. Unlike the interval, a step of 0.5 isn't
  // interpolated but gets the default.
  expect_cases(h, "Domino_GetCardScale",
               {{{0}, 0.80}, {{1}, 0.70}, {{2}, 0.60}, {{3}, 0.55}, {{4}, 0.45}, {{5}, 0.40}, {{-1}, 0.40},
                {{1.0}, 0.70}, {{0.5}, 0.40}, {{}, 0.40}});
  EXPECT_EQ(h("Domino_GetCardRotateZ"), Value(5));
  EXPECT_EQ(h("Domino_GetTakeCardNumToEmotion"), Value(2));
  EXPECT_EQ(h("Domino_GetMinPlayMoney"), Value(1000));
  EXPECT_EQ(h("Domino_GetTotalScore"), Value(100));
}

TEST(DominoScreen, AnimationValuesByName) {
  TestHost h({"ini/domino"});
  // Names must match exactly, so "cardwidth" finds nothing. The number 96 is a stored value and
  // not a key, and also answers an empty Value.
  expect_cases(h, "Domino_GetCardAction",
               {{{"CardWidth"}, 96},
                {{"CardHeight"}, 198},
                {{"CardFlyInterval"}, 0.02},
                {{"CardTimerInterval"}, 1000},
                {{"CardLastMoveTimer"}, 0.8},
                {{"GapleHandDuration"}, 0.02},
                {{"CrazyResultEffectTime"}, 2},
                {{"MTTResultEffectTime"}, 5},
                {{"cardwidth"}, {}},
                {{""}, {}},
                {{96}, {}},
                {{}, {}}});
  // The interval by name is the first step's.
  EXPECT_EQ(h("Domino_GetCardAction", {"CardTimerInterval"}), h("Domino_GetCardTimerInterval", {0}));
}

TEST(DominoScreen, QuickEmotionsGapleArtAndChatSides) {
  TestHost h({"ini/domino"});
  // Rows 0 and 1 exist. Unknown rows and fields answer 0, even for "Txt", and this is also row 0's
  // real EmotionIndex.
  expect_cases(h, "Domino_GetQuickEmotion",
               {{{0, "EmotionIndex"}, 0},
                {{1, "EmotionIndex"}, 1},
                {{0, "Txt"}, "STR_DLG_DOMINO_QUICKEMTION_TXT_0"},
                {{1, "Txt"}, "STR_DLG_DOMINO_QUICKEMTION_TXT_1"},
                {{2, "Txt"}, 0},
                {{-1, "Txt"}, 0},
                {{1, "txt"}, 0},
                {{1}, 0},
                {{}, 0}});
  // Effect numbers don't follow the rate: rates 2, 3 and 5 use passlv1, passlv2 and passlv3, while
  // the two icons checked carry the rate's own number. A missing row or field gives an empty
  // string.
  expect_cases(h, "Domino_GetGapleRateInfo",
               {{{1, "icon"}, "dominobl_beilv1"},
                {{2, "effect"}, "gaple_passlv1"},
                {{3, "effect"}, "gaple_passlv2"},
                {{5, "icon"}, "dominobl_beilv5"},
                {{5, "effect"}, "gaple_passlv3"},
                {{0, "icon"}, ""},
                {{6, "icon"}, ""},
                {{1, "Icon"}, ""},
                {{1}, ""},
                {{}, ""}});
  // True needs both the flag 1 and a large enough second argument: 3 and 7 pass, while 2.5 does
  // not. The boolean true and the string "1" don't count as the number 1.
  expect_cases(h, "Domino_GetChatBg",
               {{{1, 3}, true},
                {{1, 7}, true},
                {{1, 2.5}, false},
                {{1, 2}, false},
                {{1, 0}, false},
                {{1.0, 3}, true},
                {{0, 5}, false},
                {{2, 5}, false},
                {{true, 5}, false},  // the flag is the number 1
                {{"1", 5}, false},
                {{1}, false},
                {{}, false}});
}

// --------------------------------------------------------------- lifecycle

TEST(DominoModule, ObjectHoldsTheEntryPoints) {
  TestHost h({"ini/domino"});
  expect_object_matches_entry_points(h, "ini/domino", "Domino", "Domino_");
  EXPECT_EQ(h.host.module("ini/domino")->release, "Domino_Unload");
  EXPECT_TRUE(h.has_op("Domino_GetDoAction"));
  EXPECT_TRUE(h.host.object("Domino")->get("GetDoAction").is_op());
  // No operation of the module may be left unbound.
  EXPECT_TRUE(h.host.module("ini/domino")->unbound.empty());
}

// One row per single betting action flag, as the qiuqiu table shows it: the
// same background art and string key, no icon, a white font.
TEST(DominoModule, ActionDisplayBySingleFlag) {
  // Both modules share one host, so their answers for the same flag can be compared directly.
  TestHost h({"ini/domino", "ini/qiuqiu"});
  // Flags 0x01 and 0x10 both show as "raise", so the name can't be turned back into a flag.
  const std::pair<std::int64_t, const char*> actions[] = {{0x01, "raise"}, {0x02, "call"},  {0x04, "fold"},
                                                          {0x08, "check"}, {0x10, "raise"}, {0x20, "allin"}};
  for (auto [flag, name] : actions) {
    // The written-out name is checked as well as the QiuQiu answer below, because two empty
    // answers would also be equal.
    EXPECT_EQ(h("Domino_GetDoAction", {flag, "ActionBg"}), Value(std::string("qiuqiu_") + name + "bg")) << flag;
    EXPECT_EQ(h("Domino_GetDoAction", {flag, "ActionBg"}), h("QiuQiu_GetDoAction", {flag, "ActionBg"})) << flag;
    EXPECT_EQ(h("Domino_GetDoAction", {flag, "ActionType"}), h("QiuQiu_GetDoAction", {flag, "ActionType"})) << flag;
    EXPECT_EQ(h("Domino_GetDoAction", {flag, "ActionIcon"}), Value("")) << flag;
    // The LL suffix keeps the colour a positive 64-bit number, 4294967295, and not -1.
    EXPECT_EQ(h("Domino_GetDoAction", {flag, "ActionFontColor"}), Value(0xffffffffLL)) << flag;
  }
  // The key is the exact flag number. 0x03 is not split into 0x01 and 0x02, and a string or a
  // field in the wrong case gives an empty string.
  expect_cases(h, "Domino_GetDoAction", {{{0x01, "ActionType"}, "STR_NEWEXAS_ACTION_RAISE"},
                                         {{0x03, "ActionBg"}, ""},  // a combination of flags has no row
                                         {{0x00, "ActionBg"}, ""},
                                         {{0x40, "ActionBg"}, ""},
                                         {{4.0, "ActionBg"}, "qiuqiu_foldbg"},
                                         {{"4", "ActionBg"}, ""},
                                         {{4, "actionbg"}, ""},
                                         {{4}, ""},
                                         {{}, ""}});
  // The release leaves the action display.
  EXPECT_TRUE(h.host.release("ini/domino"));
  EXPECT_EQ(h("Domino_GetDoAction", {0x20, "ActionBg"}), Value("qiuqiu_allinbg"));
}

TEST(DominoModule, ReleaseDropsTheTableScreenDataAndThePublicList) {
  TestHost h({"ini/domino"});
  // Releases through the host by module path. The answers below are the getters' defaults for data
  // they no longer find.
  EXPECT_TRUE(h.host.release("ini/domino"));
  // Dropped: the tile models, the public list, the animation values and the quick emotions.
  EXPECT_TRUE(h("Domino_GetCardSimpleObjID", {0}).is_nil());
  EXPECT_TRUE(h("Domino_GetCardAction", {"CardWidth"}).is_nil());
  EXPECT_EQ(h("Domino_GetQuickEmotion", {0, "Txt"}), Value(0));
  EXPECT_EQ(h("Domino_GetDominoTableList", {1, "type"}), Value(0));
  // The count was 30 and row 25's type was 4 before the release. Row 1's type is 0 either way, so
  // these two show that the rows are gone.
  EXPECT_EQ(h("Domino_GetDominoTableList", {"Amount"}), Value(0));
  EXPECT_EQ(h("Domino_GetDominoInfo", {25, "type"}), Value(0));
  // Row 2 is recommended for this gold and kind while the module is loaded. The recommendation
  // depends on the dropped public list, so it now answers false.
  EXPECT_EQ(h("Domino_IsRecommendTable", {1500000, 0, 2}), Value(false));
  // Kept: the friend rooms, their durations and the gaple art; rules and constants.
  EXPECT_EQ(h("Domino_GetDominoTableListFriend", {"Amount"}), Value(21));
  EXPECT_EQ(h("Domino_GetDominoInfoFriend", {21, "type"}), Value(7));
  EXPECT_EQ(h("Domino_GetDominoFriendTime", {6, 3}), Value(4));
  EXPECT_EQ(h("Domino_GetGapleRateInfo", {5, "effect"}), Value("gaple_passlv3"));
  EXPECT_EQ(h("Domino_GetCardTimerInterval", {1}), Value(800));
  EXPECT_EQ(h("Domino_GetMinPlayMoney"), Value(1000));
  // A fresh load has everything again.
  ASSERT_TRUE(h.host.load("ini/domino"));
  EXPECT_EQ(h("Domino_GetCardSimpleObjID", {0}), Value(10023));
}

}  // namespace
}  // namespace hall::test
