// The promotion shop: the packs' fields by the three getters, the set count
// from the host's ChuXiaoShopSet, and release.
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/chuxiaoshop";

TEST(ChuXiaoShop, PublishesFiveOperations) {
  TestHost h({kModule});
  const ModuleRecord* m = h.host.module(kModule);
  EXPECT_EQ(m->names, (std::vector<std::string>{"ChuXiaoShop_GetSetAmount", "ChuXiaoShop_GetInfoId",
                                                "ChuXiaoShop_GetInfo", "ChuXiaoShop_GetInfoNum",
                                                "ChuXiaoShop_Unload"}));
  EXPECT_EQ(m->release, "ChuXiaoShop_Unload");
  EXPECT_EQ(h.object_call("ChuXiaoShop", "GetInfo", {3316120, "salePrice"}), Value(699));
}

TEST(ChuXiaoShop, PackFields) {
  TestHost h({kModule});
  expect_cases(h, "ChuXiaoShop_GetInfo",
               {{{3316120, "salePrice"}, 699},
                {{3316120, "Amount"}, 1},
                {{3316120, "Item0"}, 3316120},  // a pack of itself
                {{3316120, "Item1"}, {}},
                {{3315868, "Amount"}, 4},
                {{3315868, "priceType"}, 1},
                {{3315868, "Item0"}, 3330029},
                {{3315868, "ItemAmount1"}, 50},
                {{3315868, "Item3"}, 3316125},
                {{3315868, "ItemMonopoly3"}, 0},
                {{3315868, "ItemTime3"}, 0},
                {{3315868, "Item4"}, {}},
                {{3315882, "Amount"}, 3},
                {{3315882, "priceType"}, 2},
                {{3315882, "salePrice"}, 1},
                {{3315882, "Item2"}, 3330064},
                {{3315882, "ItemAmount0"}, 300},
                {{3315883, "salePrice"}, 3288},
                {{3315868.0, "salePrice"}, 99},
                {{3315873, "salePrice"}, {}},  // no such pack
                {{"3315868", "salePrice"}, {}},
                {{3315868, "saleprice"}, {}},
                {{3315868}, {}},
                {{}, {}}});
  // The same lookups, with 0 for what is absent.
  expect_cases(h, "ChuXiaoShop_GetInfoId",
               {{{3316120, "Item1"}, 0},
                {{3316120, "salePrice"}, 699},
                {{3316120, "Item0"}, 3316120},
                {{3315868, "ItemMonopoly0"}, 0},
                {{3315873, "salePrice"}, 0},
                {{3315868, {}}, 0},
                {{{}, {}}, 0}});
}

// Each item of every pack has its four fields, numbered from 0 below the
// pack's Amount and none at Amount.
TEST(ChuXiaoShop, ItemsAreNumberedFromZeroToTheAmount) {
  TestHost h({kModule});
  for (std::int64_t pack : {3315868, 3315872, 3316120, 3315874, 3315878, 3315879, 3315882, 3315883, 3316119}) {
    const std::int64_t amount = *h("ChuXiaoShop_GetInfo", {pack, "Amount"}).whole();
    for (std::int64_t i = 0; i <= amount; ++i) {
      const std::string n = std::to_string(i);
      for (const char* field : {"Item", "ItemAmount", "ItemMonopoly", "ItemTime"})
        EXPECT_EQ(h("ChuXiaoShop_GetInfo", {pack, field + n}).is_nil(), i == amount) << pack << " " << field << n;
    }
  }
}

// The packs are flat records: no three keys reach a value inside them.
TEST(ChuXiaoShop, InfoNumFindsNothingInFlatPacks) {
  TestHost h({kModule});
  expect_cases(h, "ChuXiaoShop_GetInfoNum",
               {{{3315868, "Item0", 1, 1}, {}},
                {{3315868, "salePrice", "a", "b"}, {}},
                {{3315873, "Item0", 1, 1}, {}},
                {{3315868}, {}},
                {{}, {}}});
}

TEST(ChuXiaoShop, SetAmountIsTheHostsRecord) {
  TestHost h({kModule});
  // Nothing published yet: no set on offer.
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
  auto publish = [&](Value v) { h.host.registry().publish("ChuXiaoShopSet", std::move(v)); };
  publish(Table{{"Amount", 3}});
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(3));
  publish(Table{{"Amount", 0}, {"Other", 9}});
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
  publish(Table{{"Amount", "2"}});  // handed on as the host stored it
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value("2"));
  publish(Table{{"Amount", false}});
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
  publish(Table{{"Other", 9}});
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
  publish(4);
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
}

TEST(ChuXiaoShop, ReleaseDropsThePacksAndTheHostsRecord) {
  TestHost h({kModule});
  h.host.registry().publish("ChuXiaoShopSet", Table{{"Amount", 2}});
  h.host.registry().publish("ChuXiaoShopSetExtra", 1);
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_TRUE(h.host.lookup("ChuXiaoShopSet").is_nil());
  EXPECT_EQ(h.host.lookup("ChuXiaoShopSetExtra"), Value(1));
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(0));
  EXPECT_EQ(h("ChuXiaoShop_GetInfo", {3316120, "salePrice"}), Value());
  EXPECT_EQ(h("ChuXiaoShop_GetInfoId", {3316120, "salePrice"}), Value(0));
  EXPECT_EQ(h("ChuXiaoShop_GetInfoNum", {3316120, "Item0", 1, 1}), Value());
  // The host publishes its record again; the count reads it.
  h.host.registry().publish("ChuXiaoShopSet", Table{{"Amount", 5}});
  EXPECT_EQ(h("ChuXiaoShop_GetSetAmount"), Value(5));
  h("ChuXiaoShop_Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
