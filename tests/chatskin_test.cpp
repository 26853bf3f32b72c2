#include "support.hpp"

namespace hall::test {
namespace {

TEST(ChatSkin, FieldsAnswerTheirValueOrATypedDefault) {
  TestHost h({"ini/chatskin"});
  expect_cases(h, "ChatSkin_GetChatSkinData",
               {
                   {{0, "AniGame"}, "liaotianfgui_qp999zuo2"},
                   {{0, "FontColor"}, 0xff62432D},
                   {{0, "Money"}, 0},  // skin 0 has no price
                   {{0, "MinimumiHeight"}, 32},
                   {{1, "Width"}, 140},
                   {{1, "Eff2Left"}, ""},
                   {{1, "Eff2X"}, 0},
                   {{3, "Info"}, "STR_DLG_COLLECT_CHAT_INFO3"},
                   {{15, "ID"}, 15},
                   {{15, "Info"}, "STR_DLG_COLLECT_CHAT_INFO15"},
                   {{15, "AniLeft"}, ""},
                   {{15, "AniGame"}, 0},  // not a text field
                   {{16, "AniRight"}, ""},
                   {{16, "ID"}, 0},
                   {{-1, "Info"}, ""},
                   {{"Count", "Money"}, 0},
                   {{1.5, "AniLeft"}, ""},
                   {{2, {}}, 0},
               });
  EXPECT_EQ(h("ChatSkin_GetChatSkinDataCount"), Value(16));
}

TEST(ChatSkin, BarrageBackgrounds) {
  TestHost h({"ini/chatskin"});
  expect_cases(h, "ChatSkin_GetScreenChatSkinData",
               {
                   {{0, "ID"}, 2},
                   {{0, "AniLeft"}, "vlmliaotianqp_qp2zbg"},
                   {{0, "Eff2Left"}, ""},  // only chat skin 4's background has effects
                   {{2, "Eff2Left"}, "liaotian_qipaoys"},
                   {{2, "EffUpLineY"}, 11150},
                   {{2, "EffDownLineBaseWidth"}, 150},
                   {{2, "Eff3Y"}, -45},
                   {{2, "Eff1Right"}, 0},  // not a text field of this list
                   {{4, "ID"}, 0},         // the row's own value
                   {{4, "PosY"}, -14},
                   {{5, "AniLeft"}, ""},
                   {{5, "PosX"}, 0},
               });
  EXPECT_EQ(h("ChatSkin_GetScreenChatSkinDataCount"), Value(5));
}

TEST(ChatSkin, SystemNoticesFallBackToTheFieldsDefault) {
  TestHost h({"ini/chatskin"});
  expect_cases(h, "ChatSkin_GetSysScreenData",
               {
                   {{"STR_MULTIPLAYER_FRUITMACHINE_CHAT2", "ItemAni"}, "gonggao_labapic"},
                   {{"STR_MULTIPLAYER_FRUITMACHINE_CHAT2", "BgAni"}, "fruitpc_danmubg"},
                   {{"STR_OTHER", "ItemAni"}, "gonggao_labapic"},
                   {{"STR_OTHER", "BgAni"}, "fruitpc_danmubg"},
                   {{"STR_OTHER", "Anything"}, "fruitpc_danmubg"},
                   {{{}, {}}, "fruitpc_danmubg"},
               });
}

TEST(ChatSkin, UnloadDropsTheListsAndKeepsTheNotices) {
  TestHost h({"ini/chatskin"});
  EXPECT_EQ(h.host.module("ini/chatskin")->release, "ChatSkin_Unload");
  EXPECT_TRUE(h.host.release("ini/chatskin"));
  EXPECT_EQ(h("ChatSkin_GetChatSkinDataCount"), Value(0));
  EXPECT_EQ(h("ChatSkin_GetScreenChatSkinDataCount"), Value(0));
  EXPECT_EQ(h("ChatSkin_GetChatSkinData", {1, "AniLeft"}), Value(""));
  EXPECT_EQ(h("ChatSkin_GetChatSkinData", {1, "ID"}), Value(0));
  EXPECT_EQ(h("ChatSkin_GetScreenChatSkinData", {2, "EffUpLineY"}), Value(0));
  EXPECT_EQ(h("ChatSkin_GetSysScreenData", {"STR_MULTIPLAYER_FRUITMACHINE_CHAT2", "ItemAni"}),
            Value("gonggao_labapic"));
}

TEST(ChatSkin, ObjectHoldsTheSixOperations) {
  TestHost h({"ini/chatskin"});
  for (const char* op : {"GetChatSkinData", "GetChatSkinDataCount", "GetSysScreenData", "GetScreenChatSkinData",
                         "GetScreenChatSkinDataCount", "Unload"})
    EXPECT_TRUE(h.host.object("ChatSkin")->get(op).is_op()) << op;
  EXPECT_EQ(h.object_call("ChatSkin", "GetChatSkinData", {2, "Money"}), Value(2000));
}

}  // namespace
}  // namespace hall::test
