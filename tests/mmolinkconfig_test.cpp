/*
 * Drives the skip-link list of ini/mmolinkconfig through its two published operations, a count and
 * a getter that takes a row and a field name. Rows run from 1 to the count of 11. Each test loads
 * the module into a host of its own, and the last one repeats the calls after a release.
 */
#include <algorithm>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(MMOLinkConfig, FieldsAndTheirDefaults) {
  TestHost h({"ini/mmolinkconfig"});
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLinkCount"), Value(11));
  // The field picks the fallback: missing row 12 answers "" for key, false for show and 0 for num,
  // while an unknown field answers 0 even on row 1. Row 3's false therefore looks just like a
  // missing row.
  expect_cases(h, "MMOLinkConfig_GetSkipLink",
               {
                   {{1, "show"}, true},
                   {{3, "show"}, false},  // the row's own false
                   {{7, "num"}, 5},
                   {{11, "key"}, "Good-"},
                   {{6, "key"}, "Guild War"},
                   {{12, "key"}, ""},
                   {{0, "key"}, ""},
                   {{12, "show"}, false},
                   {{12, "num"}, 0},
                   {{1, "colorIndex"}, 0},
                   {{1, "Key"}, 0},
                   {{1, {}}, 0},
                   {{1.5, "key"}, ""},
                   {{"1", "key"}, ""},
                   {{{}, "show"}, false},
               });
}

// The keys are case-sensitive: "Item" and "item" are two rows, and every
// row's key is its own.
TEST(MMOLinkConfig, KeysAreDistinctCaseSensitive) {
  TestHost h({"ini/mmolinkconfig"});
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLink", {1, "key"}), Value("Item"));
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLink", {2, "key"}), Value("item"));
  std::vector<std::string> keys;
  for (std::int64_t row = 1; row <= *h("MMOLinkConfig_GetSkipLinkCount").whole(); ++row) {
    std::string key(*h("MMOLinkConfig_GetSkipLink", {row, "key"}).text());
    EXPECT_FALSE(key.empty()) << row;
    // The search runs before the push, so a row is not compared with itself.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0) << key;
    keys.push_back(key);
  }
}

TEST(MMOLinkConfig, ReleaseDropsTheList) {
  TestHost h({"ini/mmolinkconfig"});
  EXPECT_TRUE(h.host.release("ini/mmolinkconfig"));
  // The operations still answer after a release, with the fallbacks of a missing row.
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLinkCount"), Value(0));
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLink", {1, "key"}), Value(""));
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLink", {1, "show"}), Value(false));
  EXPECT_EQ(h("MMOLinkConfig_GetSkipLink", {1, "num"}), Value(0));
}

}  // namespace
}  // namespace hall::test
