// Test support for the debug logs: reading a log back and a clock pinned to
// a known instant read in UTC, so time stamps are fixed texts.
#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support.hpp"

namespace hall::test {

// The file's whole content; "" when it does not exist.
inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// 2026-12-31 10:58:05 UTC.
constexpr std::time_t kStampTime = 1798714685;
constexpr const char* kStamp = "2026-12-31 10:58:05";

// Pins the host's clock at kStampTime and reads local time in UTC while it
// lives.
class UtcClock {
 public:
  explicit UtcClock(TestHost& h) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    h.host.platform().fix_clock(kStampTime);
  }
  ~UtcClock() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  UtcClock(const UtcClock&) = delete;
  UtcClock& operator=(const UtcClock&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace hall::test
