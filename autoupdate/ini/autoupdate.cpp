// The updater's base settings: the graphics detail mask, the design screen
// and the thresholds of the update hints, read before anything else loads.
#include <memory>
#include <span>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Setting {
  std::string_view section, key;
  std::int64_t value;
};
constexpr Setting kSettings[] = {
    {"GraphicDetail", "Data", 0x62400000},  // bits 22, 25, 29 and 30; the host reads them
    {"WinScreen", "ScreenWidth", 1334},
    {"WinScreen", "ScreenHeight", 750},
    {"WinScreen", "BaseWidth", 1334},
    {"WinScreen", "BaseHeight", 750},
    {"WinScreen", "PadBaseWidth", 1334},
    {"WinScreen", "PadBaseHeight", 750},
    {"WinScreen", "IsIpad", 0},
    {"AutoUpdate", "HintTimes", 3000},
    {"AutoUpdate", "HintNums", 5},
    {"AutoUpdate", "NeedUpdateHintMB", 50},
};

struct State {
  std::span<const Setting> settings = kSettings;  // empty once released
};

}  // namespace

void load_autoupdate(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("AutoUpdate_");
  m.object("AutoUpdate");

  // The setting, or the caller's default when the section or key is missing.
  m.op("GetBaseInfo", [s](std::optional<std::string_view> section, std::optional<std::string_view> key,
                          const Value& def) -> Value {
    if (section && key)
      for (const Setting& row : s->settings)
        if (row.section == *section && row.key == *key) return row.value;
    return def;
  });
  m.op("Unload", [s] { s->settings = {}; });
  m.release("AutoUpdate_Unload");
}

}  // namespace hall
