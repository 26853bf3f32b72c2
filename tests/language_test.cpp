/*
 * Runs the language operations by name on a fresh TestHost and compares their answers with fixed
 * expectations. A device code maps to an id and a reported number, and the id in turn selects a
 * row of the language list, so the tests check each step and then the link between them. Unload
 * empties the list but leaves the code mapping working. The writefile tests work on a real
 * language.log in the host's own folder and read it back byte for byte.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include "support.hpp"

namespace hall::test {
namespace {

// Binary mode keeps line ends as written, so the texts compared below are the file's exact bytes.
// A file that can't be opened reads as "".
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds the expected answer, a quoted key and a number without braces: param(9) is "language":9.
std::string param(std::int64_t n) { return "\"language\":" + std::to_string(n); }

TEST(Language, DeviceCodesMapToIdAndReportedNumber) {
  TestHost h({"ini/language"});
  // The two numbers are kept apart because they can differ: "ta" has id 7 but reports 2, and an
  // unlisted code has id 2 but reports 6.
  struct Case {
    Value code;
    std::int64_t id, reported;
  };
  // Matching is on the exact text. "EN" and "zh_CN" are listed while "en-us" and "zh-cn" are not,
  // and the three-byte "en" with a trailing NUL must not be cut down to "en".
  const Case cases[] = {
      {"ar", 1, 1},      {"en", 2, 2},    {"EN", 2, 2},      {"es", 2, 2},   {"fr", 2, 2},
      {"cn", 2, 2},      {"zh", 2, 2},    {"zh_CN", 2, 2},   {"ta", 7, 2},   {"tl_ph", 7, 2},
      {"TL_PH", 7, 2},   {"en-PH", 7, 2}, {"fil", 7, 2},     {"Tl", 7, 2},   {"tur", 9, 9},
      {"TR", 9, 9},      {"id", 10, 10},  {"IN", 10, 10},
      // Unlisted: a region not listed, near misses, no text at all.
      {"en_US", 2, 6},   {"en-us", 2, 6}, {"", 2, 6},        {" en", 2, 6},  {"en\n", 2, 6},
      {"zh-cn", 2, 6},   {"ara", 2, 6},   {std::string("en\0", 3), 2, 6},
      {{}, 2, 6},        {2, 2, 6},       {7.0, 2, 6},       {true, 2, 6},   {Value(Table()), 2, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h("LanguageCfg_GetLanguageID", {c.code}), Value(c.id)) << json(c.code);
    EXPECT_EQ(h("LanguageCfg_GetLanguageParam", {c.code}), Value(param(c.reported))) << json(c.code);
  }
  // Spelled out in full once, so that a slip in param() can't hide by shaping the expected text.
  EXPECT_EQ(h("LanguageCfg_GetLanguageParam", {"ar"}), Value("\"language\":1"));
}

TEST(Language, EveryIdAnsweredForACodeHasARow) {
  TestHost h({"ini/language"});
  // "xx" stands for the unlisted codes, whose fallback id needs a row too. The default of -1
  // equals none of the ids, so a missing row fails the comparison.
  for (const char* code : {"ar", "en", "ta", "tur", "id", "xx"}) {
    Value id = h("LanguageCfg_GetLanguageID", {code});
    EXPECT_EQ(h("LanguageCfg_GetLanguageInfoByID", {id, "ID", -1}), id) << code;
  }
}

TEST(Language, ListFromZeroWithAmountAndInfo) {
  TestHost h({"ini/language"});
  EXPECT_EQ(h("LanguageCfg_GetLanguageAmount"), Value(5));
  struct Case {
    Value index, key, fallback, want;
  };
  // Rows count from 0 and are not the ids: index 0 holds id 2 and index 4 holds id 10. A whole
  // real such as 0.0 finds the row, the text "0" does not.
  const Case cases[] = {
      {"Info", "scroll_height", 0, 200},
      {"Info", "scroll_enable", true, false},  // a false field is a field
      {"Info", "select_fontcolor", 0, 0xfff3f9fb},
      {"Info", "ID", -1, -1},
      {0, "ID", -1, 2},
      {0.0, "sKey", "", "En"},
      {4, "ID", -1, 10},
      {3, "ShowHandRuleRes", "", "ini/ShowHandRule_en.ini"},
      {5, "ID", -1, -1},  // past the last row
      {-1, "ID", -1, -1},
      {"0", "ID", -1, -1},
      {"Amount", "ID", -1, -1},  // the count is no row
      {"Amount", {}, "d", "d"},
      {0, "Missing", "d", "d"},
      {0, {}, "d", "d"},
      {{}, "ID", "d", "d"},
      {0, "ID", {}, 2},
      {9, "ID", {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("LanguageCfg_GetLanguageInfo", {c.index, c.key, c.fallback}), c.want)
        << json(c.index) << " " << json(c.key);
}

TEST(Language, EveryRowHoldsEveryField) {
  TestHost h({"ini/language"});
  const char* fields[] = {"ID",          "Name",           "sKey",           "ClientStrRes",
                          "ServerStrRes", "ServerKeyRes",  "GameAnnounceRes", "ShowHandRuleRes",
                          "RouletteRuleRes", "AniRes",      "GamePreviewRes", "GameFguiAnnounce",
                          "CodePage",    "Sdk_Lang",       "Sdk_Font"};
  for (std::int64_t i = 0; i < 5; ++i) {
    // Called without a default, so an absent field comes back nil. An empty text such as Sdk_Font
    // still counts as held.
    for (const char* f : fields) EXPECT_FALSE(h("LanguageCfg_GetLanguageInfo", {i, f}).is_nil()) << i << f;
    EXPECT_EQ(h("LanguageCfg_GetLanguageInfo", {i, "CodePage"}), Value(65001)) << i;
    EXPECT_EQ(h("LanguageCfg_GetLanguageInfo", {i, "Sdk_Font"}), Value("")) << i;
  }
}

TEST(Language, InfoByIdReadsTheFirstRowOfTheId) {
  TestHost h({"ini/language"});
  struct Case {
    Value id, key, fallback, want;
  };
  // Here the first argument is the ID field and not the index: 9 finds the row that index 3
  // reaches in the list test.
  const Case cases[] = {
      {9, "ShowHandRuleRes", "", "ini/ShowHandRule_en.ini"},
      {7, "ServerKeyRes", "", "ini/server_key_ta"},
      {1, "Sdk_Lang", -1, 12},
      {10.0, "sKey", "", "Id"},
      {3, "Name", "x", "x"},  // Spanish has an id but no row
      {6, "Name", "x", "x"},
      {2, "Missing", "d", "d"},
      {2, {}, "d", "d"},
      {{}, "Name", "d", "d"},
      {"2", "Name", "d", "d"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h("LanguageCfg_GetLanguageInfoByID", {c.id, c.key, c.fallback}), c.want)
        << json(c.id) << " " << json(c.key);
}

TEST(Language, ReleaseDropsTheListAndKeepsTheEntryPoints) {
  TestHost h({"ini/language"});
  // The host knows the release operation by this name, and the test then calls it directly.
  EXPECT_EQ(h.host.module("ini/language")->release, "LanguageCfg_Unload");
  h("LanguageCfg_Unload");
  EXPECT_EQ(h("LanguageCfg_GetLanguageAmount"), Value(0));
  EXPECT_EQ(h("LanguageCfg_GetLanguageInfo", {"Info", "scroll_height", 0}), Value(0));
  EXPECT_EQ(h("LanguageCfg_GetLanguageInfoByID", {2, "Name", "d"}), Value("d"));
  // The code mapping is the operations' own and keeps answering.
  EXPECT_EQ(h("LanguageCfg_GetLanguageID", {"tr"}), Value(9));
  // The object route must keep answering after the release just as the named operation does.
  EXPECT_EQ(h.object_call("LanguageCfg", "GetLanguageParam", {"tr"}), Value(param(9)));
  EXPECT_TRUE(h.has_op("LanguageCfg_Unload"));
  EXPECT_TRUE(h.has_op("writefile"));
  // A second release finds the list already dropped and must still go through.
  h("LanguageCfg_Unload");
}

TEST(Language, WritefileReplacesOrAppendsLanguageLog) {
  TestHost h({"ini/language"});
  const auto log = h.dir / "language.log";
  EXPECT_EQ(h("writefile", {"one"}), Value(true));
  EXPECT_EQ(h("writefile", {"two"}), Value(true));  // no mode: the file is replaced
  EXPECT_EQ(read_file(log), "two");
  // Appending adds no separator, and a number is written as its text: "two", "+3" and 4 end up as
  // "two+34".
  EXPECT_EQ(h("writefile", {"+3", "a"}), Value(true));
  EXPECT_EQ(h("writefile", {4, "ab+"}), Value(true));
  EXPECT_EQ(read_file(log), "two+34");
  // Content is written as it stands. Percent signs are no format, and "w" drops what was there
  // before.
  EXPECT_EQ(h("writefile", {"%s%n\"\\\n", "w"}), Value(true));
  EXPECT_EQ(read_file(log), "%s%n\"\\\n");
}

TEST(Language, WritefileRefusesOtherModesAndContents) {
  TestHost h({"ini/language"});
  const auto log = h.dir / "language.log";
  // An ASSERT, because the check at the end means nothing unless "kept" was really written first.
  ASSERT_EQ(h("writefile", {"kept", "wb"}), Value(true));
  // The last text is "w" plus a NUL, two bytes long, and must not pass as "w".
  const Value refused_modes[] = {"r", "rb", "", "x", "wx", "w+x", "a+bx", "W", "w ", "%s%n",
                                 std::string("w\0", 2), 1, true};
  // A refusal has to come before the file is opened for writing, or "kept" would already be
  // truncated when it is read back.
  for (const Value& mode : refused_modes) EXPECT_EQ(h("writefile", {"lost", mode}), Value(false)) << json(mode);
  const Value refused_contents[] = {Value(), true, Value(Table())};
  for (const Value& content : refused_contents) EXPECT_EQ(h("writefile", {content}), Value(false)) << json(content);
  EXPECT_EQ(read_file(log), "kept");
  // A folder standing where the file should be: the open fails.
  TestHost blocked({"ini/language"});
  std::filesystem::create_directory(blocked.dir / "language.log");
  EXPECT_EQ(blocked("writefile", {"x"}), Value(false));
}

}  // namespace
}  // namespace hall::test
