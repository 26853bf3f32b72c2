#include "frame/debug_log.hpp"

#include "frame/bind.hpp"
#include "frame/text.hpp"

namespace hall {

Value file_writer(Platform& platform, std::string path) {
  return bind([p = platform.link(), path = std::move(path)](const Value& content, const Value& mode) {
    std::string_view m = mode.is_nil() ? std::string_view("w+b") : mode.text().value_or("");
    if (!content.is_text() && !content.is_number()) return false;
    return p->write_file(path, display_text(content), m);
  });
}

Value timestamp_appender(Platform& platform, std::string path) {
  return bind([p = platform.link(), path = std::move(path)](Args args) {
    const Value& f = args.empty() ? Value() : args[0];
    std::string format = (f.is_text() || f.is_number()) ? display_text(f) : std::string();
    std::string text = args.size() > 1 ? printf_fill(format, args.subspan(1)) : std::move(format);
    // One call, one line: a line end or other control byte in the text (a
    // filled value, or the format) is written escaped, so no value can start
    // a line of its own.
    std::string line = p->local_time("%Y-%m-%d %H:%M:%S") + "\t\t" + escape_controls(text) + "\n";
    p->write_file(path, line, "a");
  });
}

}  // namespace hall
