// The cylinders that enclose the map effects, for culling them at the edge
// of the screen: per effect a radius "r" and a height "dz" in pixels. Too
// large a cylinder costs drawing time; too small a one makes the effect
// vanish abruptly at the screen's edge.
//
// The module object C3DMapEffect holds the operations, each also published
// as C3DMapEffect_<name>. Release withdraws both published names; the object
// keeps its operations.
#include <map>
#include <memory>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

// The radius of an effect without an entry: sqrt(2) x 32 x 8 (362.04),
// rounded up.
constexpr std::int64_t kDefaultRadius = 363;

struct Size {
  std::int64_t r;
  std::int64_t dz;
};

struct SizeRow {
  std::string_view effect;
  Size size;
};
constexpr SizeRow kSizes[] = {
    {"jiuhutu1", {363, 43}},
    {"jiuhutu2", {363, 40}},
    {"tuzi1", {363, 60}},
    {"tuzi2", {363, 380}},
    {"lanyvtu1", {363, 100}},
    {"lanyvtu2", {363, 110}},
    {"denglong", {363, 100}},
    {"denglong1", {363, 160}},
    {"denglong2", {363, 325}},
    {"cloudmist1", {363, 300}},
    {"Exit", {92, 0}},
    {"mj_hhdc_19b", {92, 100}},
    {"mj_hhdc_26", {92, 15}},
    {"sceray_03_1", {92, 160}},
    {"balloon01", {92, 100}},
    {"balloon02", {92, 100}},
    {"balloon03", {92, 100}},
    {"aura_leaves01", {92, 300}},
    {"aura_leaves02", {92, 300}},
    {"flowersea-flowerRain", {92, 300}},
    {"aura_butterfly", {92, 200}},
    {"flyriband01", {92, 300}},
    {"flyriband02", {92, 300}},
};

// The thirty "s-ff" effects: one of five colour letters and a digit 1 to 6,
// all of the same size.
constexpr std::string_view kSffColours = "gbyrw";
constexpr int kSffDigits = 6;
constexpr Size kSffSize = {363, 300};

using Sizes = std::map<std::string, Size, std::less<>>;

Sizes build_sizes() {
  Sizes sizes;
  for (const SizeRow& row : kSizes) sizes.emplace(row.effect, row.size);
  for (char colour : kSffColours)
    for (int d = 1; d <= kSffDigits; ++d)
      sizes.emplace(std::string("s-ff") + colour + static_cast<char>('0' + d), kSffSize);
  return sizes;
}

}  // namespace

void load_c3dmapeffect(ModuleBuilder& m) {
  auto sizes = std::make_shared<const Sizes>(build_sizes());
  HostLink host = m.host_link();
  m.prefix("C3DMapEffect_");
  m.object("C3DMapEffect");

  // The entry's field (0 included); without one, 363 for "r" and 0 for any
  // other axis.
  m.op("GetSize", [sizes](std::optional<std::string_view> effect, std::optional<std::string_view> axis) {
    bool radius = axis == "r";
    if (effect && (radius || axis == "dz")) {
      auto it = sizes->find(*effect);
      if (it != sizes->end()) return radius ? it->second.r : it->second.dz;
    }
    return radius ? kDefaultRadius : 0;
  });
  m.op("Unload", [host] {
    host->registry().withdraw("C3DMapEffect_GetSize");
    host->registry().withdraw("C3DMapEffect_Unload");
  });
  m.release("C3DMapEffect_Unload");
}

}  // namespace hall
