#include "frame/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fmt/args.h>
#include <fmt/printf.h>

#include <nlohmann/json.hpp>
#include <vector>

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

std::string escape_controls(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7f) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    out.push_back('\\');
    switch (c) {
      case '\n': out.push_back('n'); break;
      case '\r': out.push_back('r'); break;
      case '\t': out.push_back('t'); break;
      default:
        out.push_back('x');
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
  }
  return out;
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

std::size_t slot_literal_size(std::string_view text) noexcept {
  std::size_t n = text.size();
  for (char c : text) n += c == '%';
  return n;
}

char* write_slot_literal(char* out, std::string_view text) noexcept {
  for (char c : text) {
    *out++ = c;
    if (c == '%') *out++ = '%';
  }
  return out;
}

std::string slot_literal(std::string_view text) {
  std::string out(slot_literal_size(text), '\0');
  write_slot_literal(out.data(), text);
  return out;
}

namespace {

// What a printf directive reads from its value.
enum class Need { Whole, Number, Text, Star };

bool digit(char c) { return c >= '0' && c <= '9'; }

// The values a format reads, in order; nothing when a directive is not one
// that printf_format fills.
std::optional<std::vector<Need>> directives(std::string_view f) {
  std::vector<Need> needs;
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return k < f.size() ? f[k] : '\0'; };
  // A width or precision: at most two digits, or "*".
  auto count = [&]() {
    if (at(i) == '*') {
      needs.push_back(Need::Star);
      ++i;
      return true;
    }
    std::size_t from = i;
    while (digit(at(i))) ++i;
    return i - from <= 2;
  };
  while ((i = f.find('%', i)) != std::string_view::npos) {
    ++i;
    if (at(i) == '%') {
      ++i;
      continue;
    }
    while (std::string_view("-+ #0").find(at(i)) != std::string_view::npos && i < f.size()) ++i;
    if (!count()) return std::nullopt;
    if (at(i) == '.') {
      ++i;
      if (!count()) return std::nullopt;
    }
    std::string_view length;
    for (std::string_view m : {"hh", "ll", "h", "l", "j", "z", "t", "L"})
      if (f.substr(i).starts_with(m)) {
        length = m;
        break;
      }
    i += length.size();
    char c = at(i++);
    if (std::string_view("diouxXc").find(c) != std::string_view::npos && c != '\0') {
      if (length == "L" || (c == 'c' && !length.empty())) return std::nullopt;
      needs.push_back(Need::Whole);
    } else if (std::string_view("fFeEgGaA").find(c) != std::string_view::npos && c != '\0') {
      if (!length.empty() && length != "l" && length != "L") return std::nullopt;
      needs.push_back(Need::Number);
    } else if (c == 's' && length.empty()) {
      needs.push_back(Need::Text);
    } else {
      return std::nullopt;
    }
  }
  return needs;
}

}  // namespace

std::optional<std::string> printf_format(std::string_view format, Args values) {
  auto needs = directives(format);
  if (!needs || needs->size() > values.size()) return std::nullopt;
  fmt::dynamic_format_arg_store<fmt::printf_context> store;
  store.reserve(needs->size(), needs->size());
  for (std::size_t k = 0; k < needs->size(); ++k) {
    const Value& v = values[k];
    switch ((*needs)[k]) {
      case Need::Whole: {
        auto n = v.is_number() ? v.whole() : std::nullopt;
        if (!n) return std::nullopt;
        store.push_back(static_cast<long long>(*n));
        break;
      }
      case Need::Star: {
        auto n = v.is_number() ? v.whole() : std::nullopt;
        if (!n || *n < -99 || *n > 99) return std::nullopt;
        store.push_back(static_cast<int>(*n));
        break;
      }
      case Need::Number: {
        auto n = v.number();
        if (!n) return std::nullopt;
        store.push_back(*n);
        break;
      }
      case Need::Text: store.push_back(display_text(v)); break;
    }
  }
  try {
    return fmt::vsprintf(fmt::string_view(format.data(), format.size()),
                         fmt::basic_format_args<fmt::printf_context>(store));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string printf_fill(std::string_view format, Args values) {
  auto filled = printf_format(format, values);
  return filled ? std::move(*filled) : std::string(format);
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
