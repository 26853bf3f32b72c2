// How the host tool prints answers: values as JSON, with every text kept.
//
// A text that is valid UTF-8 prints as a JSON string. Any other text (the
// GBK texts of some modules) prints as the object {"bytes_hex": "..."}: its
// bytes in lower-case hex, two digits a byte, so nothing is lost. An object
// key that is not UTF-8 prints as the key "bytes_hex:" followed by the same
// hex. In the GBK mode, such a text or key that decodes as GBK prints
// decoded into UTF-8 instead, for reading; one that does not decode keeps
// the hex form.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "frame/value.hpp"

namespace hall::tool {

enum class TextMode { Bytes, Gbk };

// True when text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_utf8(std::string_view text);
// The text decoded from GBK into UTF-8; nothing when it is not GBK.
std::optional<std::string> gbk_to_utf8(std::string_view text);

// The JSON with every string and key that is not UTF-8 in the form above.
nlohmann::json present(const nlohmann::json& j, TextMode mode);
// A value as JSON, texts in the form above.
nlohmann::json present(const Value& v, TextMode mode);
// One line of JSON (no line break); every string must be UTF-8 by now, so
// the strict handler only throws on a fault of the tool itself.
template <class J>
std::string json_line(const J& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
}

}  // namespace hall::tool
