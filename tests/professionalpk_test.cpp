// The class contest: level groups, rewards and sign-up target by server
// kind, the icon layout of a reward row and release.
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/professionalpk";
// Passed as the last argument where an operation takes a fallback, so a miss there can be told
// from an answer of no value.
const Value kDefault = "dflt";

// Each bound belongs to the upper group: 100, 120 and 130 start groups 2, 3 and 4. Rounding the
// level first would wrongly move 99.5 into group 2.
TEST(ProfessionalPK, LevelGroupsWithOpenUpperEnds) {
  TestHost h({kModule});
  expect_cases(h, "ProfessionalPK_GetLevel",
               {
                   {{99}, 1},
                   {{100}, 2},
                   {{119}, 2},
                   {{120}, 3},
                   {{129}, 3},
                   {{130}, 4},
                   {{99.5}, 1},  // compared exactly
                   {{129.9}, 3},
                   {{-5}, 1},
                   {{INFINITY}, 4},
                   // Always answers: a missing or non-numeric level gives the first group.
                   {{}, 1},
                   {{"130"}, 1},
                   {{NAN}, 1},
               });
}

// Every kind holds the same rewards; group g's first reward is its own item,
// the second 3327105.
TEST(ProfessionalPK, RewardsOfEachGroupOnEveryServerKind) {
  // The server type is set after the modules are loaded, and a new host for each type keeps one
  // setting from reaching the next.
  for (std::int64_t type : {0, 8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    SCOPED_TRACE(type);
    for (std::int64_t g = 1; g <= 4; ++g) {
      expect_cases(h, "ProfessionalPK_GetRewardNum", {{{g}, 2}});
      expect_cases(h, "ProfessionalPK_GetReward",
                   {
                       {{g, 1, "IdItem"}, 3307011 + g},
                       {{g, 2, "IdItem"}, 3327105},
                       {{g, 1, "Num"}, 1},
                       {{g, 2, "Monopoly"}, 0},
                   });
    }
  }
}

// The path is group, position, field, and a miss at any step gives no value. Positions count from
// 1, and each group tried has two, so 0 and 3 both miss. A text is no group, even "AutoRunTarget".
TEST(ProfessionalPK, MissingRewardStepsAnswerNoValue) {
  TestHost h({kModule});  // no user-data module: "Old"
  expect_cases(h, "ProfessionalPK_GetReward",
               {
                   {{3, 1, "IdItem"}, 3307014},
                   {{3, 3, "IdItem"}, {}},
                   {{3, 0, "IdItem"}, {}},
                   {{5, 1, "IdItem"}, {}},
                   {{3, 1, "ItemType"}, {}},
                   {{3, 1, "RewardNum"}, {}},
                   {{"AutoRunTarget", 1, "IdItem"}, {}},
                   {{3, 1}, {}},
               });
  // A missing group has no count at all, which a caller must tell apart from a count of 0.
  expect_cases(h, "ProfessionalPK_GetRewardNum", {{{5}, {}}, {{0}, {}}, {{}, {}}, {{"AutoRunTarget"}, {}}});
}

TEST(ProfessionalPK, SignUpTargetByServerKind) {
  for (std::int64_t type : {0, 8, 16, 24}) {
    TestHost h({"ini/userdata", kModule});
    h("UserData_SetServerType", {type});
    // Types 16 and 24 share one target, 0 and 8 the other; only the npcid is common to both. The
    // type is set after loading, so the target must follow the current type and not the one at
    // load time.
    const bool fight = type >= 16;
    SCOPED_TRACE(type);
    expect_cases(h, "ProfessionalPK_GetAutoRunTargetInfo",
                 {
                     {{"mapid", kDefault}, fight ? 10364 : 1002},
                     {{"x", kDefault}, fight ? 308 : 452},
                     {{"y", kDefault}, fight ? 141 : 291},
                     {{"npcid", kDefault}, 662},
                     {{"Radius", kDefault}, kDefault},
                     {{{}, kDefault}, kDefault},
                 });
  }
}

// The first argument is the number of icons in the row, 1 to 5, and the second the icon's index
// from 0. The answer is one text, not four numbers.
TEST(ProfessionalPK, IconLayoutOfARewardRow) {
  TestHost h({kModule});
  expect_cases(h, "ProfessionalPK_GetPositionInfo",
               {
                   {{4, 3}, "515,388,54,54"},
                   {{1, 0}, "429,388,54,54"},
                   {{5, 4}, "569,388,54,54"},
                   {{6, 0}, {}},
                   {{0, 0}, {}},
                   {{2, 2}, {}},
                   {{2, -1}, {}},
               });
  // For each row length n, the last index n - 1 has a place and n has none, so a row never borrows
  // a place from a longer one.
  for (std::int64_t n = 1; n <= 5; ++n) {
    EXPECT_TRUE(h("ProfessionalPK_GetPositionInfo", {n, n - 1}).is_text()) << n;
    EXPECT_TRUE(h("ProfessionalPK_GetPositionInfo", {n, n}).is_nil()) << n;
  }
}

// Release is called here by its registered name. Afterwards the table lookups miss: no value, or
// the fallback where one is passed.
TEST(ProfessionalPK, ReleaseDropsRewardsTargetsAndLayout) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "ProfessionalPK_Unload");
  h("ProfessionalPK_Unload");
  expect_cases(h, "ProfessionalPK_GetRewardNum", {{{1}, {}}});
  expect_cases(h, "ProfessionalPK_GetReward", {{{1, 1, "IdItem"}, {}}});
  expect_cases(h, "ProfessionalPK_GetAutoRunTargetInfo", {{{"mapid", kDefault}, kDefault}});
  expect_cases(h, "ProfessionalPK_GetPositionInfo", {{{1, 0}, {}}});
  // The level groups survive release, so 125 still falls in group 3, through the global name as
  // well as the object.
  expect_cases(h, "ProfessionalPK_GetLevel", {{{125}, 3}});
  EXPECT_EQ(h.object_call("ProfessionalPK", "GetLevel", {100}), Value(2));
}

}  // namespace
}  // namespace hall::test
