// The points shop: the catalogue by server type, the goods rows of
// "RacePointShopNormal", the top-level entries and the end-of-sale colour.
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/pointshop";
constexpr const char* kShop = "RacePointShopNormal";

TEST(PointShop, PublishesFourOperationsAndNoRelease) {
  TestHost h({kModule});
  const ModuleRecord* m = h.host.module(kModule);
  EXPECT_EQ(m->names, (std::vector<std::string>{"PointShop_GetShopItem", "PointShop_GetShopItemAmount",
                                                "PointShop_GetShopSortType", "PointShop_GetEndSaleTimeColor"}));
  EXPECT_EQ(m->release, "");
  EXPECT_FALSE(h.host.release(kModule));
  EXPECT_EQ(h.object_call("PointShop", "GetShopItem", {16, kShop, 0, "NeedPoint"}), Value(15000));
}

TEST(PointShop, GoodsRowsAndAbsentKeys) {
  TestHost h({kModule});
  expect_cases(h, "PointShop_GetShopItem",
               {{{16, kShop, 0, "NeedPoint"}, 15000},  // the old catalogue
                {{28, kShop, 0, "NeedPoint"}, 15000},  // the passion catalogue holds the same there
                {{28.0, kShop, 0, "ItemType"}, 3304720},
                {{0, kShop, 0, "Atr"}, 23},
                {{0, kShop, 12, "ItemType"}, 200009},
                {{0, kShop, 12, "Atr"}, 51},
                {{0, kShop, 27, "ItemType"}, 3004223},
                {{0, kShop, 27, "NeedPoint"}, 4000},
                {{0, kShop, 27.0, "Atr"}, 3},
                {{0, kShop, 28, "ItemType"}, 3321107},  // past the shared rows the catalogues differ
                {{0, kShop, 28, "NeedPoint"}, 3000},
                {{28, kShop, 28, "NeedPoint"}, 2500},
                {{0, kShop, 30, "ItemType"}, {}},
                {{28, kShop, 30, "ItemType"}, 3321098},
                {{28, kShop, 31, "ItemType"}, {}},
                {{0, kShop, -1, "ItemType"}, {}},
                {{0, kShop, 0.5, "ItemType"}, {}},
                {{0, kShop, "0", "ItemType"}, {}},
                {{0, kShop, 0, "StartSaleTime"}, {}},
                {{0, kShop, 0, "needpoint"}, {}},
                {{0, "RacePointShop", 0, "ItemType"}, {}},
                {{{}, kShop, 0, "NeedPoint"}, 15000},  // any other value reads the old catalogue
                {{"28", kShop, 0, "NeedPoint"}, 15000},
                {{{}, {}, {}, {}}, {}}});
}

// Both catalogues share their first 28 rows; each shop's count entry counts
// its rows from 0, and a good carries sale times exactly when its Atr has
// the time-limited bit, which its shop's listing mode agrees with.
TEST(PointShop, ShopsAgreeWithTheirCountsModesAndSaleTimes) {
  TestHost h({kModule});
  for (std::int64_t row = 0; row < 28; ++row)
    for (const char* field : {"ItemType", "NeedPoint", "Atr"}) {
      Value old_value = h("PointShop_GetShopItem", {0, kShop, row, field});
      EXPECT_TRUE(old_value.whole()) << row << " " << field;
      EXPECT_EQ(h("PointShop_GetShopItem", {28, kShop, row, field}), old_value) << row << " " << field;
    }
  for (std::int64_t server : {0, 28})
    for (const std::string& shop : {std::string("RacePointShopNormal"), std::string("RacePointShopLimit")}) {
      const Value amount = h("PointShop_GetShopItemAmount", {server, shop + "Amount"});
      const Value mode = h("PointShop_GetShopSortType", {server, shop + "SortType"});
      ASSERT_TRUE(amount.whole() && mode.whole()) << server << " " << shop;
      ASSERT_GE(*mode.whole(), 0);
      ASSERT_LE(*mode.whole(), 2);
      EXPECT_EQ(h("PointShop_GetShopItem", {server, shop, *amount.whole(), "ItemType"}), Value()) << shop;
      for (std::int64_t row = 0; row < *amount.whole(); ++row) {
        const std::int64_t atr = *h("PointShop_GetShopItem", {server, shop, row, "Atr"}).whole();
        EXPECT_EQ(atr & ~127, 0) << shop << " " << row;
        const bool limited = (atr & 64) != 0;
        // Mode 0 lists only plain goods, 1 only time-limited ones.
        if (*mode.whole() != 2) {
          EXPECT_EQ(limited, *mode.whole() == 1) << shop << " " << row;
        }
        const Value start = h("PointShop_GetShopItem", {server, shop, row, "StartSaleTime"});
        const Value end = h("PointShop_GetShopItem", {server, shop, row, "EndSaleTime"});
        if (!limited) {
          EXPECT_EQ(start, Value()) << shop << " " << row;
          EXPECT_EQ(end, Value()) << shop << " " << row;
          continue;
        }
        // YYYYMMDDhhmm, the end not before the start.
        ASSERT_TRUE(start.whole() && end.whole()) << shop << " " << row;
        EXPECT_GE(*start.whole(), 200001010000) << shop << " " << row;
        EXPECT_LE(*end.whole(), 999912312359) << shop << " " << row;
        EXPECT_LE(*start.whole(), *end.whole()) << shop << " " << row;
      }
    }
  expect_cases(h, "PointShop_GetShopItemAmount", {{{0, "RacePointShopNormalAmount"}, 30},
                                                  {{28, "RacePointShopNormalAmount"}, 31},
                                                  {{16, "RacePointShopLimitAmount"}, 3}});
  expect_cases(h, "PointShop_GetShopSortType",
               {{{0, "RacePointShopNormalSortType"}, 0}, {{28, "RacePointShopLimitSortType"}, 1}});
  expect_cases(h, "PointShop_GetShopItem", {{{0, "RacePointShopLimit", 0, "StartSaleTime"}, 202402010000},
                                            {{28, "RacePointShopLimit", 2, "EndSaleTime"}, 202403312359}});
}

// The top-level entries are handed on as stored: a goods list is the list
// from 0 itself, and the count and listing-mode entries stand under their
// own keys.
TEST(PointShop, TopLevelEntriesAnswerAsStored) {
  TestHost h({kModule});
  for (const char* op : {"PointShop_GetShopItemAmount", "PointShop_GetShopSortType"}) {
    Value list = h(op, {28, kShop});
    ASSERT_TRUE(list.is_table()) << op;
    EXPECT_EQ(list[0]["NeedPoint"], Value(15000)) << op;
    EXPECT_EQ(list[27]["ItemType"], Value(3004223)) << op;
    EXPECT_EQ(list[31], Value()) << op;
    expect_cases(h, op, {{{0, "SortType"}, {}}, {{0, "Amount"}, {}}, {{16, ""}, {}}, {{}, {}}});
  }
}

TEST(PointShop, EndSaleTipColour) {
  TestHost h({kModule});
  EXPECT_EQ(h("PointShop_GetEndSaleTimeColor"), Value(0xffffccccLL));
}

}  // namespace
}  // namespace hall::test
