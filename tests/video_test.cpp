// The promotion video: files, rewards by server type, push conditions, button.
#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/video";
const Value kNil;
constexpr const char* kFile = "video/RorudEvOzer.mp4";

// The type is matched as a whole number and not by its bits: 9 holds bit 8 and still gets nil,
// although 8 has a file.
TEST(Video, VideoFileByRawServerType) {
  TestHost h({kModule});
  expect_cases(h, "Video_GetVideoName",
               {{{0}, kFile}, {{8}, kFile}, {{20}, kFile}, {{28}, kFile}, {{1}, kNil}, {{9}, kNil}, {{}, kNil}});
}

// An unknown type or field answers 0 through Video_GetInfoId, while Video_GetInfo answers nil for
// a type without rewards. Type 20 has a video file but no reward record.
TEST(Video, RewardRecordsLeadToTheirMaps) {
  TestHost h({kModule});
  expect_cases(h, "Video_GetInfoId",
               {
                   {{0, "Item0"}, 3304317},
                   {{8, "ItemAmount0"}, 1},
                   {{28, "HeroLev"}, 0},
                   {{20, "Item0"}, 0},
                   {{0, "Nothing"}, 0},
                   {{{}, "Item0"}, 0},
               });
  // RunInfoId holds a record, so its members are read from one answer, which is then compared with
  // the same field of the whole reward record.
  const Value run = h("Video_GetInfoId", {28, "RunInfoId"});
  EXPECT_EQ(run["id"], Value(1));
  EXPECT_EQ(run["mapid"], Value(1036));
  EXPECT_EQ(run["posx"], Value(193));
  EXPECT_EQ(run["posy"], Value(181));
  EXPECT_EQ(run["radius"], Value(2));
  EXPECT_EQ(run["npcid"], Value(6297));
  EXPECT_EQ(h("Video_GetInfo", {28})["RunInfoId"], run);
  EXPECT_EQ(h("Video_GetInfoId", {0, "PanelID"})["ID"], Value(0));
  EXPECT_EQ(h("Video_GetInfo", {8})["RunInfoId"]["posx"], Value(350));
  EXPECT_EQ(h("Video_GetInfo", {20}), kNil);
  EXPECT_EQ(h("Video_GetInfo", {}), kNil);
}

// Both modules are loaded because the type is set through UserData, and the Video_GetMy operations
// take no type argument.
TEST(Video, MyVideoFollowsTheCurrentServerType) {
  TestHost h({kModule, "ini/userdata"});
  // Before the type is set.
  EXPECT_EQ(h("Video_GetMyVideoInfo", {"Item0"}), Value(0));
  EXPECT_EQ(h("Video_GetMyVideoInfoId", {"RunInfoId", "mapid"}), Value(0));

  struct Case {
    int type;
    Value item, mapid;
  };
  // The cases share one host, so each set must replace the type before it: after 28 answers map
  // 1036, type 20 must fall back to 0.
  const Case cases[] = {{0, 3304317, 1002}, {8, 3304317, 1002}, {28, 3304317, 1036}, {20, 0, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    h("UserData_SetServerType", {c.type});
    EXPECT_EQ(h("Video_GetMyVideoInfo", {"Item0"}), c.item) << c.type;
    EXPECT_EQ(h("Video_GetMyVideoInfoId", {"RunInfoId", "mapid"}), c.mapid) << c.type;
  }
  h("UserData_SetServerType", {20});
  EXPECT_EQ(h("Video_GetVideoName", {20}), Value(kFile));

  h("UserData_SetServerType", {8});
  EXPECT_EQ(h("Video_GetMyVideoInfoId", {"PanelID", "ID"}), Value(0));
  EXPECT_EQ(h("Video_GetMyVideoInfoId", {"RunInfoId", "npcid"}), Value(6297));
  // A field that is no record, and a missing sub-field.
  EXPECT_EQ(h("Video_GetMyVideoInfoId", {"Item0", "id"}), Value(0));
  EXPECT_EQ(h("Video_GetMyVideoInfoId", {"RunInfoId", "nothing"}), Value(0));
  EXPECT_EQ(h("Video_GetMyVideoInfo", {"RunInfoId"})["mapid"], Value(1002));
}

// An unknown condition is nil, which keeps it distinct from the real value 0 of HeroLev and
// Metepsychosis.
TEST(Video, PushConditions) {
  TestHost h({kModule});
  expect_cases(h, "Video_GetVideoPushCondition",
               {
                   {{"HeroLev"}, 0},
                   {{"Metepsychosis"}, 0},
                   {{"PROFSORT_WARRIOR"}, "1,2,3,4,5,6,7,8,9,10,13,14,16"},
                   {{"ProSort"}, kNil},
                   {{}, kNil},
               });
}

// The first argument picks the button and the second its field. An unknown button or field answers
// 0, whereas FGAni is a known field whose text is empty.
TEST(Video, ButtonLook) {
  TestHost h({kModule});
  expect_cases(h, "Video_GetVideoData",
               {
                   {{1, "ImgAni"}, "VideoFP_MainBtn"},
                   {{1, "FGAni"}, ""},
                   {{1, "FGAniOffsetX"}, 35},
                   {{1, "FGEffect"}, "VideoFP_btn"},
                   {{1, "FGEffectLoop"}, 1},
                   {{1, "FGEffectOffsetX"}, 30},
                   {{1, "FGEffectOffsetY"}, 20},
                   {{1, "CountAni"}, "CountB%c"},
                   {{1, "CountSize"}, 40},
                   {{1, "CountScaleX"}, 0.3},
                   {{1, "CountScaleY"}, 0.25},
                   {{1, "CountOffsetY"}, 10},
                   {{1, "Other"}, 0},
                   {{2, "ImgAni"}, 0},
                   {{{}, "CountSize"}, 0},
               });
}

// After the release the names can still be called: the file lookup turns to nil, while rewards and
// button settings keep their values.
TEST(Video, ReleaseDropsOnlyTheVideoFiles) {
  TestHost h({kModule});
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("Video_GetVideoName", {0}), kNil);
  EXPECT_EQ(h("Video_GetInfoId", {0, "Item0"}), Value(3304317));
  EXPECT_EQ(h("Video_GetVideoData", {1, "ImgAni"}), Value("VideoFP_MainBtn"));
}

}  // namespace
}  // namespace hall::test
