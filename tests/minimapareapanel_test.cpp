// The panel beside the minimap: button order, looks and the week-reward button.
#include <cmath>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr const char* kModule = "ini/minimapareapanel";

TEST(MinimapAreaPanel, PanelKeyPositionsCountAndDefault) {
  TestHost h({kModule});
  expect_cases(h, "MinimapAreaPanel_GetPanelKey",
               {
                   {{0}, 0},
                   {{3}, 6},
                   {{5}, 19},
                   {{18}, 15},
                   {{"Count"}, 19},
                   {{"Default"}, 7},
                   {{19}, 0},
                   {{-1}, 0},
                   {{1.5}, 0},
                   {{"count"}, 0},
                   {{}, 0},
               });
}

TEST(MinimapAreaPanel, PanelDataAnswersTheRowElseTheDefaultOfTheFieldName) {
  TestHost h({kModule});
  expect_cases(h, "MinimapAreaPanel_GetPanelData",
               {
                   {{0, "ImgAni"}, "Operating_WelfareBtn"},
                   {{0, "FGEffect"}, "gantanhao"},
                   {{0, "FGEffectLoop"}, 1},
                   {{0, "FGEffectOffsetX"}, 48},
                   {{0, "FGEffectOffsetY"}, 12},
                   {{0, "CrossServer"}, 1},
                   {{2, "FGAni"}, "WingStor_NewPic"},
                   {{4, "ImgAniOffsetY"}, 4},
                   {{4, "FGAni"}, "Operating_PromptPic"},
                   {{4, "FGAniOffsetX"}, 35},
                   {{4, "FGAniOffsetY"}, 0},
                   {{5, "ImgAni"}, "Main_HalloweenBtn"},
                   // Missing fields: "" for image and effect names, 1 for DefaultShow, else 0.
                   {{1, "FGEffectLoop"}, ""},
                   {{1, "ImgAniOffsetX"}, ""},
                   {{1, "FGAni"}, ""},
                   {{1, "FGEffectAlways"}, ""},
                   {{1, "DefaultShow"}, 1},
                   {{1, "CrossServer"}, 0},
                   {{1, "CrossServerTip"}, 0},
                   {{1, "Tip"}, 0},
                   {{1, "AniEffect"}, 0},
                   // A button without a row answers the same way.
                   {{32, "ImgAni"}, ""},
                   {{32, "DefaultShow"}, 1},
                   {{-1, "FGEffect"}, ""},
                   {{99, "CrossServer"}, 0},
                   {{{}, {}}, 0},
               });
}

// Every button id 0 to 31 has a look of the given form: the overlay at
// 35, 0, a looped overlay effect wherever one is set. Only the buttons whose
// images the art names (0 to 5, and 12 wearing the promotion video's button)
// carry an image, each its own; the others answer "", the host's default.
TEST(MinimapAreaPanel, EveryButtonHasALookOfTheGivenForm) {
  TestHost h({kModule, "ini/video"});
  auto field = [&](std::int64_t id, const char* f) { return h("MinimapAreaPanel_GetPanelData", {id, f}); };
  const std::set<std::int64_t> named = {0, 1, 2, 3, 4, 5, 12};
  std::set<std::string> images;
  for (std::int64_t id = 0; id <= 31; ++id) {
    const std::string image(field(id, "ImgAni").text().value_or("?"));
    if (named.count(id)) {
      EXPECT_TRUE(image.ends_with("Btn")) << id << " " << image;
      EXPECT_TRUE(images.insert(image).second) << id << " " << image;
    } else {
      EXPECT_EQ(image, "") << id;
    }
    EXPECT_EQ(field(id, "FGAniOffsetX"), Value(35)) << id;
    EXPECT_EQ(field(id, "FGAniOffsetY"), Value(0)) << id;
    if (field(id, "FGEffect") != Value("")) {
      EXPECT_EQ(field(id, "FGEffectLoop"), Value(1)) << id;
    }
    const auto cross = field(id, "CrossServer").whole(), shown = field(id, "DefaultShow").whole();
    EXPECT_TRUE(cross == 0 || cross == 1) << id;
    EXPECT_TRUE(shown == 0 || shown == 1) << id;
  }
  // The order holds only buttons that have looks.
  for (std::int64_t pos = 0; pos < 19; ++pos) {
    const Value id = h("MinimapAreaPanel_GetPanelKey", {pos});
    EXPECT_EQ(h("MinimapAreaPanel_GetPanelData", {id, "FGAniOffsetX"}), Value(35)) << pos;
  }
  // The video button (12) wears the promotion video's button.
  for (const char* f : {"ImgAni", "FGEffect", "FGEffectOffsetX", "FGEffectOffsetY"})
    EXPECT_EQ(field(12, f), h("Video_GetVideoData", {1, f})) << f;
}

TEST(MinimapAreaPanel, WeekRewardShowsUpToItsLastDayOnANewServer) {
  TestHost h({kModule, "ini/userdata"});
  // The switch has no value yet.
  EXPECT_EQ(h("MinimapAreaPanel_isShowWeekReward", {20200101}), Value(0));
  h("UserData_SetServerType", {8});
  expect_cases(h, "MinimapAreaPanel_isShowWeekReward",
               {
                   {{20200520}, 1},
                   {{20200521}, 0},
                   {{"20200520"}, 1},
                   {{"20200521"}, 0},
                   {{0}, 1},
                   {{20200520.5}, 0},
                   {{"today"}, 0},
                   {{""}, 0},
                   {{std::nan("")}, 0},
                   {{}, 0},
               });
  h("UserData_ResetDynamicData");
  EXPECT_EQ(h("MinimapAreaPanel_isShowWeekReward", {20200520}), Value(0));
}

TEST(MinimapAreaPanel, NoReleaseIsBound) {
  TestHost h({kModule});
  EXPECT_FALSE(h.has_op("MinimapAreaPanel_Unload"));
  EXPECT_FALSE(h.host.release(kModule));
}

}  // namespace
}  // namespace hall::test
