// ServerValuePair: a go-to field of an event goal that holds two values, one
// for ordinary servers and one for passion servers. The host receives it as
// a list from 1 (element 1 ordinary, element 2 passion); the goal modules
// pick the element for the player's server at each call.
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

}  // namespace hall
