// Key indexes for constant rows: the positions of a set of names or of ids,
// fixed when a module builds its tables, so that a call finds a row or a
// field without hashing the text through a table and without a probe chain.
//
// NameIndex maps each of its names to the position it was given at (0, 1,
// ...). Names are compared exactly (case and every byte included); a name
// given twice keeps its first position; the empty name is a name like any
// other. find() answers kNoKey for a name not in the set. The slot of a
// name is chosen when the index is built: the seed of a multiplicative hash
// of the name's length and its first, middle and last eight bytes, and the
// size of the slot table, are searched until no two names share a slot, so
// a lookup reads one slot and compares one name. A set for which none turns
// up (any set of more than 64) probes the following slots instead; the
// answers are the same.
//
// IdIndex does the same for 64-bit ids: every id, INT64_MIN and INT64_MAX
// included, is found or answers kNoKey, and a run of consecutive ids is
// found by offset.
//
// Both copy what they need (a NameIndex keeps its own copy of the names), so
// they may outlive the rows they were built from. Lookups are const,
// noexcept, allocate nothing and are safe from several threads at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/bytes.hpp"

namespace hall {

inline constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

class NameIndex {
 public:
  NameIndex() = default;
  explicit NameIndex(std::span<const std::string_view> names);
  NameIndex(std::initializer_list<std::string_view> names)
      : NameIndex(std::span<const std::string_view>(names.begin(), names.size())) {}

  // The position of name, or kNoKey.
  std::size_t find(std::string_view name) const noexcept {
    if (slots_.empty()) return kNoKey;
    const std::uint64_t k = key(name);
    for (std::size_t i = slot_of(k);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.pos == kNoKey) return kNoKey;
      if (s.key == k && s.size == name.size() && bytes::same(text_.data() + s.at, name.data(), name.size()))
        return s.pos;
    }
  }
  std::size_t size() const noexcept { return count_; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::size_t pos = kNoKey;  // kNoKey: an empty slot
    std::uint32_t at = 0;      // the name's bytes in text_
    std::uint32_t size = 0;
  };
  // The length and the first, middle and last eight bytes, mixed.
  static std::uint64_t key(std::string_view name) noexcept {
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t a, b, c;
    if (n >= 8) {
      a = bytes::load8(p);
      b = bytes::load8(p + n - 8);
      c = bytes::load8(p + n / 2 - 4);
    } else if (n >= 4) {  // overlapping halves, read without a copy
      a = bytes::load4(p) | (static_cast<std::uint64_t>(bytes::load4(p + n - 4)) << 32);
      b = 0;
      c = 0;
    } else {
      a = n ? (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
                  (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                  static_cast<unsigned char>(p[n - 1])
            : 0;
      b = 0;
      c = 0;
    }
    return bytes::mix(a ^ 0x9E3779B97F4A7C15ull, b ^ 0xBF58476D1CE4E5B9ull) ^
           bytes::mix(c ^ 0x94D049BB133111EBull, n ^ 0x2545F4914F6CDD1Dull);
  }
  std::size_t slot_of(std::uint64_t k) const noexcept { return static_cast<std::size_t>((k * seed_) >> shift_); }

  std::vector<Slot> slots_;  // a power of two, at least twice the names
  std::string text_;         // the names, end to end
  std::uint64_t seed_ = 1;   // odd
  unsigned shift_ = 63;      // 64 - log2(slots)
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

class IdIndex {
 public:
  IdIndex() = default;
  explicit IdIndex(std::span<const std::int64_t> ids);
  IdIndex(std::initializer_list<std::int64_t> ids)
      : IdIndex(std::span<const std::int64_t>(ids.begin(), ids.size())) {}

  // The position of id, or kNoKey.
  std::size_t find(std::int64_t id) const noexcept {
    const std::uint64_t offset = static_cast<std::uint64_t>(id) - static_cast<std::uint64_t>(base_);
    if (offset < run_) return static_cast<std::size_t>(offset);
    if (slots_.empty()) return kNoKey;
    for (std::size_t i = slot_of(id);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.pos == kNoKey) return kNoKey;
      if (s.id == id) return s.pos;
    }
  }
  std::size_t size() const noexcept { return count_; }

 private:
  struct Slot {
    std::int64_t id = 0;
    std::size_t pos = kNoKey;
  };
  std::size_t slot_of(std::int64_t id) const noexcept {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * seed_) >> shift_);
  }

  // When every id is one run base_, base_ + 1, ..., it is found by offset
  // and the slots stay empty.
  std::int64_t base_ = 0;
  std::uint64_t run_ = 0;
  std::vector<Slot> slots_;
  std::uint64_t seed_ = 1;
  unsigned shift_ = 63;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};

}  // namespace hall
