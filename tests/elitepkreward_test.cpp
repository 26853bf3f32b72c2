// The elite contest: reward rows by server kind and across servers, the
// opening rules of the battle-power groups, the entrances, the object's
// server-type bit test and release.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/elitepkreward";
const Value kDefault = "dflt";

TEST(ElitePKReward, RewardRowsOfTheOldSet) {
  TestHost h({"ini/userdata", kModule});
  // Type 24 is set first so that the reset has something to undo: row 11 must show its four old
  // rewards below, not the three it has under type 24.
  h("UserData_SetServerType", {24});
  h("UserData_ResetDynamicData");  // back to an ordinary server
  expect_cases(h, "ElitePKReward_GetInfo",
               {
                   {{11, "Num", 0}, 4},
                   {{11, "Overlay4", 0}, 215},
                   {{11, "Item4", 0}, 3314788},
                   {{11, "Monopoly3", 0}, 1},
                   {{11, "Overlay3", 0}, 10},
                   {{21, "Overlay3", 0}, 10},
                   {{34, "Overlay3", 0}, 3},
                   {{41, "Num", 0}, 5},
                   {{41, "Overlay5", 0}, 645},
                   {{42, "Num", 0}, 4},
                   {{44, "Item1", 0}, 729122},
                   // Fields run from 1 to Num, in decimal without leading zeros.
                   {{11, "Item5", 0}, {}},
                   {{11, "Item0", 0}, {}},
                   {{11, "Item01", 0}, {}},
                   {{11, "Item", 0}, {}},
                   {{11, "Item1 ", 0}, {}},
                   {{11, "IdItem", 0}, {}},
                   {{11, "num", 0}, {}},
                   // Keys are 10 x group + placing, groups 1 to 4 and placings 1 to 4.
                   {{10, "Num", 0}, {}},
                   {{15, "Num", 0}, {}},
                   {{45, "Num", 0}, {}},
                   {{51, "Num", 0}, {}},
                   {{{}, "Num", 0}, {}},
               });
}

// Compares all sixteen rows under each of the three server types with the same rows of a second
// host that stays on the old set.
TEST(ElitePKReward, NewAndFightSetsHoldTheFirstRewardsOfEachOldRow) {
  // Row 41 is not listed, because it keeps all five of its rewards under these types.
  const std::int64_t wider[] = {11, 21, 31, 42, 43, 44};  // rows cut to three rewards
  for (std::int64_t type : {8, 16, 24}) {
    // Loaded without ini/userdata and never given a server type, so it serves as the reference for
    // the old rows.
    TestHost old_host({kModule});
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    for (std::int64_t group = 1; group <= 4; ++group)
      for (std::int64_t placing = 1; placing <= 4; ++placing) {
        // Group 3 with placing 4 gives key 34.
        const std::int64_t key = 10 * group + placing;
        const Value num = h("ElitePKReward_GetInfo", {key, "Num", 0});
        const Value old_num = old_host("ElitePKReward_GetInfo", {key, "Num", 0});
        const bool cut = std::find(std::begin(wider), std::end(wider), key) != std::end(wider);
        // Row 11 drops from 4 to 3 here, while row 41 must still say 5.
        EXPECT_EQ(num, cut ? Value(3) : old_num) << key;
        // Only the rewards that remain are compared, so the fourth reward of a cut old row plays
        // no part in this loop.
        for (std::int64_t k = 1; k <= *num.whole(); ++k)
          for (const char* field : {"Item", "Overlay", "Monopoly"}) {
            const std::string name = field + std::to_string(k);
            EXPECT_EQ(h("ElitePKReward_GetInfo", {key, name, 0}), old_host("ElitePKReward_GetInfo", {key, name, 0}))
                << key << " " << name;
          }
        // The field just past Num must be nil, which shows that a cut row has really lost its
        // further rewards and does not merely state a lower count.
        EXPECT_EQ(h("ElitePKReward_GetInfo", {key, "Item" + std::to_string(*num.whole() + 1), 0}), Value()) << key;
      }
  }
}

// The server-type argument is accepted and not read.
TEST(ElitePKReward, VariantFollowsTheQueriesNotTheArgument) {
  // No type has been set yet, so passing 24 or 16 still gives the ordinary answers. Once 24 is set
  // through UserData, passing 0 or nothing gives the answers for 24: row 11 goes from 4 rewards to
  // 3.
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h("ElitePKReward_GetInfo", {11, "Num", 24}), Value(4));
  EXPECT_EQ(h("ElitePKReward_GetEntrance", {16}), Value("1002,438,268,7879,4"));
  h("UserData_SetServerType", {24});
  EXPECT_EQ(h("ElitePKReward_GetInfo", {11, "Num", 0}), Value(3));
  EXPECT_EQ(h("ElitePKReward_GetInfo", {11, "Num"}), Value(3));
  EXPECT_EQ(h("ElitePKReward_GetCrossEntrance", {0}), Value("1036,250,185,19424,4"));
}

TEST(ElitePKReward, CrossServerRowsOnEveryServer) {
  for (std::int64_t type : {0, 8, 16}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    expect_cases(h, "ElitePKReward_GetCrossInfo",
                 {
                     {{41, "Item1"}, 3305118},
                     {{21, "Item1"}, 3305126},
                     {{34, "Item1"}, 3305125},
                     {{11, "Num"}, {}},  // group 1 has no cross-server rows
                     {{14, "Item1"}, {}},
                     {{41, "Item2"}, {}},
                     {{41}, {}},
                 });
    // Groups 2 to 4 with four placings each make these twelve keys, and each row holds a single
    // reward.
    for (std::int64_t key : {21, 22, 23, 24, 31, 32, 33, 34, 41, 42, 43, 44})
      expect_cases(h, "ElitePKReward_GetCrossInfo",
                   {{{key, "Num"}, 1}, {{key, "Overlay1"}, 1}, {{key, "Monopoly1"}, 0}});
  }
}

TEST(ElitePKReward, OpeningRulesOnEveryServer) {
  for (std::int64_t type : {0, 8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    // The contest within a server and the one across servers must answer the same rules, so both
    // operations run through the same checks.
    for (const char* op : {"ElitePKReward_GetOpenInfo", "ElitePKReward_GetCrossOpenInfo"}) {
      // The third argument is the default and the fourth the server type. An unknown group, a
      // field in the wrong case and a nil field all give the default.
      expect_cases(h, op,
                   {
                       {{4, "AttrLimitRule", kDefault, type}, 0},  // a stored 0 is no default
                       {{3, "BattleLevLower", kDefault, type}, 376},
                       {{1, "BattleLevLower", kDefault, type}, 0},
                       {{4, "BattleLevUpper", kDefault, type}, 999999999},
                       {{2, "Open", kDefault, type}, 1},
                       {{2, "AttrLimitRule", kDefault, type}, 2},
                       {{5, "Open", kDefault, type}, kDefault},
                       {{0, "Open", kDefault, type}, kDefault},
                       {{1, "open", kDefault, type}, kDefault},
                       {{1, {}, kDefault, type}, kDefault},
                   });
      // Each group's lower bound is one above the upper bound of the group below.
      for (std::int64_t g = 2; g <= 4; ++g)
        EXPECT_EQ(*h(op, {g, "BattleLevLower", 0, type}).whole(), *h(op, {g - 1, "BattleLevUpper", 0, type}).whole() + 1)
            << op << " " << g;
      // A battle power lies in exactly one group.
      for (std::int64_t power : {0, 300, 301, 375, 376, 450, 451, 999999999}) {
        // Counts the groups whose range holds this power, with both bounds inclusive. Group 3
        // starts at 376, so group 2 ends at 375: 375 counts only for group 2 and 376 only for
        // group 3.
        int groups = 0;
        for (std::int64_t g = 1; g <= 4; ++g)
          groups += *h(op, {g, "BattleLevLower", 0, type}).whole() <= power &&
                    power <= *h(op, {g, "BattleLevUpper", 0, type}).whole();
        // A count of 0 would mean a gap between the groups, and 2 an overlap.
        EXPECT_EQ(groups, 1) << op << " " << power;
      }
    }
  }
}

TEST(ElitePKReward, EntrancesByServerKind) {
  // The two entrance texts expected under one server type: own for the contest within the server,
  // cross for the one across servers.
  struct KindCase {
    std::int64_t type;
    const char* own;
    const char* cross;
  };
  // Only the 16 in the type moves the entrances. Types 0 and 8 share one pair and 16 and 24 the
  // other, since 24 is 16 + 8.
  const KindCase cases[] = {
      {0, "1002,438,268,7879,4", "1002,368,491,19424,4"},
      {8, "1002,438,268,7879,4", "1002,368,491,19424,4"},
      {16, "10364,287,141,7879,4", "1036,250,185,19424,4"},
      {24, "10364,287,141,7879,4", "1036,250,185,19424,4"},
  };
  for (const KindCase& c : cases) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {c.type});
    // Nil, a number that disagrees with the set type and plain text must all leave the answer
    // unchanged.
    for (const Value& passed : {Value(), Value(0), Value(16), Value("x")}) {
      EXPECT_EQ(h("ElitePKReward_GetEntrance", {passed}), Value(c.own)) << c.type;
      EXPECT_EQ(h("ElitePKReward_GetCrossEntrance", {passed}), Value(c.cross)) << c.type;
    }
  }
}

TEST(ElitePKReward, ObjectTestsAServerTypeBit) {
  // The type is passed as an argument, so this test needs no user data module.
  TestHost h({kModule});
  EXPECT_FALSE(h.has_op("ElitePKReward_TestServerType"));  // the object's alone
  struct BitCase {
    Value type;
    Value bit;
    Value want;
  };
  // The answer is floor(type / 2^bit) modulo 2. For 24 and bit 3, 24 / 8 = 3 is odd and gives 1;
  // for -8 and bit 2, -8 / 4 = -2 is even and gives 0. Bits beyond 63 still work, as the floor of
  // a tiny negative quotient is -1 and of a tiny positive one 0. Text, nil, a fractional bit,
  // infinity and NaN answer nil.
  const BitCase cases[] = {
      {24, 3, 1},
      {12, 3, 1},
      {4, 3, 0},
      {16, 4, 1},
      {8, 4, 0},
      {1, 0, 1},
      {0, 0, 0},
      {12.9, 3, 1},  // the whole quotient of 12.9 / 8 is 1
      {15.5, 0, 1},
      {-1, 0, 1},   // floor division: every bit of -1 is set
      {-8, 2, 0},
      {-8, 3, 1},
      {-1, 70, 1},
      {5, 64, 0},
      {std::numeric_limits<std::int64_t>::max(), 62, 1},
      {3, -1, 0},   // 3 x 2 is even
      {0.75, -1, 1},  // floor(1.5) is odd
      {1e300, 0, 0},
      {1, std::numeric_limits<std::int64_t>::max(), 0},
      {1, std::numeric_limits<std::int64_t>::min(), {}},  // 1 x 2^huge is no finite number
      {INFINITY, 0, {}},
      {NAN, 0, {}},
      {"24", 3, {}},
      {24, 2.5, {}},
      {24, {}, {}},
  };
  // Goes through the object, because no global name is published for this function.
  for (const BitCase& c : cases)
    EXPECT_EQ(h.object_call("ElitePKReward", "TestServerType", {c.type, c.bit}), c.want)
        << json(c.type) << " bit " << json(c.bit);
}

TEST(ElitePKReward, ReleaseDropsTheOldAndCrossSets) {
  TestHost h({"ini/userdata", kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "ElitePKReward_Unload");
  // The operations stay callable afterwards: reward rows answer nil, opening rules answer the
  // caller's default, and the entrances still answer in full.
  h("ElitePKReward_Unload");
  expect_cases(h, "ElitePKReward_GetInfo", {{{11, "Num", 0}, {}}});
  expect_cases(h, "ElitePKReward_GetOpenInfo", {{{1, "Open", kDefault, 0}, kDefault}});
  expect_cases(h, "ElitePKReward_GetCrossInfo", {{{41, "Item1"}, {}}});
  expect_cases(h, "ElitePKReward_GetCrossOpenInfo", {{{1, "Open", kDefault}, kDefault}});
  expect_cases(h, "ElitePKReward_GetEntrance", {{{0}, "1002,438,268,7879,4"}});
  expect_cases(h, "ElitePKReward_GetCrossEntrance", {{{0}, "1002,368,491,19424,4"}});
  // The "New" and "Fight" sets stay.
  h("UserData_SetServerType", {8});
  // Three rewards in row 11 mark the cut row, so this answer cannot come from the old set.
  expect_cases(h, "ElitePKReward_GetInfo", {{{11, "Num", 8}, 3}});
  expect_cases(h, "ElitePKReward_GetOpenInfo", {{{3, "BattleLevLower", kDefault, 8}, 376}});
  h("UserData_SetServerType", {16});
  expect_cases(h, "ElitePKReward_GetInfo", {{{41, "Num", 16}, 5}});
  // The rules across servers stay gone under type 16 as well, though the reward row just read is
  // still there.
  expect_cases(h, "ElitePKReward_GetCrossOpenInfo", {{{1, "Open", kDefault}, kDefault}});
}

}  // namespace
}  // namespace hall::test
