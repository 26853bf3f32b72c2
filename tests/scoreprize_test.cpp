/*
 * Checks a prize module's timing values, per-level costs and prize slots. Table-driven tests pin
 * single answers, including the 0 that a failed lookup gives, and a final test compares all eight
 * levels with one another to hold their common proportions.
 */
#include "support.hpp"

namespace hall::test {
namespace {

struct ScorePrize : ::testing::Test {
  TestHost h{{"ini/scoreprize"}};
};

TEST_F(ScorePrize, TimingAndLevelFields) {
  // Both arguments are passed on each call, so {} stands for an explicit nil, and the timing rows
  // carry an unused nil second argument.
  struct Case {
    const char* op;
    Value a, b, want;
  } cases[] = {
      {"scoreprize_GetScorePrizeTime", "data1", {}, 221103},
      {"scoreprize_GetScorePrizeTime", "data4", {}, 12},
      {"scoreprize_GetScorePrizeTime", "PictureFrame", {}, 24},
      {"scoreprize_GetScorePrizeTime", "data5", {}, 0},
      {"scoreprize_GetScorePrizeTime", {}, {}, 0},
      {"scoreprize_GetScorePrizeInfo", 8, "uplev_cost", 0},
      {"scoreprize_GetScorePrizeInfo", 8, "lottery_cost", 1000000000},
      {"scoreprize_GetScorePrizeInfo", 3, "percent", 684},
      {"scoreprize_GetScorePrizeInfo", 1.0, "uplev_cost", 400000},
      {"scoreprize_GetScorePrizeInfo", 9, "lottery_cost", 0},
      {"scoreprize_GetScorePrizeInfo", 0, "lottery_cost", 0},
      {"scoreprize_GetScorePrizeInfo", 1, "cost", 0},
      {"scoreprize_GetScorePrizeInfo", 1, {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(h(c.op, {c.a, c.b}), c.want) << c.op << " " << json(c.a) << " " << json(c.b);
}

TEST_F(ScorePrize, PrizeSlots) {
  // The slot "#" asks for the number of slots, which is 0 for an absent level. A whole-valued 10.0
  // works as slot 10, but 1.5 and the text "1" give 0.
  struct Case {
    Value level, slot, want;
  } cases[] = {
      {1, "#", 14},   {8, "#", 14},  {9, "#", 0},   {0, "#", 0},   {8, 1, 6000000000}, {1, 14, 1000},
      {1, 15, 0},     {1, 0, 0},     {0, 1, 0},     {1, {}, 0},    {1, "1", 0},        {1, 1.5, 0},
      {2, 10.0, 3000}, {{}, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("scoreprize_GetScorePrizeList", {c.level, c.slot}), c.want) << json(c.level) << " " << json(c.slot);
}

// Slots 11 to 14 repeat 8, 9, 10 and 10, and every level scales level 1's
// slots by one factor.
TEST_F(ScorePrize, EveryLevelKeepsTheMultipliersOfLevelOne) {
  auto prize = [&](std::int64_t level, std::int64_t slot) {
    return *h("scoreprize_GetScorePrizeList", {level, slot}).whole();
  };
  for (std::int64_t level = 1; level <= 8; ++level) {
    EXPECT_EQ(prize(level, 11), prize(level, 8)) << level;
    EXPECT_EQ(prize(level, 12), prize(level, 9)) << level;
    EXPECT_EQ(prize(level, 13), prize(level, 10)) << level;
    EXPECT_EQ(prize(level, 14), prize(level, 10)) << level;
    // Slot 1 fixes the factor, and the loop starts at slot 1 again so that a division with a
    // remainder fails. Level 2, for example, pays 3000 in slot 10 against 1000 at level 1, so its
    // factor must be 3.
    const std::int64_t factor = prize(level, 1) / prize(1, 1);
    for (std::int64_t slot = 1; slot <= 14; ++slot)
      EXPECT_EQ(prize(level, slot), factor * prize(1, slot)) << level << " " << slot;
  }
  EXPECT_EQ(h.object_call("scoreprize", "GetScorePrizeList", {1, "#"}), Value(14));
}

}  // namespace
}  // namespace hall::test
