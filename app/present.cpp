/*
 * Turns answers into JSON that a strict dump can print, whatever bytes their texts hold. The Value
 * overload of present goes through to_json and hands the result to the JSON overload, which
 * rebuilds arrays and objects recursively and checks strings and keys with is_utf8. A text that
 * fails goes to decoded, which tries gbk_to_utf8 in the GBK mode, and otherwise ends as hex. No
 * state is kept between calls.
 */
#include "present.hpp"

#include <iconv.h>

#include <cerrno>

#include "frame/json.hpp"

namespace hall::tool {

bool is_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;  // overlong
      if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;  // overlong
      if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // The length check comes before the reads of s[i + 1] and beyond, so a text cut inside a
    // character is rejected: E4 BD at the end asks for three bytes with two left.
    if (n - i < len) return false;
    if (s[i + 1] < lo || s[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k)
      if (s[i + k] < 0x80 || s[i + k] > 0xBF) return false;
    i += len;
  }
  return true;
}

std::optional<std::string> gbk_to_utf8(std::string_view text) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // A GBK byte decodes to at most three UTF-8 bytes (0x80 is "€", E2 82 AC;
  // a two-byte character is at most three); should a converter write more,
  // the room grows and the conversion goes on.
  std::string out(text.size() * 3 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t in_left = text.size();
  std::size_t used = 0;
  bool ok = true;
  while (in_left != 0) {
    char* to = out.data() + used;
    std::size_t to_left = out.size() - used;
    // iconv moves in and in_left past what it converted, so after E2BIG the next pass continues
    // there. The output place is kept as the offset used, because resize may move the buffer; to
    // is taken afresh each pass.
    std::size_t r = iconv(cd, &in, &in_left, &to, &to_left);
    used = out.size() - to_left;
    if (r != static_cast<std::size_t>(-1)) break;
    if (errno != E2BIG) {
      ok = false;
      break;
    }
    out.resize(out.size() * 2);
  }
  iconv_close(cd);
  if (!ok || in_left != 0) return std::nullopt;
  out.resize(used);
  return out;
}

namespace {

std::string hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out;
}

std::optional<std::string> decoded(const std::string& s, TextMode mode) {
  if (mode != TextMode::Gbk) return std::nullopt;
  auto d = gbk_to_utf8(s);
  // The decoded text is checked again, since json_line dumps with the strict handler, which throws
  // on invalid UTF-8.
  if (d && is_utf8(*d)) return d;
  return std::nullopt;
}

std::string key_text(const std::string& k, TextMode mode) {
  if (is_utf8(k)) return k;
  if (auto d = decoded(k, mode)) return *d;
  return "bytes_hex:" + hex(k);
}

}  // namespace

nlohmann::json present(const nlohmann::json& j, TextMode mode) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (is_utf8(s)) return j;
    if (auto d = decoded(s, mode)) return *d;
    return {{"bytes_hex", hex(s)}};
  }
  if (j.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : j) out.push_back(present(e, mode));
    return out;
  }
  if (j.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, e] : j.items()) out[key_text(k, mode)] = present(e, mode);
    return out;
  }
  return j;
}

nlohmann::json present(const Value& v, TextMode mode) { return present(to_json(v), mode); }

}  // namespace hall::tool
