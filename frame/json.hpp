// Values as JSON, for the host tool and for tests.
#pragma once

#include <nlohmann/json.hpp>

#include "frame/value.hpp"

namespace hall {

// nil -> null; numbers (NaN and infinities -> null); texts; a table whose
// keys are exactly 1..n -> an array, any other table -> an object with its
// keys as texts; an operation -> "<operation>".
nlohmann::json to_json(const Value& v);
// One line of JSON; bytes that are not UTF-8 print as U+FFFD.
std::string to_json_text(const Value& v);

}  // namespace hall
