/*
 * Checks the broadcast module's scroll settings, the maps and icon of each title tried, and its
 * state after release. Every test loads the module into its own host and calls it by global names,
 * since no object is published. Unknown titles get a neutral answer, 0 or an empty text, rather
 * than no value.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(PrizeBroadcast, LoadWritesTheMapCheckAndPublishesNoObject) {
  TestHost h({"ini/prizebroadcast"});
  EXPECT_EQ(h.output(), "0\n");  // "STR_TOTAL1" does not scroll on map 1001
  EXPECT_FALSE(h.host.object("PrizeBroadcast"));
  EXPECT_EQ(h.output(), "0\n");  // calls write nothing
}

TEST(PrizeBroadcast, ScrollSettings) {
  TestHost h({"ini/prizebroadcast"});
  EXPECT_EQ(h("PrizeBroadcast_GetBroadcastMax"), Value(10));
  // The literal is unsigned in C++, so the expected colour is 4294967295 and not -1.
  EXPECT_EQ(h("PrizeBroadcast_GetBroadcastFontColor"), Value(0xffffffff));
  // The text runs at 100 pixels a second.
  std::int64_t width = *h("PrizeBroadcast_GetWidthInterval").whole();
  std::int64_t timer = *h("PrizeBroadcast_GetTimerInterval").whole();
  EXPECT_EQ(width, 10);
  EXPECT_EQ(timer, 100);
  // The width is in pixels and the timer in milliseconds: 10 * 1000 / 100 = 100. Changing one
  // setting alone changes the speed.
  EXPECT_EQ(width * 1000 / timer, 100);
}

// The maps depend on the title: 1001 is refused for "STR_TOTAL1" but accepted for
// "STR_Eighteen_Changes". A whole real such as 1002.0 matches, a numeric text does not, and titles
// are case-sensitive.
TEST(PrizeBroadcast, MapsOfAKind) {
  TestHost h({"ini/prizebroadcast"});
  expect_cases(h, "PrizeBroadcast_IsBroadcastMapID",
               {
                   {{"STR_TOTAL1", 1004}, 1},
                   {{"STR_TOTAL1", 1001}, 0},
                   {{"STR_TOTAL1", 1002.0}, 1},
                   {{"STR_TOTAL1", "1004"}, 0},
                   {{"STR_Eighteen_Changes", 1001}, 1},
                   {{"Eighteen_Changes_Text_3", 1004}, 1},
                   {{"STR_TOTAL_TEXAS_1", 1002}, 1},
                   {{"STR_TOTAL_TEXAS_1", 1003}, 0},
                   {{"STR_Lottery_Pool", 1002}, 1},
                   {{"STR_NO_SUCH_TITLE", 1002}, 0},
                   {{"str_total1", 1002}, 0},
                   {{{}, 1002}, 0},
                   {{"STR_TOTAL1", {}}, 0},
               });
}

// A title can have maps and still no icon, as "STR_Lottery_Pool" shows. Its empty text is the same
// answer an unknown title gets.
TEST(PrizeBroadcast, IconOfAKind) {
  TestHost h({"ini/prizebroadcast"});
  expect_cases(h, "PrizeBroadcast_GetBroadcastIcon",
               {
                   {{"UpLevRank"}, "AuctionEMoneyIcon"},
                   {{"STR_TOTAL1"}, "AuctionEMoneyIcon"},
                   {{"STR_Lottery_Pool"}, ""},
                   {{"STR_Eighteen_Changes"}, ""},
                   {{"STR_NO_SUCH_TITLE"}, ""},
                   {{{}}, ""},
               });
}

// The operations can still be called after release. The settings then have no value, while the
// icon and map checks fall back to their answers for an unknown title.
TEST(PrizeBroadcast, ReleaseDropsBothTables) {
  TestHost h({"ini/prizebroadcast"});
  EXPECT_TRUE(h.host.release("ini/prizebroadcast"));
  EXPECT_TRUE(h("PrizeBroadcast_GetBroadcastMax").is_nil());
  EXPECT_TRUE(h("PrizeBroadcast_GetTimerInterval").is_nil());
  EXPECT_EQ(h("PrizeBroadcast_GetBroadcastIcon", {"UpLevRank"}), Value(""));
  EXPECT_EQ(h("PrizeBroadcast_IsBroadcastMapID", {"STR_TOTAL1", 1004}), Value(0));
}

}  // namespace
}  // namespace hall::test
