// Text helpers shared by the modules: how the host prints a value, JSON
// string escaping and URL query encoding of player text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/value.hpp"

namespace hall {

// The value as the host prints it: whole numbers in decimal, reals with up to
// 14 significant digits, true/false, texts as they are, nil as nothing.
std::string display_text(const Value& v);

// A JSON string literal, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string json_quote(std::string_view text);

// Percent-encoding for a URL query value: unreserved characters stay, every
// other byte becomes %XX.
std::string url_encode(std::string_view text);

// The signed pages' form encoding: ASCII letters, digits, "." and "-" stay,
// a blank becomes "+", every other byte "%" and two upper-case hex digits
// (so "_" is %5F and each byte of a multi-byte character is encoded alone).
std::string form_encode(std::string_view text);

// A text placed into a one-slot template (a check-code source, an address
// with an open slot): every "%" doubled, so the template's own "%s" stays its
// only slot and, once filled, the text reads exactly as passed.
std::string slot_literal(std::string_view text);

// A decimal number written as a text: an integer when it is one, else a
// finite real (digits, sign, point and exponent only; no "inf", "nan" or
// hex); nothing for any other text.
std::optional<Value> parse_decimal(std::string_view text);

}  // namespace hall
