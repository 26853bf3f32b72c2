/*
 * Checks the chat overlay's skin list, skin fields, layout offsets, tool items and text styles.
 * The skin list maps an index to a skin id, and that id is then the key for the skin's fields, so
 * the first test follows the chain from one lookup into the other.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(ScreenChat, SkinListOrderAndCount) {
  TestHost h({"ini/screenchat"});
  expect_cases(h, "ScreenChat_GetScreenSkinInfo",
               {{{"Count"}, 7}, {{0}, 1000}, {{1}, 100}, {{6}, 600}, {{7}, {}}, {{-1}, {}}, {{"count"}, {}}, {{}, {}}});
  // Every listed skin has a background.
  for (int i = 0; i < 7; ++i) {
    // The position in the list is unrelated to the id: index 0 gives 1000, while index 1 gives
    // 100.
    Value id = h("ScreenChat_GetScreenSkinInfo", {i});
    EXPECT_TRUE(h("ScreenChat_GetScreenSkin", {id, "Bg"}).is_text()) << json(id);
  }
}

TEST(ScreenChat, SkinFields) {
  TestHost h({"ini/screenchat"});
  // An empty text means that the skin exists without that feature, while nil means that the skin
  // or the field is unknown.
  expect_cases(h, "ScreenChat_GetScreenSkin",
               {
                   {{1000, "Bg"}, "DMskin_Kuang3"},
                   {{1000, "Effect"}, ""},
                   {{1000, "Access"}, ""},
                   {{400, "Effect"}, "dmk_jl"},
                   {{600, "Access"}, "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
                   {{600, "FontSize"}, {}},
                   {{700, "Bg"}, {}},
                   {{{}, "Bg"}, {}},
               });
}

TEST(ScreenChat, OffsetsToolAndStyles) {
  TestHost h({"ini/screenchat"});
  expect_cases(h, "ScreenChat_GetScreenSkinOff",
               {{{"Effectoffy"}, 30}, {{"BgoffUp"}, -20}, {{"BgoffWidth"}, 20}, {{"Other"}, 0}, {{}, 0}});
  expect_cases(h, "ScreenChat_IsScreenChatTool",
               {{{3314137}, 1}, {{3314137.0}, 1}, {{3314138}, 0}, {{"3314137"}, 0}, {{}, 0}});
  EXPECT_EQ(h("ScreenChat_GetScreenChatToolNum"), Value(6));
  // Styles are indexed from 0 to 5. Outside that range Text falls back to an empty text and
  // FontSize to 0, so the answer keeps its type.
  expect_cases(h, "ScreenChat_GetScreenChatTool",
               {
                   {{0, "Text"}, "STR_SCREEN_CHAT_STAGE_1"},
                   {{2, "AreaStyle"}, 2},
                   {{3, "FontSize"}, 20},
                   {{5, "Color"}, 8},
                   {{5, "Other"}, 0},
                   {{6, "Text"}, ""},
                   {{6, "FontSize"}, 0},
                   {{-1, "Text"}, ""},
               });
}

TEST(ScreenChat, ObjectWithoutRelease) {
  TestHost h({"ini/screenchat"});
  EXPECT_EQ(h.host.module("ini/screenchat")->release, "");
  EXPECT_EQ(h.object_call("ScreenChat", "GetScreenSkinInfo", {"Count"}), Value(7));
}

}  // namespace
}  // namespace hall::test
