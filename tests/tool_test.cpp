#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(ToolGrammar, ArgumentsParse) {
  struct Case {
    const char* token;
    Value value;
  } cases[] = {
      {"24", 24},          {"-1", -1},        {"1.5", 1.5},          {"1e3", 1000.0},
      {"130.0", 130.0},    {"-0.0", -0.0},    {"true", true},        {"false", false},
      {"nil", Value()},
      {"\"en\"", "en"},    {"\"\"", ""},      {R"("a\"b\\c\n")", "a\"b\\c\n"},
      {"9223372036854775807", INT64_MAX},
  };
  std::string error;
  for (const auto& c : cases) {
    auto v = tool::parse_argument(c.token, error);
    ASSERT_TRUE(v.has_value()) << c.token << ": " << error;
    EXPECT_TRUE(same_answer(*v, c.value)) << c.token << " read as " << json(*v);
  }
  for (const char* bad : {"en", "\"open", "\"a\"b\"", "1.2.3x", "inf", "nan", "0x10", "\"\\q\"", "-", ""}) {
    EXPECT_FALSE(tool::parse_argument(bad, error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(ToolGrammar, LinesSplitIntoCalls) {
  std::string error;
  auto call = tool::parse_line(R"(  update_announce "announce" 1  "a b" nil )", error);
  ASSERT_TRUE(call.has_value()) << error;
  EXPECT_EQ(call->name, "update_announce");
  ASSERT_EQ(call->args.size(), 4u);
  EXPECT_EQ(call->args[2], Value("a b"));
  EXPECT_TRUE(call->args[3].is_nil());
  for (const char* quiet : {"", "   ", "# a comment"}) {
    EXPECT_FALSE(tool::parse_line(quiet, error).has_value());
    EXPECT_TRUE(error.empty()) << quiet;
  }
  for (const char* bad : {"Name \"open", "Name \"a\"b", "\"Name\" 1", "Name word"}) {
    EXPECT_FALSE(tool::parse_line(bad, error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(ToolSession, StateIsKeptBetweenLinesAndErrorsNameTheLine) {
  TestHost h({"ini/userdata"});
  std::istringstream in("UserData_SetServerType 24\n\nUserData_SetServerType 4\nUserData_IsPassionServer\n");
  std::ostringstream out, err;
  EXPECT_EQ(tool::run_session(h.host, in, out, err, "s"), 0);
  EXPECT_EQ(out.str(),
            "{\"call\":\"UserData_SetServerType\",\"args\":[24],\"answer\":null}\n"
            "{\"call\":\"UserData_SetServerType\",\"args\":[4],\"answer\":null}\n"
            "{\"call\":\"UserData_IsPassionServer\",\"args\":[],\"answer\":true}\n");
  std::istringstream bad("UserData_GetServerType\nNo_Such_Name 1\nUserData_GetServerType\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(tool::run_session(h.host, bad, out2, err2, "s"), 1);
  EXPECT_EQ(err2.str(), "s:2: no operation published as No_Such_Name\n");
}

TEST(ToolSession, DefaultSessionRunsClean) {
  TestHost h;
  h.host.load_all();
  std::istringstream in{std::string(tool::kDefaultSession)};
  std::ostringstream out, err;
  EXPECT_EQ(tool::run_session(h.host, in, out, err, "default"), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

// The built tool, when the test runner says where it is.
struct Run {
  int status;
  std::string out;
};
// Reads standard output; streams " 2>&1 >/dev/null" reads standard error.
// env is put before the command ("NAME=value ").
Run tool(const std::string& args, const char* streams = " 2>/dev/null", const std::string& env = "") {
  const char* path = std::getenv("HALLCFG_TOOL");
  std::string cmd = env + std::string(path) + " " + args + streams;
  Run r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  r.status = pclose(p);
  return r;
}

TEST(ToolCommand, CallsAndErrors) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  EXPECT_EQ(tool("call UserData_GetServerType").out, "null\n");
  EXPECT_EQ(tool("call Cpp_And 28 -1").out, "28\n");
  // Reals print as reals, whole or not; integers as integers.
  EXPECT_EQ(tool("-m ini/vlmmain call VlmMain_GetAdInterval").out, "2.0\n");
  EXPECT_EQ(tool("-m ini/partner call Partner_GetCfg '\"BroastInterTm\"'").out, "3.0\n");
  EXPECT_EQ(tool("-m ini/partner call Partner_GetCfg '\"CodeTm\"'").out, "180\n");
  auto session = tool("run");
  EXPECT_EQ(session.status, 0);
  EXPECT_NE(session.out.find("\"answer\":24"), std::string::npos);
  EXPECT_NE(tool("list").out.find("ini/userdata\n"), std::string::npos);
  // What modules write, while loading (the prize channel's map check) or
  // answering (the emoticon lookup), stays off standard output.
  EXPECT_EQ(tool("call SingleEmotion_GetEmotionToAni '\"#07\"'").out, "\"ICON7\"\n");
  EXPECT_EQ(tool("-m ini/prizebroadcast -m ini/singleemotion call SingleEmotion_GetEmotionToAni '\"#07\"'",
                 " 2>&1 >/dev/null")
                .out,
            "0\n#07\nICON7\n");
  EXPECT_EQ(tool("names ini/prizebroadcast").out.substr(0, 2), "{\n");
  for (const char* bad : {"call No_Such_Name", "call UserData_SetServerType word", "frobnicate",
                          "names ini/none", "run /nonexistent/session", "-m ini/none call Cpp_And", ""}) {
    EXPECT_NE(tool(bad).status, 0) << bad;
  }
}

TEST(ToolCommand, SettingsFromAFileAndTheKeyFromTheEnvironment) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  TestHost h;
  const std::string json = (h.dir / "s.json").string(), ini = (h.dir / "s.ini").string();
  std::ofstream(json) << R"({"store": {"package_id": "com.example.hall"}, "signing.key": "filekey"})";
  std::ofstream(ini) << "[operations]\nevent_host = stats.example\n";
  EXPECT_EQ(tool("call GoogleVer_GetGoogleUrl").out, "\"\"\n");
  EXPECT_EQ(tool("--settings " + json + " call GoogleVer_GetGoogleUrl").out,
            "\"market://details?id=com.example.hall\"\n");
  EXPECT_EQ(tool("--settings " + ini + " call OperateEvent_GetEventUrl").out, "\"http://stats.example/mobile/event/\"\n");
  // The key from the file, or from HALLCFG_SIGNING_KEY over it.
  EXPECT_EQ(tool("--settings " + json + " call Cpp_Sign '\"a%s\"'").out,
            "\"" + h.host.platform().digest("afilekey") + "\"\n");
  EXPECT_EQ(tool("--settings " + json + " call Cpp_Sign '\"a%s\"'", " 2>/dev/null", "HALLCFG_SIGNING_KEY=envkey ").out,
            "\"" + h.host.platform().digest("aenvkey") + "\"\n");
  std::ofstream(h.dir / "bad.ini") << "store.pakage_id = x\n";
  auto bad = tool("--settings " + (h.dir / "bad.ini").string() + " call GoogleVer_GetGoogleUrl", " 2>&1 >/dev/null");
  EXPECT_NE(bad.status, 0);
  EXPECT_EQ(bad.out, "hallcfg: " + (h.dir / "bad.ini").string() + ":1: unknown setting \"store.pakage_id\"\n");
  EXPECT_NE(tool("--settings " + (h.dir / "none.json").string() + " list").status, 0);
}

}  // namespace
}  // namespace hall::test
