#include "frame/debug_log.hpp"

#include <cstdio>
#include <cstring>

#include "frame/bind.hpp"
#include "frame/text.hpp"

namespace hall {

Value file_writer(Platform& platform, std::string path) {
  Platform* p = &platform;
  return bind([p, path = std::move(path)](const Value& content, const Value& mode) {
    std::string_view m = mode.is_nil() ? std::string_view("w+b") : mode.text().value_or("");
    if (!content.is_text() && !content.is_number()) return false;
    return p->write_file(path, display_text(content), m);
  });
}

Value timestamp_appender(Platform& platform, std::string path) {
  Platform* p = &platform;
  return bind([p, path = std::move(path)](Args args) {
    const Value& f = args.empty() ? Value() : args[0];
    std::string format = (f.is_text() || f.is_number()) ? display_text(f) : std::string();
    std::string text = args.size() > 1 ? fill_format(format, args.subspan(1)) : std::move(format);
    std::string line = p->local_time("%Y-%m-%d %H:%M:%S") + "\t\t" + text + "\n";
    p->write_file(path, line, "a");
  });
}

std::string fill_format(std::string_view format, Args values) {
  std::string out;
  out.reserve(format.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    char d = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c == '%' && d == '%') {
      out.push_back('%');
      ++i;
    } else if (c == '%' && (d == 's' || d == 'd') && next < values.size()) {
      out.append(display_text(values[next++]));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string format_values(std::string_view format, Args values) {
  std::string out;
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c != '%') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    // %[flags][width][.precision]conversion, widths and precisions of at most
    // two digits, as printf-style formats in module data use.
    std::size_t j = i + 1;
    while (j < format.size() && std::strchr("-+ #0", format[j])) ++j;
    std::size_t digits = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2) ++j, ++digits;
    if (j < format.size() && format[j] == '.') {
      ++j;
      digits = 0;
      while (j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2) ++j, ++digits;
    }
    if (j >= format.size()) {
      out.append(format.substr(i));
      break;
    }
    char conv = format[j];
    std::string spec(format.substr(i, j - i));
    std::string verbatim(format.substr(i, j - i + 1));
    const Value* v = next < values.size() ? &values[next] : nullptr;
    char buf[128];
    int n = -1;
    if (v && std::strchr("diuxXo", conv)) {
      if (auto w = v->whole()) {
        std::string f = spec + "ll" + conv;
        n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<long long>(*w));
      }
    } else if (v && conv == 'c') {
      if (auto w = v->whole(); w && *w >= 0 && *w <= 255) {
        std::string f = spec + 'c';
        n = std::snprintf(buf, sizeof buf, f.c_str(), static_cast<int>(*w));
      }
    } else if (v && std::strchr("eEfFgG", conv)) {
      if (auto d = v->number()) {
        std::string f = spec + conv;
        n = std::snprintf(buf, sizeof buf, f.c_str(), *d);
      }
    } else if (v && conv == 's') {
      std::string s = display_text(*v);
      std::string f = spec + "s";
      int len = std::snprintf(nullptr, 0, f.c_str(), s.c_str());
      if (len >= 0) {
        std::string filled(static_cast<std::size_t>(len) + 1, '\0');
        std::snprintf(filled.data(), filled.size(), f.c_str(), s.c_str());
        filled.resize(static_cast<std::size_t>(len));
        // A text holding a zero byte is written whole, not cut at the zero.
        if (s.find('\0') != std::string::npos && spec == "%") filled = s;
        out.append(filled);
        ++next;
        i = j + 1;
        continue;
      }
    }
    if (n >= 0) {
      out.append(buf, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buf - 1));
      ++next;
    } else {
      out.append(verbatim);
    }
    i = j + 1;
  }
  return out;
}

}  // namespace hall
