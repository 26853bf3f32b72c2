#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(VlmShop, TopUpRowsPriceInCentsAndDirectRowFlags) {
  TestHost h({"ini/vlmshop"});
  EXPECT_EQ(h("vlmshop_GetEmoneyDataAmount"), Value(40));
  expect_cases(h, "vlmshop_GetEmoneyData",
               {{{0, "id"}, "780200"},
                {{0, "price"}, "$0.99"},
                {{0, "realprice"}, "99"},
                {{3, "realprice"}, "1599"},
                {{6, "realprice"}, "10"},
                {{21, "realprice"}, "20999"},
                {{39, "realprice"}, "19999"},
                {{5, "emoney"}, 4200},
                {{39, "emoney"}, 2200000000},
                {{17, "origEmoney"}, 0},
                {{0, "gold"}, 0},
                {{22, "gold"}, 1},
                {{32, "auth"}, 1},
                {{32, "pop"}, 0},
                {{32, "best"}, 1},
                {{31, "auth"}, kNil},
                {{0, "pop"}, kNil},
                {{0, "nope"}, kNil},
                {{-1, "id"}, kNil},
                {{40, "id"}, kNil},
                {{0.5, "id"}, kNil},
                {{0}, kNil}});
}

TEST(VlmShop, TheLaterRowsRepeatTheDirectTopUps) {
  TestHost h({"ini/vlmshop"});
  // Rows 32 to 38 carry the ids, amounts and prices of the direct rows 7 to 11, 22 and 31.
  const int direct[] = {7, 8, 9, 10, 11, 22, 31};
  for (int i = 0; i < 7; ++i)
    for (const char* f : {"id", "emoney", "price", "gold"})
      EXPECT_EQ(h("vlmshop_GetEmoneyData", {32 + i, f}), h("vlmshop_GetEmoneyData", {direct[i], f})) << i << f;
}

TEST(VlmShop, GoldProductsExchangeAndRelease) {
  TestHost h({"ini/vlmshop"});
  EXPECT_EQ(h("vlmshop_GetGoldDataAmount"), Value(6));
  expect_cases(h, "vlmshop_GetGoldData",
               {{{0, "id"}, "80368"},
                {{5, "gold"}, 1000000000},
                {{2, "price"}, "359"},
                {{4, "origGold"}, 0},
                {{5, "ani"}, "store_iconjinbi6"},
                {{6, "id"}, kNil},
                {{0, "emoney"}, kNil}});
  EXPECT_EQ(h("vlmshop_GetExchangeDataAmount"), kNil);
  EXPECT_EQ(h("vlmshop_GetExchangeData", {0, "id"}), kNil);
  // The lookup prefix needs the store's lookup host.
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), Value(""));
  h.host.platform().settings().set(SettingId::StoreLookupHost, "lookup.example");
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), Value("https://lookup.example/lookup?id="));

  EXPECT_TRUE(h.host.release("ini/vlmshop"));
  EXPECT_EQ(h("vlmshop_GetEmoneyDataAmount"), kNil);
  EXPECT_EQ(h("vlmshop_GetEmoneyData", {0, "id"}), kNil);
  EXPECT_EQ(h("vlmshop_GetGoldDataAmount"), kNil);
  EXPECT_EQ(h.object_call("vlmshop", "GetGoldData", {0, "id"}), kNil);
  EXPECT_EQ(h("vlmshop_GetExchangeDataUrl"), kNil);
}

}  // namespace
}  // namespace hall::test
