#include "frame/table.hpp"

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace hall {

namespace {

// A borrowed view of a key: booleans, then numbers, then texts.
struct KeyView {
  int rank = -1;  // -1: not a key
  bool b = false;
  bool is_int = false;
  std::int64_t i = 0;
  double d = 0;
  std::string_view s;
};

KeyView view(const Value& v) noexcept {
  KeyView k;
  switch (v.kind()) {
    case Kind::Bool: k.rank = 0; k.b = *v.boolean(); break;
    case Kind::Int: k.rank = 1; k.is_int = true; k.i = *v.whole(); break;
    case Kind::Real:
      k.d = *v.number();
      if (!std::isnan(k.d)) k.rank = 1;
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
    case 1:  // exact across the two kinds; a whole real is the integer it equals
      if (a.is_int && b.is_int) return a.i < b.i;
      if (a.is_int) return number_order(a.i, b.d) < 0;
      if (b.is_int) return number_order(b.i, a.d) > 0;
      return a.d < b.d;
    case 2: return a.s < b.s;
    default: return false;
  }
}

const Value kNil;

// The key as stored: a whole real in range becomes its integer.
const Value& stored_key(const Value& key, Value& scratch) {
  if (key.kind() != Kind::Real) return key;
  auto w = key.whole();
  if (!w) return key;
  scratch = Value(*w);
  return scratch;
}

}  // namespace

bool key_less_general(const Value& a, const Value& b) noexcept { return less(view(a), view(b)); }
bool key_less_general(const Value& a, std::string_view b) noexcept { return less(view(a), view(b)); }
bool key_less_general(std::string_view a, const Value& b) noexcept { return less(view(a), view(b)); }
bool key_less_general(const Value& a, std::int64_t b) noexcept { return less(view(a), view(b)); }
bool key_less_general(std::int64_t a, const Value& b) noexcept { return less(view(a), view(b)); }

Table::Table(std::initializer_list<std::pair<std::string_view, Value>> fields) {
  for (const auto& [name, v] : fields) set(name, v);
}

Value Table::get(const Value& key) const {
  if (view(key).rank < 0) return kNil;
  auto it = entries_.find(key);  // the order puts a whole real with its integer
  return it == entries_.end() ? kNil : it->second;
}

Value Table::get(std::string_view field) const {
  auto it = entries_.find(field);
  return it == entries_.end() ? kNil : it->second;
}

Value Table::get(std::int64_t index) const {
  auto it = entries_.find(index);
  return it == entries_.end() ? kNil : it->second;
}

void Table::set(const Value& k, Value v) {
  if (view(k).rank < 0) return;
  Value scratch;
  const Value& key = stored_key(k, scratch);
  if (v.is_nil()) {
    entries_.erase(key);
    return;
  }
  entries_.insert_or_assign(key, std::move(v));
}

std::int64_t Table::length() const {
  std::int64_t n = 0;
  while (entries_.find(n + 1) != entries_.end()) ++n;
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
  if (const TablePtr* p = v.table_ptr()) return p->use_count() == 0 ? v : keep_table(**p, k);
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
  auto p = std::make_unique<const Table>(std::move(copy));
  const Table* raw = p.get();
  k.tables.push_back(std::move(p));
  return Value(TablePtr(TablePtr(), raw));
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
