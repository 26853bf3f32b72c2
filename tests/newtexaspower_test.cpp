/*
 * Checks the hand-power lookup of ini/newtexaspower from several sides that back each other up.
 * One test sweeps the 169 distinct starting hands by rule and by tally, another compares them with
 * a grid written out cell by cell, and a third reads the published CardPower table itself. The
 * rest cover unusual arguments, the maximum per kind and the release of the table. The sweep, the
 * grid and the argument cases go through power(), which asks twice with the cards swapped. Every
 * test builds its own TestHost, so withdrawing the table in one does not reach the others.
 */
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "support.hpp"

namespace hall::test {
namespace {

// A rank is an index into kRankChars: 0 is the 2, 4 the 6 and 12 the Ace. These constants and the
// rank lookup in the table test depend on the order of that string.
constexpr std::int64_t kSix = 4, kAce = 12;
const std::string kRankChars = "23456789TJQKA";

// The power of two cards; both card orders must answer the same.
Value power(TestHost& h, const Value& kind, Value s1, Value r1, Value s2, Value r2) {
  // A mismatch between the two orders is reported without ending the test; the caller goes on with
  // the answer for the first order.
  Value a = h("NewTexasPower_GetCardPower", {kind, s1, r1, s2, r2});
  Value b = h("NewTexasPower_GetCardPower", {kind, s2, r2, s1, r1});
  EXPECT_EQ(a, b) << "card order matters for kind " << json(kind) << ", ranks " << json(r1) << " " << json(r2);
  return a;
}

TEST(NewTexasPower, EveryHandFollowsTheKindRules) {
  TestHost h({"ini/newtexaspower"});
  // Tally of hands per power under kind 0, compared as a whole at the end, so a power that gains
  // or loses a hand shows up.
  std::map<std::int64_t, int> counts;
  for (std::int64_t r1 = 0; r1 <= kAce; ++r1) {
    for (std::int64_t r2 = r1; r2 <= kAce; ++r2) {
      for (bool suited : {false, true}) {
        // Two cards of one rank have a single entry, so the suited pass is skipped. That leaves 13
        // pairs, 78 suited and 78 unsuited hands: 169, which is also the sum of the expected
        // counts.
        if (suited && r1 == r2) continue;
        int s2 = suited ? 3 : 0;
        Value p0 = power(h, 0, 3, r1, s2, r2);
        // The number is dereferenced below, so an answer that is not whole has to end the test
        // here.
        ASSERT_TRUE(p0.whole()) << r1 << " " << r2;
        ++counts[*p0.whole()];
        EXPECT_EQ(power(h, 2, 3, r1, s2, r2), p0);
        bool in_short_deck = r1 >= kSix && r2 >= kSix;
        // Kind 1 takes 2 off when both ranks are at least 4 and answers 0 otherwise. An unsuited 6
        // and 7 has 2 under kind 0 and so also ends at 0; a 0 alone does not tell the two cases
        // apart.
        EXPECT_EQ(power(h, 1, 3, r1, s2, r2), Value(in_short_deck ? *p0.whole() - 2 : 0)) << r1 << " " << r2;
      }
    }
  }
  std::map<std::int64_t, int> expected = {{0, 2},   {1, 14}, {2, 22}, {3, 25}, {4, 31},  {5, 27},
                                          {6, 25}, {7, 13}, {8, 4},  {9, 2},  {10, 2}, {11, 2}};
  EXPECT_EQ(counts, expected);
}

// The whole starting-hand grid, cell by cell: rows and columns are ranks A
// down to 2; the pair on the diagonal, the suited hand above it (the row's
// rank higher), the unsuited hand below. Kind 2 reads the same grid and kind
// 1 its part from 6 up, less 2.
TEST(NewTexasPower, EveryCellOfTheStartingHandGrid) {
  TestHost h({"ini/newtexaspower"});
  const int grid[13][13] = {
      {11, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6},  // A
      {7, 11, 7, 7, 7, 6, 6, 6, 5, 5, 5, 5, 5},  // K
      {7, 7, 10, 6, 6, 6, 5, 5, 5, 5, 4, 4, 4},  // Q
      {7, 6, 6, 10, 6, 5, 5, 5, 4, 4, 4, 4, 4},  // J
      {7, 6, 6, 5, 9, 5, 5, 4, 4, 4, 3, 3, 3},   // T
      {6, 6, 5, 5, 4, 9, 4, 4, 4, 3, 3, 3, 2},   // 9
      {6, 5, 5, 4, 4, 4, 8, 4, 3, 3, 3, 2, 2},   // 8
      {6, 5, 4, 4, 4, 3, 3, 8, 3, 3, 2, 2, 2},   // 7
      {6, 5, 4, 4, 3, 3, 3, 2, 7, 3, 2, 2, 1},   // 6
      {6, 5, 4, 3, 3, 3, 2, 2, 2, 6, 2, 2, 1},   // 5
      {5, 5, 4, 3, 3, 2, 2, 2, 1, 2, 6, 2, 1},   // 4
      {5, 4, 4, 3, 3, 2, 1, 1, 1, 1, 1, 5, 1},   // 3
      {5, 4, 4, 3, 2, 2, 1, 1, 1, 1, 0, 0, 4},   // 2
  };
  for (int row = 0; row < 13; ++row) {
    for (int col = 0; col < 13; ++col) {
      // Ranks run against the indexes. Row 0, column 1 gives ranks 12 and 11, suited, and expects
      // 8; row 1, column 0 gives 11 and 12, unsuited, and expects 7.
      const std::int64_t r1 = kAce - row, r2 = kAce - col;
      const bool suited = r1 > r2;
      const std::int64_t s2 = suited ? 1 : 2;
      const std::string cell =
          kRankChars.substr(static_cast<std::size_t>(r1), 1) + kRankChars.substr(static_cast<std::size_t>(r2), 1);
      SCOPED_TRACE(cell + (suited ? "s" : ""));
      EXPECT_EQ(power(h, 0, 1, r1, s2, r2), Value(grid[row][col]));
      EXPECT_EQ(power(h, 2, 1, r1, s2, r2), Value(grid[row][col]));
      EXPECT_EQ(power(h, 1, 1, r1, s2, r2), Value(r1 >= kSix && r2 >= kSix ? grid[row][col] - 2 : 0));
    }
  }
}

TEST(NewTexasPower, PublishedTableHoldsTheKeysByTheKeyRules) {
  TestHost h({"ini/newtexaspower"});
  Value card_power = h.host.lookup("CardPower");
  ASSERT_TRUE(card_power.is_table());
  const Table* kinds[] = {card_power[0].table(), card_power[1].table(), card_power[2].table()};
  for (const Table* t : kinds) ASSERT_NE(t, nullptr);
  // Three separate tables, kinds 0 and 2 alike.
  EXPECT_NE(kinds[0], kinds[2]);
  EXPECT_EQ(json(card_power[0]), json(card_power[2]));

  // For a character that is no rank, find returns npos, which the cast turns into -1, and the
  // check on a and b then fails.
  auto rank = [](char c) { return static_cast<std::int64_t>(kRankChars.find(c)); };
  for (int kind : {0, 1}) {
    int pairs = 0, suited = 0, unsuited = 0;
    for (const auto& [key, value] : kinds[kind]->entries()) {
      std::string k(*key.text());
      ASSERT_TRUE(k.size() == 2 || (k.size() == 3 && k[2] == 's' && k[0] != k[1])) << k;
      std::int64_t a = rank(k[0]), b = rank(k[1]);
      ASSERT_TRUE(a >= 0 && b >= 0) << k;
      // The Ace first, otherwise the lower rank first.
      EXPECT_TRUE(a == kAce || (b != kAce && a <= b)) << k;
      // Kind 1 keeps the same numbers as kind 0; the 2 comes off when the getter reads them.
      if (kind == 1) {
        EXPECT_TRUE(a >= kSix && b >= kSix) << k;
        EXPECT_EQ(value, kinds[0]->get(key)) << k;
      }
      (a == b ? pairs : k.size() == 3 ? suited : unsuited)++;
    }
    // Thirteen ranks make 13 * 12 / 2 = 78 combinations of two different ranks; the nine from 6 up
    // make 9 * 8 / 2 = 36.
    int side = kind == 0 ? 78 : 36;
    EXPECT_EQ(pairs, kind == 0 ? 13 : 9);
    EXPECT_EQ(suited, side);
    EXPECT_EQ(unsuited, side);
  }

  auto keys_holding = [](const Table* t, std::int64_t v) {
    std::set<std::string> keys;
    for (const auto& [key, value] : t->entries())
      if (value == Value(v)) keys.emplace(*key.text());
    return keys;
  };
  EXPECT_EQ(keys_holding(kinds[0], 11), (std::set<std::string>{"AA", "KK"}));
  EXPECT_EQ(keys_holding(kinds[0], 0), (std::set<std::string>{"23", "24"}));
  EXPECT_EQ(keys_holding(kinds[1], 2), (std::set<std::string>{"67"}));
  EXPECT_TRUE(keys_holding(kinds[1], 1).empty());
}

TEST(NewTexasPower, HandsAndArguments) {
  TestHost h({"ini/newtexaspower"});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The arguments are Values so that nil, text and non-finite numbers can stand beside ordinary
  // cards. Each row also runs with its cards swapped, so a bad card argument is tried in both
  // positions.
  struct Case {
    Value kind, s1, r1, s2, r2;
    std::int64_t power;
  } cases[] = {
      {0, 1, 12, 1, 11, 8},  // AKs
      {2, 1, 12, 1, 11, 8},
      {1, 1, 12, 1, 11, 6},
      {0, 0, 11, 2, 12, 7},  // AK
      {1, 0, 11, 2, 12, 5},
      {0, 0, 10, 1, 11, 7},  // QK
      {0, 0, 0, 1, 1, 0},    // 23
      {0, 3, 0, 3, 5, 2},    // 27s
      {0, 0, 5, 1, 5, 8},    // 77
      {0, 2, 5, 2, 5, 8},    // 77 of one suit: no "s"
      {0, 0, 12, 1, 12, 11},
      {1, 0, 12, 1, 12, 9},
      {1, 0, 12, 1, 3, 0},   // A5 is not in the short deck
      {1, 0, 4, 1, 5, 0},    // 67: stored 2
      {0, 0, 4, 1, 5, 2},
      {3, 0, 12, 1, 12, 0},  // kinds without a table
      {-1, 0, 12, 1, 12, 0},
      {1.5, 0, 12, 1, 12, 9},          // kind rounded down to the short deck
      {0, -0.5, 12.7, -1, 11.2, 8},    // suits -1 and -1, ranks 12 and 11: AKs
      {0, 0, 13, 1, 12, 0},            // ranks outside 0 to 12
      {0, 0, -1, 1, 12, 0},
      {0, 0, INT64_MAX, 1, INT64_MIN, 0},
      {{}, 0, 12, 1, 12, 0},           // arguments that are not numbers
      {0, 0, {}, 1, 12, 0},
      {0, 0, 12, "1", 12, 0},
      {"0", 0, 12, 1, 12, 0},
      {0, 0, nan, 1, 12, 0},
      {0, 0, HUGE_VAL, 1, 12, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(power(h, c.kind, c.s1, c.r1, c.s2, c.r2), Value(c.power))
        << json(c.kind) << " " << json(c.s1) << " " << json(c.r1) << " " << json(c.s2) << " " << json(c.r2);
}

TEST(NewTexasPower, MaximumComparesTheKindUnrounded) {
  // GetCardPower rounds a kind of 1.5 down to 1, but here 1.5 answers 10 like the other kinds. The
  // integer 1 and the real 1.0 count as equal, while the text "1" does not.
  TestHost h({"ini/newtexaspower"});
  EXPECT_EQ(h("NewTexasPower_GetCardMaxPower", {1}), Value(8));
  EXPECT_EQ(h("NewTexasPower_GetCardMaxPower", {1.0}), Value(8));
  for (Value kind : {Value(0), Value(2), Value(3), Value(-1), Value(1.5), Value("1"), Value()})
    EXPECT_EQ(h("NewTexasPower_GetCardMaxPower", {kind}), Value(10)) << json(kind);
}

TEST(NewTexasPower, ReleaseWithdrawsTheTableOnly) {
  TestHost h({"ini/newtexaspower"});
  // Asking once before the release shows that the table was in place, so the 0 expected for a pair
  // of Aces further down is the effect of the release.
  EXPECT_EQ(h.object_call("NewTexasPower", "GetCardPower", {0, 1, 12, 1, 11}), Value(8));
  EXPECT_EQ(h.host.module("ini/newtexaspower")->release, "NewTexasPower_Unload");
  h.object_call("NewTexasPower", "Unload");
  EXPECT_TRUE(h.host.lookup("CardPower").is_nil());
  for (const char* name : {"NewTexasPower_GetCardPower", "NewTexasPower_GetCardMaxPower", "NewTexasPower_Unload"})
    EXPECT_TRUE(h.has_op(name)) << name;
  // Getters after the release answer their defaults.
  EXPECT_EQ(h("NewTexasPower_GetCardPower", {0, 1, 12, 1, 12}), Value(0));
  // The maximum is answered without the table and stays the same.
  EXPECT_EQ(h("NewTexasPower_GetCardMaxPower", {1}), Value(8));
  // A second release must be harmless and leave the name withdrawn.
  h("NewTexasPower_Unload");
  EXPECT_TRUE(h.host.lookup("CardPower").is_nil());
}

}  // namespace
}  // namespace hall::test
