// Table lists counted from 1, shared by the fast-table and domino modules:
// a list read by position or its row count.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/rows.hpp"
#include "frame/value.hpp"

namespace hall::position_list {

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
