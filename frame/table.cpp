#include "frame/table.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "frame/bytes.hpp"

namespace hall {

namespace {

// A borrowed view of a key: booleans, then numbers, then texts. A whole
// number (an integer, or a real with a whole value in range) is viewed as
// the integer it equals, as it is stored.
struct KeyView {
  int rank = -1;  // -1: not a key
  bool b = false;
  bool is_int = false;
  std::int64_t i = 0;
  double d = 0;  // a number with a fraction (or out of the integer range)
  std::string_view s;
};

KeyView view(const Value& v) noexcept {
  KeyView k;
  switch (v.kind()) {
    case Kind::Bool: k.rank = 0; k.b = *v.boolean(); break;
    case Kind::Int: k.rank = 1; k.is_int = true; k.i = *v.whole(); break;
    case Kind::Real:
      k.d = *v.number();
      if (std::isnan(k.d)) break;
      k.rank = 1;
      if (auto w = whole_number(k.d)) {
        k.is_int = true;
        k.i = *w;
      }
      break;
    case Kind::Text: k.rank = 2; k.s = *v.text(); break;
    default: break;
  }
  return k;
}

KeyView view(std::string_view s) noexcept {
  KeyView k;
  k.rank = 2;
  k.s = s;
  return k;
}

KeyView view(std::int64_t i) noexcept {
  KeyView k;
  k.rank = 1;
  k.is_int = true;
  k.i = i;
  return k;
}

bool less(const KeyView& a, const KeyView& b) noexcept {
  if (a.rank != b.rank) return a.rank < b.rank;
  switch (a.rank) {
    case 0: return a.b < b.b;
    case 1:  // exact across the two kinds
      if (a.is_int && b.is_int) return a.i < b.i;
      if (a.is_int) return number_order(a.i, b.d) < 0;
      if (b.is_int) return number_order(b.i, a.d) > 0;
      return a.d < b.d;
    case 2: return a.s < b.s;
    default: return false;
  }
}

using bytes::load4;
using bytes::load8;
using bytes::mix;

constexpr std::uint64_t kK0 = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kK1 = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t kK2 = 0x94D049BB133111EBull;
constexpr std::uint64_t kK3 = 0xD6E8FEB86659FD93ull;

// Every byte counts, two words to a multiply; up to 32 bytes (the usual
// field names and text keys) take two multiplies that run side by side.
// Runs shorter than a word are read in overlapping halves.
inline std::uint64_t text_hash(std::string_view s) noexcept {
  const char* p = s.data();
  std::size_t n = s.size();
  if (n <= 16) {
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
      a = load8(p);
      b = load8(p + n - 8);
    } else if (n >= 4) {
      a = load4(p);
      b = load4(p + n - 4);
    } else if (n > 0) {
      a = (static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
          (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
          static_cast<unsigned char>(p[n - 1]);
    }
    return mix(a ^ kK1, b ^ kK0 ^ n);
  }
  std::uint64_t h = kK0 ^ n;
  while (n > 32) {
    h = mix(load8(p) ^ kK1, load8(p + 8) ^ h);
    p += 16;
    n -= 16;
  }
  // 16 < n <= 32 bytes left: the first and the last 16, overlapping.
  return mix(load8(p) ^ kK1, load8(p + 8) ^ h) ^ mix(load8(p + n - 16) ^ kK2, load8(p + n - 8) ^ kK3);
}

inline std::uint64_t int_hash(std::int64_t i) noexcept { return mix(static_cast<std::uint64_t>(i) ^ kK0, kK1); }

std::uint64_t key_hash(const KeyView& k) noexcept {
  switch (k.rank) {
    case 0: return mix(k.b ? 1 : 2, kK2);
    case 1: {
      if (k.is_int) return int_hash(k.i);
      std::uint64_t bits;
      std::memcpy(&bits, &k.d, 8);
      return mix(bits ^ kK2, kK1);
    }
    default: return text_hash(k.s);
  }
}

// Probes: how a key of one form is hashed and recognised among the stored
// keys (which are normalised, so kinds match exactly).
struct TextProbe {
  std::string_view s;
  std::uint64_t hash() const noexcept { return text_hash(s); }
  KeyView key() const noexcept { return view(s); }
  [[gnu::always_inline]] bool match(const Value& k) const noexcept {
    auto t = k.text();
    return t && t->size() == s.size() && bytes::same(t->data(), s.data(), s.size());
  }
};

struct IntProbe {
  std::int64_t i;
  std::uint64_t hash() const noexcept { return int_hash(i); }
  KeyView key() const noexcept { return view(i); }
  bool match(const Value& k) const noexcept { return k.kind() == Kind::Int && *k.whole() == i; }
};

struct ViewProbe {
  const KeyView& k;
  std::uint64_t hash() const noexcept { return key_hash(k); }
  KeyView key() const noexcept { return k; }
  bool match(const Value& v) const noexcept {
    switch (k.rank) {
      case 0: return v.kind() == Kind::Bool && *v.boolean() == k.b;
      case 1:
        if (k.is_int) return v.kind() == Kind::Int && *v.whole() == k.i;
        return v.kind() == Kind::Real && *v.number() == k.d;
      case 2: return TextProbe{k.s}.match(v);
      default: return false;
    }
  }
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The first position whose key is not before k, by halves.
std::size_t lower_bound_of(const Table::Entries& entries, const KeyView& k) noexcept {
  std::size_t lo = 0, hi = entries.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (less(view(entries[mid].first), k)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

}  // namespace

bool key_less_general(const Value& a, const Value& b) noexcept { return less(view(a), view(b)); }
bool key_less_general(const Value& a, std::string_view b) noexcept { return less(view(a), view(b)); }
bool key_less_general(std::string_view a, const Value& b) noexcept { return less(view(a), view(b)); }
bool key_less_general(const Value& a, std::int64_t b) noexcept { return less(view(a), view(b)); }
bool key_less_general(std::int64_t a, const Value& b) noexcept { return less(view(a), view(b)); }

Table::Table(std::initializer_list<std::pair<std::string_view, Value>> fields) {
  // Records are a few fields: sorted where they stand, by their names, with
  // no buffer besides the entries themselves; a run of one name keeps its
  // last entry, as from_entries does.
  auto name = [&](std::size_t i) { return (fields.begin() + i)->first; };
  std::size_t order[kSmallRecord];
  const std::size_t n = fields.size();
  if (n > kSmallRecord) {
    Entries e;
    e.reserve(n);
    for (const auto& [key, v] : fields) e.emplace_back(Value(key), v);
    *this = from_entries(std::move(e));
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = i;
    for (; j > 0 && name(order[j - 1]) > name(i); --j) order[j] = order[j - 1];
    order[j] = i;
  }
  entries_.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    if (k + 1 < n && name(order[k]) == name(order[k + 1])) continue;
    const auto& [key, v] = *(fields.begin() + order[k]);
    if (!v.is_nil()) entries_.emplace_back(Value(key), v);
  }
  reindex();
}

Table Table::from_entries(Entries entries) {
  for (Entry& e : entries)
    if (e.first.kind() == Kind::Real)
      if (auto w = e.first.whole()) e.first = Value(*w);
  // Sorted by their keys' views, so each entry moves only once, into place.
  struct Keyed {
    KeyView key;
    std::size_t at;
  };
  std::vector<Keyed> order;
  order.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const KeyView k = view(entries[i].first);
    if (k.rank >= 0) order.push_back({k, i});
  }
  std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) { return less(a.key, b.key); });
  Table t;
  t.entries_.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Of a run of one key, the last entry stands.
    if (i + 1 < order.size() && !less(order[i].key, order[i + 1].key)) continue;
    Entry& e = entries[order[i].at];
    if (!e.second.is_nil()) t.entries_.push_back(std::move(e));
  }
  t.reindex();
  return t;
}

// The position of the entry whose key the probe matches, or kNone: through
// the index, else by a scan of a small table or a search by halves.
template <class K>
[[gnu::always_inline]] inline std::size_t Table::position(const K& key) const noexcept {
  if (index_.empty()) {
    if (entries_.size() > kScan) return unindexed(key);
    for (std::size_t p = 0; p < entries_.size(); ++p)
      if (key.match(entries_[p].first)) return p;
    return kNone;
  }
  const std::uint64_t h = key.hash();
  const Slot* slots = index_.data();
  const std::size_t mask = index_.size() - 1;
  const auto tag = static_cast<std::uint32_t>(h >> 32);
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot s = slots[i];
    if (s.pos1 == 0) return kNone;
    if (s.tag == tag && key.match(entries_[s.pos1 - 1].first)) return s.pos1 - 1;
  }
}

// A larger table whose index is stale: a search by halves, kept out of
// line, so the common paths stay small where they are inlined.
template <class K>
[[gnu::noinline]] std::size_t Table::unindexed(const K& key) const noexcept {
  const std::size_t lo = lower_bound_of(entries_, key.key());
  return lo < entries_.size() && key.match(entries_[lo].first) ? lo : kNone;
}

// The value at a position that position() answered, or nil for kNone.
inline const Value& Table::value_at(std::size_t p) const noexcept { return p == kNone ? kNoValue : entries_[p].second; }

inline const Value& Table::find_text(std::string_view field) const noexcept {
  // A record of a few fields is scanned here, for names compared inline
  // (compared without a call); the rest goes out of line, so this path
  // saves no registers.
  if (index_.empty() && entries_.size() <= kScan && field.size() <= bytes::kInlineSame) {
    const TextProbe probe{field};
    for (const Entry& e : entries_)
      if (probe.match(e.first)) return e.second;
    return kNoValue;
  }
  return find_text_probed(field);
}

// The hashed probe for names compared inline makes no call; other names and
// unindexed tables take the general path.
[[gnu::noinline]] const Value& Table::find_text_probed(std::string_view field) const noexcept {
  if (index_.empty() || field.size() > bytes::kInlineSame) return find_text_general(field);
  return value_at(position(TextProbe{field}));
}

[[gnu::noinline]] const Value& Table::find_text_general(std::string_view field) const noexcept {
  return value_at(position(TextProbe{field}));
}

inline const Value& Table::find_int(std::int64_t index) const noexcept {
  // The leading run of whole keys without gaps (a list) is found by offset.
  const auto offset = static_cast<std::uint64_t>(index) - static_cast<std::uint64_t>(run_base_);
  if (offset < run_) return entries_[offset].second;
  return find_int_probed(index);
}

// Kept out of line, so the offset path above stays a leaf with no registers
// to save.
[[gnu::noinline]] const Value& Table::find_int_probed(std::int64_t index) const noexcept {
  return value_at(position(IntProbe{index}));
}

// Whole keys and texts take their own paths, texts through a call, so that
// this stays small.
const Value& Table::lookup(const Value& key) const noexcept {
  switch (key.kind()) {
    case Kind::Int: return find_int(*key.whole());
    case Kind::Text: return lookup(*key.text());
    default: return find_other(key);
  }
}

[[gnu::noinline]] const Value& Table::lookup(std::string_view field) const noexcept { return find_text(field); }

[[gnu::noinline]] const Value& Table::find_other(const Value& key) const noexcept {
  const KeyView k = view(key);
  if (k.rank < 0) return kNoValue;
  return value_at(position(ViewProbe{k}));
}

const Value& Table::lookup(std::int64_t index) const noexcept { return find_int(index); }

// Members of a table value, here so that they take the table's own paths
// without a second call.
const Value& Value::lookup(const Value& key) const noexcept {
  const Table* t = table();
  return t ? t->lookup(key) : kNoValue;
}

const Value& Value::lookup(std::string_view field) const noexcept {
  const Table* t = table();
  return t ? t->find_text(field) : kNoValue;
}

const Value& Value::lookup(std::int64_t index) const noexcept {
  const Table* t = table();
  return t ? t->find_int(index) : kNoValue;
}

// The run of whole keys base, base + 1, ... that the entries start with.
void Table::recount() noexcept {
  run_ = 0;
  if (!entries_.empty() && entries_[0].first.kind() == Kind::Int) run_base_ = *entries_[0].first.whole();
  extend_run();
}

// Each entry it takes is checked against its place in the run, so the run
// stays true whatever base it started from.
void Table::extend_run() noexcept {
  // Unsigned, so the key after the largest integer wraps instead of
  // overflowing; no stored key can follow it anyway.
  while (run_ < entries_.size()) {
    const Value& k = entries_[run_].first;
    if (k.kind() != Kind::Int ||
        static_cast<std::uint64_t>(*k.whole()) != static_cast<std::uint64_t>(run_base_) + run_)
      break;
    ++run_;
  }
}

void Table::reindex() {
  recount();
  index_.clear();
  stale_ = false;
  if (entries_.size() <= kScan) return;
  std::size_t cap = 16;
  while (cap < entries_.size() * 2) cap *= 2;
  index_.assign(cap, Slot{});
  const std::size_t mask = cap - 1;
  for (std::size_t p = 0; p < entries_.size(); ++p) {
    const std::uint64_t h = key_hash(view(entries_[p].first));
    std::size_t i = h & mask;
    while (index_[i].pos1 != 0) i = (i + 1) & mask;
    index_[i] = Slot{static_cast<std::uint32_t>(p + 1), static_cast<std::uint32_t>(h >> 32)};
  }
}

void Table::finish() {
  if (stale_) reindex();
}

// After an entry went in at pos. An entry appended joins the index; one put
// in the middle moves the entries after it, so the index goes stale until
// finish() (rebuilding it on every such entry would make building a large
// table out of order quadratic).
void Table::index_insert(std::size_t pos, std::uint64_t h) {
  if (entries_.size() <= kScan || stale_) return;
  if (pos + 1 < entries_.size()) {
    index_.clear();
    stale_ = true;
    return;
  }
  if (index_.empty() || entries_.size() * 2 > index_.size()) {
    reindex();
    return;
  }
  const std::size_t mask = index_.size() - 1;
  std::size_t i = h & mask;
  while (index_[i].pos1 != 0) i = (i + 1) & mask;
  index_[i] = Slot{static_cast<std::uint32_t>(pos + 1), static_cast<std::uint32_t>(h >> 32)};
}

// The key as stored: a whole real in range becomes its integer.
static Value stored_key(const Value& k, const KeyView& kv) {
  return kv.is_int && k.kind() == Kind::Real ? Value(kv.i) : k;
}

void Table::set(const Value& k, Value v) {
  const KeyView kv = view(k);
  if (kv.rank < 0) return;
  // A key after the last one is new: appended without a probe. Tables are
  // mostly built this way, in key order.
  if (entries_.empty() || less(view(entries_.back().first), kv)) {
    if (v.is_nil()) return;
    // Hashed before the entries move: k (and so kv) may view one of them.
    const std::uint64_t h = stale_ || entries_.size() + 1 <= kScan ? 0 : key_hash(kv);
    entries_.emplace_back(stored_key(k, kv), std::move(v));
    // An entry appended to the leading run of whole keys extends it.
    if (run_ == 0) recount();
    else if (run_ + 1 == entries_.size()) extend_run();
    index_insert(entries_.size() - 1, h);
    return;
  }
  const std::size_t found = position(ViewProbe{kv});
  if (found != kNone) {
    if (v.is_nil()) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found));
      if (stale_) recount();  // reindex() recounts the run itself
      else reindex();
    } else {
      entries_[found].second = std::move(v);
    }
    return;
  }
  if (v.is_nil()) return;
  const std::size_t lo = lower_bound_of(entries_, kv);
  // Copied before the entries move, as k may be one of them.
  Value key = stored_key(k, kv);
  entries_.emplace(entries_.begin() + static_cast<std::ptrdiff_t>(lo), std::move(key), std::move(v));
  // One put before the end of the leading run of whole keys (only at the
  // front, keys being sorted) starts it afresh.
  if (lo < run_ || run_ == 0) recount();
  else if (lo == run_) extend_run();
  index_insert(lo, 0);  // in the middle: the index goes stale, no hash needed
}

std::int64_t Table::length() const {
  const std::size_t lo = lower_bound_of(entries_, view(std::int64_t{1}));
  std::int64_t n = 0;
  for (std::size_t p = lo; p < entries_.size(); ++p) {
    const Value& k = entries_[p].first;
    if (k.kind() != Kind::Int || *k.whole() != n + 1) break;
    ++n;
  }
  // A key with a fraction between two whole ones ends the run of positions,
  // not the list.
  while (n < INT64_MAX && !lookup(n + 1).is_nil()) ++n;
  return n;
}

void Table::push(Value v) { set(length() + 1, std::move(v)); }

namespace {

// What constant_table keeps; never destroyed.
struct Kept {
  std::mutex mu;
  std::vector<std::unique_ptr<const Table>> tables;
  std::vector<std::unique_ptr<char[]>> texts;
};

Kept& kept() {
  static Kept* k = new Kept;
  return *k;
}

Value keep_table(const Table& t, Kept& k);

Value keep_value(const Value& v, Kept& k) {
  if (const Table* t = v.table()) return v.table_ptr().use_count() == 0 ? v : keep_table(*t, k);
  if (auto s = v.text()) {
    if (s->empty()) return Value::static_text("");
    auto buf = std::make_unique<char[]>(s->size());
    std::memcpy(buf.get(), s->data(), s->size());
    const std::string_view view(buf.get(), s->size());
    k.texts.push_back(std::move(buf));
    return Value::static_text(view);
  }
  return v;
}

// A table with no owner: copies of it share nothing and count nothing.
Value keep_table(const Table& t, Kept& k) {
  Table copy;
  for (const auto& [key, e] : t.entries()) copy.set(key, keep_value(e, k));
  copy.finish();
  auto p = std::make_unique<const Table>(std::move(copy));
  const Table* raw = p.get();
  k.tables.push_back(std::move(p));
  return Value::static_table(*raw);
}

}  // namespace

Value constant_table(const Table& t) {
  Kept& k = kept();
  std::lock_guard<std::mutex> lock(k.mu);
  return keep_table(t, k);
}

TablePtr list_from_1(std::initializer_list<Value> values) {
  Table t;
  std::int64_t i = 1;
  for (const Value& v : values) t.set(i++, v);
  return Table::share(std::move(t));
}

}  // namespace hall
