// The auction house's class marks: cross-server and free-service tags, the
// switch of the cross-server tags, collector's edition, buy-back queries,
// class to item type, the auto-trade settings and release.
#include "ini/auction.hpp"

#include <array>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/auction";

// Both names must give the same answers. A tagged class answers 1 and an untagged one nil, not 0.
TEST(Auction, CrossServerTags) {
  TestHost h({kModule});
  const std::vector<Case> tagged = {
      {{15}, 1},    {{17}, 1},    {{20}, 1},    {{15000}, 1},   {{15040}, 1},
      {{17000}, 1}, {{17090}, 1}, {{17170}, 1}, {{17170.0}, 1},
  };
  // These sit just off the tagged values: 15050 and 17180 are one step of ten past the last
  // entries, 14990 and 16990 one step before the first, and 17005 falls between two. A fraction or
  // a text does not match a class.
  const std::vector<Case> untagged = {
      {{16}, {}},    {{20000}, {}}, {{20010}, {}},  {{15050}, {}},   {{14990}, {}}, {{17180}, {}}, {{17005}, {}},
      {{16990}, {}}, {{0}, {}},     {{-17000}, {}}, {{15000.5}, {}}, {{"17"}, {}},  {{}, {}},
  };
  for (const char* name : {"Auction_IsShowCrossIcon", "Auction_IsNosuchItem"}) {
    SCOPED_TRACE(name);
    expect_cases(h, name, tagged);
    expect_cases(h, name, untagged);
  }
}

// The switch comes first: off, no class shows the tag, tagged or not, while
// the entries stay as they are.
TEST(Auction, SwitchOffShowsNoCrossServerTag) {
  // The table is built directly from a switch value and a class list, so the switch can be tried
  // at several values without a host.
  constexpr std::array<std::int64_t, 2> classes{17, 15040};
  // The switch is on at 1 alone among the values tried; 2 and -1 turn it off just as 0 does.
  for (std::int64_t enable : {0, 2, -1}) {
    const auction::CrossIconTable off{enable, classes};
    for (std::optional<std::int64_t> cls : {std::optional<std::int64_t>(17), std::optional<std::int64_t>(15040),
                                            std::optional<std::int64_t>(16), std::optional<std::int64_t>()}) {
      // Off answers 0 even when there is no class at all. With the switch on, an untagged class
      // answers nothing instead, so the two cases stay distinct.
      EXPECT_EQ(off.shown(cls), 0) << enable;
    }
    // entry() reads the class list without asking the switch.
    EXPECT_EQ(off.entry(17), 1);
    EXPECT_EQ(off.entry(16), std::nullopt);
  }
  const auction::CrossIconTable on{1, classes};
  EXPECT_EQ(on.shown(15040), 1);
  EXPECT_EQ(on.shown(16), std::nullopt);
}

TEST(Auction, FreeTagAndCollectorsEdition) {
  TestHost h({kModule});
  // Class 17 holds 0: a value, not an absence.
  EXPECT_TRUE(h("Auction_IsShowFreeIcon", {17}) == Value(0));
  expect_cases(h, "Auction_IsShowFreeIcon", {{{17.0}, 0}, {{15}, {}}, {{20}, {}}, {{17000}, {}}, {{}, {}}});
  // A class without a collector's animation answers an empty string, where the tag lookups answer
  // nil. The text "AniSection" finds nothing either.
  expect_cases(h, "Auction_GetCollectAni",
               {
                   {{17000}, "GlobalAuction_WZdc"},
                   {{17030}, "GlobalAuction_WZdc"},
                   {{17040}, ""},
                   {{17}, ""},
                   {{"AniSection"}, ""},
                   {{}, ""},
               });
}

TEST(Auction, ClassToItemTypeAndBuyBackQuery) {
  TestHost h({kModule});
  // Artifact classes 15000 + 10k and weapon-spirit classes 17000 + 10k stand
  // for the item types 4100001 + k and 4200001 + k.
  for (std::int64_t k = 0; k < 5; ++k) expect_cases(h, "Auction_GetClassToItemType", {{{15000 + 10 * k}, 4100001 + k}});
  // Worked example for the last step: k = 17 turns class 17170 into item type 4200018. The
  // buy-back query is true for these same eighteen classes.
  for (std::int64_t k = 0; k < 18; ++k) {
    expect_cases(h, "Auction_GetClassToItemType", {{{17000 + 10 * k}, 4200001 + k}});
    expect_cases(h, "Auction_GetIsQueryMinPrice", {{{17000 + 10 * k}, true}});
  }
  // Classes 20000 and 20010 have item types of their own outside the two runs. The short classes
  // 15 and 17 carry tags but have no item type.
  expect_cases(h, "Auction_GetClassToItemType",
               {
                   {{17170}, 4200018},
                   {{15020}, 4100003},
                   {{20000}, 3322775},
                   {{20010}, 3313541},
                   {{17}, {}},
                   {{15}, {}},
                   {{15050}, {}},
                   {{17180}, {}},
                   {{17001}, {}},
                   {{14990}, {}},
                   {{20020}, {}},
                   {{}, {}},
               });
  // Artifact classes and the 20000 ones are not queried. A miss is nil, not false, so a comparison
  // with false would not match it.
  expect_cases(h, "Auction_GetIsQueryMinPrice",
               {{{17}, {}}, {{15000}, {}}, {{17180}, {}}, {{16990}, {}}, {{17005}, {}}, {{20000}, {}}, {{}, {}}});
}

TEST(Auction, AutoTradeSettings) {
  TestHost h({kModule});
  // Setting names match exactly, and 2 is a value in the table but not a key. The colour is the
  // positive integer 4294901760, not a negative 32-bit number.
  expect_cases(h, "Auction_GetAutoTradeInfo",
               {
                   {{"MeteCondition"}, 2},
                   {{"MaxItemNum"}, 10},
                   {{"SelectDlgTitleImgSell"}, "GlobalAuction_wztjmmdj"},
                   {{"SelectDlgTitleImgBuy"}, "GlobalAuction_WZxzjswp"},
                   {{"EMoneyLessColor"}, 0xffff0000LL},
                   {{"AutoBuyCheckInterval"}, 5000},
                   {{"metecondition"}, {}},
                   {{2}, {}},
                   {{}, {}},
               });
  // Published alone: the object does not carry it.
  TablePtr o = h.host.object("Auction");
  // The assertion ends the test if the object is missing, before the pointer is used.
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->get("GetAutoTradeInfo").is_nil());
  for (const char* name : {"GetClassToItemType", "GetIsQueryMinPrice", "IsNosuchItem", "IsShowCrossIcon",
                           "IsShowFreeIcon", "GetCollectAni", "Unload"})
    EXPECT_TRUE(o->get(name).is_op()) << name;
}

TEST(Auction, ReleaseKeepsOnlyTheAutoTradeSettings) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "Auction_Unload");
  h("Auction_Unload");
  // The calls remain after release and each falls back to its own answer for a miss: nil for item
  // types and queries, an empty string for the animation.
  expect_cases(h, "Auction_GetClassToItemType", {{{17170}, {}}, {{20000}, {}}});
  expect_cases(h, "Auction_GetIsQueryMinPrice", {{{17000}, {}}});
  expect_cases(h, "Auction_IsNosuchItem", {{{15000}, {}}});
  // The switch went with its table: no class shows the tag.
  expect_cases(h, "Auction_IsShowCrossIcon", {{{17}, 0}, {{16}, 0}});
  // Class 17 held 0 before the release, so nil here shows that the entry itself is gone.
  expect_cases(h, "Auction_IsShowFreeIcon", {{{17}, {}}});
  expect_cases(h, "Auction_GetCollectAni", {{{17000}, ""}});
  expect_cases(h, "Auction_GetAutoTradeInfo", {{{"MaxItemNum"}, 10}});
}

}  // namespace
}  // namespace hall::test
