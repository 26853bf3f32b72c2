/*
 * Checks what the ini/sng and ini/mttdomino modules answer and what is left once they are
 * unloaded. A test builds its own TestHost with the module's name, calls operations by their text
 * name and compares the returned Value. A missing row, field or argument is expected to give nil,
 * not an error, so the tests pin the gaps in the tables as well as their contents.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Sng, HallRoomsBeginnerRowHasOnlyABackground) {
  TestHost h({"ini/sng"});
  // The size is 6, yet rows 0 and 6 both answer below and row 7 does not, so row 0 is not counted.
  EXPECT_EQ(h("sng_GetSngHallListSize"), Value(6));
  EXPECT_EQ(h("sng_GetSngHallRoomCfg", {0, "Bg"}), Value("btn_sngkapian1"));
  for (const char* field : {"RaceType", "Num", "TextBg"})
    EXPECT_TRUE(h("sng_GetSngHallRoomCfg", {0, field}).is_nil()) << field;
  EXPECT_EQ(h("sng_GetSngHallRoomCfg", {3, "RaceType"}), Value(4));
  EXPECT_EQ(h("sng_GetSngHallRoomCfg", {6, "TextBg"}), Value("sngdt_kapianjinbi6"));
  EXPECT_EQ(h("sng_GetSngHallRoomCfg", {1, "Num"}), Value(3));
  EXPECT_TRUE(h("sng_GetSngHallRoomCfg", {3}).is_nil());
  EXPECT_TRUE(h("sng_GetSngHallRoomCfg", {7, "Bg"}).is_nil());
  // Field names are case-sensitive: "bg" finds nothing where "Bg" would.
  EXPECT_TRUE(h("sng_GetSngHallRoomCfg", {3, "bg"}).is_nil());
}

TEST(Sng, FriendRoomsHaveRaceTypeOneAboveTheRow) {
  TestHost h({"ini/sng"});
  EXPECT_EQ(h("sng_GetSngFriendHallListSize"), Value(6));
  for (int row = 1; row <= 6; ++row) {
    // Row 1 gives 2 and row 6 gives 7. Friend rows start at 1, so row 0 is nil here although the
    // hall list has one.
    EXPECT_EQ(h("sng_GetSngFriendHallRoomCfg", {row, "RaceType"}), Value(row + 1));
    EXPECT_TRUE(h("sng_GetSngFriendHallRoomCfg", {row, "Bg"}).is_nil());
  }
  EXPECT_TRUE(h("sng_GetSngFriendHallRoomCfg", {0, "RaceType"}).is_nil());
  EXPECT_TRUE(h("sng_GetSngFriendHallRoomCfg", {7, "RaceType"}).is_nil());
  EXPECT_TRUE(h("sng_GetSngFriendHallRoomCfg", {1}).is_nil());
}

TEST(Sng, TableArtAndFixedValues) {
  TestHost h({"ini/sng"});
  // The friend-room flag does not change the art: true, false, nil and a number get the same three
  // names.
  for (Value friend_room : {Value(true), Value(false), Value(), Value(1)}) {
    EXPECT_EQ(h("sng_GetTableAni", {"TableAni", friend_room}), Value("sngpz_paizhuo1"));
    EXPECT_EQ(h("sng_GetTableAni", {"BgAni", friend_room}), Value("sngjn_bg"));
    EXPECT_EQ(h("sng_GetTableAni", {"RaceType", friend_room}), Value("sngjn_zmpk1"));
    EXPECT_TRUE(h("sng_GetTableAni", {"Bg", friend_room}).is_nil());
  }
  EXPECT_EQ(h("sng_GetWaitingTime"), Value(10));
  EXPECT_EQ(h("sng_IsSngVeteranFieldOpen"), Value(true));
  // An extra argument leaves the answer unchanged.
  EXPECT_EQ(h("sng_IsSngVeteranFieldOpen", {3}), Value(true));
  EXPECT_EQ(h("sng_GetSngMoenyStandard"), Value(0));
  EXPECT_EQ(h("sng_GetSngBtnEffectTime"), Value(3.0));
}

TEST(Sng, ReleaseDropsTheRooms) {
  TestHost h({"ini/sng"});
  EXPECT_EQ(h.host.module("ini/sng")->release, "sng_Unload");
  EXPECT_EQ(h.object_call("sng", "GetSngHallRoomCfg", {2, "Bg"}), Value("sngdt_kapian2"));
  h("sng_Unload");
  EXPECT_TRUE(h("sng_GetSngHallRoomCfg", {2, "Bg"}).is_nil());
  EXPECT_TRUE(h("sng_GetSngFriendHallRoomCfg", {2, "RaceType"}).is_nil());
  EXPECT_TRUE(h("sng_GetTableAni", {"TableAni"}).is_nil());
}

TEST(MttDomino, ConfigByExactKey) {
  TestHost h({"ini/mttdomino"});
  EXPECT_EQ(h("MttDomino_GetConfig", {"MaxRound"}), Value(3));
  EXPECT_EQ(h("MttDomino_GetConfig", {"MaxScore"}), Value(50));
  EXPECT_EQ(h("MttDomino_GetConfig", {"MaxTowerScore"}), Value(100));
  EXPECT_EQ(h("MttDomino_GetConfig", {"Video"}), Value("video/dominoenter.mp4"));
  for (Value key : {Value("maxround"), Value(), Value(0)}) EXPECT_TRUE(h("MttDomino_GetConfig", {key}).is_nil());
  EXPECT_EQ(h.host.module("ini/mttdomino")->release, "MttDomino_Unload");
  h("MttDomino_Unload");
  EXPECT_TRUE(h("MttDomino_GetConfig", {"MaxRound"}).is_nil());
  // The operation outlives the unload, so the nil above comes from dropped data and not from a
  // missing name.
  EXPECT_TRUE(h.has_op("MttDomino_GetConfig"));
}

}  // namespace
}  // namespace hall::test
