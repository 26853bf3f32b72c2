// The rewards window: tabs, seven-day sign-in and the make-up cost.
#include <cmath>
#include <limits>
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/rewardinterfacemain";
// A default Value is nil; as the wanted answer in a row it means that nothing was found.
const Value kNil;

TEST(RewardInterfaceMain, TabsInWindowOrder) {
  TestHost h({kModule});
  EXPECT_EQ(h("RewardInterfaceMain_GetSubMenuCount"), Value(6));
  // Positions run from 1 to 6, so 0 and 7 answer nil. A position is not a type: position 1 holds
  // type 6 and position 6 holds type 2. Leaving out the field name also gives nil.
  expect_cases(h, "RewardInterfaceMain_GetSubMenuInfo",
               {
                   {{1, "type"}, 6},
                   {{6, "type"}, 2},
                   {{1, "res"}, "btn_jltyfenye"},
                   {{6, "res"}, "btn_jltyfenye"},
                   {{3, "name"}, "STR_SG_AIJI_REWARD_INTERFACE_TITLE"},
                   {{6, "name"}, "STR_GIFT_EXCHANGE_REWARD_INTERFACE_TITLE"},
                   {{7, "type"}, kNil},
                   {{0, "type"}, kNil},
                   {{1, "Type"}, kNil},
                   {{1}, kNil},
                   {{{}, "type"}, kNil},
               });
}

TEST(RewardInterfaceMain, EveryTabTypeIsAPublishedConstantAndNoTabUsesTypeOne) {
  TestHost h({kModule});
  TablePtr o = h.host.object("RewardInterfaceMain");
  // Stops the test here, before a null object is dereferenced below.
  ASSERT_TRUE(o);
  EXPECT_EQ(o->get("VLM_REWARD_INTERFACE_SUB_GIFT_EXCHANGE"), Value(2));
  EXPECT_EQ(o->get("VLM_REWARD_INTERFACE_SUB_SG_DC"), Value(7));
  // The six tabs hold the six types 2 to 7, each once.
  std::set<std::int64_t> types;
  // The set drops duplicates, so six positions can fill six distinct values only if no type
  // repeats.
  for (int pos = 1; pos <= 6; ++pos) types.insert(*h("RewardInterfaceMain_GetSubMenuInfo", {pos, "type"}).whole());
  EXPECT_EQ(types, (std::set<std::int64_t>{2, 3, 4, 5, 6, 7}));
}

TEST(RewardInterfaceMain, SevenDayRewardUsesTheLaterTableOnlyAboveCycleZero) {
  TestHost h({kModule});
  // Arguments are the day, 1 to 7, and the cycle. Day 1 answers 3014 for cycles 0 and -1, but 3021
  // for cycle 1 and for INT64_MAX. A missing or string cycle answers nil and does not fall back to
  // the first table.
  expect_cases(h, "RewardInterfaceMain_GetSevenDayRewardInfo",
               {
                   {{1, 0}, 3014},
                   {{1, 1}, 3021},
                   {{7, 5}, 3027},
                   {{7, 0}, 3020},
                   {{1, -1}, 3014},
                   {{1, INT64_MAX}, 3021},
                   {{8, 0}, kNil},
                   {{0, 0}, kNil},
                   {{1}, kNil},
                   {{{}, 0}, kNil},
                   {{1, "1"}, kNil},
               });
  // The money follows the same cycle rule: day 7 gives 200000 at cycle 0 and 300000 at cycle 2.
  expect_cases(h, "RewardInterfaceMain_GetSevenDayDlgRewardMoneyInfo",
               {
                   {{7, 0}, 200000},
                   {{7, 2}, 300000},
                   {{6, 1}, 200000},
                   {{1, 0}, 100000},
                   {{1, -3}, 100000},
                   {{8, 1}, kNil},
                   {{7}, kNil},
               });
}

TEST(RewardInterfaceMain, FillCostIsTenThousandPerMissedDay) {
  TestHost h({kModule});
  // Zero days is a valid input that costs 0, which differs from the nil for no usable number. NaN
  // and infinity count as unusable, and the string "3" is not converted.
  expect_cases(h, "RewardInterfaceMain_GetSignInFillCost",
               {
                   {{3}, 30000},
                   {{0}, 0},
                   {{1}, 10000},
                   {{}, kNil},
                   {{"3"}, kNil},
                   {{std::nan("")}, kNil},
                   {{std::numeric_limits<double>::infinity()}, kNil},
               });
  // Beyond the 64-bit range the product is still the product, as a real.
  Value big = h("RewardInterfaceMain_GetSignInFillCost", {INT64_MAX});
  // Guards the dereference below, which needs the answer to be a number.
  ASSERT_TRUE(big.number());
  // An integer product that wrapped around would be far from this value, so the check catches it.
  EXPECT_DOUBLE_EQ(*big.number(), static_cast<double>(INT64_MAX) * 10000.0);
}

TEST(RewardInterfaceMain, PublishesNoRelease) {
  TestHost h({kModule});
  // release() answers false for a module that publishes no release operation.
  EXPECT_FALSE(h.host.release(kModule));
}

}  // namespace
}  // namespace hall::test
