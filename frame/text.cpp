#include "frame/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace hall {

std::string display_text(const Value& v) {
  switch (v.kind()) {
    case Kind::Nil: return "";
    case Kind::Bool: return v.is_true() ? "true" : "false";
    case Kind::Int: return std::to_string(*v.whole());
    case Kind::Real: {
      if (auto w = v.whole()) return std::to_string(*w);  // 2.0 and -0.0 read as "2" and "0"
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.14g", *v.number());
      return buf;
    }
    case Kind::Text: return std::string(*v.text());
    case Kind::Table: return "table";
    case Kind::Op: return "function";
  }
  return "";
}

std::string json_quote(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string url_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string form_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string slot_literal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    if (c == '%') out.push_back('%');
  }
  return out;
}

std::optional<Value> parse_decimal(std::string_view t) {
  std::int64_t i = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
  if (ec == std::errc() && p == t.data() + t.size()) return Value(i);
  if (t.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
  if (t.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
  std::string s(t);
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
  return Value(d);
}

}  // namespace hall
