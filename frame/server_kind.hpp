// ServerKind: the three-way server variant of a table, asked of the
// user-data module at call time. The passion switch is tested first, so a
// server with both bits is "Fight"; a switch counts only when it is true.
#pragma once

#include <string_view>

#include "frame/host.hpp"

namespace hall {

inline std::string_view server_kind(Host& host) {
  auto passion = host.call("UserData_IsPassionServer", {});
  if (passion && passion->is_true()) return "Fight";
  auto fresh = host.call("UserData_IsNewServer", {});
  if (fresh && fresh->is_true()) return "New";
  return "Old";
}

}  // namespace hall
