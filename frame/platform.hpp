// The platform services modules use: debug-log files, clock, random source,
// standard output, digest and the deployment settings. One instance belongs
// to each Host; tests fix the clock, seed the random source, capture output
// and point the files at a folder of their own.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "link.hpp"
#include "settings.hpp"

namespace hall {

class Platform {
 public:
  Platform();

  // What an operation keeps of this platform: a link that reads as gone once
  // the platform is destroyed (frame/link.hpp).
  Link<Platform> link() { return anchor_.link(*this); }
  Link<const Platform> link() const { return anchor_.link(*this); }

  // Files: paths are relative to root() (the working directory by default).
  // A path that is absolute or climbs out with ".." is refused.
  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }
  // Writes content with an fopen mode of the C library, as the mode says:
  // w, wb, w+, w+b, wb+ replace the file and a, ab, a+, a+b, ab+ append to
  // it (both create it when missing); r+, r+b, rb+ write over an existing
  // file from its start; wx, wbx, w+x, wb+x, w+bx create a missing file; r
  // and rb cannot write and answer false. Writes only to a regular file
  // with one name (a single hard link) reached without symbolic links: a
  // link (at the file or at a folder on the way), a file with a second
  // hard link, a named pipe, a device or a missing folder answers false at
  // once and changes nothing. Replacing, updating and creating writes go
  // through a temporary file in the same folder renamed over the name (or
  // a file removed again), and an append cut short is cut back, so a failed
  // write leaves the old content. True only when opening, writing and
  // closing all succeed.
  bool write_file(std::string_view path, std::string_view content, std::string_view mode);
  bool dir_exists(std::string_view path) const;
  // True for the modes write_file takes (those above).
  static bool valid_write_mode(std::string_view mode);

  // Clock: the local wall-clock time; fix_clock() pins it for tests.
  void fix_clock(std::time_t t) { fixed_time_ = t; }
  void unfix_clock() { fixed_time_.reset(); }
  std::time_t now() const;
  // The local time formatted with strftime; "" for an empty or failing format.
  std::string local_time(std::string_view format) const;

  // Random source: uniform integers in the closed range [lo, hi] (the bounds
  // in either order).
  std::int64_t random(std::int64_t lo, std::int64_t hi);
  void reseed(std::uint64_t seed) { rng_.seed(seed); }
  void reseed_from_clock() { rng_.seed(static_cast<std::uint64_t>(now())); }

  // Standard output, or a capture buffer when capturing. send_output_to()
  // names another stream (the host tool keeps standard output for answers);
  // the stream must outlive the platform.
  void out(std::string_view text);
  void send_output_to(std::ostream& stream) { output_ = &stream; }
  void capture_output(bool on) { capturing_ = on; captured_.clear(); }
  const std::string& captured() const { return captured_; }

  // Deployment settings (frame/settings.hpp), read by modules when they
  // answer; changing one takes effect on the next call.
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  const std::string& setting(SettingId s) const { return settings_.get(s); }

  // Digest of a text (MD5, lower-case hex). The signing key is the setting
  // signing.key ("" until set); it is never logged or shown.
  std::string digest(std::string_view text) const;
  void set_signing_key(std::string key) { settings_.set(SettingId::SigningKey, std::move(key)); }
  const std::string& signing_key() const { return settings_.get(SettingId::SigningKey); }

 private:
  std::optional<std::filesystem::path> resolve(std::string_view path) const;

  std::filesystem::path root_;
  std::optional<std::time_t> fixed_time_;
  std::mt19937_64 rng_;
  std::ostream* output_;
  bool capturing_ = false;
  std::string captured_;
  Settings settings_;
  Anchor anchor_;  // last: gone before anything else of the platform is destroyed
};

}  // namespace hall
