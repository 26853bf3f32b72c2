// Table lists counted from 1, shared by the fast-table and domino modules:
// the public table row with its fields by name, and a list read by position
// or its row count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/rows.hpp"
#include "frame/value.hpp"

namespace hall::position_list {

// A public table: its id, the least and the most gold to enter with, the
// bet unit and the table kind.
struct TableRow {
  std::int64_t id, min_enter, max_enter, bet_unit, type;
};

// The field of a table row by name; nil for any other name.
inline Value table_field(const TableRow& r, std::optional<std::string_view> f) {
  if (f == "id") return r.id;
  if (f == "min_enter") return r.min_enter;
  if (f == "max_enter") return r.max_enter;
  if (f == "bet_unit") return r.bet_unit;
  if (f == "type") return r.type;
  return {};
}

// A list read by position, or its row count under "Amount". A key without a
// row answers 0; a row without the field answers what field_of answers.
template <class Row, std::size_t N, class FieldFn>
Value entry(const std::array<Row, N>& rows, const Value& key, std::optional<std::string_view> field,
            FieldFn field_of) {
  if (key.text() == "Amount") return static_cast<std::int64_t>(N);
  const Row* row = row_from_1(rows, key);
  return row ? field_of(*row, field) : Value(0);
}

}  // namespace hall::position_list
