/*
 * Checks the role creation rows of ini/vlm_createrole: spacing, row count, and the head and choice
 * each row answers. The first test compares the rows with a literal table, the second derives each
 * female row from the male row before it, and the third covers row numbers outside the table and
 * the answers after release. Each test loads its own host, so the release affects no other test.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(CreateRole, SpacingAndRows) {
  TestHost h({"ini/vlm_createrole"});
  EXPECT_EQ(h("vlm_createrole_GetRoleSpaceX"), Value(30));
  EXPECT_EQ(h("vlm_createrole_GetRoleAmount"), Value(20));
  // Every row's head and choice.
  const std::pair<const char*, int> rows[] = {
      {"Face9", 0},   {"Face209", 1},  {"Face2", 2},   {"Face202", 3},  {"Face4", 4},   {"Face204", 5},
      {"Face3", 6},   {"Face203", 7},  {"Face5", 8},   {"Face205", 9},  {"Face6", 10},  {"Face206", 11},
      {"Face7", 12},  {"Face207", 13}, {"Face8", 14},  {"Face208", 15}, {"Face12", 16}, {"Face212", 17},
      {"Face10", 20}, {"Face210", 21},
  };
  // Choices equal the row number up to row 17 and then jump: rows 18 and 19 answer 20 and 21.
  for (int row = 0; row < 20; ++row) {
    EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {row}), Value(rows[row].first)) << row;
    EXPECT_EQ(h("vlm_createrole_GetRolePro", {row}), Value(rows[row].second)) << row;
  }
  EXPECT_EQ(h.object_call("vlm_createrole", "GetRoleFaceAni", {19}), Value("Face210"));
}

// Rows pair up male then female: even then odd choices of one profession, the
// female head the male head's number plus 200; choices 18 and 19 are not offered.
TEST(CreateRole, RowsFollowTheHeadAndChoiceRules) {
  TestHost h({"ini/vlm_createrole"});
  auto amount = *h("vlm_createrole_GetRoleAmount").whole();
  for (std::int64_t row = 0; row + 1 < amount; row += 2) {
    std::int64_t male = *h("vlm_createrole_GetRolePro", {row}).whole();
    EXPECT_EQ(male % 2, 0) << row;
    EXPECT_NE(male, 18) << row;
    EXPECT_EQ(h("vlm_createrole_GetRolePro", {row + 1}), Value(male + 1)) << row;
    std::string face(*h("vlm_createrole_GetRoleFaceAni", {row}).text());
    // The prefix must hold before four characters are cut off: Face9 leaves 9, and 9 + 200 gives
    // Face209.
    ASSERT_EQ(face.rfind("Face", 0), 0u) << face;
    EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {row + 1}),
              Value("Face" + std::to_string(std::stoi(face.substr(4)) + 200)))
        << row;
  }
}

TEST(CreateRole, MissingRowsAndReleaseAnswerDefaults) {
  TestHost h({"ini/vlm_createrole"});
  // One past the last row, a negative, a fraction, nil and the lowest 64-bit integer must each
  // miss the table.
  for (const Value& row : {Value(20), Value(-1), Value(1.5), Value(), Value(INT64_MIN)}) {
    EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {row}), Value("")) << json(row);
    EXPECT_EQ(h("vlm_createrole_GetRolePro", {row}), Value(-1)) << json(row);
  }
  // Release drops the rows, but the names still answer, now with a count of 0.
  EXPECT_TRUE(h.host.release("ini/vlm_createrole"));
  EXPECT_EQ(h("vlm_createrole_GetRoleAmount"), Value(0));
  EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {0}), Value(""));
  EXPECT_EQ(h("vlm_createrole_GetRolePro", {0}), Value(-1));
}

}  // namespace
}  // namespace hall::test
