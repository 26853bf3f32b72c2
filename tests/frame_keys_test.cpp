// Key indexes: every key given is found at its first position, nothing else
// is found, whatever the keys' lengths, bytes and values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "frame/keys.hpp"

namespace hall {
namespace {

TEST(NameIndex, FindsEachNameAtItsFirstPositionAndNothingElse) {
  const std::string_view names[] = {
      "X", "Y", "Z", "", "MapID", "MapX", "MapY", "GoalDescribe", "ItemMonopoly0", "ItemMonopoly1",
      "a_name_longer_than_twenty_four_bytes_0", "a_name_longer_than_twenty_four_bytes_1",
      "a_name_longer_than_twenty_four_bytes_0",  // again: the first stands
      std::string_view("nul\0inside", 10), "MapID",
  };
  const NameIndex index(names);
  // Fifteen names are given and two repeat earlier ones, leaving 13. Repeats still use up a
  // position, so "nul\0inside" is found at 13, and a position found may be as large as size().
  EXPECT_EQ(index.size(), 13u);
  // The cases hold only a view of this string, so it has to outlive them.
  const std::string long_name(300, 'q');
  const struct {
    std::string_view name;
    std::size_t want;
  } cases[] = {
      {"X", 0},  {"Y", 1},  {"Z", 2},  {"", 3},  {"MapID", 4},  {"MapX", 5},  {"GoalDescribe", 7},
      {"ItemMonopoly1", 9},  {"a_name_longer_than_twenty_four_bytes_0", 10},
      {"a_name_longer_than_twenty_four_bytes_1", 11},  {std::string_view("nul\0inside", 10), 13},
      {"x", kNoKey},  {"mapid", kNoKey},  {"MapI", kNoKey},  {"MapIDs", kNoKey},  {"ItemMonopoly2", kNoKey},
      {"a_name_longer_than_twenty_four_bytes_2", kNoKey},  {"a_name_longer_than_twenty_four_bytes", kNoKey},
      {std::string_view("nul\0insidf", 10), kNoKey},  {std::string_view("X\0", 2), kNoKey},
      {long_name, kNoKey},
  };
  // The names with a NUL inside are built with explicit lengths. "X\0" has two bytes and must not
  // match "X", as it would if names were read as C strings.
  for (const auto& c : cases) EXPECT_EQ(index.find(c.name), c.want) << c.name;
  EXPECT_EQ(NameIndex().find("X"), kNoKey);
  EXPECT_EQ(NameIndex({}).find(""), kNoKey);
}

// Small sets and large ones (which probe) answer alike; names that differ
// only in the middle, past the bytes the slot is chosen by, stay apart.
TEST(NameIndex, LargeSetsAndNamesThatDifferInTheMiddle) {
  for (int count : {1, 2, 40, 64, 65, 3000}) {
    std::vector<std::string> own;
    for (int i = 0; i < count; ++i) own.push_back("STR_ITEM_TYPE_" + std::to_string(4200000 + i) + "_" + std::to_string(i % 7));
    // Up to 20 more names share a long beginning and end and differ only in the digits between, so
    // a count of 40 gives 60 names in all.
    for (int i = 0; i < 20 && i < count; ++i) own.push_back("prefix_that_is_long" + std::to_string(i) + "_and_a_long_suffix");
    // The views are taken once own has stopped growing, since a reallocation would move the
    // strings and leave earlier views dangling.
    std::vector<std::string_view> names(own.begin(), own.end());
    const NameIndex index(names);
    ASSERT_EQ(index.size(), names.size()) << count;
    for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(index.find(names[i]), i) << names[i];
    // Item 4200000 is i = 0 and was stored with the ending "_0" (0 % 7), so this name differs from
    // a stored one in its last byte alone.
    EXPECT_EQ(index.find("STR_ITEM_TYPE_4200000_1"), kNoKey) << count;
    EXPECT_EQ(index.find("prefix_that_is_long99_and_a_long_suffix"), kNoKey) << count;
  }
}

TEST(IdIndex, FindsEachIdAtItsFirstPositionAndNothingElse) {
  // The second 401, at position 8, adds nothing: eight ids are counted and 401 stays at 1. Both
  // ends of the 64-bit range are ordinary ids here, so neither can serve as an empty mark.
  const std::int64_t sparse[] = {301, 401, 8201, 501, INT64_MIN, INT64_MAX, -1, 0, 401};
  const IdIndex index(sparse);
  EXPECT_EQ(index.size(), 8u);
  const struct {
    std::int64_t id;
    std::size_t want;
  } cases[] = {
      {301, 0}, {401, 1}, {8201, 2}, {501, 3}, {INT64_MIN, 4}, {INT64_MAX, 5}, {-1, 6}, {0, 7},
      {302, kNoKey}, {1, kNoKey}, {INT64_MIN + 1, kNoKey}, {INT64_MAX - 1, kNoKey}, {-301, kNoKey},
  };
  for (const auto& c : cases) EXPECT_EQ(index.find(c.id), c.want) << c.id;
  EXPECT_EQ(IdIndex().find(0), kNoKey);
}

// A run of consecutive ids is found by offset, up to the ends of the range.
TEST(IdIndex, RunsAreFoundByOffsetToTheEndsOfTheRange) {
  const IdIndex top({INT64_MAX - 2, INT64_MAX - 1, INT64_MAX});
  EXPECT_EQ(top.find(INT64_MAX), 2u);
  EXPECT_EQ(top.find(INT64_MAX - 3), kNoKey);
  // Taken in wrapping 64-bit arithmetic, INT64_MIN less the first id, INT64_MAX - 2, is 3, just
  // past the last position, 2. An offset check with a looser bound would take this id for one of
  // the run.
  EXPECT_EQ(top.find(INT64_MIN), kNoKey);
  const IdIndex bottom({INT64_MIN, INT64_MIN + 1});
  EXPECT_EQ(bottom.find(INT64_MIN + 1), 1u);
  EXPECT_EQ(bottom.find(INT64_MAX), kNoKey);
  EXPECT_EQ(bottom.find(INT64_MIN + 2), kNoKey);
  // These ids are consecutive but descending: 1 lies two below the first id yet stands at position
  // 2, so an offset from the first id does not give its position.
  const IdIndex backwards({3, 2, 1});
  EXPECT_EQ(backwards.find(1), 2u);
  EXPECT_EQ(backwards.find(4), kNoKey);
  std::vector<std::int64_t> many;
  // The ids run from -2500000000 to 2499014997 in steps of 1000003, so they are far from
  // consecutive. Around zero they are -992503 and 7500, which is why 1 is absent.
  for (std::int64_t i = 0; i < 5000; ++i) many.push_back(i * 1000003 - 2500000000);
  const IdIndex big(many);
  for (std::size_t i = 0; i < many.size(); ++i) ASSERT_EQ(big.find(many[i]), i);
  EXPECT_EQ(big.find(1), kNoKey);
}

}  // namespace
}  // namespace hall
