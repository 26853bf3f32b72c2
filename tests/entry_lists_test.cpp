// The mini-game hall's entry lists and the gold-flight windows.
#include "support.hpp"

namespace hall::test {
namespace {

TEST(MiniGame, EntryButtonsByName) {
  TestHost h({"ini/minigame"});
  TablePtr o = h.host.object("minigame");
  ASSERT_TRUE(o);
  // Pins the number of buttons, since only some of them are read by name below.
  EXPECT_EQ(o->size(), 10u);
  EXPECT_EQ(o->get("btn_rukoutoubao")["TagTitle"], Value("zhujiemian_iconhot"));
  EXPECT_EQ(o->get("btn_rukousenlinwuhui")["SpineTitle"], Value("bonus_senlinwuhuui"));
  // An empty tag is a stored text, unlike the nil that an unlisted button gives.
  EXPECT_EQ(o->get("btn_rukousenlinwuhui")["TagTitle"], Value(""));
  EXPECT_EQ(o->get("btn_rukoublackjack")["TagTitle"], Value("zhujiemian_iconnew"));
  EXPECT_EQ(o->get("btn_rukouhuojian")["SpineTitle"], Value("zjm_crash"));
  EXPECT_EQ(o->get("btn_unknown"), Value());
}

TEST(MultiPlayerGame, CarouselAndHotPlaces) {
  TestHost h({"ini/multiplayergame"});
  // The five places are indexed from 0, and an index outside them, or nil, answers type -1.
  EXPECT_EQ(h("MultiPlayerGame_GetGameSize"), Value(5));
  expect_cases(h, "MultiPlayerGame_GetGameTypeByIndex",
               {{{0}, 5}, {{1}, 3}, {{2}, 1}, {{3}, 2}, {{4}, 4}, {{5}, -1}, {{-1}, -1}, {{}, -1}});
  // Only the first two places are searched.
  expect_cases(h, "MultiPlayerGame_GetGameIndexByType",
               {{{5}, 0}, {{3}, 1}, {{1}, -1}, {{2}, -1}, {{4}, -1}, {{0}, -1}, {{}, -1}});
  // Hot places count from 1 but carousel indices from 0, so place 1 is index 0. The text "1" is
  // not converted.
  expect_cases(h, "MultiPlayerGame_GetHotGameIndex", {{{1}, 0}, {{2}, 1}, {{0}, -1}, {{3}, -1}, {{"1"}, -1}});
  // Types 1 and 4 are in the carousel and still have no picture, which gives an empty text.
  expect_cases(h, "MultiPlayerGame_GetMultiPlayerGameAni",
               {{{3}, "vlmmain_fruitbtn"}, {{5}, "toubao_rkbtn"}, {{1}, ""}, {{4}, ""}, {{}, ""}});
  // A hot place names a carousel index whose game is found again by type.
  for (int hot : {1, 2}) {
    // For hot place 2 the index is 1, its game has type 3, and searching for type 3 gives index 1
    // again.
    Value index = h("MultiPlayerGame_GetHotGameIndex", {hot});
    EXPECT_EQ(h("MultiPlayerGame_GetGameIndexByType", {h("MultiPlayerGame_GetGameTypeByIndex", {index})}), index);
  }
}

TEST(MultiPlayerGame, ReleaseDropsPicturesAndCarousel) {
  TestHost h({"ini/multiplayergame"});
  EXPECT_TRUE(h.host.release("ini/multiplayergame"));
  // After release each operation answers its usual miss value, an empty text or -1, not nil.
  EXPECT_EQ(h("MultiPlayerGame_GetMultiPlayerGameAni", {3}), Value(""));
  EXPECT_EQ(h("MultiPlayerGame_GetGameTypeByIndex", {0}), Value(-1));
  EXPECT_EQ(h("MultiPlayerGame_GetGameIndexByType", {5}), Value(-1));
}

TEST(GoldFlyCfg, ListedWindowsOnly) {
  TestHost h({"ini/goldflycfg"});
  // An unlisted window answers nil and not false, so a comparison with false would not match it.
  const Value kNil;
  expect_cases(h, "GoldFlyCfg_IsPageCanShow",
               {{{2627}, true}, {{2415}, true}, {{3612}, true}, {{2626}, kNil}, {{0}, kNil}, {{"2627"}, kNil}, {{}, kNil}});
}

}  // namespace
}  // namespace hall::test
