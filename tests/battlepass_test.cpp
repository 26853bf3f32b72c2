// The battle pass: the shops' ids and goods marks by raw server type, the
// privilege shop's blocks, the privilege tiers with their defaults, the rank
// awards, and the missing release.
#include <cmath>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/battlepass";
const Value kDefault = "dflt";

// The raw server type is a key compared for equality: no flag test, and a
// type without a key answers 0.
TEST(BattlePass, ShopIdsByRawServerType) {
  TestHost h({kModule});
  expect_cases(h, "BattlePass_GetShopInfo",
               {
                   {{"NpcID", 0}, 23923},
                   {{"NpcID", 4}, 23923},
                   {{"NpcID", 8}, 23923},
                   {{"NpcID", 20}, 23959},
                   {{"NpcID", 28}, 23959},
                   {{"NpcID", 28.0}, 23959},
                   {{"ShopID", 4}, 108},
                   {{"ShopID", 0}, 108},
                   {{"ShopID", 20}, 109},
                   {{"ShopID", 28}, 109},
                   // Types without a key, whatever bits they share with a keyed one.
                   {{"NpcID", 16}, 0},
                   {{"NpcID", 3}, 0},
                   {{"ShopID", 24}, 0},
                   {{"ShopID", 32}, 0},
                   {{"NpcID", "28"}, 0},
                   {{"NpcID", 28.5}, 0},
                   {{"NpcID", {}}, 0},
                   {{"NpcID"}, 0},
                   {{"npcid", 0}, 0},
                   {{{}, {}}, 0},
               });
  expect_cases(h, "BattlePass_GetShopEMoneyInfo",
               {
                   {{"NpcID", 0}, 23924},
                   {{"NpcID", 8}, 23924},
                   {{"NpcID", 20}, 23960},
                   {{"NpcID", 28}, 23960},
                   {{"NpcID", 16}, 0},
                   // The privilege shop has no shop-id map.
                   {{"ShopID", 0}, 0},
                   {{"ShopID", 28}, 0},
               });
}

TEST(BattlePass, PointsShopMarksPerGoodsAndServerType) {
  TestHost h({kModule});
  const std::int64_t types[] = {0, 4, 8, 20, 28};
  for (std::int64_t type : types) {
    const std::string suffix = "_" + std::to_string(type);
    SCOPED_TRACE(suffix);
    expect_cases(h, "BattlePass_GetShopInfo",
                 {
                     {{"4060001" + suffix, "Hot"}, 1},
                     {{"4060001" + suffix, "New"}, 0},
                     {{"3311759" + suffix, "Hot"}, 0},
                     {{"3321108" + suffix, "Hot"}, 0},
                     {{"3321108" + suffix, "New"}, 0},
                     {{"4060001" + suffix, "hot"}, 0},
                     {{"3312223" + suffix, "Hot"}, 0},  // a privilege-shop good, unmarked here
                 });
  }
  expect_cases(h, "BattlePass_GetShopInfo",
               {
                   {{"4060001_20", "Hot"}, 1},
                   {{"3311759_20", "Hot"}, 0},
                   {{"4060001_3", "Hot"}, 0},
                   {{"4060001_16", "Hot"}, 0},
                   {{"4060001", "Hot"}, 0},
                   {{4060001, "Hot"}, 0},
                   {{"4060001_28 ", "Hot"}, 0},
               });
  // The record's single values; the colours are ARGB.
  expect_cases(h, "BattlePass_GetShopSingleInfo",
               {
                   {{"EnoughColor"}, 0xff00ff00LL},
                   {{"NoEnoughColor"}, 0xffdc143cLL},
                   {{"Count"}, 0},
                   {{{}}, 0},
                   {{}, 0},
               });
}

TEST(BattlePass, PrivilegeShopRowsComeInFiveBlocks) {
  TestHost h({kModule});
  expect_cases(h, "BattlePass_GetShopEMoneySingleInfo", {{{"Count"}, 70}, {{"count"}, 0}, {{}, 0}});
  // Blocks of fourteen for the types 0, 4, 28, 8 and 20, in that order.
  const std::int64_t block_types[] = {0, 4, 28, 8, 20};
  for (std::int64_t row = 0; row < 70; ++row) {
    SCOPED_TRACE(row);
    expect_cases(h, "BattlePass_GetShopEMoneyInfo",
                 {
                     {{row, "ServerType"}, block_types[row / 14]},
                     {{row, "Describe"}, ""},
                     {{row, "Hot"}, 1},
                     {{row, "New"}, 0},
                 });
    // Every block holds the same goods in the same order.
    EXPECT_EQ(h("BattlePass_GetShopEMoneyInfo", {row, "ItemType"}),
              h("BattlePass_GetShopEMoneyInfo", {row % 14, "ItemType"}));
  }
  expect_cases(h, "BattlePass_GetShopEMoneyInfo",
               {
                   {{0, "ItemType"}, 3312223},
                   {{28, "ServerType"}, 28},
                   {{69, "ItemType"}, 3330064},
                   {{69.0, "ItemType"}, 3330064},
                   // Past the last row: Describe answers "", any other field 0.
                   {{70, "Describe"}, ""},
                   {{70, "ItemType"}, 0},
                   {{-1, "Hot"}, 0},
                   {{0, "Price"}, 0},
                   {{0, {}}, 0},
                   {{"Count", "Describe"}, ""},
               });
}

TEST(BattlePass, PrivilegeTiers) {
  TestHost h({kModule});
  expect_cases(h, "BattlePass_GetVIPInfoCount", {{{"Count"}, 2}, {{"Amount"}, 0}, {{2}, 0}, {{}, 0}});
  expect_cases(h, "BattlePass_GetVIPInfo",
               {
                   {{0, "Emoney"}, 99},
                   {{1, "Emoney"}, 999},
                   {{0, "ImgTitle"}, "AnnWelfare_Pleased2Pic"},
                   {{1, "RewardCanOpenIconEffect"}, "TQWKQ_gao"},
                   // Stored 0 and "" are values.
                   {{0, "Money"}, 0},
                   {{1, "ItemType"}, 0},
                   {{0, "ScoreTitle"}, ""},
                   {{0, "VipCanOpenEffect"}, "yikaitong"},
                   {{1, "VipCanOpenEffect"}, "yikaitong"},
                   // Fields no tier has: 0 for Price and Score, "" for any other.
                   {{0, "Price"}, 0},
                   {{1, "Score"}, 0},
                   {{0, "Name"}, ""},
                   {{0, {}}, ""},
                   // Tiers without a row.
                   {{2, "ImgTitle"}, ""},
                   {{2, "Price"}, 0},
                   {{-1, "Emoney"}, ""},
                   {{"Count", "Emoney"}, ""},
                   {{{}, "Score"}, 0},
               });
  // "\n" breaks a line and the blanks after it indent the next one.
  EXPECT_EQ(h("BattlePass_GetVIPInfo", {0, "Describe"}),
            Value("1. Upgrade the Superhero Token reward to\n  get an extra reward worth up to 3600 VPs.\n"
                  "2. Complete the quest quickly and easily."));
  const Value top = h("BattlePass_GetVIPInfo", {1, "Describe"});
  ASSERT_TRUE(top.is_text());
  EXPECT_TRUE(top.text()->starts_with("1. All privileges of the Medium Superhero\n    Token are contained.\n2. "));
  EXPECT_TRUE(top.text()->ends_with("6400 VPs.\n3. You can pay to get more points."));
  // The key of a tier answers its record.
  const Value tier = h("BattlePass_GetVIPInfoCount", {1});
  ASSERT_TRUE(tier.is_table());
  EXPECT_EQ(tier["Effect"], Value("ZNFL_Pleased3"));
}

TEST(BattlePass, RankAwards) {
  TestHost h({kModule});
  expect_cases(h, "BattlePass_GetRankAward",
               {
                   {{1, kDefault}, 3327403},
                   {{2, kDefault}, 3327404},
                   {{3, kDefault}, 3327405},
                   {{4, kDefault}, 3327406},
                   {{7, kDefault}, 3327406},
                   {{10, kDefault}, 3327406},
                   {{10.0, kDefault}, 3327406},
                   {{0, kDefault}, kDefault},
                   {{11, kDefault}, kDefault},
                   {{-1, kDefault}, kDefault},
                   {{3.5, kDefault}, kDefault},
                   {{"1", kDefault}, kDefault},
                   {{NAN, kDefault}, kDefault},
                   {{1}, 3327403},
                   {{11}, {}},
               });
}

TEST(BattlePass, NoReleaseAndTheObjectsGetters) {
  TestHost h({kModule});
  EXPECT_FALSE(h.has_op("BattlePass_Unload"));
  EXPECT_TRUE(h.host.lookup("BattlePass_Unload").is_nil());
  EXPECT_EQ(h.host.module(kModule)->release, "");
  TablePtr o = h.host.object("BattlePass");
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->get("Unload").is_nil());
  for (const char* name : {"GetRankAward", "GetVIPInfo", "GetVIPInfoCount", "GetShopInfo", "GetShopSingleInfo",
                           "GetShopEMoneyInfo", "GetShopEMoneySingleInfo"})
    EXPECT_TRUE(o->get(name).is_op()) << name;
  EXPECT_EQ(h.object_call("BattlePass", "GetShopInfo", {"NpcID", 28}), Value(23959));
  EXPECT_EQ(h.object_call("BattlePass", "GetRankAward", {2, 0}), Value(3327404));
}

}  // namespace
}  // namespace hall::test
