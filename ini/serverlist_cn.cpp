// The valid-server list: 1 for a listed server name, 0 for any other.
#include <array>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// The live server name the list holds is deployment data, not known here:
// every name answers 0.
constexpr std::array<std::string_view, 0> kValidServers{};

struct ValidServers {
  bool loaded = true;  // false once the release dropped the list
};

}  // namespace

void load_serverlist_cn(ModuleBuilder& m) {
  auto s = std::make_shared<ValidServers>();
  m.prefix("serverlist_cn_");
  m.object("serverlist_cn");
  m.op("IsServerValid", [s](std::optional<std::string_view> name) -> std::int64_t {
    if (!s->loaded || !name) return 0;
    for (std::string_view n : kValidServers)
      if (n == *name) return 1;
    return 0;
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("serverlist_cn_Unload");
}

}  // namespace hall
