/*
 * Implements the parts of Value that manage owned storage, plus exact conversion and comparison
 * between 64-bit integers and reals. The owning bit in the head word decides which union member is
 * live, so construction, copy, move and destruction must all keep head and payload in step. Inline
 * texts and payloads held by reference bypass the copy, move and destroy helpers here.
 */
#include "frame/value.hpp"

#include <cmath>

#include "frame/table.hpp"

namespace hall {

namespace {
constexpr double kTwo63 = 9223372036854775808.0;  // 2^63, exactly representable
}  // namespace

std::optional<std::int64_t> whole_number(double d) noexcept {
  if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  // The upper bound is excluded because 2^63 is one more than the largest int64_t, while -2^63
  // itself fits; casting outside this range would be undefined.
  if (d < -kTwo63 || d >= kTwo63) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

std::optional<std::int64_t> floor_number(double d) noexcept {
  if (!std::isfinite(d)) return std::nullopt;
  return whole_number(std::floor(d));
}

std::partial_ordering number_order(std::int64_t i, double d) noexcept {
  if (std::isnan(d)) return std::partial_ordering::unordered;
  if (d >= kTwo63) return std::partial_ordering::less;
  if (d < -kTwo63) return std::partial_ordering::greater;
  const double f = std::floor(d);  // in [-2^63, 2^63), so it converts exactly
  const auto fi = static_cast<std::int64_t>(f);
  if (i != fi) return i < fi ? std::partial_ordering::less : std::partial_ordering::greater;
  // With equal floors, a fraction puts d above i: 2 against 2.5 is less, while -2 against -2.5 has
  // floor -3 and already answered greater.
  return f == d ? std::partial_ordering::equivalent : std::partial_ordering::less;
}

Value whole_or_real(double d) noexcept {
  // 3.0 becomes the integer 3 and 2.5 stays real; -0.0 becomes the integer 0, losing its sign.
  if (auto w = whole_number(d)) return *w;
  return d;
}

static_assert(sizeof(Value) == 24, "flags and inline text in one word, the payload in two");

Value::Value(TablePtr t) noexcept {
  // A null pointer leaves the head at zero, so the value is nil and never a table without a
  // target.
  if (t) {
    head_ = make_head(Kind::Table, true);
    new (&t_) TablePtr(std::move(t));
  }
}

Value::Value(Table t) : Value(Table::share(std::move(t))) {}

TablePtr Value::table_ptr() const noexcept {
  if (!is_table()) return nullptr;
  return owns() ? t_ : TablePtr(TablePtr(), r_.table);
}

Value::Value(OpPtr op) noexcept {
  if (op) {
    head_ = make_head(Kind::Op, true);
    new (&o_) OpPtr(std::move(op));
  }
}

void Value::destroy() noexcept {
  // Reached only when owns() holds, so a Text here has a heap buffer. The head is left as it was;
  // the caller must overwrite it.
  switch (kind()) {
    case Kind::Text: delete[] v_.data(); break;
    case Kind::Table: t_.~TablePtr(); break;
    case Kind::Op: o_.~OpPtr(); break;
    default: break;
  }
}

void Value::own_text(std::string_view s) {
  char* p = new char[s.size()];
  std::memcpy(p, s.data(), s.size());
  new (&v_) std::string_view(p, s.size());
}

void Value::copy_from(const Value& o) {
  switch (o.kind()) {
    case Kind::Text: own_text(o.v_); break;
    case Kind::Table: new (&t_) TablePtr(o.t_); break;
    case Kind::Op: new (&o_) OpPtr(o.o_); break;
    default: i_ = o.i_; break;
  }
  // Written last: if own_text throws, this value has not yet claimed a payload.
  head_ = o.head_;
}

// Takes what o holds; the caller then marks o nil, so o's text buffer,
// table or operation has exactly one owner.
void Value::move_from(Value&& o) noexcept {
  head_ = o.head_;
  switch (kind()) {
    case Kind::Text: new (&v_) std::string_view(o.v_); break;
    case Kind::Table: new (&t_) TablePtr(std::move(o.t_)); break;
    case Kind::Op: new (&o_) OpPtr(std::move(o.o_)); break;
    default: i_ = o.i_; break;
  }
}

Value Value::call(Args args) const {
  const OpPtr* p = op();
  if (!p) return {};
  OpPtr keep = *p;  // shared ownership for the duration of the call
  try {
    return (*keep)(args);
  } catch (...) {
    return {};
  }
}

bool operator==(const Value& a, const Value& b) noexcept {
  if (a.kind() == Kind::Int && b.kind() == Kind::Real) return number_order(a.i_, b.d_) == 0;
  if (a.kind() == Kind::Real && b.kind() == Kind::Int) return number_order(b.i_, a.d_) == 0;
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Nil: return true;
    case Kind::Bool: return a.i_ == b.i_;
    case Kind::Int: return a.i_ == b.i_;
    case Kind::Real: return a.d_ == b.d_;
    case Kind::Text: return a.text() == b.text();
    // Compares addresses through table(), so an owned and a by-reference value of the same table
    // are equal.
    case Kind::Table: return a.table() == b.table();
    case Kind::Op: return a.o_ == b.o_;
  }
  return false;
}


}  // namespace hall
