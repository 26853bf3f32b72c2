// Word-at-a-time helpers for short byte runs (entry-point names, table
// keys): loads, a 64-bit mix for hashing, and equality without a byte loop.
#pragma once

#include <cstdint>
#include <cstring>

namespace hall::bytes {

// n <= 8 bytes as one word (zero-filled).
inline std::uint64_t load(const char* p, std::size_t n) noexcept {
  std::uint64_t w = 0;
  if (n) std::memcpy(&w, p, n);
  return w;
}
inline std::uint64_t load8(const char* p) noexcept {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
inline std::uint64_t load4(const char* p) noexcept {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// The high and low halves of the 128-bit product, folded.
inline std::uint64_t mix(std::uint64_t a, std::uint64_t b) noexcept {
  const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

// Runs up to this long are compared inline, without a call.
constexpr std::size_t kInlineSame = 32;

// Equality of two runs of n bytes: up to kInlineSame bytes in at most four
// words, the last ones read overlapping, without a branch between them.
inline bool same(const char* x, const char* y, std::size_t n) noexcept {
  if (n > kInlineSame) return std::memcmp(x, y, n) == 0;
  if (n > 16)
    return ((load8(x) ^ load8(y)) | (load8(x + 8) ^ load8(y + 8)) | (load8(x + n - 16) ^ load8(y + n - 16)) |
            (load8(x + n - 8) ^ load8(y + n - 8))) == 0;
  if (n >= 8) return ((load8(x) ^ load8(y)) | (load8(x + n - 8) ^ load8(y + n - 8))) == 0;
  if (n >= 4) return ((load4(x) ^ load4(y)) | (load4(x + n - 4) ^ load4(y + n - 4))) == 0;
  for (std::size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

}  // namespace hall::bytes
