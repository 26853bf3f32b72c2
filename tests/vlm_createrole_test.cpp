#include "support.hpp"

namespace hall::test {
namespace {

TEST(CreateRole, SpacingAndRows) {
  TestHost h({"ini/vlm_createrole"});
  EXPECT_EQ(h("vlm_createrole_GetRoleSpaceX"), Value(30));
  EXPECT_EQ(h("vlm_createrole_GetRoleAmount"), Value(20));
  EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {0}), Value("Face9"));
  EXPECT_EQ(h("vlm_createrole_GetRolePro", {17}), Value(17));
  EXPECT_EQ(h("vlm_createrole_GetRolePro", {18}), Value(20));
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
    ASSERT_EQ(face.rfind("Face", 0), 0u) << face;
    EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {row + 1}),
              Value("Face" + std::to_string(std::stoi(face.substr(4)) + 200)))
        << row;
  }
}

TEST(CreateRole, MissingRowsAndReleaseAnswerDefaults) {
  TestHost h({"ini/vlm_createrole"});
  for (const Value& row : {Value(20), Value(-1), Value(1.5), Value(), Value(INT64_MIN)}) {
    EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {row}), Value("")) << json(row);
    EXPECT_EQ(h("vlm_createrole_GetRolePro", {row}), Value(-1)) << json(row);
  }
  EXPECT_TRUE(h.host.release("ini/vlm_createrole"));
  EXPECT_EQ(h("vlm_createrole_GetRoleAmount"), Value(0));
  EXPECT_EQ(h("vlm_createrole_GetRoleFaceAni", {0}), Value(""));
  EXPECT_EQ(h("vlm_createrole_GetRolePro", {0}), Value(-1));
}

}  // namespace
}  // namespace hall::test
