// The server list type by server name: 0 normal (also every name not
// listed), 1 the touch joystick.
#include <array>
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

struct ServerListType {
  std::string_view name;
  std::int64_t type;
};

// The live server name the list holds (type 1) is deployment data, not known
// here: every name answers 0.
constexpr std::array<ServerListType, 0> kServerTypes{};

struct ServerTypes {
  bool loaded = true;  // false once the release dropped the list
};

}  // namespace

void load_serverlist_type(ModuleBuilder& m) {
  auto s = std::make_shared<ServerTypes>();
  m.prefix("serverlist_type_");
  m.object("serverlist_type");
  m.op("GetServerType", [s](std::optional<std::string_view> name) -> std::int64_t {
    if (!s->loaded || !name) return 0;
    for (const ServerListType& r : kServerTypes)
      if (r.name == *name) return r.type;
    return 0;
  });
  m.op("Unload", [s] { s->loaded = false; });
  m.release("serverlist_type_Unload");
}

}  // namespace hall
