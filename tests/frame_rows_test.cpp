/*
 * Checks the lookups that turn a position, counted from 0 or from 1, into a row of a contiguous
 * list. The row_ forms answer a pointer into the list, null when the position names no row, and
 * the at_ forms answer an optional copy. Positions may come as integers, as optionals or as
 * Values, and whatever is missing, out of range or not whole must find nothing.
 */
#include "frame/rows.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr std::string_view kNames[] = {"a", "b", "c"};

TEST(Rows, PositionsFrom0AndFrom1) {
  struct Case {
    std::optional<std::int64_t> pos;
    std::optional<std::string_view> from_0, from_1;
  } cases[] = {
      {0, "a", std::nullopt}, {1, "b", "a"},        {2, "c", "b"},
      {3, std::nullopt, "c"}, {4, std::nullopt, std::nullopt},
      {-1, std::nullopt, std::nullopt},
      {INT64_MIN, std::nullopt, std::nullopt},     {INT64_MAX, std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    // The -999 only labels a missing position in the failure message.
    EXPECT_EQ(at_from_0(kNames, c.pos), c.from_0) << c.pos.value_or(-999);
    EXPECT_EQ(at_from_1(kNames, c.pos), c.from_1) << c.pos.value_or(-999);
  }
  EXPECT_EQ(row_from_0(kNames, 2), &kNames[2]);  // a pointer into the list itself
  EXPECT_EQ(row_from_1(kNames, 1), &kNames[0]);
}

TEST(Rows, APositionValueMustBeWhole) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(at_from_0(kNames, Value(2.0)), "c");
  EXPECT_EQ(at_from_1(kNames, Value(2.0)), "b");
  // 9.3e18 is whole but lies above 2^63, about 9.22e18, so it fits no 64-bit integer. The text "1"
  // and true are not converted to numbers.
  for (const Value& v : {Value(1.5), Value(nan), Value(inf), Value(-inf), Value(9.3e18), Value("1"), Value(true),
                         Value(), Value(Table{{"x", 1}})}) {
    EXPECT_EQ(row_from_0(kNames, v), nullptr) << json(v);
    EXPECT_EQ(row_from_1(kNames, v), nullptr) << json(v);
  }
}

TEST(Rows, AnyContiguousListAndNoneEmpty) {
  const std::array<int, 2> arr = {10, 20};
  const std::vector<int> vec = {10, 20};
  const std::span<const int> span(vec);
  EXPECT_EQ(at_from_1(arr, 2), 20);
  EXPECT_EQ(at_from_1(vec, 2), 20);
  EXPECT_EQ(at_from_0(span, 1), 20);
  // Positions count within the span given: subspan(1) holds only 20, so its position 1 is the
  // second element of vec.
  EXPECT_EQ(at_from_1(span.subspan(1), 1), 20);
  const std::vector<int> empty;
  EXPECT_EQ(row_from_0(empty, 0), nullptr);
  EXPECT_EQ(row_from_1(empty, 1), nullptr);
  // Evaluated while compiling, so both functions must stay usable in constant expressions.
  static_assert(row_from_1(kNames, 3) == &kNames[2] && row_from_0(kNames, 3) == nullptr);
}

TEST(Rows, AListTheCallerMayChangeGivesRowsItMayChange) {
  std::array<int, 3> counts = {0, 0, 0};
  if (int* c = row_from_1(counts, 3)) *c = 7;
  // The span is a temporary, but the pointer leads into counts and stays valid after the span is
  // gone.
  if (int* c = row_from_0(std::span<int>(counts), 0)) *c = 5;
  EXPECT_EQ(counts, (std::array<int, 3>{5, 0, 7}));
  EXPECT_EQ(row_from_1(counts, 4), nullptr);
}

}  // namespace
}  // namespace hall::test
