#include "frame/registry.hpp"

#include <algorithm>
#include <cstring>

namespace hall {

namespace {
const Value kNil;

inline std::uint64_t mix(std::uint64_t a, std::uint64_t b) noexcept {
  unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

inline std::uint64_t load(const char* p, std::size_t n) noexcept {
  std::uint64_t w = 0;
  if (n) std::memcpy(&w, p, n);
  return w;
}

// Equality of two names, word by word (names are short); the last word is
// read overlapping the one before, so there is no byte loop.
inline bool same(std::string_view a, std::string_view b) noexcept {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n < 8) return load(x, n) == load(y, n);
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (load(x + i, 8) != load(y + i, 8)) return false;
  return load(x + n - 8, 8) == load(y + n - 8, 8);
}

}  // namespace

EntryRegistry::EntryRegistry() : slots_(1024), mask_(1023) {}

// Entry-point names share long prefixes, so the hash reads the first, the
// middle and the last eight bytes and the length; the full name is compared
// on a hash match.
__attribute__((always_inline)) inline std::uint64_t EntryRegistry::hash(std::string_view name) noexcept {
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t a, b, c;
  if (n >= 8) {
    a = load(p, 8);
    b = load(p + n - 8, 8);
    c = load(p + n / 2 - 4, 8);
  } else {
    a = load(p, n);
    b = 0;
    c = 0;
  }
  return mix(a ^ 0x9E3779B97F4A7C15ull, b ^ 0xBF58476D1CE4E5B9ull) ^
         mix(c ^ 0x94D049BB133111EBull, n ^ 0x2545F4914F6CDD1Dull);
}

__attribute__((always_inline)) inline const EntryRegistry::Slot* EntryRegistry::find(std::string_view name,
                                                                                 std::uint64_t h) const noexcept {
  const std::size_t mask = mask_;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.state == State::Empty) return nullptr;
    if (s.hash == h && s.state == State::Full && same(s.name, name)) return &s;
  }
}

void EntryRegistry::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  recent_ = {};
  used_ = 0;
  deleted_ = 0;
  const std::size_t mask = slots_.size() - 1;
  for (Slot& s : old) {
    if (s.state != State::Full) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].state != State::Empty) i = (i + 1) & mask;
    slots_[i] = std::move(s);
    ++used_;
  }
}

void EntryRegistry::publish(std::string_view name, Value v) {
  const std::uint64_t h = hash(name);
  Slot* s = const_cast<Slot*>(find(name, h));
  if (s) {
    if (depth_ > 0) graveyard_.push_back(std::move(s->value));
    if (v.is_nil()) {
      s->state = State::Deleted;
      s->name.clear();
      s->value = Value();
      --used_;
      ++deleted_;
    } else {
      s->value = std::move(v);
    }
    return;
  }
  if (v.is_nil()) return;
  if ((used_ + deleted_ + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = h & mask;
  while (slots_[i].state == State::Full) i = (i + 1) & mask;
  if (slots_[i].state == State::Deleted) --deleted_;
  slots_[i].hash = h;
  slots_[i].state = State::Full;
  slots_[i].name.assign(name);
  slots_[i].value = std::move(v);
  ++used_;
}

const Value& EntryRegistry::lookup(std::string_view name) const {
  const Slot* s = find(name, hash(name));
  return s ? s->value : kNil;
}


__attribute__((always_inline)) inline Value EntryRegistry::run(const Function* fn, Args args) {
  // While depth_ > 0 nothing this registry held is destroyed, so fn stays
  // valid even if the operation withdraws its own name.
  struct Depth {
    EntryRegistry& r;
    explicit Depth(EntryRegistry& reg) : r(reg) { ++r.depth_; }
    ~Depth() {
      if (--r.depth_ == 0 && !r.graveyard_.empty()) {
        std::vector<Value> dead;
        dead.swap(r.graveyard_);
      }
    }
  } depth(*this);
  try {
    return (*fn)(args);
  } catch (...) {
    return Value();
  }
}

Value EntryRegistry::invoke(const Value& op, Args args) {
  const OpPtr* p = op.op();
  if (!p) return {};
  OpPtr keep = *p;  // the value may live in a table the operation drops
  return run(keep.get(), args);
}

std::optional<Value> EntryRegistry::call(std::string_view name, Args args) {
  // Hosts call by names they keep (literals, interned texts), so a small
  // cache keyed by where the name lives skips the hash; a hit is still
  // checked against the slot's own name, so a reused buffer or a withdrawn
  // name never reaches the wrong operation.
  Recent& r = recent_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) & (kRecent - 1)];
  const Slot* s = nullptr;
  if (r.data == name.data() && r.size == name.size()) {
    const Slot& c = slots_[r.slot];
    if (c.state == State::Full && same(c.name, name)) s = &c;
  }
  if (!s) {
    s = find(name, hash(name));
    if (!s) return std::nullopt;
    r = Recent{name.data(), name.size(), static_cast<std::size_t>(s - slots_.data())};
  }
  const OpPtr* op = s->value.op();
  if (!op) return std::nullopt;
  return run(op->get(), args);
}

std::vector<std::string> EntryRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(used_);
  for (const Slot& s : slots_)
    if (s.state == State::Full) out.push_back(s.name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace hall
