/*
 * Checks the lucky-draw tables through their getters, both by fixed values and by rules that the
 * whole data set must keep. Pools are addressed by row 0 to 5, marks by the pool's draw id 30002
 * to 30007, and effect positions by 0 to 13. The rule tests gather answers from one getter and
 * hold them against another, so changing a pool's cells can also require a change to the marks.
 * After the release the same getters must fall back to the caller's default.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "support.hpp"

namespace hall::test {
namespace {

// Passed as the default in most calls. It matches none of the expected table values, so a miss
// can't be taken for a hit.
const Value kDef("def");

// The framework builds a new fixture for each test, so the release test can drop the tables
// without touching the others.
class LuckDraw : public ::testing::Test {
 protected:
  // Double braces: the inner pair is the list of modules to load.
  TestHost h{{"ini/luckdraw"}};
  Value item(Value row, Value key) { return h("LuckDraw_GetLuckDrawItemInfo", {row, key, kDef}); }
  Value pos(Value index, Value axis) { return h("LuckDraw_GetEffectPos", {index, axis, kDef}); }
};

TEST_F(LuckDraw, PublishesFiveNamesAndTheObject) {
  const ModuleRecord* m = h.host.module("ini/luckdraw");
  EXPECT_EQ(m->names,
            (std::vector<std::string>{"LuckDraw_GetLuckDrawItemInfo", "LuckDraw_GetLuckDrawData",
                                      "LuckDraw_GetLuckDrawMark", "LuckDraw_GetEffectPos", "LuckDraw_Unload"}));
  EXPECT_EQ(m->release, "LuckDraw_Unload");
  // The same answer as through the named operation, reached through the object.
  EXPECT_EQ(h.object_call("LuckDraw", "GetLuckDrawItemInfo", {2, 3, kDef}), Value(3320543));
}

TEST_F(LuckDraw, ItemInfoReadsAPoolsFieldOrCell) {
  // A text key reads a named field and a whole number from 1 to 14 reads a cell. The key types
  // don't convert, so "3" is not cell 3.
  expect_cases(h, "LuckDraw_GetLuckDrawItemInfo",
               {
                   {{2, 3, kDef}, 3320543},
                   {{0, 6, kDef}, 3320720},
                   {{5, "drawid", kDef}, 30007},
                   {{1, "cost", kDef}, 243},
                   {{4, "value", kDef}, 2480},
                   {{2, "curstage", kDef}, 3},
                   {{0, "maxstage", kDef}, 3},
                   {{2.0, 3.0, kDef}, 3320543},  // whole reals are the same keys
                   {{6, "drawid", kDef}, kDef},  // no such pool
                   {{-1, 1, kDef}, kDef},
                   {{0, 15, kDef}, kDef},  // no such cell
                   {{0, 0, kDef}, kDef},
                   {{0, "3", kDef}, kDef},
                   {{"0", 3, kDef}, kDef},
                   {{"circles", 1, kDef}, kDef},  // a setting is no pool
                   {{"effectname", "drawid", kDef}, kDef},
                   {{{}, 3, kDef}, kDef},
                   {{0, {}, kDef}, kDef},
                   {{0, 3.5, 7}, 7},
                   {{0, 99}, {}},  // no default given
               });
}

TEST_F(LuckDraw, DataAnswersSettingsAndWholePools) {
  expect_cases(h, "LuckDraw_GetLuckDrawData",
               {
                   {{"num", kDef}, 6},
                   {{"circles", kDef}, 4},
                   {{"slowindex", kDef}, 6},
                   {{"quickspeed", kDef}, 100},
                   {{"slowspeed", kDef}, 500},
                   {{"effectname", kDef}, "sl_kuangxuan"},
                   {{"levlimit", kDef}, 15},
                   {{"delayclosedlg", kDef}, 3000},
                   {{"Num", kDef}, kDef},
                   {{"drawid", kDef}, kDef},
                   {{6, kDef}, kDef},
                   {{{}, kDef}, kDef},
               });
  // A row number answers the whole pool as a table. Its length counts just the 14 numbered cells,
  // not named fields such as drawid.
  Value pool = h("LuckDraw_GetLuckDrawData", {3, kDef});
  ASSERT_TRUE(pool.is_table());
  EXPECT_EQ(pool["drawid"], Value(30005));
  EXPECT_EQ(pool.table()->length(), 14);
  EXPECT_EQ(pool[9], Value(4200004));
}

// The second set of pools repeats the first in everything but the draw id;
// the number of pools is the setting "num".
TEST_F(LuckDraw, SecondSetRepeatsTheFirstButForTheDrawId) {
  const std::int64_t num = *h("LuckDraw_GetLuckDrawData", {"num", kDef}).whole();
  // Must hold before the loop, which pairs row with row + 3 and would compare the wrong pools for
  // another count.
  ASSERT_EQ(num, 6);
  for (std::int64_t row = 0; row < num / 2; ++row) {
    Value a = h("LuckDraw_GetLuckDrawData", {row, kDef}), b = h("LuckDraw_GetLuckDrawData", {row + 3, kDef});
    // Equal sizes make the one-way walk below enough: an extra key in the second pool would show
    // up here.
    ASSERT_EQ(a.table()->size(), b.table()->size());
    for (const auto& [key, v] : a.table()->entries()) {
      // Row 0 has draw id 30002 and row 3 has 30005, so the ids of a pair lie 3 apart.
      if (key == Value("drawid"))
        EXPECT_EQ(*b[key].whole(), *v.whole() + 3);
      else
        EXPECT_EQ(b[key], v) << row << " " << json(key);
    }
    // The stage follows the row within a set: rows 0, 1 and 2 are stages 1, 2 and 3.
    EXPECT_EQ(a["curstage"], Value(row + 1));
  }
}

TEST_F(LuckDraw, MarksFlagTheCellsThatChangeWithTheStage) {
  expect_cases(h, "LuckDraw_GetLuckDrawMark",
               {
                   {{30004, 14, kDef}, 1},
                   {{30004, 13, kDef}, 0},
                   {{30007, 3, kDef}, 1},
                   {{30001, 3, kDef}, kDef},  // a draw id without marks
                   {{30008, 3, kDef}, kDef},
                   {{0, 1, kDef}, kDef},
                   {{30002, 0, kDef}, kDef},
                   {{30002, 15, kDef}, kDef},
                   {{{}, 1, kDef}, kDef},
               });
  // Works out the expected marks from the pools themselves: a cell holding more than one distinct
  // item across the six rows must be marked 1 for every draw id, otherwise 0.
  std::set<std::int64_t> unmarked_items;
  for (std::int64_t cell = 1; cell <= 14; ++cell) {
    std::set<std::int64_t> items;
    // The dereference needs a whole number in each cell; a default answer here would have no value
    // to read.
    for (std::int64_t row = 0; row < 6; ++row) items.insert(*item(row, cell).whole());
    const bool changes = items.size() > 1;
    for (std::int64_t draw = 30002; draw <= 30007; ++draw)
      EXPECT_EQ(h("LuckDraw_GetLuckDrawMark", {draw, cell, kDef}), Value(changes ? 1 : 0)) << draw << " " << cell;
    if (!changes) unmarked_items.insert(items.begin(), items.end());
  }
  // Pins the items of the unchanging cells, so that a pool edit which also adjusts the marks is
  // still noticed.
  EXPECT_EQ(unmarked_items, (std::set<std::int64_t>{3321063, 3321064, 3321065}));
}

// The 14 positions walk the rim of the five-by-four grid clockwise from the
// top-left corner, one grid step at a time, and close the ring.
TEST_F(LuckDraw, PositionsRunClockwiseRoundTheGridsRim) {
  // The pixel columns and rows of the grid. Their index is the grid coordinate, which keeps the
  // walk free of the slightly uneven spacing.
  const std::vector<std::int64_t> xs = {2, 130, 258, 386, 512}, ys = {336, 442, 548, 656};
  // A coordinate missing from the lists yields the end index, 5 for x or 4 for y, which the
  // ASSERT_LT checks reject.
  auto grid = [&](std::int64_t p) {
    auto cx = std::find(xs.begin(), xs.end(), *pos(p, "x").whole()) - xs.begin();
    auto cy = std::find(ys.begin(), ys.end(), *pos(p, "y").whole()) - ys.begin();
    return std::pair<long, long>(cx, cy);
  };
  std::set<std::pair<long, long>> seen;
  for (std::int64_t p = 0; p < 14; ++p) {
    auto [cx, cy] = grid(p);
    ASSERT_LT(cx, 5) << p;
    ASSERT_LT(cy, 4) << p;
    EXPECT_TRUE(cx == 0 || cx == 4 || cy == 0 || cy == 3) << p;
    seen.insert({cx, cy});
    // The modulo closes the ring by comparing position 13 with position 0.
    auto [nx, ny] = grid((p + 1) % 14);
    // The column and row distances must add up to 1, which rules out diagonal steps, skips and
    // standing still.
    EXPECT_EQ(std::abs(nx - cx) + std::abs(ny - cy), 1) << p;
    // Clockwise on screen (y grows downward): right along the top, down the right.
    if (cy == 0 && cx < 4) {
      EXPECT_EQ(nx, cx + 1) << p;
    }
    if (cx == 4 && cy < 3) {
      EXPECT_EQ(ny, cy + 1) << p;
    }
  }
  // A five-by-four grid has 20 cells, 6 of them inside. Fourteen distinct rim cells are therefore
  // the whole rim.
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(grid(0), (std::pair<long, long>(0, 0)));
  // Four steps right and three down bring position 7 to the bottom-right corner, and four steps
  // left bring 11 to the bottom-left.
  expect_cases(h, "LuckDraw_GetEffectPos",
               {
                   {{7, "x", kDef}, 512},
                   {{7, "y", kDef}, 656},
                   {{0, "x", kDef}, 2},
                   {{0, "y", kDef}, 336},
                   {{11, "x", kDef}, 2},
                   {{13, "y", kDef}, 442},
                   {{14, "x", kDef}, kDef},
                   {{-1, "x", kDef}, kDef},
                   {{7, "z", kDef}, kDef},
                   {{7, "X", kDef}, kDef},
                   {{{}, "x", kDef}, kDef},
               });
}

TEST_F(LuckDraw, ReleaseDropsTheTablesAndEveryGetterAnswersItsDefault) {
  h("LuckDraw_Unload");
  EXPECT_EQ(item(2, 3), kDef);
  EXPECT_EQ(h("LuckDraw_GetLuckDrawData", {"num", kDef}), kDef);
  EXPECT_EQ(h("LuckDraw_GetLuckDrawMark", {30004, 14, kDef}), kDef);
  EXPECT_EQ(pos(7, "x"), kDef);
  // A default of another type comes back unchanged, here the number 5.
  EXPECT_EQ(h.object_call("LuckDraw", "GetLuckDrawData", {0, 5}), Value(5));
  h.object_call("LuckDraw", "Unload");  // a second release is harmless
  EXPECT_EQ(pos(0, "y"), kDef);
}

}  // namespace
}  // namespace hall::test
