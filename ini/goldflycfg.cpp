// The windows on which the flying-gold effect may play.
#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;

// Window ids (IDD).
constexpr int64_t kWindows[] = {2627, 3012, 2710, 2422, 1237, 2023, 3449, 2712, 1654, 3610, 3613, 3612, 2415};

// True for a listed window, no value otherwise.
optional<bool> page_can_show(optional<int64_t> window) {
  if (window)
    for (int64_t w : kWindows)
      if (w == *window) return true;
  return {};
}

}  // namespace

void load_goldflycfg(ModuleBuilder& m) {
  m.prefix("GoldFlyCfg_");
  m.object("GoldFlyCfg");
  m.op("IsPageCanShow", page_can_show);
}

}  // namespace hall
