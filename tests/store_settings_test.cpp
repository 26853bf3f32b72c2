/*
 * Checks two small store modules: one gives a version and a store link built from the package id
 * setting, the other answers pack queries with the caller's own fallback.
 */
#include "support.hpp"

namespace hall::test {
namespace {

TEST(GoogleVer, VersionAndNoRelease) {
  TestHost h({"ini/googlever"});
  EXPECT_EQ(h("GoogleVer_GetGoogleVersion"), Value("1.0.8.7"));
  EXPECT_EQ(h.object_call("GoogleVer", "GetGoogleVersion"), Value("1.0.8.7"));
  // The store page of the package id; "" until the id is set.
  EXPECT_EQ(h("GoogleVer_GetGoogleUrl"), Value(""));
  // The id is set after the module was loaded and the next call shows it, so the link must not be
  // fixed at load time.
  h.host.platform().settings().set(SettingId::StorePackageId, "com.example.hall");
  EXPECT_EQ(h("GoogleVer_GetGoogleUrl"), Value("market://details?id=com.example.hall"));
  EXPECT_EQ(h.object_call("GoogleVer", "GetGoogleUrl"), Value("market://details?id=com.example.hall"));
  EXPECT_EQ(h.host.module("ini/googlever")->release, "");
  EXPECT_FALSE(h.has_op("GoogleVer_Unload"));
}

TEST(GPPack, EveryPackAnswersTheDefault) {
  TestHost h({"ini/gppack"});
  // The third argument comes back as given, whether number, text or nil, and still does after the
  // release.
  EXPECT_EQ(h("GPPack_GetPackInfoByKey", {1001, "version", 0}), Value(0));
  EXPECT_EQ(h("GPPack_GetPackInfoByKey", {1003, "name", "d"}), Value("d"));
  EXPECT_EQ(h("GPPack_GetPackInfoByKey", {1002, "idTask", {}}), Value());
  EXPECT_TRUE(h.host.release("ini/gppack"));
  EXPECT_EQ(h.object_call("GPPack", "GetPackInfoByKey", {1001, "version", 7}), Value(7));
}

}  // namespace
}  // namespace hall::test
