// The dragon-soul sellers: the list by the host's server kind, rows 0 to 7
// selling the stones 4200012 to 4200019, the seller's place, and release.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/dragonsoulshop";
constexpr const char* kGet = "DragonSoulShop_GetDragonSoulShopInfo";
// Differs from the numbers that real rows hold, so getting it back shows that the lookup missed
// and fell back to the caller's default.
const Value kDefault = "dflt";

// What the eight rows of one server kind have in common; the item type is left out because it
// changes with the row.
struct Seller {
  std::int64_t kind;
  std::int64_t mapid, npcid, x, y;
};

TEST(DragonSoulShop, RowsPerServerKind) {
  TestHost h({kModule});
  // Both kinds use the same npcid and differ in map and position.
  for (const Seller& s : {Seller{0, 1002, 23745, 355, 419}, Seller{1, 1036, 23745, 309, 259}}) {
    SCOPED_TRACE(s.kind);
    for (std::int64_t row = 0; row < 8; ++row)
      expect_cases(h, kGet,
                   {
                       {{s.kind, row, "itemtype", kDefault}, 4200012 + row},
                       {{s.kind, row, "mapid", kDefault}, s.mapid},
                       {{s.kind, row, "npcid", kDefault}, s.npcid},
                       {{s.kind, row, "x", kDefault}, s.x},
                       {{s.kind, row, "y", kDefault}, s.y},
                   });
    // Row 8 is the first past the end. A bad row, a field in the wrong case and a nil field all
    // give the default.
    expect_cases(h, kGet,
                 {
                     {{s.kind, 8, "itemtype", kDefault}, kDefault},
                     {{s.kind, -1, "itemtype", kDefault}, kDefault},
                     {{s.kind, 1.5, "itemtype", kDefault}, kDefault},
                     {{s.kind, 0, "Radius", kDefault}, kDefault},  // no radius
                     {{s.kind, 0, "ItemType", kDefault}, kDefault},
                     {{s.kind, 0, {}, kDefault}, kDefault},
                 });
  }
  // Whole doubles match their integers, but true and "1" are not converted to 1. With no default
  // passed, a hit still answers its value and a miss answers nil.
  expect_cases(h, kGet,
               {
                   {{1, 7, "itemtype", kDefault}, 4200019},
                   {{0, 3, "mapid", kDefault}, 1002},
                   {{1.0, 7.0, "itemtype", kDefault}, 4200019},
                   // Only 0 and 1 are server kinds: no ServerType, no flag test.
                   {{2, 0, "itemtype", kDefault}, kDefault},
                   {{16, 0, "itemtype", kDefault}, kDefault},
                   {{-1, 0, "mapid", kDefault}, kDefault},
                   {{true, 0, "mapid", kDefault}, kDefault},
                   {{"1", 0, "mapid", kDefault}, kDefault},
                   {{{}, 0, "mapid", kDefault}, kDefault},
                   {{1, 7, "itemtype"}, 4200019},
                   {{1, 8, "itemtype"}, {}},
               });
}

TEST(DragonSoulShop, ReleaseDropsBothLists) {
  TestHost h({kModule});
  EXPECT_EQ(h.host.module(kModule)->release, "DragonSoulShop_Unload");
  // The default here is 0, so 23745 can only come from the row, which shows the data is present
  // before the release.
  EXPECT_EQ(h.object_call("DragonSoulShop", "GetDragonSoulShopInfo", {0, 0, "npcid", 0}), Value(23745));
  // The operation stays callable after this; with both lists gone it answers the default for
  // either kind.
  h("DragonSoulShop_Unload");
  expect_cases(h, kGet, {{{0, 0, "itemtype", kDefault}, kDefault}, {{1, 7, "mapid", kDefault}, kDefault}});
}

}  // namespace
}  // namespace hall::test
