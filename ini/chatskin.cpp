// The chat-bubble skins: the bubbles a player collects, buys and uses at the
// game table and in the chat panel, the barrage backgrounds that go with some
// of them, and the look of system notices run as barrage lines.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ---------------------------------------------------------------------------
// Chat-bubble skins (ChatSkinData), a list from 0 counted by Count.

constexpr int64_t kChatSkinCount = 16;

// Light effects around a bubble, for the left and the right bubble; the
// right bubble's upper-left effect is one the art does not name ("").
struct BubbleEffects {
  string_view up_line, down_line, eff1_left, eff1_right, eff2_left, eff2_right, eff3_left, eff3_right;
};
constexpr BubbleEffects kSkin4BubbleEffects = {
    "liaotian_qipaosh", "liaotian_qipaoxh", "liaotian_qipaozx", "liaotian_qipaoyx",
    "liaotian_qipaoys", "",                 "liaotian_qipaoyx", "liaotian_qipaozx",
};

struct ChatSkin {
  optional<string_view> ani_game, ani_left, ani_right;
  optional<int64_t> money, money_type, pos_x, pos_y, width, heigh;
  std::uint32_t font_color;
  int64_t minimum_width, minimumi_height, is_on_sale, voice_len;
  const BubbleEffects* effects;
};
// Skin n (n from 1) is drawn by "liaotianfgui_qp<n>zuo"/"...you"; the art
// names these pictures for skins 1 to 3 and the right bubble of skin 12 only,
// so the other skins' pictures answer the empty text (the host's default
// bubble). Money types: 0 gold coins, 1 the premium currency. Skins 14 and 15
// are not sold.
constexpr ChatSkin kChatSkins[] = {
    {"liaotianfgui_qp999zuo2", "liaotianfgui_qp999zuo", "liaotianfgui_qp999you", {}, {}, {}, {}, {}, {}, 0xff62432D, 34, 32, 1, 8, nullptr},
    {"liaotianfgui_qp1zuo", "liaotianfgui_qp1zuo", "liaotianfgui_qp1you", 5000, 0, 65, 20, 140, 96, 0xffffffff, 34, 32, 1, 8, nullptr},
    {"liaotianfgui_qp2zuo", "liaotianfgui_qp2zuo", "liaotianfgui_qp2you", 2000, 0, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {"liaotianfgui_qp3zuo", "liaotianfgui_qp3zuo", "liaotianfgui_qp3you", 5000, 0, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 10000, 0, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, &kSkin4BubbleEffects},
    {{}, {}, {}, 10000, 0, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 20000, 0, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 20000, 0, 65, 20, 70, 48, 0xff62432D, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 50, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 50, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 100, 1, 65, 20, 140, 96, 0xff62432D, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 100, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, "liaotianfgui_qp12you", 200, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 200, 1, 65, 20, 140, 96, 0xffffffff, 34, 32, 1, 8, nullptr},
    {{}, {}, {}, 500, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 0, 8, nullptr},
    {{}, {}, {}, 500, 1, 65, 20, 70, 48, 0xffffffff, 34, 32, 0, 8, nullptr},
};
static_assert(std::size(kChatSkins) == kChatSkinCount);
constexpr string_view kChatSkinInfo = "STR_DLG_COLLECT_CHAT_INFO";  // + the skin's index

// Fields answering "" when missing; every other field answers 0.
constexpr string_view kChatSkinTextFields[] = {
    "AniLeft", "AniRight", "Info", "EffUpLine", "EffDownLine", "Eff1Left",
    "Eff1Right", "Eff2Left", "Eff2Right", "Eff3Left", "Eff3Right",
};

Value chat_skin_field(int64_t index, string_view f) {
  if (f == "ID") return index;
  if (f == "Info") return std::string(kChatSkinInfo) + std::to_string(index);
  const ChatSkin& r = kChatSkins[index];
  if (f == "AniGame") return r.ani_game;
  if (f == "AniLeft") return r.ani_left;
  if (f == "AniRight") return r.ani_right;
  if (f == "Money") return r.money;
  if (f == "MoneyType") return r.money_type;
  if (f == "PosX") return r.pos_x;
  if (f == "PosY") return r.pos_y;
  if (f == "Width") return r.width;
  if (f == "Heigh") return r.heigh;
  if (f == "FontColor") return static_cast<int64_t>(r.font_color);
  if (f == "MinimumWidth") return r.minimum_width;
  if (f == "MinimumiHeight") return r.minimumi_height;
  if (f == "IsOnSale") return r.is_on_sale;
  if (f == "VoiceLen") return r.voice_len;
  if (!r.effects) return {};
  const BubbleEffects& e = *r.effects;
  if (f == "EffUpLine") return e.up_line;
  if (f == "EffDownLine") return e.down_line;
  if (f == "Eff1Left") return e.eff1_left;
  if (f == "Eff1Right") return e.eff1_right;
  if (f == "Eff2Left") return e.eff2_left;
  if (f == "Eff2Right") return e.eff2_right;
  if (f == "Eff3Left") return e.eff3_left;
  if (f == "Eff3Right") return e.eff3_right;
  return {};
}

// ---------------------------------------------------------------------------
// Barrage backgrounds of chat skins (ScreenChatSkinData), a list from 0.
// Offsets of magnitude 10000 and more are the host's coded positions that
// follow the text's size; they are handed over unchanged.

struct BarrageEffects {
  string_view up_line;
  int64_t up_line_base_width, up_line_x, up_line_y;
  string_view down_line;
  int64_t down_line_base_width, down_line_x, down_line_y;
  string_view eff1_left;
  int64_t eff1_x, eff1_y;
  string_view eff2_left;
  int64_t eff2_x, eff2_y;
  string_view eff3_left;
  int64_t eff3_x, eff3_y;
};
constexpr BarrageEffects kSkin4Effects = {
    "liaotian_qipaosh", 100, 0, 11150,
    "liaotian_qipaoxh", 150, -11130, -50,
    "liaotian_qipaozx", 11110, 0,
    "liaotian_qipaoys", -11140, 15,
    "liaotian_qipaoyx", -11120, -45,
};

struct BarrageBg {
  int64_t id;  // the chat skin whose owner's barrage lines it dresses
  string_view ani_left;
  int64_t pos_x, pos_y, width, heigh;
  const BarrageEffects* effects;
};
constexpr BarrageBg kBarrageBgs[] = {
    {2, "vlmliaotianqp_qp2zbg", -5, -14, 70, 48, nullptr},
    {3, "vlmliaotianqp_qp3zbg", -5, -14, 70, 48, nullptr},
    {4, "vlmliaotianqp_qp4zbg", -5, -14, 70, 48, &kSkin4Effects},
    {5, "vlmliaotianqp_qp5zbg", -5, -14, 70, 48, nullptr},
    {0, "fruitpc_danmubg", -5, -14, 70, 48, nullptr},
};

constexpr string_view kBarrageTextFields[] = {"AniLeft", "EffUpLine", "EffDownLine", "Eff1Left", "Eff2Left", "Eff3Left"};

Value barrage_bg_field(const BarrageBg& r, string_view f) {
  if (f == "ID") return r.id;
  if (f == "AniLeft") return r.ani_left;
  if (f == "PosX") return r.pos_x;
  if (f == "PosY") return r.pos_y;
  if (f == "Width") return r.width;
  if (f == "Heigh") return r.heigh;
  if (!r.effects) return {};
  const BarrageEffects& e = *r.effects;
  if (f == "EffUpLine") return e.up_line;
  if (f == "EffUpLineBaseWidth") return e.up_line_base_width;
  if (f == "EffUpLineX") return e.up_line_x;
  if (f == "EffUpLineY") return e.up_line_y;
  if (f == "EffDownLine") return e.down_line;
  if (f == "EffDownLineBaseWidth") return e.down_line_base_width;
  if (f == "EffDownLineX") return e.down_line_x;
  if (f == "EffDownLineY") return e.down_line_y;
  if (f == "Eff1Left") return e.eff1_left;
  if (f == "Eff1X") return e.eff1_x;
  if (f == "Eff1Y") return e.eff1_y;
  if (f == "Eff2Left") return e.eff2_left;
  if (f == "Eff2X") return e.eff2_x;
  if (f == "Eff2Y") return e.eff2_y;
  if (f == "Eff3Left") return e.eff3_left;
  if (f == "Eff3X") return e.eff3_x;
  if (f == "Eff3Y") return e.eff3_y;
  return {};
}

// ---------------------------------------------------------------------------
// System barrage notices (SysScreenData), by the string key of their text.

struct SysNotice {
  string_view key, item_ani, bg_ani;
};
constexpr SysNotice kSysNotices[] = {
    {"STR_MULTIPLAYER_FRUITMACHINE_CHAT2", "gonggao_labapic", "fruitpc_danmubg"},
};
constexpr string_view kDefaultItemAni = "gonggao_labapic";
constexpr string_view kDefaultBgAni = "fruitpc_danmubg";

Value sys_screen_data(optional<string_view> key, optional<string_view> field) {
  if (key && field) {
    for (const SysNotice& n : kSysNotices) {
      if (n.key != *key) continue;
      if (*field == "ItemAni") return n.item_ani;
      if (*field == "BgAni") return n.bg_ani;
    }
  }
  if (field && *field == "ItemAni") return kDefaultItemAni;
  return kDefaultBgAni;
}

template <std::size_t N>
Value typed_default(const string_view (&text_fields)[N], optional<string_view> field) {
  if (field)
    for (string_view t : text_fields)
      if (t == *field) return "";
  return 0;
}

struct Lists {
  bool loaded = true;  // false once released: both lists are dropped
};

}  // namespace

void load_chatskin(ModuleBuilder& m) {
  auto s = std::make_shared<Lists>();
  m.prefix("ChatSkin_");
  m.object("ChatSkin");

  m.op("GetChatSkinDataCount", [s]() -> int64_t { return s->loaded ? kChatSkinCount : 0; });
  m.op("GetChatSkinData", [s](optional<int64_t> index, optional<string_view> field) -> Value {
    if (s->loaded && index && *index >= 0 && *index < kChatSkinCount && field) {
      Value v = chat_skin_field(*index, *field);
      if (!v.is_nil()) return v;
    }
    return typed_default(kChatSkinTextFields, field);
  });
  m.op("GetScreenChatSkinDataCount",
       [s]() -> int64_t { return s->loaded ? static_cast<int64_t>(std::size(kBarrageBgs)) : 0; });
  m.op("GetScreenChatSkinData", [s](optional<int64_t> index, optional<string_view> field) -> Value {
    if (s->loaded && index && *index >= 0 && *index < static_cast<int64_t>(std::size(kBarrageBgs)) && field) {
      Value v = barrage_bg_field(kBarrageBgs[*index], *field);
      if (!v.is_nil()) return v;
    }
    return typed_default(kBarrageTextFields, field);
  });
  m.op("GetSysScreenData", sys_screen_data);
  m.op("Unload", [s] { s->loaded = false; });
  m.release("ChatSkin_Unload");
}

}  // namespace hall
