// The rebate shop: each good's grade and description key, and the price
// factor by server id.
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/rebateshop";

TEST(Rebateshop, PublishesTwoOperationsAndNoRelease) {
  TestHost h({kModule});
  const ModuleRecord* m = h.host.module(kModule);
  EXPECT_EQ(m->names, (std::vector<std::string>{"Rebateshop_GetRebateshopItem", "Rebateshop_GetDiscount"}));
  EXPECT_EQ(m->release, "");
  EXPECT_FALSE(h.host.release(kModule));
  EXPECT_EQ(h.object_call("Rebateshop", "GetDiscount", {0}), Value(1));
}

TEST(Rebateshop, GradeAndDescriptionKey) {
  TestHost h({kModule});
  expect_cases(h, "Rebateshop_GetRebateshopItem",
               {{{3009104, 1}, "rare"},
                {{3009104, 2}, "STR_INI_LUA_REBATESHOP_ITEMDESC_3009104"},
                {{3009104, 3}, {}},
                {{3009104, 0}, {}},
                {{3009104}, {}},
                {{3009104, 1.0}, "rare"},
                {{3009104, "1"}, {}},
                {{3008225, 1}, "rare"},
                {{3009102, 1}, "rare"},
                {{3009103, 1}, "rare"},
                {{3008223, 1}, "normal"},  // beside the rare ones
                {{3009100, 1}, "normal"},
                {{3009101, 1}, "normal"},
                {{3327536, 1}, "rare"},  // the further rows
                {{3306885, 1}, "normal"},
                {{3321107, 2}, "STR_INI_LUA_REBATESHOP_ITEMDESC_3321107"},
                {{3200349, 1}, "normal"},
                {{3321574, 1}, "normal"},
                {{711083, 2}, "STR_INI_LUA_REBATESHOP_ITEMDESC_711083"},
                {{3200349.0, 2}, "STR_INI_LUA_REBATESHOP_ITEMDESC_3200349"},
                {{3009105, 1}, {}},  // not sold here
                {{3323480, 2}, {}},
                {{"3009104", 1}, {}},
                {{{}, 1}, {}}});
}

// One row, server 0 at the full price; every other server sells at the full
// price too.
TEST(Rebateshop, DiscountIsTheFullPriceEverywhere) {
  TestHost h({kModule});
  expect_cases(h, "Rebateshop_GetDiscount",
               {{{0}, 1}, {{1}, 1}, {{-7}, 1}, {{INT64_MAX}, 1}, {{0.5}, 1}, {{"0"}, 1}, {{}, 1}});
}

}  // namespace
}  // namespace hall::test
