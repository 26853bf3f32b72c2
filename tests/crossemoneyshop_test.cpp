// The cross-server premium-currency shop: its id, its two pages of stones
// and their paging buttons, the caller's default for what a page lacks, and
// release.
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/crossemoneyshop";
const Value kDefault = "dflt";

TEST(CrossEmoneyShop, PublishesItsThreeOperationsAndRelease) {
  TestHost h({kModule});
  const ModuleRecord* m = h.host.module(kModule);
  EXPECT_EQ(m->names, (std::vector<std::string>{"CrossEmoneyShop_GetShopId", "CrossEmoneyShop_GetPageInfo",
                                                "CrossEmoneyShop_Unload"}));
  EXPECT_EQ(m->release, "CrossEmoneyShop_Unload");
  EXPECT_EQ(h.object_call("CrossEmoneyShop", "GetShopId"), Value(25210));
  EXPECT_EQ(h("CrossEmoneyShop_GetShopId", {7}), Value(25210));
}

TEST(CrossEmoneyShop, PagesAndTheirButtons) {
  TestHost h({kModule});
  expect_cases(h, "CrossEmoneyShop_GetPageInfo",
               {{{1, "Page", kDefault}, "1/2"},
                {{1, "PageFirst", 5}, 0},  // a hidden button is a stored 0, not the default
                {{1, "PageUp", kDefault}, 0},
                {{1, "PageDown", kDefault}, 2},
                {{1, "PageLast", kDefault}, 2},
                {{1, "Num", kDefault}, 9},
                {{2, "Page", kDefault}, "2/2"},
                {{2, "PageFirst", kDefault}, 1},
                {{2, "PageUp", kDefault}, 1},
                {{2, "PageDown", kDefault}, 0},
                {{2, "PageLast", kDefault}, 0},
                {{2, "Num", kDefault}, 2},
                {{2.0, "Num", kDefault}, 2},
                {{3, "Num", kDefault}, kDefault},
                {{0, "Num", kDefault}, kDefault},
                {{"1", "Num", kDefault}, kDefault},
                {{1.5, "Num", kDefault}, kDefault},
                {{2, "Item3", kDefault}, kDefault},
                {{1, "Item10", kDefault}, kDefault},
                {{1, "num", kDefault}, kDefault},
                {{1, "Num"}, 9},
                {{3, "Num"}, {}},
                {{{}, {}, kDefault}, kDefault}});
}

// The eleven stones from 4200011 on the first item of page 1 down to 4200001
// on the last of page 2: each name is its text in the yellow colour tag, the
// description is one text, the effect marks page 1 hot and page 2 new.
TEST(CrossEmoneyShop, StonesRunDownAcrossThePages) {
  TestHost h({kModule});
  const std::string desc =
      "The~precious~stone~contains~everlasting~vital~power,~and~can~be~embedded~into~your~weapon~or~equipment.";
  std::int64_t stone = 4200011;
  for (std::int64_t page = 1; page <= 2; ++page) {
    const std::int64_t num = *h("CrossEmoneyShop_GetPageInfo", {page, "Num", 0}).whole();
    for (std::int64_t i = 1; i <= num; ++i, --stone) {
      auto field = [&](const char* name) {
        return h("CrossEmoneyShop_GetPageInfo", {page, name + std::to_string(i), kDefault});
      };
      const std::string p = "P" + std::to_string(stone - 4200000) + "~Anima";
      EXPECT_EQ(field("Item"), Value(stone)) << page << " " << i;
      EXPECT_EQ(field("Name"), Value("<color=0xffffff00>" + p + "</color>")) << page << " " << i;
      EXPECT_EQ(field("Desc"), Value(desc)) << page << " " << i;
      EXPECT_EQ(field("Effect"), Value(page == 1 ? "status_emoney_hot" : "status_emoney_new")) << page << " " << i;
      EXPECT_TRUE(field("EmoneyPrice").whole()) << page << " " << i;
    }
  }
  EXPECT_EQ(stone, 4200000);
  expect_cases(h, "CrossEmoneyShop_GetPageInfo",
               {{{1, "EmoneyPrice1", kDefault}, 5121},
                {{1, "EmoneyPrice9", kDefault}, 21},
                {{2, "EmoneyPrice1", kDefault}, 11},
                {{2, "EmoneyPrice2", kDefault}, 6},
                {{1, "Name1", kDefault}, "<color=0xffffff00>P11~Anima</color>"}});
}

TEST(CrossEmoneyShop, ReleaseDropsThePages) {
  TestHost h({kModule});
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("CrossEmoneyShop_GetPageInfo", {1, "Num", kDefault}), kDefault);
  EXPECT_EQ(h("CrossEmoneyShop_GetPageInfo", {1, "PageFirst", 5}), Value(5));
  EXPECT_EQ(h("CrossEmoneyShop_GetShopId"), Value(25210));
  h("CrossEmoneyShop_Unload");  // a second release is harmless
}

}  // namespace
}  // namespace hall::test
