#include "frame/debug_log.hpp"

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

}  // namespace hall
