// The customer-service page: the three builders' payloads and check-code
// sources, the finished payload and guest query, the address by the way of
// login, the frame, string_split and the module's own debug log.
#include "frame/text.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

const char* const kModule = "ini/customservicecfg";

// The JSON members of a payload, in order.
nlohmann::ordered_json parse(const Value& payload) {
  return nlohmann::ordered_json::parse(std::string(payload.text().value_or("")));
}

TEST(CustomService, LoggedInPayloadAndSource) {
  TestHost h({kModule});
  EXPECT_EQ(h("CustomServerCfg_GetCheckCode", {"1001", 7, 2, 31, "S31", "Bob", 5001, 3}),
            Value("1001100104tl_ph231S31Bob50013%s"));
  EXPECT_EQ(h("CustomServerCfg_GetGameParam", {"abc123"}),
            Value(R"({"userid":1001,"cooperation":100,"gametype":104,"language":"tl_ph","gamearea":2,)"
                  R"("serverid":31,"servername":"S31","rolename":"Bob","roleid":"5001","vip":3,"checkcode":"abc123"})"));
  // The payload can be finished again with another code until the next build.
  EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {"zz"}))["checkcode"], "zz");
}

TEST(CustomService, LanguageCodes) {
  TestHost h({kModule});
  const std::pair<Value, const char*> cases[] = {{1, "ar_eg"}, {7, "tl_ph"}, {2, "en_us"}, {8, "en_us"},
                                                 {Value(), "en_us"}, {"1", "en_us"}, {7.5, "en_us"}};
  for (const auto& [id, code] : cases) {
    h("CustomServerCfg_GetCheckCode", {"1", id, 0, 0, "", "", 0, 0});
    EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {""}))["language"], code) << json(id);
  }
}

TEST(CustomService, OneTextBuildAndTheReportPage) {
  TestHost h({kModule});
  struct Case {
    const char* text;
    const char* source;
    bool report;
  };
  const Case cases[] = {
      {"1001,1,2,31,S31,Bob,5001,3,77,Eve", "1001100104ar_eg231S31Bob50013pageIndexGameIssue%s", true},
      {"1001,1,2,31,S31,Bob,5001,3,0,Eve", "1001100104ar_eg231S31Bob50013%s", false},
      {"1001,1,2,31,S31,Bob,5001,3,,Eve", "1001100104ar_eg231S31Bob50013%s", false},
      {"1001,1,2,31,S31,Bob,5001,3,-4,Eve", "1001100104ar_eg231S31Bob50013%s", false},
      {"1001,1,2,31,S31,Bob,5001,3,x,Eve", "1001100104ar_eg231S31Bob50013%s", false},
      {"1001,1,2,31,S31,Bob,5001,3", "1001100104ar_eg231S31Bob50013%s", false},
      {"1001,7,2,31,S31,Bob,5001,3, 1 ,", "1001100104tl_ph231S31Bob50013pageIndexGameIssue%s", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(h("CustomServerCfg_GetCommonCode", {c.text}), Value(c.source)) << c.text;
    auto j = parse(h("CustomServerCfg_GetGameParam", {"cc"}));
    EXPECT_EQ(j.contains("pageIndexKey"), c.report) << c.text;
    // The key stands between "vip" and "checkcode"; the reported player is in neither text.
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[keys.size() - (c.report ? 3 : 2)], "vip") << c.text;
    EXPECT_EQ(keys.back(), "checkcode");
    EXPECT_EQ(std::string(*h("CustomServerCfg_GetGameParam", {"cc"}).text()).find("Eve"), std::string::npos);
  }
  h.host.platform().settings().set(SettingId::CustomerServiceAccountHost, "cs.example");
  EXPECT_EQ(h("CustomServerCfg_GetInfo", {"url", ""}), Value("https://cs.example/v3/handlerclient/"));
}

TEST(CustomService, MissingFieldsKeepPayloadAndSourceAlike) {
  TestHost h({kModule});
  EXPECT_EQ(h("CustomServerCfg_GetCommonCode", {"7,,x"}), Value("7100104en_us00%s"));
  auto j = parse(h("CustomServerCfg_GetGameParam", {""}));
  EXPECT_EQ(j["gamearea"], 0);
  EXPECT_EQ(j["serverid"], 0);
  EXPECT_EQ(j["vip"], "");
  EXPECT_EQ(h("CustomServerCfg_GetCheckCode", {}), Value("100104en_us0000%s"));
  EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {"c"}))["userid"], "");
  // Not a text: nothing is built.
  EXPECT_EQ(h("CustomServerCfg_GetCommonCode", {5}), Value(""));
  EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {"c"}))["roleid"], "0");
}

TEST(CustomService, SignedNumbersStayJsonNumbers) {
  TestHost h({kModule});
  EXPECT_EQ(h("CustomServerCfg_GetCheckCode", {"-5", 2, -1, -2, "s", "r", -3, -4}),
            Value("-5100104en_us-1-2sr-3-4%s"));
  auto j = parse(h("CustomServerCfg_GetGameParam", {"c"}));
  EXPECT_EQ(j["userid"], -5);
  EXPECT_EQ(j["gamearea"], -1);
  EXPECT_EQ(j["roleid"], "-3");
  EXPECT_EQ(j["vip"], -4);
  // A one-text VIP level that is no JSON integer is quoted.
  h("CustomServerCfg_GetCommonCode", {"1,2,3,4,s,r,5,07"});
  EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {"c"}))["vip"], "07");
}

TEST(CustomService, HostileNamesStayInsideTheirMembers) {
  TestHost h({kModule});
  h.host.platform().set_signing_key("k");
  const std::string name = "a\"b\\c\n%s%n,}";
  Value source = h("CustomServerCfg_GetCheckCode", {"0012", 1, 2, 3, name, "%%", 4, 5});
  // The source is a one-slot template: the host's fill gives the fields as passed.
  Value code = h("Cpp_Sign", {source});
  EXPECT_EQ(code, Value(h.host.platform().digest("0012100104ar_eg23" + name + "%" + "%" + "45" + "k")));
  auto j = parse(h("CustomServerCfg_GetGameParam", {"\"x\\"}));
  EXPECT_EQ(j["servername"], name);
  EXPECT_EQ(j["rolename"], "%%");
  EXPECT_EQ(j["checkcode"], "\"x\\");
  EXPECT_EQ(j["userid"], "0012");  // not a JSON number: quoted
  EXPECT_EQ(j.size(), 11u);
}

TEST(CustomService, GuestQuery) {
  TestHost h({kModule});
  UtcClock clock(h);
  EXPECT_EQ(h("CustomServerCfg_GetMethodKey", {"dev 1_a", 7, 123}), Value("250dev 1_a100104tl_ph20261231105805%s"));
  Value q = h("CustomServerCfg_GetGameParam", {"C0DE"});
  std::string want = R"({"siteflag":250,"device":"dev 1_a","cooperation":100,"gametype":104,"language":"tl_ph",)"
                     R"("clientguid":"20261231105805","checkcode":"C0DE"})";
  ASSERT_TRUE(q.is_text());
  EXPECT_TRUE(q.text()->starts_with("action=guests&gameparam=%7B%22siteflag%22%3A250%2C")) << *q.text();
  // Decoding the query gives the payload back.
  std::string_view enc = q.text()->substr(std::string_view("action=guests&gameparam=").size());
  std::string dec;
  for (std::size_t i = 0; i < enc.size(); ++i) {
    if (enc[i] == '+') {
      dec.push_back(' ');
    } else if (enc[i] == '%') {
      dec.push_back(static_cast<char>(std::stoi(std::string(enc.substr(i + 1, 2)), nullptr, 16)));
      i += 2;
    } else {
      dec.push_back(enc[i]);
    }
  }
  EXPECT_EQ(dec, want);
  EXPECT_NE(enc.find("dev+1%5Fa"), std::string_view::npos);
  EXPECT_NE(enc.find("tl%5Fph"), std::string_view::npos);
}

TEST(CustomService, GuestEncodingOfSpecialBytes) {
  TestHost h({kModule});
  h("CustomServerCfg_GetMethodKey", {"a b_c.d-e~\xd8\xa8", 2});
  std::string q(*h("CustomServerCfg_GetGameParam", {""}).text());
  // The device member, encoded: a blank is "+", "." and "-" stay, "_", "~"
  // and each byte of a two-byte letter are encoded.
  EXPECT_NE(q.find("%22a+b%5Fc.d-e%7E%D8%A8%22"), std::string::npos) << q;
}

TEST(CustomService, GuidFollowsTheSecond) {
  TestHost h({kModule});
  UtcClock clock(h);
  Value a = h("CustomServerCfg_GetMethodKey", {"d", 2});
  Value b = h("CustomServerCfg_GetMethodKey", {"d", 2});
  EXPECT_EQ(a, b);
  h.host.platform().fix_clock(kStampTime + 1);
  EXPECT_EQ(h("CustomServerCfg_GetMethodKey", {"d", 2}), Value("250d100104en_us20261231105806%s"));
}

TEST(CustomService, AddressFollowsTheLastBuild) {
  Host::Options options;
  options.settings.set(SettingId::CustomerServiceAccountHost, "cs.example");
  options.settings.set(SettingId::CustomerServiceGuestHost, "guest.example");
  options.settings.set(SettingId::CustomerServiceGuestTestHost, "guest-test.example");
  TestHost h({kModule}, options);
  auto url = [&] { return h("CustomServerCfg_GetInfo", {"url", 0}); };
  const Value logged_in("https://cs.example/v3/handlerclient/"), guest("https://guest.example/mobileservice");
  EXPECT_EQ(url(), guest);  // before any build
  h("CustomServerCfg_GetCheckCode", {"1", 2, 0, 0, "", "", 0, 0});
  EXPECT_EQ(url(), logged_in);
  h("CustomServerCfg_GetMethodKey", {"d", 2});
  EXPECT_EQ(url(), guest);
  h("CustomServerCfg_GetCommonCode", {"1,2"});
  EXPECT_EQ(url(), logged_in);
  // A host set at run time counts from the next call; a host not set gives
  // no address rather than one without a host.
  h.host.platform().settings().set(SettingId::CustomerServiceAccountHost, "");
  EXPECT_EQ(url(), Value(""));
  h("CustomServerCfg_GetMethodKey", {"d", 2});
  h.host.platform().settings().set(SettingId::CustomerServiceGuestHost, "other.example");
  EXPECT_EQ(url(), Value("https://other.example/mobileservice"));
}

TEST(CustomService, FrameAndOtherKeys) {
  TestHost h({kModule});
  expect_cases(h, "CustomServerCfg_GetInfo",
               {{{"x", -1}, 0},
                {{"y", -1}, 0},
                {{"w", -1}, 1334},
                {{"h", -1}, 690},
                {{"font_size", -1}, -1},
                {{"flag", "d"}, "d"},
                {{"inner", false}, false},
                {{5, 7}, 7},
                {{Value(), Value()}, Value()}});
  EXPECT_EQ(h("CustomServerCfg_GetJsCall", {1, 2}), Value(true));
  EXPECT_EQ(h("CustomServerCfg_GetJsCall", {}), Value(true));
}

TEST(CustomService, FinishingBeforeAnyBuild) {
  TestHost h({kModule});
  EXPECT_EQ(h("CustomServerCfg_GetGameParam", {"c"}), Value(""));
}

TEST(CustomService, ObjectHoldsTheSixOperations) {
  TestHost h({kModule});
  for (const char* op : {"GetGameParam", "GetCheckCode", "GetCommonCode", "GetJsCall", "GetInfo", "GetMethodKey"})
    EXPECT_TRUE(h.host.object("CustomServerCfg")->get(op).is_op()) << op;
  EXPECT_EQ(h.object_call("CustomServerCfg", "GetInfo", {"w", 0}), Value(1334));
  EXPECT_EQ(h.host.module(kModule)->release, "");
}

TEST(CustomService, StringSplit) {
  TestHost h({kModule});
  struct Case {
    Value text, sep;
    const char* want;
  };
  const Case cases[] = {
      {"a,,b", ",", R"(["a","","b"])"},
      {"a,b,", ",", R"(["a","b",""])"},
      {"abc", ",", R"(["abc"])"},
      {"", ",", R"([""])"},
      {"a|b", "|", R"(["a","b"])"},
      {"a,b", Value(), R"(["a,b"])"},
  };
  for (const Case& c : cases) EXPECT_EQ(json(h("string_split", {c.text, c.sep})), c.want) << json(c.text);
  EXPECT_TRUE(h("string_split", {Value(), ","}).table()->empty());
}

TEST(CustomService, WritefileWritesItsOwnLog) {
  TestHost h({kModule});
  EXPECT_EQ(h("writefile", {"x"}), Value(false));  // no debug folder
  std::filesystem::create_directory(h.dir / "debug");
  EXPECT_EQ(h("writefile", {"one"}), Value(true));
  EXPECT_EQ(h("writefile", {"two"}), Value(true));
  EXPECT_EQ(h("writefile", {"+3", "a"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "debug/customservice.log"), "two+3");
}

TEST(CustomService, SigningRoadWithTheHostsKey) {
  TestHost h({kModule});
  h.host.platform().set_signing_key("secret");
  Value source = h("CustomServerCfg_GetCheckCode", {"9", 2, 1, 1, "s", "r", 1, 1});
  Value code = h("Cpp_Sign", {source});
  EXPECT_EQ(code, Value(h.host.platform().digest("9100104en_us11sr11secret")));
  EXPECT_EQ(parse(h("CustomServerCfg_GetGameParam", {code}))["checkcode"], *code.text());
  // The key is in no answer.
  EXPECT_EQ(source.text()->find("secret"), std::string_view::npos);
}

}  // namespace
}  // namespace hall::test
