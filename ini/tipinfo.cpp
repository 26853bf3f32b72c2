// Tooltip layout: the spacing kept on the left and on the right, the tip's
// offset from its anchor and the bounds of its width.
//
// Entry points only: the module keeps its object to itself. Release does
// nothing; every getter keeps answering.
#include "frame/host.hpp"

namespace hall {

namespace {

constexpr std::int64_t kXDis = 20;  // on the left and on the right
constexpr std::int64_t kOffsetX = 0;
constexpr std::int64_t kOffsetY = 10;
constexpr std::int64_t kMinWide = 100;
constexpr std::int64_t kMaxWide = 300;

}  // namespace

void load_tipinfo(ModuleBuilder& m) {
  m.prefix("tipinfo_");

  m.entry("tipinfo_GetXDis", [] { return kXDis; });
  // The offset on the axis "x" or "y"; no value for any other key.
  m.entry("tipinfo_GetTipOffsetPos", [](std::optional<std::string_view> key) -> Value {
    if (key == "x") return kOffsetX;
    if (key == "y") return kOffsetY;
    return {};
  });
  m.entry("tipinfo_GetMinWide", [] { return kMinWide; });
  m.entry("tipinfo_GetMaxWide", [] { return kMaxWide; });
  m.entry("tipinfo_Unload", [] {});
  m.release("tipinfo_Unload");
}

}  // namespace hall
