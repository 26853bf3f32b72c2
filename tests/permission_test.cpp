/*
 * Checks the rows of ini/permission: the count is 1 although index 1 still answers, an index
 * without a row answers an empty string, and a release takes the count to 0 and row 0 to an empty
 * string.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Permission, TheCountLeavesTheCameraRowUnrequested) {
  TestHost h({"ini/permission"});
  EXPECT_EQ(h("permission_GetPermissonAmount"), Value(1));
  EXPECT_EQ(h("permission_GetPermissonTextByIndex", {0}), Value("STR_PERMISSION_READ_PHONE_STATE"));
  EXPECT_EQ(h("permission_GetPermissonByIndex", {0}), Value("android.permission.READ_PHONE_STATE"));
  // The row beyond the count is still in the list.
  EXPECT_EQ(h("permission_GetPermissonByIndex", {1}), Value("android.permission.CAMERA"));
  EXPECT_EQ(h.object_call("permission", "GetPermissonTextByIndex", {1}), Value("STR_PERMISSION_CAMERA"));
}

TEST(Permission, MissingRowsAndReleaseAnswerDefaults) {
  TestHost h({"ini/permission"});
  // 0.5 and "0" show that an index is neither cut down nor converted: either would reach row 0 and
  // answer its text.
  for (const Value& i : {Value(2), Value(-1), Value(0.5), Value(), Value("0"), Value(INT64_MAX)}) {
    EXPECT_EQ(h("permission_GetPermissonTextByIndex", {i}), Value("")) << json(i);
    EXPECT_EQ(h("permission_GetPermissonByIndex", {i}), Value("")) << json(i);
  }
  EXPECT_TRUE(h.host.release("ini/permission"));
  EXPECT_EQ(h("permission_GetPermissonAmount"), Value(0));
  EXPECT_EQ(h("permission_GetPermissonByIndex", {0}), Value(""));
}

}  // namespace
}  // namespace hall::test
