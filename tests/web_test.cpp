// The generic web pages: show windows by the local time, addresses and
// address ids, the page fields, the check-code source and the debug log.
#include "frame/text.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

const char* const kModule = "ini/web";

// Local times read in UTC (UtcClock).
constexpr std::time_t kWindowOpens = 1609459200;   // 2021-01-01 00:00:00
constexpr std::time_t kWindowCloses = 1619629200;  // 2021-04-28 17:00:00

TEST(WebCfg, ShowWindowsIncludeBothEnds) {
  TestHost h({kModule});
  UtcClock clock(h);
  struct Moment {
    std::time_t t;
    bool in_window;
  };
  const Moment moments[] = {
      {kWindowOpens - 1, false}, {kWindowOpens, true},       {kWindowOpens + 86400 * 30, true},
      {kWindowCloses, true},     {kWindowCloses + 1, false}, {kStampTime, false},
  };
  for (const Moment& m : moments) {
    h.host.platform().fix_clock(m.t);
    for (int type : {1, 2, 6}) EXPECT_EQ(h("WebCfg_GetShow", {type}), Value(m.in_window)) << type << " " << m.t;
    // Rows without a window always show; types without a row never.
    for (int type : {3, 4, 5, 7, 106}) EXPECT_EQ(h("WebCfg_GetShow", {type}), Value(true)) << type << " " << m.t;
    for (const Value& type : {Value(8), Value(0), Value(), Value("1")})
      EXPECT_EQ(h("WebCfg_GetShow", {type}), Value(false)) << json(type);
  }
  EXPECT_EQ(h("WebCfg_GetShow", {1.0}), h("WebCfg_GetShow", {1}));
}

TEST(WebCfg, AddressesAndAddressIds) {
  TestHost h({kModule});
  expect_cases(h, "WebCfg_GetUrl",
               {{{6, 3}, "91"},
                {{6, 2}, "94"},
                {{6}, "94"},
                {{4, 3}, "95"},
                {{3, 1}, "96"},
                {{106, 2}, "106"},
                {{7, 2}, 108},
                {{1, 3}, Value()},
                {{5, 3}, Value()},
                {{8, 3}, Value()},
                {{Value(), 3}, Value()}});
  // The dice guide page needs the guide site's host.
  EXPECT_EQ(h("WebCfg_GetUrl", {2, 1}), Value(""));
  h.host.platform().settings().set(SettingId::WebGuideHost, "guide.example");
  EXPECT_EQ(h("WebCfg_GetUrl", {2, 1}), Value("https://guide.example/guide/event/2022/video/vlm.shtml"));
}

TEST(WebCfg, PageFieldsOrTheDefault) {
  TestHost h({kModule});
  expect_cases(h, "WebCfg_GetInfo",
               {{{3, "Portrait", "d"}, 0},
                {{3, "w", "d"}, "d"},
                {{7, "IdUrl", "d"}, 108},
                {{4, "show", "d"}, 1},
                {{1, "show", "d"}, 0},
                {{106, "show", "d"}, "d"},
                {{2, "x", -1}, 333},
                {{6, "end_time", ""}, "20210428170000"},
                {{4, "AniSection", ""}, "dominoty_cijibg"},
                // No row sets a font size or a scroll-bar flag.
                {{1, "fontsize", 12}, 12},
                {{1, "flag", 0}, 0},
                {{8, "x", "d"}, "d"},
                {{Value(), "x", "d"}, "d"},
                {{1, Value(), "d"}, "d"}});
  // The generic customer-service page is full screen, unlike the
  // customer-service module's own frame.
  EXPECT_EQ(h("WebCfg_GetInfo", {5, "h", 0}), Value(750));
}

TEST(WebCfg, CheckCodeSource) {
  TestHost h({kModule});
  EXPECT_EQ(h("WebCfg_GetCheckCode", {1, 11, 22, 33, "Bob", 44, 55}), Value("112233Bob%s1044455"));
  // Any page type answers its source; missing numbers read 0, a missing name "".
  EXPECT_EQ(h("WebCfg_GetCheckCode", {4, 11, 22, 33, "Bob", 44, 55}), Value("112233Bob%s1044455"));
  EXPECT_EQ(h("WebCfg_GetCheckCode", {}), Value("000%s10400"));
  // A name holding "%s" leaves the key's slot where it belongs.
  h.host.platform().set_signing_key("k");
  Value source = h("WebCfg_GetCheckCode", {1, 1, 2, 3, "%s%d", 4, 5});
  EXPECT_EQ(h("Cpp_Sign", {source}), Value(h.host.platform().digest("123%s%dk10445")));
}

TEST(WebCfg, CallbacksAndObject) {
  TestHost h({kModule});
  EXPECT_EQ(h("WebCfg_GetJsCall", {1, 2, 3}), Value(true));
  EXPECT_EQ(h("WebCfg_GetJsCall", {}), Value(true));
  for (const char* op : {"GetShow", "GetCheckCode", "GetUrl", "GetJsCall", "GetInfo"})
    EXPECT_TRUE(h.host.object("WebCfg")->get(op).is_op()) << op;
  EXPECT_EQ(h.object_call("WebCfg", "GetUrl", {6, 3}), Value("91"));
  EXPECT_EQ(h.host.module(kModule)->release, "");
}

TEST(WebCfg, WritefileSharesTheCustomerServiceLog) {
  TestHost h({kModule});
  EXPECT_EQ(h("writefile", {"x"}), Value(false));  // no debug folder
  std::filesystem::create_directory(h.dir / "debug");
  EXPECT_EQ(h("writefile", {"one"}), Value(true));
  EXPECT_EQ(h("writefile", {"two", "ab"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "debug/customservice.log"), "onetwo");
}

}  // namespace
}  // namespace hall::test
