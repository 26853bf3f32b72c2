// Rows by position: the row at a position of a list, counted from 0 or from
// 1.
//
// A list is any contiguous range (a C array, std::array, std::span,
// std::vector), named or a view such as a span; a list the caller may
// change gives pointers it may change through. row_from_0 answers &rows[i] for 0 <= i < size and
// row_from_1 answers &rows[i - 1] for 1 <= i <= size; any other position,
// and no position, answers null. Every 64-bit position is safe (INT64_MIN
// and INT64_MAX included). A position given as a Value is read as
// Value::whole() reads it: 2.0 is position 2, while a real with a fraction,
// NaN, an infinity, a text, a table or nil is no position.
//
// at_from_0 and at_from_1 answer a copy of the entry, or nothing, for lists
// of plain values (numbers, texts). A pointer answered stays valid as long
// as the list.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

#include "frame/value.hpp"

namespace hall {

namespace rows_detail {

// A list whose rows outlive the call: a named list, or a view of one.
template <class Rows>
concept Listed = std::is_lvalue_reference_v<Rows> || std::ranges::borrowed_range<Rows>;

template <class Rows>
constexpr auto row_from(Rows& rows, std::optional<std::int64_t> pos, std::int64_t first) noexcept
    -> decltype(std::data(rows)) {
  if (!pos || *pos < first) return nullptr;
  const auto offset = static_cast<std::uint64_t>(*pos) - static_cast<std::uint64_t>(first);
  if (offset >= std::size(rows)) return nullptr;
  return std::data(rows) + offset;
}

// A position as given: a whole number, maybe none, or a Value read as whole.
constexpr std::optional<std::int64_t> position(std::int64_t pos) noexcept { return pos; }
constexpr std::optional<std::int64_t> position(std::optional<std::int64_t> pos) noexcept { return pos; }
inline std::optional<std::int64_t> position(const Value& pos) noexcept { return pos.whole(); }

template <class Rows>
using Entry = std::remove_cvref_t<decltype(*std::data(std::declval<const Rows&>()))>;

}  // namespace rows_detail

template <class Rows, class Pos>
  requires rows_detail::Listed<Rows>
constexpr auto row_from_0(Rows&& rows, const Pos& pos) noexcept {
  return rows_detail::row_from(rows, rows_detail::position(pos), 0);
}
template <class Rows, class Pos>
  requires rows_detail::Listed<Rows>
constexpr auto row_from_1(Rows&& rows, const Pos& pos) noexcept {
  return rows_detail::row_from(rows, rows_detail::position(pos), 1);
}

template <class Rows, class Pos>
constexpr std::optional<rows_detail::Entry<Rows>> at_from_0(const Rows& rows, const Pos& pos) {
  const auto* row = row_from_0(rows, pos);
  if (!row) return std::nullopt;
  return *row;
}
template <class Rows, class Pos>
constexpr std::optional<rows_detail::Entry<Rows>> at_from_1(const Rows& rows, const Pos& pos) {
  const auto* row = row_from_1(rows, pos);
  if (!row) return std::nullopt;
  return *row;
}

}  // namespace hall
