// The deployment settings record and its file forms (JSON and INI).
#include <fstream>
#include <set>

#include "frame/settings.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Settings, KeysAreDistinctAndFoundAgain) {
  std::set<std::string_view> keys;
  for (const SettingInfo& i : setting_list()) {
    EXPECT_TRUE(keys.insert(i.key).second) << i.key;
    EXPECT_EQ(find_setting(i.key), i.setting) << i.key;
    EXPECT_EQ(setting_key(i.setting), i.key);
    EXPECT_NE(i.key.find('.'), std::string_view::npos) << i.key;
    EXPECT_FALSE(i.meaning.empty()) << i.key;
  }
  EXPECT_EQ(keys.size(), kSettingCount);
  EXPECT_FALSE(find_setting("store"));
  EXPECT_FALSE(find_setting("store.package_id "));
  Settings s;
  EXPECT_EQ(s.get(SettingId::StorePackageId), "");
  EXPECT_TRUE(s.set("store.package_id", "com.example"));
  EXPECT_EQ(s.get(SettingId::StorePackageId), "com.example");
  EXPECT_FALSE(s.set("store.packageid", "x"));
}

TEST(Settings, JsonAndIniFormsReadAlike) {
  const char* json_flat = R"({"store.package_id": "com.example.hall", "signing.key": "k=1;%s",
                              "customer_service.account_host": "cs.example"})";
  const char* json_nested = R"( {"store": {"package_id": "com.example.hall"}, "signing": {"key": "k=1;%s"},
                                 "customer_service": {"account_host": "cs.example"}})";
  const char* ini =
      "# deployment\n"
      "store.package_id = com.example.hall\r\n"
      "\n"
      "[signing]\n"
      "; the key, quoted to keep its blanks\n"
      "key = \"k=1;%s\"\n"
      "[ customer_service ]\n"
      "  account_host=cs.example  \n";
  for (const char* text : {json_flat, json_nested, ini}) {
    Settings s;
    s.set(SettingId::WebGuideHost, "kept.example");
    std::string error;
    ASSERT_TRUE(read_settings_text(text, "f", s, error)) << error << "\n" << text;
    EXPECT_EQ(s.get(SettingId::StorePackageId), "com.example.hall");
    EXPECT_EQ(s.get(SettingId::SigningKey), "k=1;%s");
    EXPECT_EQ(s.get(SettingId::CustomerServiceAccountHost), "cs.example");
    EXPECT_EQ(s.get(SettingId::WebGuideHost), "kept.example");  // not in the file: kept
    EXPECT_EQ(s.get(SettingId::EventSiteHost), "");
  }
}

TEST(Settings, BadFilesChangeNothingAndSayWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"store.package_id": "a", "store.pakage_id": "b"})", "f: unknown setting \"store.pakage_id\""},
      {R"({"store.package_id": 5})", "f: the value of store.package_id must be a text"},
      {R"({"store": {"package_id": null}})", "f: the value of store.package_id must be a text"},
      {R"({"store.package_id": "a", "store": {"package_id": "b"}})", "f: store.package_id is set twice (first at f)"},
      {R"({"web.guide_host": "a\nb"})", "f: the value of web.guide_host holds a control character"},
      {R"({"store.package_id": "a")", "f: not valid JSON"},
      {R"({} {})", "f: not valid JSON"},
      {"store.package_id = a\nstore.package_id = b\n", "f:2: store.package_id is set twice (first at f:1)"},
      {"[store\npackage_id = a\n", "f:1: malformed section line"},
      {"[]\n", "f:1: malformed section line"},
      {"store.package_id\n", "f:1: expected \"key = value\""},
      {"= a\n", "f:1: expected \"key = value\""},
      {"[store]\npackageid = a\n", "f:2: unknown setting \"store.packageid\""},
      {"signing.key = a\x01" "b\n", "f:1: the value of signing.key holds a control character"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.set(SettingId::StorePackageId, "kept");
    std::string error;
    EXPECT_FALSE(read_settings_text(c.text, "f", s, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(s.get(SettingId::StorePackageId), "kept") << c.text;
    EXPECT_EQ(s.get(SettingId::WebGuideHost), "") << c.text;
  }
}

TEST(Settings, ReadFromAFile) {
  TestHost h;
  const auto file = h.dir / "hall.ini";
  std::ofstream(file) << "[operations]\nevent_host = stats.example\n";
  Settings s;
  std::string error;
  ASSERT_TRUE(read_settings_file(file, s, error)) << error;
  EXPECT_EQ(s.get(SettingId::OperationsEventHost), "stats.example");
  for (const auto& bad : {h.dir / "missing.ini", h.dir}) {
    EXPECT_FALSE(read_settings_file(bad, s, error));
    EXPECT_EQ(error, bad.string() + ": not a readable file");
  }
}

TEST(Settings, AnAddressNeedsItsHost) {
  EXPECT_EQ(https_on("h.example", "/p?q="), "https://h.example/p?q=");
  EXPECT_EQ(https_on("", "/p?q="), "");
  EXPECT_EQ(address_on("http://", "h", "/mobile/event/"), "http://h/mobile/event/");
}

}  // namespace
}  // namespace hall::test
