// The user-data module: the player's server type and the new-server and
// passion-server switches derived from it.
#include <memory>

#include "frame/host.hpp"

namespace hall {

namespace {

// ServerCfg flags tested here.
constexpr std::int64_t kFlagNew = 8;
constexpr std::int64_t kFlagPassion = 16;

struct ServerState {
  Value type;        // nil until the first set or reset
  Value is_new;      // nil, or a boolean
  Value is_passion;  // nil, or a boolean
};

// The host's bitwise AND, read at call time.
bool has_flag(Host& host, std::int64_t type, std::int64_t flag) {
  Value args[] = {type, flag};
  auto r = host.call("Cpp_And", args);
  auto bits = r ? r->number() : std::nullopt;
  if (!r) bits = static_cast<double>(type & flag);  // a host without Cpp_And
  return bits && *bits > 0;
}

}  // namespace

void load_userdata(ModuleBuilder& m) {
  auto s = std::make_shared<ServerState>();
  HostLink host = m.host_link();
  m.prefix("UserData_");
  m.object("UserData");

  // Stores what was given; the host's AND tests the flags of any whole
  // number (a negative type included), nothing else raises a switch, and a
  // set never lowers one.
  m.op("SetServerType", [s, host](const Value& t) {
    s->type = t;
    auto w = t.whole();
    if (!w) return;
    if (has_flag(*host, *w, kFlagNew)) s->is_new = true;
    if (has_flag(*host, *w, kFlagPassion)) s->is_passion = true;
  });
  m.op("GetServerType", [s] { return s->type; });
  m.op("IsNewServer", [s] { return s->is_new; });
  m.op("IsPassionServer", [s] { return s->is_passion; });
  auto reset = [s] { *s = ServerState{0, false, false}; };
  m.op("ResetDynamicData", reset);
  m.op("Unload", reset);
  m.release("UserData_Unload");
}

}  // namespace hall
