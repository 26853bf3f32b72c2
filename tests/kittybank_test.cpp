/*
 * Checks the bank levels: progress and remaining money, the stored limits, costs and purchase
 * indexes, button places and the event window. Both calculations rest on the same level limits,
 * which a later test lists in full. A level without a row or money that is not a number gives no
 * result, and neither calculation is clamped.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// The percentage is (money - previous limit) / (limit - previous limit) * 100, with 0 as the
// previous limit of level 1. Level 3 runs from 14000000 to 70000000, so 7000000 gives -7000000 /
// 56000000, or -12.5. Money past the limit gives more than 100.
TEST(KittyBank, ProgressWithinTheLevelInRealDivision) {
  struct Case {
    Value level, money, percent;
  };
  const Case cases[] = {
      {1, 3500000, 50},
      {1, 0, 0},
      {1, 7000000, 100},
      {1, 1750000, 25},
      {2, 7000000, 0},
      {2, 14000000, 100},
      {2, 10500000, 50},
      {3, 7000000, -12.5},
      {8, 2800000000, 100},
      {8, 1400000000, 0},
      {8, 4200000000, 200},
      {1, -7000000, -100},
      {1, 3500000.5, 3500000.5 / 7000000 * 100},
      {2.0, 14000000, 100},
      // Missing money or level, and levels without a row.
      {1, Value(), Value()},
      {Value(), 1, Value()},
      {0, 1, Value()},
      {9, 1, Value()},
      {1.5, 1, Value()},
      {1, "3500000", Value()},
      {1, std::nan(""), Value()},
  };
  TestHost h({"ini/kittybank"});
  for (const Case& c : cases)
    EXPECT_EQ(h("KittyBank_GetNextLevRate", {c.level, c.money}), c.percent) << json(c.level) << " " << json(c.money);
}

// The distance is the limit minus the money, so it turns negative once the limit is passed:
// 8000000 at level 1 gives -1000000.
TEST(KittyBank, MoneyMissingToTheLimit) {
  struct Case {
    Value level, money, distance;
  };
  // A fraction in the money survives, and a difference too large for a 64-bit integer comes back
  // as a real number instead of wrapping round.
  const Case cases[] = {
      {1, 8000000, -1000000},
      {1, 0, 7000000},
      {8, 2800000000, 0},
      {2, 0.5, 13999999.5},
      {1, INT64_MIN, 7000000.0 - static_cast<double>(INT64_MIN)},  // beyond 64 bits: a real
      {1, Value(), Value()},
      {9, 0, Value()},
      {1, "1", Value()},
  };
  TestHost h({"ini/kittybank"});
  for (const Case& c : cases)
    EXPECT_EQ(h("KittyBank_GetNextLevDistance", {c.level, c.money}), c.distance)
        << json(c.level) << " " << json(c.money);
}

TEST(KittyBank, LevelsAndPurchaseIndex) {
  TestHost h({"ini/kittybank"});
  EXPECT_EQ(h("KittyBank_GetMaxLev"), Value(8));
  // Every level's limit, price and purchase index.
  struct Level {
    std::int64_t limit;
    double cost;
    std::int64_t index;
  } levels[] = {
      {7000000, 0.49, 23},    {14000000, 0.99, 24},   {70000000, 4.99, 25},    {140000000, 9.99, 26},
      {280000000, 19.99, 27}, {700000000, 49.99, 28}, {1400000000, 99.99, 29}, {2800000000, 199.99, 30},
  };
  for (int level = 1; level <= 8; ++level) {
    // Levels count from 1 and the array from 0.
    const Level& l = levels[level - 1];
    EXPECT_EQ(h("KittyBank_GetBankInfo", {level, "moneylimit"}), Value(l.limit)) << level;
    EXPECT_EQ(h("KittyBank_GetBankInfo", {level, "cost"}), Value(l.cost)) << level;
    EXPECT_EQ(h("KittyBank_GetChargeIndex", {level}), Value(l.index)) << level;
  }
  EXPECT_TRUE(h("KittyBank_GetChargeIndex", {9}).is_nil());
  EXPECT_TRUE(h("KittyBank_GetChargeIndex", {0}).is_nil());
  // The level number is the key of a row, not one of its readable fields.
  EXPECT_TRUE(h("KittyBank_GetBankInfo", {1, "level"}).is_nil());
  EXPECT_TRUE(h("KittyBank_GetBankInfo", {9, "cost"}).is_nil());
  EXPECT_TRUE(h("KittyBank_GetBankInfo", {1}).is_nil());
  EXPECT_EQ(h("KittyBank_GetMinCollect"), Value(0));
  EXPECT_EQ(h("KittyBank_GetBtnInBoardShakeTime"), Value(3));
}

TEST(KittyBank, ButtonPlacesAndEventWindow) {
  TestHost h({"ini/kittybank"});
  EXPECT_EQ(h("KittyBank_GetBtnPos", {1214, "base"}), Value(1));
  EXPECT_EQ(h("KittyBank_GetBtnPos", {992, "x"}), Value(10970));
  EXPECT_EQ(h("KittyBank_GetBtnPos", {2032, "y"}), Value(10));
  // Places are found by exact key only: 2031 does not fall back to the neighbouring 2032.
  EXPECT_TRUE(h("KittyBank_GetBtnPos", {2031, "x"}).is_nil());
  EXPECT_TRUE(h("KittyBank_GetBtnPos", {2024, "w"}).is_nil());
  // These numbers are too large for 32 bits, hence the 64-bit literals.
  EXPECT_EQ(h("KittyBank_GetActivityTime", {"starttime"}), Value(INT64_C(202405010000)));
  EXPECT_EQ(h("KittyBank_GetActivityTime", {"endtime"}), Value(INT64_C(202406302359)));
  // Keys are case-sensitive, so "EndTime" does not find "endtime".
  for (Value key : {Value("EndTime"), Value(), Value(1)})
    EXPECT_TRUE(h("KittyBank_GetActivityTime", {key}).is_nil()) << json(key);
}

TEST(KittyBank, PublishesNoRelease) {
  TestHost h({"ini/kittybank"});
  EXPECT_EQ(h.host.module("ini/kittybank")->release, "");
  EXPECT_FALSE(h.has_op("KittyBank_Unload"));
  // The object offers the same calculation as the published operation: half of level 1's limit is
  // 50 percent.
  EXPECT_EQ(h.object_call("KittyBank", "GetNextLevRate", {1, 3500000}), Value(50));
}

}  // namespace
}  // namespace hall::test
