#include "frame/platform.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

namespace hall {

Platform::Platform()
    : root_("."), rng_(static_cast<std::uint64_t>(std::time(nullptr))), output_(&std::cout) {}

namespace {

// What an fopen mode does to the file it names.
enum class Opening {
  Read,     // r, rb: read only, so a write fails
  Replace,  // w...: created or emptied
  Update,   // r+...: an existing file, written over from its start
  Append,   // a...: created when missing, written at its end
  Create,   // w...x: created, failing when the file exists
};

// The modes of the C library (C11), each with what it does.
std::optional<Opening> opening(std::string_view mode) {
  struct Mode {
    std::string_view text;
    Opening opening;
  };
  static constexpr Mode kModes[] = {
      {"r", Opening::Read},      {"rb", Opening::Read},     {"w", Opening::Replace},   {"wb", Opening::Replace},
      {"w+", Opening::Replace},  {"w+b", Opening::Replace}, {"wb+", Opening::Replace}, {"r+", Opening::Update},
      {"r+b", Opening::Update},  {"rb+", Opening::Update},  {"a", Opening::Append},    {"ab", Opening::Append},
      {"a+", Opening::Append},   {"a+b", Opening::Append},  {"ab+", Opening::Append},  {"wx", Opening::Create},
      {"wbx", Opening::Create},  {"w+x", Opening::Create},  {"wb+x", Opening::Create}, {"w+bx", Opening::Create},
  };
  for (const Mode& m : kModes)
    if (m.text == mode) return m.opening;
  return std::nullopt;
}

}  // namespace

bool Platform::valid_write_mode(std::string_view mode) { return opening(mode).has_value(); }

std::optional<std::filesystem::path> Platform::resolve(std::string_view path) const {
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::filesystem::path p{std::string(path)};
  if (p.is_absolute() || p.has_root_name()) return std::nullopt;
  for (const auto& part : p)
    if (part == "..") return std::nullopt;
  return root_ / p;
}

namespace {

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now; false when closing reports an error.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Copies from's bytes after its first `skip` to the end of `to`.
bool copy_tail(int from, off_t skip, int to) {
  std::array<char, 65536> buf;
  for (off_t at = skip;;) {
    ssize_t n = ::pread(from, buf.data(), buf.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(to, std::string_view(buf.data(), static_cast<std::size_t>(n)))) return false;
    at += n;
  }
}

// True when fd is a regular file with no other name (a hard link elsewhere
// would let the write reach a file outside the folder).
bool lone_regular(int fd, struct stat& st) {
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// Writes content, then the old file's bytes after as many as content holds
// (for an update), into a new file beside `name` and renames it over `name`,
// so the name shows either the old content or the whole new one. `old` is
// the file being replaced (its permission bits are kept), or -1.
bool replace_through_temporary(int dir, const std::string& name, std::string_view content, int old, bool update) {
  static std::atomic<std::uint64_t> serial{0};
  const std::string stem = "." + name.substr(0, 200) + ".";
  std::string temp;
  Fd file(-1);
  for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
    std::uint64_t tag = (static_cast<std::uint64_t>(::getpid()) << 32) ^ serial.fetch_add(1) ^
                        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
    temp = stem + hex + ".tmp";
    file.reset(::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0 && errno != EEXIST) return false;
  }
  if (file.get() < 0) return false;
  struct stat st {};
  bool ok = write_all(file.get(), content);
  if (ok && old >= 0) {
    ok = ::fstat(old, &st) == 0 && ::fchmod(file.get(), st.st_mode & 07777) == 0;
    if (ok && update) ok = copy_tail(old, static_cast<off_t>(content.size()), file.get());
  }
  ok = file.close() && ok;
  ok = ok && ::renameat(dir, temp.c_str(), dir, name.c_str()) == 0;
  if (!ok) ::unlinkat(dir, temp.c_str(), 0);
  return ok;
}

// Appends content whole or not at all: after a short write (a full disk) the
// file is cut back to where this write began, unless more was written after.
bool append_whole(int fd, std::string_view content) {
  if (content.empty()) return true;
  ssize_t n;
  do n = ::write(fd, content.data(), content.size());
  while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(content.size())) return true;
  if (n <= 0) return false;
  const off_t end = ::lseek(fd, 0, SEEK_CUR);
  const off_t began = end - n;
  bool ok = write_all(fd, content.substr(static_cast<std::size_t>(n)));
  if (!ok && end >= 0) {
    struct stat st {};
    const off_t now = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &st) == 0 && st.st_size == now) (void)::ftruncate(fd, began);
  }
  return ok;
}

}  // namespace

// The path's folders are entered one by one and neither they nor the file
// may be a symbolic link; the file must be a regular file with one name. It
// is opened without blocking (a named pipe cannot hold the call). Replacing
// and updating modes write a temporary file in the same folder and rename it
// over the file; appending cuts a short write back off. Either way a failed
// write leaves the old content.
bool Platform::write_file(std::string_view path, std::string_view content, std::string_view mode) {
  const auto how = opening(mode);
  if (!how || !resolve(path)) return false;
  std::vector<std::string> parts;
  for (const auto& part : std::filesystem::path(std::string(path)))
    if (part != ".") parts.push_back(part.string());
  if (parts.empty() || parts.back().empty()) return false;

  Fd dir(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return false;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    int next = ::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return false;
    dir.reset(next);
  }
  const std::string& name = parts.back();
  // What stands at the name now, looked at without opening it (a device is
  // never opened).
  struct stat st {};
  bool exists = ::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && (!S_ISREG(st.st_mode) || st.st_nlink != 1)) return false;
  constexpr int kOpen = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

  switch (*how) {
    case Opening::Read: return false;  // a file opened for reading takes no write
    case Opening::Create: {
      if (exists) return false;
      Fd file(::openat(dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpen, 0666));
      if (file.get() < 0) return false;
      bool ok = write_all(file.get(), content);
      ok = file.close() && ok;
      if (!ok) ::unlinkat(dir.get(), name.c_str(), 0);
      return ok;
    }
    case Opening::Replace:
    case Opening::Update: {
      if (!exists && *how == Opening::Update) return false;
      // The file is opened as the mode would open it (never emptied), so a
      // file this process may not write is refused as fopen would refuse it.
      const int access = *how == Opening::Update ? O_RDWR : O_WRONLY;
      Fd old(exists ? ::openat(dir.get(), name.c_str(), access | kOpen) : -1);
      if (exists && (old.get() < 0 || !lone_regular(old.get(), st))) return false;
      return replace_through_temporary(dir.get(), name, content, old.get(), *how == Opening::Update);
    }
    case Opening::Append: {
      Fd file(::openat(dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_APPEND | kOpen, 0666));
      if (file.get() < 0 || !lone_regular(file.get(), st)) return false;
      bool ok = append_whole(file.get(), content);
      return file.close() && ok;
    }
  }
  return false;
}

bool Platform::dir_exists(std::string_view path) const {
  auto full = resolve(path);
  std::error_code ec;
  return full && std::filesystem::is_directory(*full, ec);
}

std::time_t Platform::now() const { return fixed_time_ ? *fixed_time_ : std::time(nullptr); }

std::string Platform::local_time(std::string_view format) const {
  if (format.empty()) return "";
  std::time_t t = now();
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return "";
  std::array<char, 256> buf{};
  std::size_t n = std::strftime(buf.data(), buf.size(), std::string(format).c_str(), &tm);
  return std::string(buf.data(), n);
}

std::int64_t Platform::random(std::int64_t lo, std::int64_t hi) {
  if (lo > hi) std::swap(lo, hi);
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng_);
}

void Platform::out(std::string_view text) {
  if (capturing_) {
    captured_.append(text);
  } else {
    *output_ << text << std::flush;
  }
}

std::string Platform::digest(std::string_view text) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int len = 0;
  if (EVP_Digest(text.data(), text.size(), md.data(), &len, EVP_md5(), nullptr) != 1) return "";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[md[i] >> 4]);
    out.push_back(kHex[md[i] & 15]);
  }
  return out;
}

}  // namespace hall
