#include "frame/keys.hpp"

#include <algorithm>

namespace hall {

namespace {

// Odd seeds for the multiplicative hash, the same sequence on every run.
std::uint64_t seed_at(unsigned i) noexcept {
  std::uint64_t z = 0x9E3779B97F4A7C15ull * (i + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return (z ^ (z >> 31)) | 1;
}

// Sets up to this size search this many seeds for one under which no two
// keys share a slot; larger ones take the first seed and probe.
constexpr std::size_t kPerfectUpTo = 64;
constexpr unsigned kSeeds = 256;

// The slot table's size as a power of two: at least twice the keys.
unsigned slot_bits(std::size_t count) {
  unsigned bits = 1;
  while ((std::size_t{1} << bits) < 2 * count) ++bits;
  return bits;
}

std::size_t home(std::uint64_t k, std::uint64_t seed, unsigned bits) {
  return static_cast<std::size_t>((k * seed) >> (64 - bits));
}

struct Layout {
  std::uint64_t seed;
  unsigned bits;
};

// The number of keys that would share a home slot under seed.
std::size_t shared_under(const std::vector<std::uint64_t>& keys, std::uint64_t seed, unsigned bits,
                         std::vector<unsigned char>& used) {
  used.assign(std::size_t{1} << bits, 0);
  std::size_t shared = 0;
  for (std::uint64_t k : keys) {
    unsigned char& u = used[home(k, seed, bits)];
    shared += u;
    u = 1;
  }
  return shared;
}

// A small set takes the first seed, and the smallest table up to four times
// the least, under which no two keys share a home slot; failing that (and
// for a large set) the least table and the first seed, probing.
Layout pick_layout(const std::vector<std::uint64_t>& keys) {
  const unsigned least = slot_bits(keys.size());
  if (keys.size() > kPerfectUpTo) return {seed_at(0), least};
  std::vector<unsigned char> used;
  for (unsigned bits = least; bits <= least + 2; ++bits)
    for (unsigned t = 0; t < kSeeds; ++t)
      if (shared_under(keys, seed_at(t), bits, used) == 0) return {seed_at(t), bits};
  return {seed_at(0), least};
}

// The positions of the distinct entries, each the first of its value, found
// through a probing table of their hash keys.
template <class Same>
std::vector<std::size_t> distinct(const std::vector<std::uint64_t>& keys, Same same) {
  const unsigned bits = slot_bits(keys.size());
  const std::size_t mask = (std::size_t{1} << bits) - 1;
  std::vector<std::size_t> table(mask + 1, kNoKey);
  std::vector<std::size_t> firsts;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::size_t s = home(keys[i], seed_at(0), bits);
    bool seen = false;
    for (; table[s] != kNoKey; s = (s + 1) & mask)
      if (keys[table[s]] == keys[i] && same(table[s], i)) {
        seen = true;
        break;
      }
    if (seen) continue;
    table[s] = i;
    firsts.push_back(i);
  }
  return firsts;
}

}  // namespace

NameIndex::NameIndex(std::span<const std::string_view> names) {
  std::vector<std::uint64_t> all(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) all[i] = key(names[i]);
  const auto firsts = distinct(all, [&](std::size_t a, std::size_t b) { return names[a] == names[b]; });
  count_ = firsts.size();
  if (count_ == 0) return;
  std::vector<std::uint64_t> keys;
  std::size_t bytes = 0;
  for (std::size_t f : firsts) {
    keys.push_back(all[f]);
    bytes += names[f].size();
  }
  const Layout layout = pick_layout(keys);
  shift_ = 64 - layout.bits;
  mask_ = (std::size_t{1} << layout.bits) - 1;
  seed_ = layout.seed;
  slots_.assign(mask_ + 1, Slot{});
  text_.reserve(bytes);
  for (std::size_t j = 0; j < count_; ++j) {
    const std::string_view name = names[firsts[j]];
    std::size_t i = slot_of(keys[j]);
    while (slots_[i].pos != kNoKey) i = (i + 1) & mask_;
    slots_[i] = {keys[j], firsts[j], static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(name.size())};
    text_.append(name);
  }
}

IdIndex::IdIndex(std::span<const std::int64_t> ids) {
  std::vector<std::uint64_t> all(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) all[i] = static_cast<std::uint64_t>(ids[i]);
  const auto firsts = distinct(all, [](std::size_t, std::size_t) { return true; });
  count_ = firsts.size();
  if (count_ == 0) return;
  // Ids given as one run, each one more than the one before, are found by
  // offset.
  bool run = firsts.size() == ids.size();
  for (std::size_t i = 1; run && i < ids.size(); ++i) run = ids[i - 1] != INT64_MAX && ids[i] == ids[i - 1] + 1;
  if (run) {
    base_ = ids[0];
    run_ = count_;
    return;
  }
  std::vector<std::uint64_t> keys;
  for (std::size_t f : firsts) keys.push_back(all[f]);
  const Layout layout = pick_layout(keys);
  shift_ = 64 - layout.bits;
  mask_ = (std::size_t{1} << layout.bits) - 1;
  seed_ = layout.seed;
  slots_.assign(mask_ + 1, Slot{});
  for (std::size_t j = 0; j < count_; ++j) {
    const std::int64_t id = ids[firsts[j]];
    std::size_t i = slot_of(id);
    while (slots_[i].pos != kNoKey) i = (i + 1) & mask_;
    slots_[i] = {id, firsts[j]};
  }
}

}  // namespace hall
