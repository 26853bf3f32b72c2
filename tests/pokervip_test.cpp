/*
 * Checks the poker VIP operations under their global names, with a new TestHost in each test so
 * that none depends on another. The tables pair an argument list with the expected answer, and
 * kNil stands for no value. They fix where the level range ends, which misses give no value and
 * which give zero, and how the arithmetic treats fractions and large amounts. Bonus entries can be
 * reached by position or by kind, and both lookups are held against the same rows.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {


const Value kNil;
constexpr std::int64_t kNormal = 0;
constexpr std::int64_t kAdd = 0xFF16916D;

// "maxlev" answers 10 whatever the level argument is, even missing or text. The other fields need
// a row, and rows run from 0 to 10. Field names must match exactly: "lowerdExp" has a value,
// "lowerExp" has none.
TEST(PokerVip, LevelInfoWithMaxLevAndNeededExperience) {
  TestHost h({"ini/pokervip"});
  expect_cases(h, "PokerVip_GetVipInfo",
               {
                   {{{}, "maxlev"}, 10},
                   {{0, "maxlev"}, 10},
                   {{11, "maxlev"}, 10},
                   {{"x", "maxlev"}, 10},
                   {{0, "needExp"}, 100},
                   {{2, "needExp"}, 2500},
                   {{9, "needExp"}, 500000},
                   {{10, "needExp"}, 0},
                   {{2, "lowerdExp"}, 1000},
                   {{10, "upperExp"}, 0},
                   {{5, "losexp"}, 720},
                   {{11, "lowerdExp"}, kNil},
                   {{-1, "needExp"}, kNil},
                   {{{}, "needExp"}, kNil},
                   {{2, "lowerExp"}, kNil},
                   {{0, "rateInfo"}, kNil},
                   {{2}, kNil},
               });
  // The order of the entries counts: kind 5 comes third and kind 4 fourth, so position and kind
  // are not interchangeable.
  EXPECT_EQ(json(h("PokerVip_GetVipInfo", {5, "rateInfo"})),
            R"([{"num":5,"type":1},{"num":50,"type":2},{"num":5,"type":5},{"num":50,"type":4}])");
}

// Positions count from 1. At level 5, position 4 and kind 4 happen to meet, but position 5 is past
// the end while kind 5 gives 5.
TEST(PokerVip, BonusEntriesByPositionAndByKind) {
  TestHost h({"ini/pokervip"});
  expect_cases(h, "PokerVip_GetRateAmount", {{{0}, 0}, {{11}, 0}, {{-1}, 0}, {{}, 0}, {{1}, 4}, {{5}, 4}, {{10}, 4}});
  expect_cases(h, "PokerVip_GetRateInfoByIndex",
               {
                   {{5, 2, "num"}, 50},
                   {{5, 1, "type"}, 1},
                   {{5, 3, "type"}, 5},
                   {{10, 4, "num"}, 100},
                   {{5, 0, "num"}, kNil},
                   {{5, 5, "num"}, kNil},
                   {{0, 1, "type"}, kNil},
                   {{11, 1, "type"}, kNil},
                   {{5, 1, "x"}, kNil},
                   {{5, 1}, kNil},
               });
  expect_cases(h, "PokerVip_GetRateInfoByType",
               {
                   {{5, 4, "num"}, 50},
                   {{5, 5, "num"}, 5},
                   {{7, 2, "num"}, 70},
                   {{5, 1, "type"}, 1},
                   {{0, 1, "num"}, kNil},
                   {{11, 1, "num"}, kNil},
                   {{5, 6, "num"}, kNil},
                   {{5, {}, "num"}, kNil},
               });
  // Kind 3 is absent at every level, although position 3 exists. The loop runs from 0 to 11 to
  // take in both edges.
  for (int level = 0; level <= 11; ++level)
    expect_cases(h, "PokerVip_GetRateInfoByType", {{{level, 3, "num"}, kNil}, {{level, 3, "type"}, kNil}});
}

// Each level tried holds a single reward at index 0. "amount" gives the count and ignores the
// index, so a missing index or 9 still answers 1.
TEST(PokerVip, LevelRewardIndexCountsFromZero) {
  TestHost h({"ini/pokervip"});
  expect_cases(h, "PokerVip_GetRewardInfo",
               {
                   {{3, 0, "num"}, 5000000},
                   {{3, 0, "icon"}, 7},
                   {{3, {}, "amount"}, 1},
                   {{3, 9, "amount"}, 1},
                   {{1, 0, "num"}, 1000000},
                   {{10, 0, "num"}, 1000000000},
                   {{3, 1, "num"}, kNil},
                   {{3, -1, "num"}, kNil},
                   {{0, 0, "num"}, kNil},
                   {{0, 0, "amount"}, kNil},
                   {{11, 0, "icon"}, kNil},
                   {{3, 0, "x"}, kNil},
                   {{3, 0}, kNil},
               });
}

// The answer is the experience less the level's lower bound: at level 2, 1500 - 1000 = 500. It is
// not held at zero, so 15000 at level 5 gives -5000, and a fraction in the experience is kept.
TEST(PokerVip, ShownExperienceWithinALevel) {
  TestHost h({"ini/pokervip"});
  expect_cases(h, "PokerVip_GetCurShowExp",
               {
                   {{2, 1500}, 500},
                   {{5, 15000}, -5000},
                   {{0, 42}, 42},
                   {{10, 9999900000000}, 9999899000000},
                   {{2, 1500.5}, 500.5},
                   // A level without a row leaves the experience as it is.
                   {{11, 1500}, 1500},
                   {{-1, 7}, 7},
                   {{2.5, 7}, 7},
                   {{{}, 7}, 7},
                   // No experience: no value.
                   {{2}, kNil},
                   {{2, "1500"}, kNil},
                   {{11, {}}, kNil},
                   {{2, std::nan("")}, kNil},
               });
}

// The arguments are kind, level and the level compared with. kAdd needs a higher figure at the
// first level than at the second. Level 0 is accepted as the one compared with, while -1 and 11
// give kNormal.
TEST(PokerVip, CompareColourOfAFigureAgainstAnotherLevel) {
  TestHost h({"ini/pokervip"});
  expect_cases(h, "PokerVip_GetRateDataColor",
               {
                   {{1, 5, 3}, kAdd},
                   {{4, 10, 9}, kAdd},
                   {{1, 5, 0}, kAdd},
                   {{1, 3, 5}, kNormal},
                   {{1, 5, 5}, kNormal},
                   {{1, 11, 3}, kNormal},
                   {{1, 5, 11}, kNormal},
                   {{1, 5, -1}, kNormal},
                   {{1, 0, 5}, kNormal},
                   {{5, 5, 3}, kNormal},
                   {{0, 5, 3}, kNormal},
                   {{{}, 5, 3}, kNormal},
                   {{1, 5}, kNormal},
               });
  // ADD_COLOR is above 2^31 and stays a whole number.
  Value add = h("PokerVip_GetRateDataColor", {1, 5, 3});
  // The kind is checked apart from the number, so an answer held as a real fails here whatever its
  // value.
  EXPECT_EQ(add.kind(), Kind::Int);
  EXPECT_EQ(add.whole(), std::optional<std::int64_t>(4279669101));
}

// Kind 1 adds the level as a percentage, 50 * 3 / 100 = 1.5, and other kinds ten times that, 1000
// * 30 / 100 = 300. The level needs no row: 11 and -2 are computed too. A missing level, or an
// amount that is missing, text, NaN or infinite, gives 0.
TEST(PokerVip, BonusOnAnAmountIsARealQuotient) {
  TestHost h({"ini/pokervip"});
  const double inf = std::numeric_limits<double>::infinity();
  expect_cases(h, "PokerVip_GetShopRateAddNum",
               {
                   {{0, 1000, 1}, 0},
                   {{0, 1000, 2}, 0},
                   {{3, 1000, 1}, 30.0},
                   {{3, 1000, 2}, 300.0},
                   {{3, 1000, 5}, 300.0},
                   {{3, 1000, 3}, 300.0},
                   {{3, 1000, 9}, 300.0},
                   {{3, 1000, {}}, 300.0},
                   {{3, 50, 1}, 1.5},
                   {{11, 100, 4}, 110.0},
                   {{-2, 100, 1}, -2.0},
                   {{10, 9999900000000, 1}, 999990000000.0},
                   {{{}, 1000, 1}, 0},
                   {{3, {}, 1}, 0},
                   {{3, "1000", 1}, 0},
                   {{3, std::nan(""), 1}, 0},
                   {{3, inf, 2}, 0},
               });
}

TEST(PokerVip, ObjectHoldsTheEightOperationsAndNoRelease) {
  TestHost h({"ini/pokervip"});
  const ModuleRecord* m = h.host.module("ini/pokervip");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->release.empty());
  EXPECT_EQ(m->names.size(), 8u);
  for (const std::string& name : m->names) EXPECT_TRUE(h.has_op(name)) << name;
  EXPECT_EQ(h.object_call("PokerVip", "GetShopRateAddNum", {3, 50, 1}), Value(1.5));
}

}  // namespace
}  // namespace hall::test
