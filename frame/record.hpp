// Constant records: a module's named settings, written as typed constant
// rows and looked up by name.
//
// A Scalar is one constant: a whole number, a real, a text or a boolean,
// kept as written (2 is whole, 2.0 is real, "2" is a text). A Field is a
// name with its Scalar; a Record is a span of fields, and a NamedRecord a
// record under a name of its own. All three are aggregates of literal types,
// so tables of them are constexpr arrays written one field a brace:
//
//   constexpr Field kDealer[] = {{"Model", "heguan4"}, {"Time", 1.0}, {"Seats", 9}};
//
// Lookups compare names exactly (case included) and answer the first field
// of a name; no name, or a name without a field, finds nothing (a null
// pointer, nil, or the caller's fallback). Texts refer to the storage the
// rows were written with (string literals: the whole run), and so do the
// pointers the lookups answer.
//
// to_value is the one conversion from a constant to a Value.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "frame/table.hpp"
#include "frame/value.hpp"

namespace hall {

struct Scalar {
  enum class Kind : std::uint8_t { Whole, Real, Text, Bool };
  Kind kind;
  std::int64_t whole = 0;  // also the boolean, as 0 or 1
  double real = 0;
  std::string_view text;

  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr Scalar(T v) : kind(Kind::Whole), whole(static_cast<std::int64_t>(v)) {}
  constexpr Scalar(double v) : kind(Kind::Real), real(v) {}
  constexpr Scalar(const char* v) : kind(Kind::Text), text(v) {}
  constexpr Scalar(std::string_view v) : kind(Kind::Text), text(v) {}
  constexpr Scalar(bool v) : kind(Kind::Bool), whole(v ? 1 : 0) {}
};

// The constant as a Value: an integer, a real, a text or a boolean.
inline Value to_value(const Scalar& s) {
  switch (s.kind) {
    case Scalar::Kind::Whole: return s.whole;
    case Scalar::Kind::Real: return s.real;
    case Scalar::Kind::Text: return s.text;  // copies the text into the Value
    case Scalar::Kind::Bool: return s.whole != 0;
  }
  return {};
}

struct Field {
  std::string_view name;
  Scalar value;
};
using Record = std::span<const Field>;

struct NamedRecord {
  std::string_view name;
  Record fields;
};

// The first field named name, or null.
inline const Field* find_field(Record fields, std::optional<std::string_view> name) {
  if (name)
    for (const Field& f : fields)
      if (f.name == *name) return &f;
  return nullptr;
}

// The value of the field named name; fallback (nil unless given) without one.
inline Value field_of(Record fields, std::optional<std::string_view> name, Value fallback = {}) {
  const Field* f = find_field(fields, name);
  return f ? to_value(f->value) : fallback;
}

// The first record named name, or null.
inline const NamedRecord* find_record(std::span<const NamedRecord> records, std::optional<std::string_view> name) {
  if (name)
    for (const NamedRecord& r : records)
      if (r.name == *name) return &r;
  return nullptr;
}

// Stores each field's value into t under prefix + its name; a later field of
// a name replaces an earlier one, as t.set does.
void put_fields(Table& t, Record fields, std::string_view prefix = {});

// A table of the fields' values by name (built by put_fields).
Table record_table(Record fields);
inline Table record_table(std::initializer_list<Field> fields) {
  return record_table(Record(fields.begin(), fields.size()));
}
inline TablePtr shared_record(std::initializer_list<Field> fields) { return Table::share(record_table(fields)); }

// Row helpers for tables written as num("Key", 5), txt("Key", "text").
namespace fields {
constexpr Field num(std::string_view name, std::int64_t v) { return {name, v}; }
constexpr Field txt(std::string_view name, std::string_view v) { return {name, v}; }
}  // namespace fields

}  // namespace hall
