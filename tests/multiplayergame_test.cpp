// The carousel of multi-player games.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(MultiPlayerGame, CarouselAndHotPlaces) {
  TestHost h({"ini/multiplayergame"});
  EXPECT_EQ(h("MultiPlayerGame_GetGameSize"), Value(5));
  expect_cases(h, "MultiPlayerGame_GetGameTypeByIndex",
               {{{0}, 5}, {{1}, 3}, {{2}, 1}, {{3}, 2}, {{4}, 4}, {{5}, -1}, {{-1}, -1}, {{}, -1}});
  // Only the first two places are searched.
  expect_cases(h, "MultiPlayerGame_GetGameIndexByType",
               {{{5}, 0}, {{3}, 1}, {{1}, -1}, {{2}, -1}, {{4}, -1}, {{0}, -1}, {{}, -1}});
  expect_cases(h, "MultiPlayerGame_GetHotGameIndex", {{{1}, 0}, {{2}, 1}, {{0}, -1}, {{3}, -1}, {{"1"}, -1}});
  expect_cases(h, "MultiPlayerGame_GetMultiPlayerGameAni",
               {{{3}, "vlmmain_fruitbtn"}, {{5}, "toubao_rkbtn"}, {{1}, ""}, {{4}, ""}, {{}, ""}});
  // A hot place names a carousel index whose game is found again by type.
  for (int hot : {1, 2}) {
    Value index = h("MultiPlayerGame_GetHotGameIndex", {hot});
    EXPECT_EQ(h("MultiPlayerGame_GetGameIndexByType", {h("MultiPlayerGame_GetGameTypeByIndex", {index})}), index);
  }
}

TEST(MultiPlayerGame, ReleaseDropsPicturesAndCarousel) {
  TestHost h({"ini/multiplayergame"});
  EXPECT_TRUE(h.host.release("ini/multiplayergame"));
  EXPECT_EQ(h("MultiPlayerGame_GetMultiPlayerGameAni", {3}), Value(""));
  EXPECT_EQ(h("MultiPlayerGame_GetGameTypeByIndex", {0}), Value(-1));
  EXPECT_EQ(h("MultiPlayerGame_GetGameIndexByType", {5}), Value(-1));
}

}  // namespace
}  // namespace hall::test
