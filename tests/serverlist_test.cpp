#include "support.hpp"

namespace hall::test {
namespace {

const char* const kGetters[] = {"serverlist_cn_IsServerValid", "serverlist_type_GetServerType"};

TEST(ServerList, UnlistedNamesAnswerZero) {
  TestHost h({"ini/serverlist_cn", "ini/serverlist_type"});
  for (const char* getter : kGetters)
    for (const Value& name : {Value(""), Value("no such server"), Value(), Value(1), Value(Table{})})
      EXPECT_EQ(h(getter, {name}), Value(0)) << getter << " " << json(name);
}

TEST(ServerList, ReleasesKeepAnsweringZero) {
  TestHost h({"ini/serverlist_cn", "ini/serverlist_type"});
  EXPECT_TRUE(h.host.release("ini/serverlist_cn"));
  EXPECT_TRUE(h.host.release("ini/serverlist_type"));
  for (const char* getter : kGetters) EXPECT_EQ(h(getter, {"x"}), Value(0)) << getter;
  EXPECT_EQ(h.object_call("serverlist_type", "GetServerType", {"x"}), Value(0));
}

}  // namespace
}  // namespace hall::test
