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
  // A UTF-8 byte-order mark before either form is skipped.
  const std::string json_bom = "\xef\xbb\xbf" + std::string(json_nested), ini_bom = "\xef\xbb\xbf" + std::string(ini);
  for (const char* text : {json_flat, json_nested, ini, json_bom.c_str(), ini_bom.c_str()}) {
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
      {R"({"store.package_id": "a", "store.pakage_id": "b"})", "f:1: unknown setting \"store.pakage_id\""},
      {R"({"store.package_id": 5})", "f:1: the value of store.package_id must be a text"},
      {R"({"store": {"package_id": null}})", "f:1: the value of store.package_id must be a text"},
      {R"({"store": {"package_id": {"x": "y"}}})", "f:1: the value of store.package_id must be a text"},
      {R"({"store.package_id": ["a"]})", "f:1: the value of store.package_id must be a text"},
      {R"({"store.package_id": "a", "store": {"package_id": "b"}})", "f:1: store.package_id is set twice (first at f:1)"},
      // A repeated member is refused, not read as the last one (a key, or a
      // section object written twice).
      {"{\"store.package_id\": \"a\",\n \"store.package_id\": \"b\"}", "f:2: store.package_id is set twice (first at f:1)"},
      {"{\"store\": {\"package_id\": \"a\"},\n\n \"store\": {\"lookup_host\": \"b\"}}", "f:3: store is set twice (first at f:1)"},
      {"{\"store\": {\"package_id\": \"a\",\n \"package_id\": \"b\"}}", "f:2: store.package_id is set twice (first at f:1)"},
      {R"({"web.guide_host": "a\nb"})", "f:1: the value of web.guide_host holds a control character"},
      {R"({"store.package_id": "a")", "f:1: not valid JSON"},
      {R"({} {})", "f:1: not valid JSON"},
      {"{\"store.package_id\": \"a\",\n\n \"web.guide_host\": }", "f:3: not valid JSON"},
      {"\xef\xbb\xbf{\"store.package_id\": 1}", "f:1: the value of store.package_id must be a text"},  // still JSON
      // Bytes of a key are shown escaped, never raw (ESC would colour the terminal).
      {"{\n\"\\u001b[31mstore\": \"a\"}", "f:2: unknown setting \"\\x1b[31mstore\""},
      {"store.package_id = a\nstore.package_id = b\n", "f:2: store.package_id is set twice (first at f:1)"},
      {"[store\npackage_id = a\n", "f:1: malformed section line"},
      {"[]\n", "f:1: malformed section line"},
      {"store.package_id\n", "f:1: expected \"key = value\""},
      {"= a\n", "f:1: expected \"key = value\""},
      {"[store]\npackageid = a\n", "f:2: unknown setting \"store.packageid\""},
      {"[store]\n\x1b[31mx\xff\"\\ = 1\n", "f:2: unknown setting \"store.\\x1b[31mx\\xff\\\"\\\\\""},
      {"signing.key = a\x01" "b\n", "f:1: the value of signing.key holds a control character"},
      {"store.package_id = a\x7f\n", "f:1: the value of store.package_id holds a control character"},
      {"store.package_id = \"com.example\n", "f:1: unbalanced quote in the value of store.package_id"},
      {"[store]\npackage_id = com.example\"\n", "f:2: unbalanced quote in the value of store.package_id"},
      {"store.package_id = \"\n", "f:1: unbalanced quote in the value of store.package_id"},
      {"\xef\xbb\xbf[store]\npackageid = a\n", "f:2: unknown setting \"store.packageid\""},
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
  // The file's name in a message keeps no control byte.
  const auto odd = h.dir / "a\x1b[2Jb.ini";
  std::ofstream(odd) << "[store]\nx = 1\n";
  EXPECT_FALSE(read_settings_file(odd, s, error));
  EXPECT_EQ(error, (h.dir / "a\\x1b[2Jb.ini").string() + ":2: unknown setting \"store.x\"");
}

// A value from elsewhere (the tool's HALLCFG_SIGNING_KEY) passes the checks
// a file's value passes.
TEST(Settings, ValuesFromElsewhereAreCheckedAlike) {
  Settings s;
  std::string error;
  ASSERT_TRUE(set_checked(s, "signing.key", "k=1;%s", "ENV", error)) << error;
  EXPECT_EQ(s.get(SettingId::SigningKey), "k=1;%s");
  EXPECT_FALSE(set_checked(s, "signing.key", "a\nb", "ENV", error));
  EXPECT_EQ(error, "ENV: the value of signing.key holds a control character");
  EXPECT_FALSE(set_checked(s, "signing.kee", "x", "ENV", error));
  EXPECT_EQ(error, "ENV: unknown setting \"signing.kee\"");
  EXPECT_EQ(s.get(SettingId::SigningKey), "k=1;%s");
}

TEST(Settings, AnAddressNeedsItsHost) {
  EXPECT_EQ(https_on("h.example", "/p?q="), "https://h.example/p?q=");
  EXPECT_EQ(https_on("", "/p?q="), "");
  EXPECT_EQ(address_on("http://", "h", "/mobile/event/"), "http://h/mobile/event/");
}

}  // namespace
}  // namespace hall::test
