// The panel beside the role-playing screen's minimap: the order of its
// buttons, how many show unfolded, each button's look, and whether the
// week-reward button shows.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Button order (PanelKey): display position 0 to 18 -> button id.
constexpr int64_t kPanelKey[] = {0, 1, 2, 6, 7, 19, 8, 28, 16, 9, 11, 12, 29, 27, 26, 30, 31, 14, 15};
constexpr int64_t kPanelCount = std::size(kPanelKey);
constexpr int64_t kPanelDefault = 7;  // buttons shown without being folded away

int64_t panel_key(const Value& pos) {
  if (pos.text() == "Count") return kPanelCount;
  if (pos.text() == "Default") return kPanelDefault;
  auto p = pos.whole();
  if (!p || *p < 0 || *p >= kPanelCount) return 0;
  return kPanelKey[*p];
}

// Button looks (PanelData), by button id.
Table panel_data() {
  auto row = [](std::initializer_list<std::pair<string_view, Value>> fields) {
    Table t(fields);
    t.set("FGAniOffsetX", 35);  // every overlay image sits at 35, 0
    t.set("FGAniOffsetY", 0);
    return Value(std::move(t));
  };
  Table t;
  t.set(0, row({{"ImgAni", "Operating_WelfareBtn"},
                {"FGEffect", "gantanhao"},
                {"FGEffectLoop", 1},
                {"FGEffectOffsetX", 48},
                {"FGEffectOffsetY", 12},
                {"CrossServer", 1}}));
  t.set(1, row({{"ImgAni", "Score_TopBBtn"}}));
  t.set(2, row({{"ImgAni", "CoatStor_IconBtn"}, {"FGAni", "WingStor_NewPic"}}));
  t.set(3, row({{"ImgAni", "main_JWZJBtn"}}));
  t.set(4, row({{"ImgAni", "Main_ChristmasBtn"}, {"ImgAniOffsetY", 4}, {"FGAni", "Operating_PromptPic"}}));
  t.set(5, row({{"ImgAni", "Main_HalloweenBtn"}}));
  // The other buttons: the art names none of their images, so their rows
  // carry no ImgAni (the host's default) beside their overlays and flags.
  t.set(6, row({}));
  t.set(7, row({}));
  t.set(8, row({}));
  t.set(9, row({{"FGEffect", "gantanhao"},
                {"FGEffectLoop", 1},
                {"FGEffectOffsetX", 48},
                {"FGEffectOffsetY", 12}}));
  t.set(10, row({}));
  t.set(11, row({}));
  // The video button, dressed as the promotion video's own button.
  t.set(12, row({{"ImgAni", "VideoFP_MainBtn"},
                 {"FGEffect", "VideoFP_btn"},
                 {"FGEffectLoop", 1},
                 {"FGEffectOffsetX", 30},
                 {"FGEffectOffsetY", 20}}));
  t.set(13, row({{"FGAni", "Operating_PromptPic"}}));
  t.set(14, row({{"FGAni", "Operating_PromptPic"}}));
  t.set(15, row({}));
  t.set(16, row({}));
  t.set(17, row({{"FGAni", "Operating_PromptPic"}}));
  t.set(18, row({{"FGEffect", "gantanhao"},
                 {"FGEffectLoop", 1},
                 {"FGEffectOffsetX", 48},
                 {"FGEffectOffsetY", 12}}));
  t.set(19, row({}));
  t.set(20, row({}));
  t.set(21, row({}));
  t.set(22, row({}));
  t.set(23, row({}));
  t.set(24, row({{"CrossServer", 1}}));
  t.set(25, row({}));
  t.set(26, row({{"DefaultShow", 0}}));
  t.set(27, row({{"FGAni", "Operating_PromptPic"}}));
  t.set(28, row({}));
  t.set(29, row({{"CrossServer", 1}}));
  t.set(30, row({}));
  t.set(31, row({}));
  return t;
}

// Colours of the welfare entries, read by no operation.
[[maybe_unused]] constexpr std::uint32_t kWelfareDoneColour = 0xff7fff00;
[[maybe_unused]] constexpr std::uint32_t kWelfareOtherColour = 0xfff7f6ab;

// A field the row lacks: "" for image and effect fields, 1 for DefaultShow,
// else 0.
Value missing_field(string_view field) {
  if (field == "FGAni" || field == "FGEffectAlways" || field.find("ImgAni") != string_view::npos ||
      field.find("FGEffect") != string_view::npos)
    return "";
  if (field == "DefaultShow") return 1;
  return 0;
}

Value panel_field(const Table& data, const Value& id, const Value& field) {
  Value v = data.get(id)[field];
  if (!v.is_nil()) return v;
  auto name = field.text();
  return missing_field(name ? *name : string_view());
}

// Today as a YYYYMMDD number, from a number or a decimal text.
optional<double> date_number(const Value& today) {
  if (auto n = today.number()) return n;
  auto t = today.text();
  if (!t || t->empty()) return {};
  double d = 0;
  auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), d);
  if (ec != std::errc() || end != t->data() + t->size()) return {};
  return d;
}

constexpr double kWeekRewardLastDay = 20200520;

// 1 up to the last day on a new server, else 0; 0 for a date that is no
// number.
int64_t show_week_reward(Host& host, const Value& today) {
  auto d = date_number(today);
  if (!d || !(*d <= kWeekRewardLastDay)) return 0;
  auto fresh = host.call("UserData_IsNewServer", {});
  return fresh && fresh->is_true() ? 1 : 0;
}

}  // namespace

void load_minimapareapanel(ModuleBuilder& m) {
  m.prefix("MinimapAreaPanel_");
  m.object("MinimapAreaPanel");
  auto data = Table::share(panel_data());
  HostLink host = m.host_link();
  m.op("GetPanelKey", panel_key);
  m.op("GetPanelData", [data](const Value& id, const Value& field) { return panel_field(*data, id, field); });
  m.op("isShowWeekReward", [host](const Value& today) { return show_week_reward(*host, today); });
  // No release: the host finds no operation under this name.
  m.unbound("MinimapAreaPanel_Unload");
}

}  // namespace hall
