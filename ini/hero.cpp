// The shift of a screen effect's centre when the host shows it enlarged: per
// effect an offset "x" and "y" in pixels at double size, scaled by the
// enlargement beyond 1.
//
// The module object Hero holds the operations, each also published as
// Hero_<name>. Release withdraws both published names; the object keeps its
// operations.
#include <map>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Offset {
  std::int64_t x;
  std::int64_t y;
};

// Effects without an entry ("openxiao", "RedGuangbo", "cyclonehanddart",
// "endureXPscreen", "dot_cha_lig", "TSM_YZ_PF_xl", "RedOpen", "RedFall" among
// them) are shown at their own centre.
struct OffsetRow {
  std::string_view effect;
  Offset offset;
};
constexpr OffsetRow kOffsets[] = {
    {"danger1024", {0, -30}},
    {"red-flower-small", {395, 255}},
    {"white-flower-small", {395, 280}},
    {"NEW-flower-small", {395, 280}},
    {"tulip-flower-small", {395, 280}},
    {"red-flower-full", {512, 1000}},
    {"white-flower-full", {512, 1000}},
    {"NEW-flower-full", {512, 1000}},
    {"tulip-flower-full", {512, 1000}},
    {"red-flower-smallrain", {300, 100}},
    {"white-flower-smallrain", {300, 100}},
    {"NEW-flower-smallrain", {300, 100}},
    {"tulip-flower-smallrain", {300, 100}},
    {"red-flower-rain", {300, 100}},
    {"white-flower-rain", {300, 100}},
    {"NEW-flower-rain", {300, 100}},
    {"tulip-flower-rain", {300, 100}},
};

using Offsets = std::map<std::string, Offset, std::less<>>;

}  // namespace

void load_hero(ModuleBuilder& m) {
  auto offsets = std::make_shared<Offsets>();
  for (const OffsetRow& row : kOffsets) offsets->emplace(row.effect, row.offset);
  HostLink host = m.host_link();
  m.prefix("Hero_");
  m.object("Hero");

  // offset x (scale - 1), a real; 0 without an entry, for an axis other than
  // "x" or "y", or when the scale is no number.
  m.op("GetScreenEffectOffset", [offsets](std::optional<std::string_view> effect,
                                          std::optional<std::string_view> axis,
                                          std::optional<double> scale) -> Value {
    if (!effect || !scale || (axis != "x" && axis != "y")) return 0;
    auto it = offsets->find(*effect);
    if (it == offsets->end()) return 0;
    double offset = static_cast<double>(axis == "x" ? it->second.x : it->second.y);
    return offset * (*scale - 1);
  });
  m.op("Unload", [host] {
    host->registry().withdraw("Hero_GetScreenEffectOffset");
    host->registry().withdraw("Hero_Unload");
  });
  m.release("Hero_Unload");
}

}  // namespace hall
