// Step-by-step tutorial bubbles of the role-playing side (GuideBubble):
// relic fusion and sigil upgrade, each a list of steps from 1.
#include <memory>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Shared by every step.
constexpr string_view kBgAni = "Artifacts_tipsbg1";
constexpr string_view kBubbleEffect = "artifacts_bg1";
constexpr int64_t kFontSize = 14;

// The offsets, text width and effect position are this client's own layout.
struct Step {
  int64_t bind_idd, bubble_offset_x, bubble_offset_y, text_offset_x, text_offset_y, text_width, effect_x, effect_y;
  string_view text;
};

constexpr Step kXuanBaoFuseInfo[] = {
    {989, 0, -60, 10, 8, 220, 0, 0, "Please select 2 Relics to fuse. It costs some Silver per fusion."},
    {989, 0, -60, 10, 8, 220, 0, 0, "Click and choose a Relic you want to retain. The other two Relics will disappear."},
};
constexpr string_view kPointEffect = "artifacts_jt";  // the pointing arrow of the relic fusion sequence

constexpr Step kGouYuUpgradeInfo[] = {
    {1211, 0, -60, 10, 8, 220, 0, 0, "Please select the sigil to upgrade"},
    {2802, 0, -60, 10, 8, 220, 0, 0, "Please select the percentage to add"},
    {2802, 0, -60, 10, 8, 220, 0, 0, "Consume Arcane Essences to upgrade the sigil"},
};

Value step_field(const Step& s, string_view field) {
  if (field == "BindIDD") return s.bind_idd;
  if (field == "BubbleOffsetX") return s.bubble_offset_x;
  if (field == "BubbleOffsetY") return s.bubble_offset_y;
  if (field == "TextOffsetX") return s.text_offset_x;
  if (field == "TextOffsetY") return s.text_offset_y;
  if (field == "TextWidth") return s.text_width;
  if (field == "EffectX") return s.effect_x;
  if (field == "EffectY") return s.effect_y;
  if (field == "BgAni") return kBgAni;
  if (field == "BubbleEffect") return kBubbleEffect;
  if (field == "FontSize") return kFontSize;
  if (field == "Text") return s.text;
  return {};
}

template <std::size_t N>
Value sequence_field(const Step (&steps)[N], const Value& step, const Value& field, const Value& fallback) {
  const Step* s = row_from_1(steps, step);
  auto f = field.text();
  if (!s || !f) return fallback;
  Value v = step_field(*s, *f);
  return v.is_nil() ? fallback : v;
}

struct Store {
  bool dropped = false;  // set by the release: every getter answers its default
};

}  // namespace

void load_guidebubble(ModuleBuilder& m) {
  m.prefix("GuideBubble_");
  m.object("GuideBubble");
  auto store = std::make_shared<Store>();

  // A number first: step, field and default; otherwise a top-level field
  // name and its default.
  m.op("GetXuanBaoFuseInfo", [store](const Value& first, const Value& second, const Value& third) -> Value {
    if (first.is_number()) return store->dropped ? third : sequence_field(kXuanBaoFuseInfo, first, second, third);
    if (!store->dropped && first.text() == "PointEffect") return kPointEffect;
    return second;
  });
  m.op("GetGouYuUpgradeInfo", [store](const Value& step, const Value& field, const Value& fallback) -> Value {
    return store->dropped ? fallback : sequence_field(kGouYuUpgradeInfo, step, field, fallback);
  });
  m.op("Unload", [store] { store->dropped = true; });
  m.release("GuideBubble_Unload");
}

}  // namespace hall
