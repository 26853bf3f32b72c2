/*
 * Drives the "ini/chatskin" module through its published operations and compares the answers with
 * fixed values. Lookups go by row index and field name; one that finds nothing answers a default
 * chosen by the field, so a caller gets empty text or 0 and no failure. Chat skins and barrage
 * backgrounds are separate lists with their own counts, tied together only where chat skin 4
 * shares the effects of background row 2. Each test loads its own host, so the release in one test
 * cannot empty the lists another reads.
 */
#include "support.hpp"

namespace hall::test {
namespace {

// The default follows the field and not the row: past the last row (16), below the first (-1), at
// a fraction (1.5) or at the text key "Count", Info, AniLeft and AniRight answer "" while ID and
// Money answer 0. The same rule covers a field left out of an existing row, such as Eff2Left and
// Eff2X of skin 1. A nil field name answers 0.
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
                   {{15, "Eff1Right"}, ""},
                   {{15, "Eff1X"}, 0},
                   {{16, "AniRight"}, ""},
                   {{16, "ID"}, 0},
                   {{-1, "Info"}, ""},
                   {{"Count", "Money"}, 0},
                   {{1.5, "AniLeft"}, ""},
                   {{2, {}}, 0},
               });
  // The 16 rows are numbered 0 to 15, which makes 16 the first index past the end.
  EXPECT_EQ(h("ChatSkin_GetChatSkinDataCount"), Value(16));
}

// Every skin follows the form of the first rows: its bubble pictures where
// the art names them, a price in one of the two currencies (skin 0 has none), the least size 34
// by 32 and the voice length 8; effects only where a barrage background has
// them too (chat skin 4).
TEST(ChatSkin, EverySkinFollowsTheFormOfTheGivenRows) {
  TestHost h({"ini/chatskin"});
  auto field = [&](std::int64_t i, const char* f) { return h("ChatSkin_GetChatSkinData", {i, f}); };
  for (std::int64_t i = 0; i < 16; ++i) {
    // Picture names carry the skin's number except for skin 0, which uses 999:
    // "liaotianfgui_qp999zuo" against "liaotianfgui_qp1zuo".
    const std::string n = i == 0 ? "999" : std::to_string(i);
    EXPECT_EQ(field(i, "ID"), Value(i));
    EXPECT_EQ(field(i, "Info"), Value("STR_DLG_COLLECT_CHAT_INFO" + std::to_string(i)));
    // The art names the pictures of skins 0 to 3 and skin 12's right bubble.
    if (i <= 3) {
      EXPECT_EQ(field(i, "AniLeft"), Value("liaotianfgui_qp" + n + "zuo")) << i;
      EXPECT_EQ(field(i, "AniRight"), Value("liaotianfgui_qp" + n + "you")) << i;
      // Only the start is compared because AniGame may carry an ending, as in
      // "liaotianfgui_qp999zuo2". A non-text answer becomes "" and fails the check.
      EXPECT_TRUE(field(i, "AniGame").text().value_or("").starts_with("liaotianfgui_qp" + n + "zuo")) << i;
    } else {
      EXPECT_EQ(field(i, "AniLeft"), Value("")) << i;
      EXPECT_EQ(field(i, "AniRight"), Value(i == 12 ? "liaotianfgui_qp12you" : "")) << i;
      // A skin without pictures answers the number 0 here but empty text for AniLeft, so the two
      // fields need different tests for absence.
      EXPECT_EQ(field(i, "AniGame"), Value(0)) << i;
    }
    EXPECT_EQ(field(i, "MinimumWidth"), Value(34)) << i;
    EXPECT_EQ(field(i, "MinimumiHeight"), Value(32)) << i;
    EXPECT_EQ(field(i, "VoiceLen"), Value(8)) << i;
    const auto on_sale = field(i, "IsOnSale").whole();
    EXPECT_TRUE(on_sale == 0 || on_sale == 1) << i;
    // The top byte must be 0xff: 0xff62432D >> 24 gives 0xff. A missing colour counts as 0 and
    // fails.
    EXPECT_EQ(field(i, "FontColor").whole().value_or(0) >> 24, 0xff) << i;
    if (i == 0) continue;
    EXPECT_GT(field(i, "Money").whole().value_or(0), 0) << i;
    const auto currency = field(i, "MoneyType").whole();
    EXPECT_TRUE(currency == 0 || currency == 1) << i;
    EXPECT_EQ(field(i, "PosX"), Value(65)) << i;
    EXPECT_EQ(field(i, "PosY"), Value(20)) << i;
    EXPECT_GT(field(i, "Width").whole().value_or(0), 0) << i;
    EXPECT_GT(field(i, "Heigh").whole().value_or(0), 0) << i;
    for (const char* eff : {"EffUpLine", "Eff1Left", "Eff3Right"}) {
      const Value v = field(i, eff);
      if (i == 4) {
        EXPECT_TRUE(v.text().value_or("").starts_with("liaotian_qipao")) << eff;
      } else {
        EXPECT_EQ(v, Value("")) << i << " " << eff;
      }
    }
  }
  // Chat skin 4's bubble wears the effects of its barrage background (row 2).
  for (const char* eff : {"EffUpLine", "EffDownLine", "Eff1Left", "Eff2Left", "Eff3Left"})
    EXPECT_EQ(field(4, eff), h("ChatSkin_GetScreenChatSkinData", {2, eff})) << eff;
}

// Rows are found by position, not by ID: row 0 has ID 2. With five rows, index 5 is the first to
// fall back, to "" for AniLeft and 0 for PosX.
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

// The notice name makes no difference in these cases: an unlisted one answers like the listed one.
// ItemAni has its own fallback, and an unknown or nil field gives the background picture.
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
  // Release goes by module path. The getters stay callable afterwards, with counts of 0 and the
  // same typed defaults as for an unknown row.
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
