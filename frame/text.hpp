// Text helpers shared by the modules: how the host prints a value, JSON
// string escaping, URL query encoding of player text and printf-style
// filling of formats.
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

// The text with every control byte (below 0x20, and 0x7f) written as an
// escape: "\n", "\r", "\t", else "\x" and two lower-case hex digits.
// Every other byte stays, so the result holds no line end.
std::string escape_controls(std::string_view text);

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
// Its size, and the same written at out (which has room for that size);
// answers the end of what it wrote.
std::size_t slot_literal_size(std::string_view text) noexcept;
char* write_slot_literal(char* out, std::string_view text) noexcept;

// The format filled printf-style with the values (fmt's sprintf), or nothing
// when the values do not match it. A directive is "%", flags ("-+ #0"), a
// width and a precision (digits, at most two, or "*" taking a whole number
// from -99 to 99), a length modifier and a conversion: d, i, o, u, x, X and
// c take a whole number (an integer, or a real with a whole value); with
// hh, h, l, ll, j, z or t they keep that width, as in C. f, F, e, E, g, G,
// a and A take any number (with l or L allowed). s takes any value, written
// as display_text prints it. "%%" is "%". Anything else (%n, %p, "%1$d", a
// lone "%", a text for %d, fewer values than the format reads) does not
// match. Values beyond what the format reads are ignored.
std::optional<std::string> printf_format(std::string_view format, Args values);
// The same, answering the format unfilled when the values do not match.
std::string printf_fill(std::string_view format, Args values);

// A decimal number written as a text: an integer when it is one, else a
// finite real (digits, sign, point and exponent only; no "inf", "nan" or
// hex); nothing for any other text.
std::optional<Value> parse_decimal(std::string_view text);

}  // namespace hall
