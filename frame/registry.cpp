#include "frame/registry.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace hall {

namespace {
// Registries made in this process so far; a registry made where a destroyed
// one stood still has an identity of its own.
std::atomic<std::uint64_t> g_registries{0};
}  // namespace

EntryRegistry::EntryRegistry() : slots_(1024), mask_(1023), id_(g_registries.fetch_add(1, std::memory_order_relaxed) + 1) {}

// Entry-point names share long prefixes, so the hash reads the first, the
// middle and the last eight bytes and the length; the full name is compared
// on a hash match.
__attribute__((always_inline)) inline std::uint64_t EntryRegistry::hash(std::string_view name) noexcept {
  const char* p = name.data();
  const std::size_t n = name.size();
  std::uint64_t a, b, c;
  if (n >= 8) {
    a = bytes::load(p, 8);
    b = bytes::load(p + n - 8, 8);
    c = bytes::load(p + n / 2 - 4, 8);
  } else {
    a = bytes::load(p, n);
    b = 0;
    c = 0;
  }
  return bytes::mix(a ^ 0x9E3779B97F4A7C15ull, b ^ 0xBF58476D1CE4E5B9ull) ^
         bytes::mix(c ^ 0x94D049BB133111EBull, n ^ 0x2545F4914F6CDD1Dull);
}

__attribute__((always_inline)) inline const EntryRegistry::Slot* EntryRegistry::find(std::string_view name,
                                                                                 std::uint64_t h) const noexcept {
  const std::size_t mask = mask_;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.state == State::Empty) return nullptr;
    if (s.hash == h && s.state == State::Full && s.name.size() == name.size() && bytes::same(s.name.data(), name.data(), name.size()))
      return &s;
  }
}

void EntryRegistry::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  ++epoch_;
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
  ++epoch_;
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

void EntryRegistry::bury() noexcept {
  std::vector<Value> dead;
  dead.swap(graveyard_);
}

Value EntryRegistry::invoke(const Value& op, Args args) {
  const OpPtr* p = op.op();
  if (!p) return {};
  OpPtr keep = *p;  // the value may live in a table the operation drops
  return *run(keep.get(), args);
}

// The entry for a name found through the hash, or null when no slot holds
// it. A name too long to remember is answered through the scratch entry,
// which no later call finds.
const EntryRegistry::Recent* EntryRegistry::resolve(std::string_view name) {
  const Slot* s = find(name, hash(name));
  if (!s) return nullptr;
  const OpPtr* op = s->value.op();
  Recent& r = name.size() <= kRecentName ? recent_[recent_at(name.data())] : scratch_;
  r.data = name.size() <= kRecentName ? name.data() : nullptr;
  r.size = name.size();
  r.epoch = epoch_;
  r.value = &s->value;
  r.fn = op ? op->get() : nullptr;
  if (name.size() <= kRecentName && !name.empty()) std::memcpy(r.name, name.data(), name.size());
  return &r;
}

void EntryRegistry::refresh(Handle& h) const noexcept {
  const Slot* s = find(h.name_, hash(h.name_));
  const OpPtr* op = s ? s->value.op() : nullptr;
  h.registry_ = id_;
  h.epoch_ = epoch_;
  h.fn_ = op ? op->get() : nullptr;
  h.value_ = s ? &s->value : nullptr;
}

const Value& EntryRegistry::find_value(std::string_view name) const noexcept {
  const Slot* s = find(name, hash(name));
  return s ? s->value : kNoValue;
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
