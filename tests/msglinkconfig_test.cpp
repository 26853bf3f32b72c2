/*
 * Checks the two tables of ini/msglinkconfig: markers kept in the lists "show" and "skip", and
 * link rows with a type, two keys and a drawn text. Entries of both are counted from 0. The tables
 * are tied together by the first key of a row, which has to be one of the "show" markers. The last
 * test checks that a release empties both.
 */
#include <algorithm>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(MsgLinkConfig, ClickLinkCountsAndMarkers) {
  TestHost h({"ini/msglinkconfig"});
  // The second argument is either the word "count" or an index from 0. 1.0 passes for index 1, but
  // the text "0" does not pass for 0. An unknown list has count 0 and "" for its entries.
  expect_cases(h, "MsgLinkConfig_GetClickLink",
               {
                   {{"show", "count"}, 2},
                   {{"skip", "count"}, 1},
                   {{"show", 0}, "[Link Let~me~try"},
                   {{"show", 1.0}, "[Link Invitation6"},
                   {{"skip", 0}, "[Link Open~the~Forging~interface~to~participate!"},
                   {{"show", 2}, ""},
                   {{"skip", 1}, ""},
                   {{"show", -1}, ""},
                   {{"show", "0"}, ""},
                   {{"show", {}}, ""},
                   {{"other", "count"}, 0},
                   {{"other", 0}, ""},
                   {{"Show", "count"}, 0},
                   {{{}, "count"}, 0},
               });
}

TEST(MsgLinkConfig, LinkDataRows) {
  TestHost h({"ini/msglinkconfig"});
  EXPECT_EQ(h("MsgLinkConfig_GetLinkDataCount"), Value(3));
  // Three rows mean indexes 0 to 2, so row 3 is the first missing one. Row 0's linktype is a real
  // 0, which the "" of a missing row keeps apart.
  expect_cases(h, "MsgLinkConfig_GetLinkData",
               {
                   {{1, "linktype"}, 1},
                   {{0, "linktype"}, 0},
                   {{2, "secondkey"}, "</F>User_OpenDialog</N>770"},
                   {{3, "linktype"}, ""},  // "" and not 0 for a missing row
                   {{-1, "show"}, ""},
                   {{"count", "show"}, ""},
                   {{0, "colour"}, ""},
                   {{0, {}}, ""},
                   {{{}, "firstkey"}, ""},
               });
}

// Every row's marker is a shown marker, the host matches a row on both keys,
// and the drawn text keeps its link tag.
TEST(MsgLinkConfig, RowsAreFoundByMarkerAndTarget) {
  TestHost h({"ini/msglinkconfig"});
  std::vector<Value> shown;
  for (std::int64_t i = 0; i < *h("MsgLinkConfig_GetClickLink", {"show", "count"}).whole(); ++i)
    shown.push_back(h("MsgLinkConfig_GetClickLink", {"show", i}));
  std::vector<std::pair<std::string, std::string>> keys;
  for (std::int64_t row = 0; row < *h("MsgLinkConfig_GetLinkDataCount").whole(); ++row) {
    Value first = h("MsgLinkConfig_GetLinkData", {row, "firstkey"});
    EXPECT_NE(std::find(shown.begin(), shown.end(), first), shown.end()) << row;
    // The pair holds string copies, which outlast the temporary Value the second key is read from.
    keys.emplace_back(*first.text(), *h("MsgLinkConfig_GetLinkData", {row, "secondkey"}).text());
    std::string show(*h("MsgLinkConfig_GetLinkData", {row, "show"}).text());
    EXPECT_NE(show.find("<link>"), std::string::npos) << row;
    EXPECT_NE(show.find("</link>"), std::string::npos) << row;
  }
  // Starting j at i + 1 compares each two rows once: (0,1), (0,2) and (1,2).
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
  // A marker alone does not identify a row, so a lookup by the first key only would confuse rows 0
  // and 2.
  EXPECT_EQ(keys[0].first, keys[2].first);  // one marker, two targets
}

TEST(MsgLinkConfig, ReleaseDropsBothTables) {
  TestHost h({"ini/msglinkconfig"});
  EXPECT_TRUE(h.host.release("ini/msglinkconfig"));
  EXPECT_EQ(h("MsgLinkConfig_GetClickLink", {"show", "count"}), Value(0));
  EXPECT_EQ(h("MsgLinkConfig_GetClickLink", {"show", 0}), Value(""));
  EXPECT_EQ(h("MsgLinkConfig_GetLinkDataCount"), Value(0));
  EXPECT_EQ(h("MsgLinkConfig_GetLinkData", {0, "firstkey"}), Value(""));
}

}  // namespace
}  // namespace hall::test
