// The operations event window's web side: its settings, the event page's
// source and signed address (over event rows of the test's own), the two
// agent lines, the rankings page, the release and the debug log.
#include "frame/debug_log.hpp"
#include "frame/text.hpp"
#include "ini/operateweb.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

const char* const kModule = "ini/operateweb";

constexpr std::time_t kSigned = 1698919200;  // 2023-11-02 10:00:00 UTC

constexpr EventPage kRows[] = {
    {5, "STR_EV_A", "btn_a", "https://ev/a?g=%d&s=%d&r=%d&u=%s&t=%s&c=%d&sign=%%s"},
    {6, "STR_EV_B", "btn_b", "https://ev/b/%d/%d?off=50%%&sign=%%s&x=1"},
    {5, "STR_EV_C", "btn_c", "https://ev/c?s=%d&sign=%%s"},
    {7, "STR_EV_D", "btn_d", "https://ev/d"},
};
void load_with_rows(ModuleBuilder& m) { load_operateweb_pages(m, kRows); }

std::string text(const Value& v) { return std::string(v.text().value_or("<not a text>")); }

// A host with both event sites set.
Host::Options sites() {
  Host::Options o;
  o.settings.set(SettingId::EventSiteHost, "ev.example");
  o.settings.set(SettingId::EventSiteNewHost, "new.example");
  return o;
}

TEST(OperateWeb, Settings) {
  TestHost h({kModule});
  expect_cases(h, "OperateWeb_GetInfo",
               {{{"fontsize", Value(), -1}, 14},
                {{"inner", Value(), -1}, false},
                {{"Num", Value(), -1}, 0},
                {{"RedHotAni", Value(), ""}, "youjian_hongdianpic"},
                {{"flag", "x", -1}, 1},
                {{"x", Value(), -1}, 325},
                {{"h", Value(), -1}, 525},
                {{"fontSize", Value(), -1}, -1},
                {{1, "url", "none"}, "none"},
                {{Value(), Value(), "d"}, "d"}});
}

TEST(OperateWeb, EventSourceWithoutRows) {
  TestHost h({kModule});
  UtcClock clock(h);
  h.host.platform().fix_clock(kSigned);
  EXPECT_EQ(h("OperateWeb_GetCheckCode", {1, "abc", 555, 9, "Bob", 7, 3}), Value("10473abc20231102100000%s"));
  for (const Value& sign : {Value("SIG"), Value(), Value("")})
    EXPECT_EQ(h("OperateWeb_GetUrl", {1, sign}), Value("")) << json(sign);
}

TEST(OperateWeb, EventAddressFromTheMatchingRows) {
  TestHost h;
  h.host.load(ModuleInfo{kModule, load_with_rows});
  UtcClock clock(h);
  h.host.platform().fix_clock(kSigned);
  EXPECT_EQ(h("OperateWeb_GetInfo", {"Num", Value(), -1}), Value(4));
  EXPECT_EQ(h("OperateWeb_GetInfo", {2, "Title", ""}), Value("STR_EV_B"));
  EXPECT_EQ(h("OperateWeb_GetInfo", {4, "id", 0}), Value(7));
  EXPECT_EQ(h("OperateWeb_GetInfo", {4, "color", "d"}), Value("d"));

  // Two rows carry id 5: the last one's address stays.
  h("OperateWeb_GetCheckCode", {5, "abc", 555, 9, "Bob", 7, 3});
  EXPECT_EQ(h("OperateWeb_GetUrl", {5, "SIG"}), Value("https://ev/c?s=104&sign=SIG"));
  // The values in order; the sign goes into the slot left open.
  h("OperateWeb_GetCheckCode", {6, "abc", 555, 9, "Bob", 7, 3});
  EXPECT_EQ(h("OperateWeb_GetUrl", {0, "SIG"}), Value("https://ev/b/104/7?off=50%&sign=SIG&x=1"));
  // A type without a row keeps the address built before; the page type of
  // the address call is not consulted.
  h("OperateWeb_GetCheckCode", {99, "zzz", 1, 1, "Z", 1, 1});
  EXPECT_EQ(h("OperateWeb_GetUrl", {99, "S2"}), Value("https://ev/b/104/7?off=50%&sign=S2&x=1"));
  // A template without a sign slot is answered as filled.
  h("OperateWeb_GetCheckCode", {7, "abc", 555, 9, "Bob", 7, 3});
  EXPECT_EQ(h("OperateWeb_GetUrl", {7, "SIG"}), Value("https://ev/d"));
}

TEST(OperateWeb, PlayerTextStaysOneQueryValue) {
  TestHost h;
  h.host.load(ModuleInfo{kModule, load_with_rows});
  UtcClock clock(h);
  h.host.platform().fix_clock(kSigned);
  h.host.platform().set_signing_key("k");
  const std::string account = "a&b=c#%s ";
  // The source holds the account as passed, around the one slot the key takes;
  // the sign goes into the address as it is.
  Value source = h("OperateWeb_GetCheckCode", {5, account, 1, 9, "Bob", 7, 3});
  EXPECT_EQ(h("Cpp_Sign", {source}), Value(h.host.platform().digest("10473" + account + "20231102100000k")));
  EXPECT_EQ(h("OperateWeb_GetUrl", {5, "x&y%s"}), Value("https://ev/c?s=104&sign=x&y%s"));
}

TEST(OperateWeb, EventTemplateTakesEveryValueInOrder) {
  static constexpr EventPage kOne[] = {kRows[0]};
  TestHost h;
  h.host.load(ModuleInfo{kModule, [](ModuleBuilder& m) { load_operateweb_pages(m, kOne); }});
  UtcClock clock(h);
  h.host.platform().fix_clock(kSigned);
  h("OperateWeb_GetCheckCode", {5, "a&b", 555, 9, "Bob", 7, 3});
  EXPECT_EQ(h("OperateWeb_GetUrl", {5, "SIG"}),
            Value("https://ev/a?g=104&s=7&r=3&u=a&b&t=20231102100000&c=9&sign=SIG"));
}

TEST(OperateWeb, AgentSourcesAndAddresses) {
  TestHost h({kModule}, sites());
  EXPECT_EQ(h("OperateWeb_GetActivityCheckCode", {7, 555, "srv", "T", "D", 1, 3}), Value("10473555T%sD"));
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"S", 1, 1, 1, "x", "y", 1}),
            Value("https://ev.example/agent/?GameType=104&ServerId=7&AreaID=3&AccountID=555&Ticket=T&Sign=S&DeviceID=D"));

  // The newer line writes the same record: both addresses carry its fields.
  EXPECT_EQ(h("OperateWeb_GetNewUILineCheckCode", {8, 666, "srv", "T2", "D2", 4}), Value("10484666T2%sD2"));
  const std::string query = "/agent/?GameType=104&ServerId=8&AreaID=4&AccountID=666&Ticket=T2&Sign=S&DeviceID=D2";
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"S"}), Value("https://ev.example" + query));
  Value line = h("OperateWeb_GetNewUILineUrl", {"S"});
  EXPECT_EQ(line, Value("https://new.example" + query + "&token=%s"));
  // The host fills the token slot.
  const Value token[] = {Value("TOK")};
  EXPECT_EQ(printf_fill(text(line), Args(token)), "https://new.example" + query + "&token=TOK");
}

TEST(OperateWeb, SiteAddressesNeedTheirHosts) {
  TestHost h({kModule});
  h("OperateWeb_GetActivityCheckCode", {7, 555, "srv", "T", "D", 1, 3});
  for (const char* op : {"OperateWeb_GetActivityUrl", "OperateWeb_GetNewUILineUrl", "OperateWeb_GetRankUrl"})
    EXPECT_EQ(h(op, {"S"}), Value("")) << op;
  // Each site is its own setting.
  h.host.platform().settings().set(SettingId::EventSiteNewHost, "new.example");
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"S"}), Value(""));
  EXPECT_EQ(h("OperateWeb_GetRankUrl"), Value("https://new.example/velmoradominorankings202310/"));
}

// The event site reads the ticket, the device id and the sign raw: they go
// into the query without URL encoding.
TEST(OperateWeb, AgentQueryValuesGoInAsTheyAre) {
  TestHost h({kModule}, sites());
  h.host.platform().set_signing_key("k");
  Value source = h("OperateWeb_GetActivityCheckCode", {7, 555, "srv", "t+k=n/&", "d 1%", 1, 3});
  EXPECT_EQ(h("Cpp_Sign", {source}), Value(h.host.platform().digest("10473555t+k=n/&kd 1%")));
  const std::string query =
      "/agent/?GameType=104&ServerId=7&AreaID=3&AccountID=555&Ticket=t+k=n/&&Sign=s#&DeviceID=d 1%";
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"s#"}), Value("https://ev.example" + query));
  // In the newer address every percent of the query is doubled so that only
  // the token slot is open.
  Value line = h("OperateWeb_GetNewUILineUrl", {"s#"});
  const Value token[] = {Value("TOK")};
  EXPECT_EQ(printf_fill(text(line), Args(token)), "https://new.example" + query + "&token=TOK") << text(line);
}

TEST(OperateWeb, AgentAddressesBeforeAnySignCall) {
  TestHost h({kModule}, sites());
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"S"}), Value(""));
  EXPECT_EQ(h("OperateWeb_GetNewUILineUrl", {"S"}), Value(""));
}

TEST(OperateWeb, LineAndRankingsPages) {
  TestHost h({kModule}, sites());
  for (const char* op : {"OperateWeb_GetNewUILineInfo", "OperateWeb_GetRankInfo"})
    expect_cases(h, op, {{{"fontSize"}, 14}, {{"flag"}, 1}, {{"fontsize"}, 0}, {{"x"}, 0}, {{}, 0}, {{14}, 0}});
  EXPECT_EQ(h("OperateWeb_GetRankUrl"), Value("https://new.example/velmoradominorankings202310/"));
  EXPECT_EQ(h("OperateWeb_GetJsCall", {1, 2, 3}), Value(true));
}

TEST(OperateWeb, ReleaseKeepsTheRecords) {
  TestHost h({}, sites());
  h.host.load(ModuleInfo{kModule, load_with_rows});
  h("OperateWeb_GetCheckCode", {6, "abc", 555, 9, "Bob", 7, 3});
  h("OperateWeb_GetActivityCheckCode", {7, 555, "srv", "T", "D", 1, 3});
  Value agent = h("OperateWeb_GetActivityUrl", {"S"});
  EXPECT_EQ(h.host.module(kModule)->release, "OperateWeb_Unload");
  EXPECT_TRUE(h.host.release(kModule));
  EXPECT_EQ(h("OperateWeb_GetUrl", {6, "SIG"}), Value("https://ev/b/104/7?off=50%&sign=SIG&x=1"));
  EXPECT_EQ(h("OperateWeb_GetActivityUrl", {"S"}), agent);
  EXPECT_EQ(h("OperateWeb_GetInfo", {"fontsize", Value(), -1}), Value(14));
}

TEST(OperateWeb, ObjectHoldsTheOperations) {
  TestHost h({kModule});
  for (const char* op : {"GetInfo", "GetCheckCode", "GetUrl", "GetJsCall", "GetActivityCheckCode", "GetActivityUrl",
                         "GetNewUILineCheckCode", "GetNewUILineUrl", "GetNewUILineInfo", "GetRankUrl", "GetRankInfo",
                         "Unload"})
    EXPECT_TRUE(h.host.object("OperateWeb")->get(op).is_op()) << op;
  EXPECT_EQ(h.object_call("OperateWeb", "GetRankInfo", {"fontSize"}), Value(14));
  // The sub-menu lookups stand in the same object and namespace.
  EXPECT_EQ(h.object_call("OperateWeb", "GetSubMenuCount"), Value(1));
  EXPECT_EQ(h("OperateWeb_GetSubMenuCount"), Value(1));
}

TEST(OperateWeb, WritefileWritesItsOwnLog) {
  TestHost h({kModule});
  EXPECT_EQ(h("writefile", {"x"}), Value(false));  // no debug folder
  std::filesystem::create_directory(h.dir / "debug");
  EXPECT_EQ(h("writefile", {"one"}), Value(true));
  EXPECT_EQ(h("writefile", {"two"}), Value(true));
  EXPECT_EQ(h("writefile", {"+3", "a+b"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "debug/operateweb.log"), "two+3");
}

}  // namespace
}  // namespace hall::test
