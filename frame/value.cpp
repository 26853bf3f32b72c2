#include "frame/value.hpp"

#include <cmath>

#include "frame/table.hpp"

namespace hall {

namespace {
constexpr double kTwo63 = 9223372036854775808.0;  // 2^63, exactly representable
const Value kNil;
}  // namespace

std::optional<std::int64_t> whole_number(double d) noexcept {
  if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  if (d < -kTwo63 || d >= kTwo63) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

std::optional<std::int64_t> floor_number(double d) noexcept {
  if (!std::isfinite(d)) return std::nullopt;
  return whole_number(std::floor(d));
}

Value::Value(double d) noexcept {
  if (auto w = whole_number(d)) {
    v_ = *w;  // also turns -0.0 into 0
  } else {
    v_ = d;
  }
}

Value::Value(TablePtr t) noexcept {
  if (t) v_ = std::move(t);
}

Value::Value(Table t) : v_(Table::share(std::move(t))) {}

Value::Value(OpPtr op) noexcept {
  if (op && *op) v_ = std::move(op);
}

std::optional<bool> Value::boolean() const noexcept {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}

std::optional<double> Value::number() const noexcept {
  if (auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v_)) return *d;
  return std::nullopt;
}

std::optional<std::int64_t> Value::whole() const noexcept {
  if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  // A stored real is never whole within range; this guards the rest.
  if (auto* d = std::get_if<double>(&v_)) return whole_number(*d);
  return std::nullopt;
}

std::optional<std::int64_t> Value::floored() const noexcept {
  if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
  if (auto* d = std::get_if<double>(&v_)) return floor_number(*d);
  return std::nullopt;
}

std::optional<std::string_view> Value::text() const noexcept {
  if (auto* s = std::get_if<std::string>(&v_)) return std::string_view(*s);
  return std::nullopt;
}

const Table* Value::table() const noexcept {
  if (auto* t = std::get_if<TablePtr>(&v_)) return t->get();
  return nullptr;
}

const TablePtr* Value::table_ptr() const noexcept { return std::get_if<TablePtr>(&v_); }

const OpPtr* Value::op() const noexcept { return std::get_if<OpPtr>(&v_); }

Value Value::operator[](const Value& key) const {
  const Table* t = table();
  return t ? t->get(key) : kNil;
}

Value Value::operator[](std::string_view field) const {
  const Table* t = table();
  return t ? t->get(field) : kNil;
}

Value Value::operator[](std::int64_t index) const {
  const Table* t = table();
  return t ? t->get(index) : kNil;
}

Value Value::call(Args args) const {
  const OpPtr* p = op();
  if (!p) return {};
  OpPtr keep = *p;  // shared ownership for the duration of the call
  return (*keep)(args);
}

bool operator==(const Value& a, const Value& b) noexcept {
  if (a.v_.index() != b.v_.index()) return false;
  switch (a.kind()) {
    case Kind::Nil: return true;
    case Kind::Bool: return std::get<bool>(a.v_) == std::get<bool>(b.v_);
    case Kind::Int: return std::get<std::int64_t>(a.v_) == std::get<std::int64_t>(b.v_);
    case Kind::Real: return std::get<double>(a.v_) == std::get<double>(b.v_);
    case Kind::Text: return std::get<std::string>(a.v_) == std::get<std::string>(b.v_);
    case Kind::Table: return std::get<TablePtr>(a.v_) == std::get<TablePtr>(b.v_);
    case Kind::Op: return std::get<OpPtr>(a.v_) == std::get<OpPtr>(b.v_);
  }
  return false;
}

Value make_op(Function f) {
  if (!f) return {};
  return Value(std::make_shared<const Function>(std::move(f)));
}

}  // namespace hall
