// ServerValuePair: a go-to field of an event goal that holds two values, one
// for ordinary servers and one for passion servers. The host receives it as
// a list from 1 (element 1 ordinary, element 2 passion); the goal modules
// pick the element for the player's server at each call, either from the
// passion switch or from a raw server type that the host passes.
#pragma once

#include <cstdint>

#include "frame/table.hpp"

namespace hall {

struct ServerValuePair {
  std::int64_t ordinary;
  std::int64_t passion;
};

// The pair as the host reads it: the list from 1 {ordinary, passion}.
inline Value pair_value(const ServerValuePair& p) { return Value(list_from_1({p.ordinary, p.passion})); }

// Element 2 of a stored pair when passion is true, else element 1. No value
// when the stored field is not a pair (a number, a text, nothing) or the
// pair lacks the chosen element.
inline Value pair_element(const Value& pair, bool passion) {
  if (!pair.is_table()) return {};
  return pair[passion ? 2 : 1];
}

// The raw ServerType whose pairs take element 2 where the host passes the
// type itself: gold, new and passion together (4 + 8 + 16).
inline constexpr std::int64_t kPairPassionServerType = 28;

// Element 2 of a stored pair when server_type equals 28 exactly (28.0 too),
// element 1 for any other value, nil and texts included; no value as for
// pair_element.
inline Value pair_element_for_type(const Value& pair, const Value& server_type) {
  return pair_element(pair, server_type == Value(kPairPassionServerType));
}

}  // namespace hall
