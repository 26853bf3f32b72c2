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
                {{0, kShop, 28, "ItemType"}, {}},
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

// Both catalogues hold the same 28 rows; none is time-limited, so none
// carries sale times.
TEST(PointShop, TheShippedRowsAreTheSameInBothCataloguesAndNotTimeLimited) {
  TestHost h({kModule});
  for (std::int64_t row = 0; row < 28; ++row) {
    for (const char* field : {"ItemType", "NeedPoint", "Atr"}) {
      Value old_value = h("PointShop_GetShopItem", {0, kShop, row, field});
      EXPECT_TRUE(old_value.whole()) << row << " " << field;
      EXPECT_EQ(h("PointShop_GetShopItem", {28, kShop, row, field}), old_value) << row << " " << field;
    }
    const std::int64_t atr = *h("PointShop_GetShopItem", {28, kShop, row, "Atr"}).whole();
    EXPECT_EQ(atr & 64, 0) << row;
    EXPECT_EQ(atr & ~127, 0) << row;
    EXPECT_EQ(h("PointShop_GetShopItem", {28, kShop, row, "EndSaleTime"}), Value()) << row;
  }
}

// The top-level entries are handed on as stored: a goods list is the list
// from 0 itself; the count and listing-mode entries are not shipped.
TEST(PointShop, TopLevelEntriesAnswerAsStored) {
  TestHost h({kModule});
  for (const char* op : {"PointShop_GetShopItemAmount", "PointShop_GetShopSortType"}) {
    Value list = h(op, {28, kShop});
    ASSERT_TRUE(list.is_table()) << op;
    EXPECT_EQ(list[0]["NeedPoint"], Value(15000)) << op;
    EXPECT_EQ(list[27]["ItemType"], Value(3004223)) << op;
    EXPECT_EQ(list[28], Value()) << op;
    expect_cases(h, op, {{{0, "SortType"}, {}}, {{0, "Amount"}, {}}, {{16, ""}, {}}, {{}, {}}});
  }
}

TEST(PointShop, EndSaleTipColour) {
  TestHost h({kModule});
  EXPECT_EQ(h("PointShop_GetEndSaleTimeColor"), Value(0xffffccccLL));
}

}  // namespace
}  // namespace hall::test
