/*
 * Checks the map-switch getters, which answer banners, badges, times, teleport costs and the hall
 * for a slot and region. What a miss answers depends on the getter: nil, -1, or a default chosen
 * by the field's name.
 */
#include "support.hpp"

namespace hall::test {
namespace {

const Value kNil;

TEST(MapSwtich, BannersBadgesTimesAndTeleport) {
  TestHost h({"ini/mapswtich"});
  // Banner numbers and named settings share this getter.
  expect_cases(h, "MapSwtich_GetMapGroupAni",
               {{{0}, "Switch_Zonghe1Pic"}, {{1}, "Switch_PokePic"}, {{"IntervalTime"}, 5}, {{"Hot"}, 80},
                {{2}, kNil}, {{-1}, kNil}, {{"x"}, kNil}, {{}, kNil}});
  expect_cases(h, "MapSwtich_GetUserNumStatusAni",
               {{{0}, "Switch_WeihuPic"}, {{4}, "Switch_HousefullPic"}, {{5}, kNil}, {{-1}, kNil}, {{}, kNil}});
  EXPECT_EQ(h("MapSwtich_GetHotPercent"), Value(80));
  // The getter answers 5000 where the setting above reads 5, so the two must not be swapped.
  EXPECT_EQ(h("MapSwtich_GetIntervalTime"), Value(5000));
  EXPECT_EQ(h("MapSwtich_GetGamePlayVipUpLimit"), Value(0));
  EXPECT_EQ(h("MapSwtich_GetGamePlayIntervalTime"), Value(3000));
  expect_cases(h, "MapSwtich_GetFriendTransport",
               {{{"costtype"}, 0}, {{"costcount"}, 1000}, {{"viplev"}, 2}, {{"x"}, kNil}, {{}, kNil}});
}

TEST(MapSwtich, HallInfoDefaultsByField) {
  TestHost h({"ini/mapswtich"});
  // An unknown hall or field answers 0 for "Type" and "" otherwise, even when no field is given.
  expect_cases(h, "MapSwtich_GetGamePlayInfo",
               {{{0, "Type"}, 1},
                {{1, "Type"}, 0},
                {{0, "Name"}, "Domino/Texas Hold\u2019em/Baccara"},
                {{1, "SwitchHallTitleIcon"}, "Dload_JbdzwPic"},
                {{2, "Type"}, 0},
                {{2, "Name"}, ""},
                {{0, "nope"}, ""},
                {{{}, "Type"}, 0},
                {{0}, ""}});
}

TEST(MapSwtich, SlotListsAnswerHallsByRegion) {
  TestHost h({"ini/mapswtich"});
  std::vector<Case> login;
  // Region 2 reorders just the first nine slots: slot 0 is hall 5 and slot 6 is hall 8. From slot
  // 9 on both regions agree.
  const int region2[] = {5, 4, 3, 2, 1, 0, 8, 7, 6};
  for (int s = 0; s < 16; ++s) {
    login.push_back({{s, 1}, s});
    login.push_back({{s, 2}, s < 9 ? region2[s] : s});
  }
  login.insert(login.end(), {{{16, 1}, -1}, {{-1, 1}, -1}, {{0, 3}, -1}, {{0, 0}, -1}, {{0}, -1}, {{}, -1}});
  expect_cases(h, "MapSwtich_GetLoginSelectHall", login);
  // Region 2 has one slot fewer here: slot 3 answers hall 3 in region 1 but -1 in region 2.
  expect_cases(h, "MapSwtich_GetGamePlayHot",
               {{{0, 1}, 0}, {{0, 2}, 0}, {{2, 2}, 2}, {{3, 1}, 3}, {{3, 2}, -1}, {{4, 1}, -1}});
  expect_cases(h, "MapSwtich_GetGamePlayNormal",
               {{{0, 2}, 0}, {{6, 2}, 6}, {{7, 1}, 7}, {{7, 2}, -1}, {{8, 1}, -1}});
  expect_cases(h, "MapSwtich_GetLoginSelectHallCount", {{{"Amount"}, 7}, {{"Count"}, kNil}, {{}, kNil}});
  expect_cases(h, "MapSwtich_GetGamePlayHotCount", {{{"Amount"}, 4}, {{"x"}, kNil}});
  expect_cases(h, "MapSwtich_GetGamePlayNormalCount", {{{"Amount"}, 8}, {{"x"}, kNil}});
}

TEST(MapSwtich, ReleaseKeepsTheGettersAnswering) {
  TestHost h({"ini/mapswtich"});
  // The release succeeds, yet both the named operations and the object go on answering the same
  // data.
  EXPECT_TRUE(h.host.release("ini/mapswtich"));
  EXPECT_EQ(h("MapSwtich_GetGamePlayNormal", {7, 1}), Value(7));
  EXPECT_EQ(h.object_call("MapSwtich", "GetMapGroupAni", {1}), Value("Switch_PokePic"));
}

}  // namespace
}  // namespace hall::test
