// The barrage feature: its skins (background, effect, how-to-obtain text),
// their order in the skin list, the skins' shared layout, the item that sends
// a barrage and the six styles of a barrage message.
#include <optional>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Barrage skins (T_ScreenSkin), by barrage skin id.
struct ScreenSkin {
  int64_t id;
  string_view bg, effect, access;
};
constexpr ScreenSkin kSkins[] = {
    {1000, "DMskin_Kuang3", "", ""},
    {100, "DMskin_White", "dmk_cl", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
    {200, "DMskin_Black", "dmk_sq", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
    {300, "DMskin_Red", "dmk_hg", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
    {400, "DMskin_Gold", "dmk_jl", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
    {500, "DMskin_Green", "dmk_lg", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
    {600, "DMskin_Purple", "dmk_hd", "STR_SCREEN_CHAT_SKIN_ACCESS_1"},
};

// The order of the skin list (T_ReferebceId), a list from 0 counted by Count.
constexpr int64_t kOrder[] = {1000, 100, 200, 300, 400, 500, 600};
constexpr int64_t kOrderCount = static_cast<int64_t>(std::size(kOrder));

// The layout shared by all skins (T_ScreenSkinOff).
struct Offset {
  string_view name;
  int64_t value;
};
constexpr Offset kOffsets[] = {
    {"Effectoffx", 10}, {"Effectoffy", 30}, {"BgoffUp", -20}, {"BgoffDown", 0}, {"BgoffWidth", 20},
};

// The barrage tool and the message styles (T_ScreenChatTool).
constexpr int64_t kToolId = 3314137;
struct Style {
  string_view text;
  int64_t color, area_style, font_size;
};
constexpr Style kStyles[] = {
    {"STR_SCREEN_CHAT_STAGE_1", 3, 0, 32},
    {"STR_SCREEN_CHAT_STAGE_2", 4, 1, 32},
    {"STR_SCREEN_CHAT_STAGE_3", 5, 2, 32},
    {"STR_SCREEN_CHAT_STAGE_4", 6, 0, 20},
    {"STR_SCREEN_CHAT_STAGE_5", 7, 1, 20},
    {"STR_SCREEN_CHAT_STAGE_6", 8, 2, 20},
};
constexpr int64_t kStyleNum = static_cast<int64_t>(std::size(kStyles));

Value skin_info(const Value& position) {
  if (auto t = position.text()) return *t == "Count" ? Value(kOrderCount) : Value();
  auto i = position.whole();
  if (!i || *i < 0 || *i >= kOrderCount) return {};
  return kOrder[*i];
}

Value skin(optional<int64_t> id, optional<string_view> field) {
  if (!id || !field) return {};
  for (const ScreenSkin& s : kSkins) {
    if (s.id != *id) continue;
    if (*field == "Bg") return s.bg;
    if (*field == "Effect") return s.effect;
    if (*field == "Access") return s.access;
  }
  return {};
}

int64_t skin_off(optional<string_view> name) {
  if (name)
    for (const Offset& o : kOffsets)
      if (o.name == *name) return o.value;
  return 0;
}

Value chat_tool(optional<int64_t> style, optional<string_view> field) {
  const bool text = field && *field == "Text";
  if (style && *style >= 0 && *style < kStyleNum && field) {
    const Style& s = kStyles[*style];
    if (text) return s.text;
    if (*field == "Color") return s.color;
    if (*field == "AreaStyle") return s.area_style;
    if (*field == "FontSize") return s.font_size;
  }
  return text ? Value("") : Value(0);
}

}  // namespace

void load_screenchat(ModuleBuilder& m) {
  m.prefix("ScreenChat_");
  m.object("ScreenChat");
  m.op("GetScreenSkinInfo", skin_info);
  m.op("GetScreenSkin", skin);
  m.op("GetScreenSkinOff", skin_off);
  m.op("IsScreenChatTool", [](optional<int64_t> item) -> int64_t { return item && *item == kToolId ? 1 : 0; });
  m.op("GetScreenChatToolNum", [] { return kStyleNum; });
  m.op("GetScreenChatTool", chat_tool);
}

}  // namespace hall
