/*
 * Checks ranking data of three kinds: art names by place, monthly boards by index, and board sizes
 * by name. Places and indexes start at 0 in the call, while the art numbers and the list behind
 * them start at 1.
 */
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// GoogleTest builds a new fixture object for each test, so each one starts with a freshly loaded
// host.
struct Rank : ::testing::Test {
  TestHost h{{"ini/rank"}};
};

// Places count from 0; the art shows place + 1, whatever the board type.
TEST_F(Rank, PlaceArtNames) {
  // Places 0 to 2 have a background of their own, and from place 3 on they share "dzzp_noqitabg".
  // kMax has no place + 1 in 64 bits, so it answers nil and not a wrapped number.
  struct Case {
    Value board, place, icon, bg;
  } cases[] = {
      {0, 0, "dzzp_iconno1", "dzzp_no1bg"},       {100, 1, "dzzp_iconno2", "dzzp_no2bg"},
      {{}, 2, "dzzp_iconno3", "dzzp_no3bg"},      {"x", 3, "dzzp_iconno4", "dzzp_noqitabg"},
      {0, 9, "dzzp_iconno10", "dzzp_noqitabg"},   {0, 49, "dzzp_iconno50", "dzzp_noqitabg"},
      {0, 4.0, "dzzp_iconno5", "dzzp_noqitabg"},  {0, 2.0, "dzzp_iconno3", "dzzp_no3bg"},
      {0, 0.0, "dzzp_iconno1", "dzzp_no1bg"},     {0, -0.0, "dzzp_iconno1", "dzzp_no1bg"},
      {0, {}, {}, {}},                            {0, 1.5, {}, {}},
      {0, "1", {}, {}},                           {0, kMax, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h("Rank_GetRankIcon", {c.board, c.place}), c.icon) << json(c.board) << " " << json(c.place);
    EXPECT_EQ(h("Rank_GetRankBg", {c.board, c.place}), c.bg) << json(c.board) << " " << json(c.place);
  }
}

// The host's index from 0 reads the list from 1.
TEST_F(Rank, MonthlyBoards) {
  // "Num" answers 4 whatever the index, even 99 or nil. The other fields need an index from 0 to
  // 3: index 3 reads the fourth row, hence the key ending in TIP4.
  struct Case {
    Value index, field, want;
  } cases[] = {
      {0, "RankType", 100},
      {1, "RankMoneyTitle", "STR_MONTH_RANK_MONEY_TITLE2"},
      {3, "RankName", "STR_MONTH_RANK_NAME_TIP4"},
      {2, "RankType", 102},
      {0, "Num", 4},
      {99, "Num", 4},
      {{}, "Num", 4},
      {4, "RankType", {}},
      {-1, "RankType", {}},
      {0, "Other", {}},
      {0, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("Rank_GetMonthRankInfo", {c.index, c.field}), c.want) << json(c.index) << " " << json(c.field);
  // This getter must agree with the "RankType" field above: 100 + index for 0 to 3, nil outside.
  struct Type {
    Value index, want;
  } types[] = {{0, 100}, {1, 101}, {3, 103}, {3.0, 103}, {4, {}}, {-1, {}}, {{}, {}}};
  for (const Type& t : types) EXPECT_EQ(h("Rank_GetMonthRankTypeByIndex", {t.index}), t.want) << json(t.index);
}

TEST_F(Rank, BoardSizes) {
  EXPECT_EQ(h("Rank_GetRankBaseInfo", {"MaxNum"}), Value(50));
  EXPECT_EQ(h("Rank_GetRankBaseInfo", {"QueryNum"}), Value(10));
  EXPECT_TRUE(h("Rank_GetRankBaseInfo", {"maxnum"}).is_nil());
  EXPECT_TRUE(h("Rank_GetRankBaseInfo", {}).is_nil());
  // Place 49 is the last one on a board of 50.
  EXPECT_EQ(h.object_call("Rank", "GetRankIcon", {0, 49}), Value("dzzp_iconno50"));
}

}  // namespace
}  // namespace hall::test
