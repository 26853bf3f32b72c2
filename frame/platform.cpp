#include "frame/platform.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <vector>

namespace hall {

Platform::Platform()
    : root_("."), rng_(static_cast<std::uint64_t>(std::time(nullptr))), output_(&std::cout) {}

bool Platform::valid_write_mode(std::string_view mode) {
  static constexpr std::array<std::string_view, 10> kModes = {"w", "wb", "w+", "w+b", "wb+",
                                                               "a", "ab", "a+", "a+b", "ab+"};
  for (auto m : kModes)
    if (m == mode) return true;
  return false;
}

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

}  // namespace

// The path's folders are entered one by one and neither they nor the file
// may be a symbolic link; the file is opened without blocking (a named pipe
// cannot hold the call) and written only when it is a regular file, which
// is emptied, for a replacing mode, only after that check.
bool Platform::write_file(std::string_view path, std::string_view content, std::string_view mode) {
  if (!valid_write_mode(mode) || !resolve(path)) return false;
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
  const bool append = mode.front() == 'a';
  Fd file(::openat(dir.get(), parts.back().c_str(),
                   O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0), 0666));
  if (file.get() < 0) return false;
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!append && ::ftruncate(file.get(), 0) != 0) return false;
  bool ok = write_all(file.get(), content);
  return file.close() && ok;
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
