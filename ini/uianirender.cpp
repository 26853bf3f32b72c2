// Settings of the host's UI animation renderer: the anchor points of
// pictures, the level-up number effect shown by the player's model and the
// slot jackpot overlay (three effect layers and a picture-digit amount shown
// by the player's position).
//
// The module object UIAniRender holds GetAnchor, GetLevelUpInfo and Unload;
// the two jackpot getters are entry points only. Release withdraws
// UIAniRender_GetAnchor and UIAniRender_Unload and drops the level-up record:
// UIAniRender_GetLevelUpInfo stays published and answers no value from then
// on, while the anchors and the jackpot overlay stay.
#include <memory>
#include <vector>

#include "frame/host.hpp"

namespace hall {

namespace {

// An anchor is a picture's centre of rotation and the point by which it is
// placed: its offset in pixels from the picture's top-left corner.
struct Anchor {
  std::string_view name;
  std::int64_t x;
  std::int64_t y;
};
constexpr Anchor kAnchors[] = {
    {"TaskLogo", 6, 6},
    {"TaskLogoRight", 32, 8},
};

// The anchor's offset on the axis "x" or "y"; 0 for any other axis or an
// anchor without a row.
std::int64_t anchor_offset(std::optional<std::string_view> name, std::optional<std::string_view> axis) {
  if (!name || !axis) return 0;
  for (const Anchor& a : kAnchors) {
    if (a.name != *name) continue;
    if (*axis == "x") return a.x;
    if (*axis == "y") return a.y;
    return 0;
  }
  return 0;
}

// The level-up number effect: a text part and ten digit frames; times in
// milliseconds, offsets in pixels from the player's model.
TablePtr level_up_record() {
  return Table::share(Table{
      {"Tip", "LevUp_tips"},
      {"Num", "LevUp_Num"},
      {"LiveTime", 3000},
      {"PosX", -230},
      {"PosY", -200},
      {"IntervalTip", 340},
      {"IntervalNub", 45},
  });
}

// The jackpot overlay's layers, 0 to 2: its base, its chest and its text.
struct EffectLayer {
  std::string_view name;
  std::int64_t move_x;
  std::int64_t move_y;
};
constexpr EffectLayer kJackpotLayers[] = {
    {"777_dibg", 0, 0},
    {"777_baoxiang", 0, 0},
    {"777_wenzi", 0, 0},
};

struct JackpotOverlay {
  TablePtr record;                 // the overlay's settings, EffectInfo among them
  std::vector<TablePtr> layers;    // the layer records, by layer number
};

JackpotOverlay jackpot_overlay() {
  JackpotOverlay o;
  Table layers;
  for (std::size_t i = 0; i < std::size(kJackpotLayers); ++i) {
    const EffectLayer& l = kJackpotLayers[i];
    o.layers.push_back(Table::share(Table{{"EffectName", l.name}, {"MoveX", l.move_x}, {"MoveY", l.move_y}}));
    layers.set(static_cast<std::int64_t>(i), Value(o.layers.back()));
  }
  o.record = Table::share(Table{
      {"NubName", "GlCountDown_Num"},
      {"LiveTime", 5000},
      {"PosX", 0},
      {"PosY", -100},
      {"NubOffsetX", -50},
      {"NubOffsetY", 50},
      {"IntervalNub", 20},
      {"EffectNum", static_cast<std::int64_t>(std::size(kJackpotLayers))},
      {"EffectInfo", Value(std::move(layers))},
  });
  return o;
}

}  // namespace

void load_uianirender(ModuleBuilder& m) {
  // The level-up record; null once the module is released.
  auto level_up = std::make_shared<TablePtr>(level_up_record());
  auto jackpot = std::make_shared<const JackpotOverlay>(jackpot_overlay());
  HostLink host = m.host_link();
  m.prefix("UIAniRender_");
  m.object("UIAniRender");

  m.op("GetAnchor", anchor_offset);
  m.op("GetLevelUpInfo", [level_up](std::optional<std::string_view> key) -> Value {
    if (!*level_up || !key) return {};
    return (*level_up)->get(*key);
  });
  // "EffectInfo" answers the whole layer list.
  m.entry("UIAniRender_GetSlotJakpotInfo", [jackpot](std::optional<std::string_view> key) -> Value {
    if (!key) return {};
    return jackpot->record->get(*key);
  });
  m.entry("UIAniRender_GetSlotJakpotEffectInfo",
          [jackpot](std::optional<std::int64_t> layer, std::optional<std::string_view> key) -> Value {
            if (!layer || !key || *layer < 0 || *layer >= static_cast<std::int64_t>(jackpot->layers.size()))
              return {};
            return jackpot->layers[static_cast<std::size_t>(*layer)]->get(*key);
          });
  m.op("Unload", [host, level_up] {
    host->registry().withdraw("UIAniRender_GetAnchor");
    host->registry().withdraw("UIAniRender_Unload");
    level_up->reset();
  });
  m.release("UIAniRender_Unload");
}

}  // namespace hall
