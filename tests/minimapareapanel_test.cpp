// The panel beside the minimap: button order, looks and the week-reward button.
#include <cmath>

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
                   {{31, "ImgAni"}, ""},
                   {{31, "DefaultShow"}, 1},
                   {{99, "CrossServer"}, 0},
                   {{{}, {}}, 0},
               });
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
