#include "frame/platform.hpp"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <iostream>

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

bool Platform::write_file(std::string_view path, std::string_view content, std::string_view mode) {
  if (!valid_write_mode(mode)) return false;
  auto full = resolve(path);
  if (!full) return false;
  std::FILE* f = std::fopen(full->c_str(), std::string(mode).c_str());
  if (!f) return false;
  bool ok = content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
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
