// ServerKind: the three-way server variant of a table, asked of the
// user-data module at call time. The passion switch is tested first, so a
// server with both bits is "Fight"; a switch counts only when it is true.
#pragma once

#include <string_view>

#include "frame/host.hpp"

namespace hall {

// The passion-server switch alone, for tables that follow that one switch:
// true only when the query answers the boolean true (false, no value and a
// missing user-data module are all "not a passion server").
inline bool is_passion_server(Host& host) {
  auto passion = host.call("UserData_IsPassionServer", {});
  return passion && passion->is_true();
}

inline std::string_view server_kind(Host& host) {
  if (is_passion_server(host)) return "Fight";
  auto fresh = host.call("UserData_IsNewServer", {});
  if (fresh && fresh->is_true()) return "New";
  return "Old";
}

}  // namespace hall
