/*
 * Checks the equipment details behind the advisor's categories in ini/strengthdevelopequip: which
 * positions a category covers, its title, its highest level and its score per level. Amount,
 * position and score are tied together by index, and the sweeps walk those indexes from 1 to prove
 * that the tables have no gaps and no surplus entry. Categories without such data answer nil,
 * since these getters take no fallback. The last test unloads the module and expects nil from all
 * six getters.
 */
#include <set>

#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

// The codes run from 0 to 16 without a gap, so a loop from LEV to QL visits all 17 categories, and
// 17 is the first unknown one.
constexpr std::int64_t LEV = 0, QUALITY = 1, GEM = 2, APPEND = 3, REDUCE = 4, ENCHANT = 5, SOUL = 6, QUENCH = 7,
                       REFINE = 8, VIALITY = 9, KONGFU = 10, OFFICIAL = 11, ATTRI = 12, SUB_PRO = 13, METE = 14,
                       NEIGONG = 15, QL = 16;

TEST(StrengthDevelopEquip, PositionsByCategory) {
  TestHost h({"ini/strengthdevelopequip"});
  // A known category without positions, such as VIALITY, gives nil and not 0, just like the
  // unknown 17.
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailAmount",
               {{{LEV}, 7}, {{QUALITY}, 11}, {{GEM}, 10}, {{APPEND}, 12}, {{REDUCE}, 15}, {{REFINE}, 12},
                {{QL}, 7}, {{VIALITY}, kNil}, {{NEIGONG}, kNil}, {{17}, kNil}, {{}, kNil}});
  // The index starts at 1 and is not the position itself: LEV index 4 is position 6 and index 7 is
  // position 8. Index 0, index 8 and a fraction give nil.
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailPosition",
               {
                   {{APPEND, 8}, 12},
                   {{LEV, 1}, 1},
                   {{LEV, 4}, 6},
                   {{LEV, 7}, 8},
                   {{LEV, 8}, kNil},
                   {{LEV, 0}, kNil},
                   {{QUALITY, 11}, 19},
                   {{GEM, 10}, 19},
                   {{REDUCE, 11}, 7},  // the accessory
                   {{REDUCE, 15}, 17},
                   {{KONGFU, 1}, kNil},
                   {{LEV, 1.5}, kNil},
               });
  // Amount counts exactly the positions listed from index 1, none repeated.
  for (std::int64_t cat = LEV; cat <= QL; ++cat) {
    Value amount = h("StrengthDevelopEquip_GetEquipDetailAmount", {cat});
    // A nil amount becomes 0, so the inner loop is skipped and the check after it asks for index
    // 1, which must be nil as well.
    const std::int64_t n = amount.whole().value_or(0);
    std::set<std::int64_t> seen;
    for (std::int64_t i = 1; i <= n; ++i) {
      Value p = h("StrengthDevelopEquip_GetEquipDetailPosition", {cat, i});
      ASSERT_TRUE(p.whole()) << cat << " " << i;
      // insert reports false for a value already in the set, so a repeated position fails here.
      EXPECT_TRUE(seen.insert(*p.whole()).second) << cat << " " << i;
    }
    EXPECT_EQ(h("StrengthDevelopEquip_GetEquipDetailPosition", {cat, n + 1}), kNil) << cat;
  }
}

TEST(StrengthDevelopEquip, DetailTitlesLevelsAndScores) {
  TestHost h({"ini/strengthdevelopequip"});
  // Scores are looked up by level from 1, and not every category has them: QUENCH has 2000 at
  // level 6 and nothing at 7 or 0, while LEV has none.
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailScore",
               {{{QUALITY, 6}, 2}, {{QUALITY, 9}, 5}, {{SOUL, 4}, 800}, {{QUENCH, 6}, 2000}, {{QUENCH, 7}, kNil},
                {{QUENCH, 0}, kNil}, {{LEV, 1}, kNil}, {{VIALITY, 1}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailLevMax",
               {{{ENCHANT}, 255}, {{REFINE}, 54}, {{QL}, 18}, {{GEM}, kNil}, {{LEV}, kNil}, {{VIALITY}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailTitle",
               {{{QL}, "WoYaoQiang_WZlhyc"}, {{LEV}, "WoYaoQiang_WZzbsj"}, {{METE}, kNil}, {{}, kNil}});
  // Where scores are given there is one per level up to LevMax.
  for (std::int64_t cat : {QUALITY, SOUL, QUENCH}) {
    const std::int64_t top = *h("StrengthDevelopEquip_GetEquipDetailLevMax", {cat}).whole();
    for (std::int64_t lev = 1; lev <= top; ++lev)
      EXPECT_TRUE(h("StrengthDevelopEquip_GetEquipDetailScore", {cat, lev}).whole()) << cat << " " << lev;
    // The level after the top must have no score, so raising a maximum and adding its score belong
    // together. For QUENCH the top is 6.
    EXPECT_EQ(h("StrengthDevelopEquip_GetEquipDetailScore", {cat, top + 1}), kNil) << cat;
  }
}

TEST(StrengthDevelopEquip, EveryBlessingPositionHasAHighestLevel) {
  TestHost h({"ini/strengthdevelopequip"});
  // The argument is a position, not a category: position 8 allows 7 levels and position 9 allows
  // 1. Positions 12 and 19 are not blessing positions and give nil.
  expect_cases(h, "StrengthDevelopEquip_GetEquipReduceLevMax",
               {{{1}, 7}, {{8}, 7}, {{9}, 1}, {{17}, 1}, {{13}, 1}, {{7}, 1}, {{12}, kNil}, {{19}, kNil}, {{}, kNil}});
  // The blessing category's positions, the accessory included, each answer
  // 7 on the main equipment (the LEV positions) and 1 elsewhere.
  std::set<std::int64_t> main;
  // The seven LEV positions form the main set, read from the module so that this test follows the
  // table.
  for (std::int64_t i = 1; i <= 7; ++i) main.insert(*h("StrengthDevelopEquip_GetEquipDetailPosition", {LEV, i}).whole());
  for (std::int64_t i = 1; i <= 15; ++i) {
    const std::int64_t p = *h("StrengthDevelopEquip_GetEquipDetailPosition", {REDUCE, i}).whole();
    // Position 8, in the main set, must answer 7; position 17, the last of the fifteen, is outside
    // it and must answer 1.
    EXPECT_EQ(h("StrengthDevelopEquip_GetEquipReduceLevMax", {p}), Value(main.count(p) ? 7 : 1)) << p;
  }
  // The category's own maximum is the higher of the two position limits.
  EXPECT_EQ(h("StrengthDevelopEquip_GetEquipDetailLevMax", {REDUCE}), Value(7));
}

TEST(StrengthDevelopEquip, ReleaseDropsAllData) {
  TestHost h({"ini/strengthdevelopequip"});
  EXPECT_EQ(h.host.module("ini/strengthdevelopequip")->release, "StrengthDevelopEquip_Unload");
  // The count of 15 before the unload shows that the nil below comes from the release. It also
  // shows that the object route reaches the same data.
  EXPECT_EQ(h.object_call("StrengthDevelopEquip", "GetEquipDetailAmount", {REDUCE}), Value(15));
  h("StrengthDevelopEquip_Unload");
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailAmount", {{{REDUCE}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailPosition", {{{LEV, 1}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailScore", {{{QUALITY, 1}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailLevMax", {{{ENCHANT}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipDetailTitle", {{{QL}, kNil}});
  expect_cases(h, "StrengthDevelopEquip_GetEquipReduceLevMax", {{{1}, kNil}});
}

}  // namespace
}  // namespace hall::test
