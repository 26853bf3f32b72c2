/*
 * Tests the command tool at two levels. The first calls its functions in process: parse_line turns
 * a line into a Call, perform answers it against a TestHost, present and json_line turn the answer
 * into text, and run_session is driven over string streams. The second starts the built binary
 * through a shell and compares its output and status. Those tests need HALLCFG_TOOL to hold the
 * binary's path and skip themselves when it is unset.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "frame/text.hpp"
#include "session.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

// Whole digits are expected as an integer, while a point or an exponent makes a real, so 130.0 and
// 1e3 are listed as reals. Text needs its quotes.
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
    // This has to be an ASSERT, because the next line dereferences v and must not run on an empty
    // optional.
    ASSERT_TRUE(v.has_value()) << c.token << ": " << error;
    EXPECT_TRUE(same_answer(*v, c.value)) << c.token << " read as " << json(*v);
  }
  // The grammar is narrower than the C library's number parser: strtod would take inf, nan and
  // 0x10, and would stop quietly after 1.2 in 1.2.3x.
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
  // Runs of spaces separate once, and the quoted "a b" stays one argument, which gives four in
  // all.
  ASSERT_EQ(call->args.size(), 4u);
  EXPECT_EQ(call->args[2], Value("a b"));
  EXPECT_TRUE(call->args[3].is_nil());
  // An empty optional has two meanings that only error tells apart: an empty message marks a line
  // with nothing to run, a filled one marks a malformed line.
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
  // The blank second line prints nothing and does not end the session. A nil answer prints as
  // null, and the last answer rests on the server type that an earlier line stored in the same
  // host.
  EXPECT_EQ(out.str(),
            "{\"call\":\"UserData_SetServerType\",\"args\":[24],\"answer\":null}\n"
            "{\"call\":\"UserData_SetServerType\",\"args\":[4],\"answer\":null}\n"
            "{\"call\":\"UserData_IsPassionServer\",\"args\":[],\"answer\":true}\n");
  std::istringstream bad("UserData_GetServerType\nNo_Such_Name 1\nUserData_GetServerType\n");
  std::ostringstream out2, err2;
  EXPECT_EQ(tool::run_session(h.host, bad, out2, err2, "s"), 1);
  // The prefix is the name passed to run_session, followed by the line of the input, counted from
  // 1.
  EXPECT_EQ(err2.str(), "s:2: nothing published as No_Such_Name\n");
}

TEST(ToolSession, StopsAtTheFirstFailedWrite) {
  TestHost h({"ini/userdata"});
  std::istringstream in("UserData_GetServerType\nUserData_SetServerType 24\n");
  std::ostringstream out, err;
  // The stream is broken before the session starts, so the first answer is already lost. Had the
  // session gone on, the second line would have stored 24 and the getter below would no longer
  // answer nil.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(tool::run_session(h.host, in, out, err, "s"), 1);
  EXPECT_TRUE(h("UserData_GetServerType").is_nil()) << "the line after the failed write ran";
}

// Object.Field reads, nested reads by text and integer keys, operations and
// published data, through the same grammar as calls.
TEST(ToolReads, FieldsOfModuleObjects) {
  TestHost h({"ini/baccarrat", "ini/duzhuchallenge", "ini/newtexaspower"});
  // Each dot separates two keys, so Bet.4.5 reads key 4 and then key 5, never the real number 4.5.
  struct Case {
    const char* line;
    Value answer;
  } cases[] = {
      {"BacCarRat.MACHINE_EMONEY", 4},
      {"duzhuchallenge.GuideInfo.Target2", 55},
      {"BacCarRat.Bet.4.5", 100},              // machine id, then chip rate
      {"BacCarRat.Rate.4.5", 50001},
      {"BacCarRat.Dealer.fapai.Time", 1.5},
      {"BacCarRat.BetOdds.3.3", 2.1},
      {"BacCarRat.GetMoneyType 4", 1},         // an operation of the object
      {"Cpp_And 28 -1", 28},                   // an entry point
      {"CardPower.1.66", 7},                   // a table published under a plain name
  };
  std::string error;
  for (const auto& c : cases) {
    auto call = tool::parse_line(c.line, error);
    ASSERT_TRUE(call) << c.line << ": " << error;
    auto answer = tool::perform(h.host, *call, error);
    ASSERT_TRUE(answer) << c.line << ": " << error;
    EXPECT_EQ(*answer, c.answer) << c.line;
  }
  // A table read whole is the object's own table.
  auto whole = tool::perform(h.host, {"BacCarRat.Bet", {}}, error);
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, h.host.object("BacCarRat")->get("Bet"));
}

// Every data field of every module object, and every field inside it down
// to the leaves, reads by its dotted name as the value stored there.
TEST(ToolReads, EveryDataFieldOfEveryObjectReads) {
  TestHost h;
  h.host.load_all();
  std::size_t fields = 0;
  std::vector<std::string> unnamed;  // keys a dotted name cannot spell
  std::string error;
  // The walk needs a std::function because the lambda calls itself through the captured name.
  std::function<void(const std::string&, const Value&, int)> walk = [&](const std::string& name, const Value& value,
                                                                        int depth) {
    auto answer = tool::perform(h.host, {name, {}}, error);
    // An ASSERT inside the lambda returns from that call alone, so a failed read gives up its own
    // branch while the walk goes on with the neighbouring fields.
    ASSERT_TRUE(answer) << name << ": " << error;
    EXPECT_EQ(*answer, value) << name;
    ++fields;
    // A direct field of an object has depth 1. A table at depth 16 is still read but not entered,
    // which ends the recursion even if a table were to contain itself.
    if (!value.is_table() || depth == 16) return;
    for (const auto& [key, sub] : value.table()->entries()) {
      std::string part;
      // Only a key stored as an Int is spelled in digits. A text key must be non-empty and free of
      // dots, since a.b would be taken for two parts; whatever fits neither form lands in unnamed.
      if (auto i = key.whole(); i && key.kind() == Kind::Int) {
        part = std::to_string(*i);
      } else if (auto t = key.text(); t && !t->empty() && t->find('.') == std::string_view::npos) {
        part = std::string(*t);
      } else {
        unnamed.push_back(name + " / " + display_text(key));
        continue;
      }
      // A dotted name that ends on an operation calls it instead of reading it. The test comes
      // after the spelling, so an operation under a key that cannot be spelled is still reported.
      if (sub.is_op()) continue;
      walk(name + "." + part, sub, depth + 1);
    }
  };
  for (const auto& m : h.host.modules()) {
    if (!m->object) continue;
    for (const auto& [key, value] : m->object->entries()) {
      if (value.is_op()) continue;
      ASSERT_TRUE(key.is_text()) << m->object_name;
      walk(m->object_name + "." + std::string(*key.text()), value, 1);
    }
  }
  // Without this count, a run in which no module offered an object would pass with nothing
  // checked.
  EXPECT_GT(fields, 0u);
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " keys, first " << unnamed.front();
}

TEST(ToolReads, MissingFieldsAndMisuseAreErrors) {
  TestHost h({"ini/baccarrat", "ini/userdata"});
  // The calls are built by hand, so perform is tested without the parser. A message quotes the
  // name only up to the part that failed: Dealer.walk.Time stops at Dealer.walk.
  struct Case {
    tool::Call call;
    const char* error;
  } cases[] = {
      {{"BacCarRat.Nope", {}}, "no field BacCarRat.Nope"},
      {{"BacCarRat.Dealer.walk.Time", {}}, "no field BacCarRat.Dealer.walk"},
      {{"BacCarRat.MACHINE_EMONEY.x", {}}, "no field BacCarRat.MACHINE_EMONEY.x (BacCarRat.MACHINE_EMONEY is not a table)"},
      {{"BacCarRat.MACHINE_EMONEY", {1}}, "BacCarRat.MACHINE_EMONEY is a data value, not an operation; it takes no arguments"},
      {{"BacCarRat..Bet", {}}, "malformed name BacCarRat..Bet (an empty part)"},
      {{"BacCarRat.", {}}, "malformed name BacCarRat. (an empty part)"},
      {{"NoSuchObject.Field", {}}, "no module object named NoSuchObject"},
      {{"UserData_GetServerType.x", {}}, "no module object named UserData_GetServerType"},
      {{"No_Such_Name", {}}, "nothing published as No_Such_Name"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case keeps an earlier message from standing in for a missing one.
    std::string error;
    EXPECT_FALSE(tool::perform(h.host, c.call, error)) << c.call.name;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ToolText, Utf8IsCheckedStrictly) {
  // The last two entries sit on limits: the highest code point, U+10FFFF, and the lowest one that
  // takes two bytes, U+0080.
  for (const char* good : {"", "plain", "\xe7\xa0\xb4", "\xf0\x9f\x82\xa1", "\xf4\x8f\xbf\xbf", "\xc2\x80"}) {
    EXPECT_TRUE(tool::is_utf8(good)) << good;
  }
  // The list covers overlong forms, a surrogate, a code point past the limit, a sequence cut
  // short, a lone continuation byte, a byte UTF-8 never uses, and GBK text.
  for (const char* bad : {"\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe7\xa0", "\x80",
                          "\xff", "\xc6\xc6\xbd\xfb"}) {
    EXPECT_FALSE(tool::is_utf8(bad)) << bad;
  }
}

// A GBK text keeps its bytes (hex) by default and reads decoded in the GBK
// mode; keys the same way; UTF-8 texts stay as they are.
TEST(ToolText, GbkTextsPrintLosslesslyOrDecoded) {
  const std::string gbk = "2\xb8\xf6\xc6\xc6\xbd\xfb\xb7\xfb";  // "2个破禁符"
  EXPECT_EQ(tool::gbk_to_utf8(gbk), "2个破禁符");
  EXPECT_FALSE(tool::gbk_to_utf8("\xff\xff"));
  // 0x80 decodes to the euro sign, three bytes from one.
  EXPECT_EQ(tool::gbk_to_utf8(std::string(6, '\x80')), "€€€€€€");
  // Empty input decodes to empty text, which differs from the empty optional of a failed decode.
  EXPECT_EQ(tool::gbk_to_utf8(""), "");
  Table t;
  t.set("euro", std::string(6, '\x80'));
  t.set("name", gbk);
  t.set(Value(gbk), 1);
  t.set("plain", "破");
  // These bytes are valid in neither encoding, so they appear as hex in both modes.
  t.set("odd", "\xff\xfe");
  const Value v(std::move(t));
  // A JSON key must be text, so an undecoded key carries a bytes_hex: prefix, while an undecoded
  // value becomes an object with a bytes_hex member.
  EXPECT_EQ(tool::json_line(tool::present(v, tool::TextMode::Bytes)),
            R"({"bytes_hex:32b8f6c6c6bdfbb7fb":1,"euro":{"bytes_hex":"808080808080"},"name":{"bytes_hex":"32b8f6c6c6bdfbb7fb"},)"
            R"("odd":{"bytes_hex":"fffe"},"plain":"破"})");
  EXPECT_EQ(tool::json_line(tool::present(v, tool::TextMode::Gbk)),
            R"({"2个破禁符":1,"euro":"€€€€€€","name":"2个破禁符","odd":{"bytes_hex":"fffe"},"plain":"破"})");
}

TEST(ToolText, SessionsShowModuleGbkTexts) {
  TestHost h({"ini/sealedt"});
  const char* line = "SealedT_GetSeaBreakItemSetName 2 3327534\n";
  // Each session reads its input to the end, so the second run needs a stream of its own.
  std::istringstream in(line), in2(line);
  std::ostringstream out, out2, err;
  EXPECT_EQ(tool::run_session(h.host, in, out, err, "s"), 0);
  EXPECT_EQ(out.str(), "{\"call\":\"SealedT_GetSeaBreakItemSetName\",\"args\":[2,3327534],"
                       "\"answer\":{\"bytes_hex\":\"32b8f6c6c6bdfbb7fb\"}}\n");
  EXPECT_EQ(tool::run_session(h.host, in2, out2, err, "s", tool::TextMode::Gbk), 0);
  EXPECT_EQ(out2.str(), "{\"call\":\"SealedT_GetSeaBreakItemSetName\",\"args\":[2,3327534],"
                        "\"answer\":\"2个破禁符\"}\n");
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
  // The wait status from pclose, not the exit code: an exit with 1 usually shows as 256, so
  // callers compare it only with 0. It stays -1 when the command could not be started.
  int status;
  std::string out;
};
// Reads standard output; streams " 2>&1 >/dev/null" reads standard error.
// env is put before the command ("NAME=value ").
Run tool(const std::string& args, const char* streams = " 2>/dev/null", const std::string& env = "") {
  // Callers must first check that HALLCFG_TOOL is set, since a std::string cannot be built from
  // the null pointer getenv returns otherwise.
  const char* path = std::getenv("HALLCFG_TOOL");
  // The shell strips the single quotes in an argument such as '"#07"', and the double quotes reach
  // the tool's own grammar.
  std::string cmd = env + std::string(path) + " " + args + streams;
  Run r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The output is read to its end first; closing the pipe earlier could make the tool fail on a
  // write and change its status.
  r.status = pclose(p);
  return r;
}

TEST(ToolCommand, CallsAndErrors) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  EXPECT_EQ(tool("call UserData_GetServerType").out, "null\n");
  EXPECT_EQ(tool("call Cpp_And 28 -1").out, "28\n");
  // Reals print as reals, whole or not; integers as integers.
  EXPECT_EQ(tool("-m ini/vlmmain call VlmMain_GetAdInterval").out, "2.0\n");
  // The same getter gives 3.0 here and 180 below, so the printed form follows the kind of the
  // stored value.
  EXPECT_EQ(tool("-m ini/partner call Partner_GetCfg '\"BroastInterTm\"'").out, "3.0\n");
  EXPECT_EQ(tool("-m ini/partner call Partner_GetCfg '\"CodeTm\"'").out, "180\n");
  auto session = tool("run");
  EXPECT_EQ(session.status, 0);
  EXPECT_NE(session.out.find("\"answer\":24"), std::string::npos);
  EXPECT_NE(tool("list").out.find("ini/userdata\n"), std::string::npos);
  // What modules write, while loading (the prize channel's map check) or
  // answering (the emoticon lookup), stays off standard output.
  EXPECT_EQ(tool("call SingleEmotion_GetEmotionToAni '\"#07\"'").out, "\"ICON7\"\n");
  // Redirections apply from left to right: standard error takes over the pipe before standard
  // output is sent away. The other order would discard both.
  EXPECT_EQ(tool("-m ini/prizebroadcast -m ini/singleemotion call SingleEmotion_GetEmotionToAni '\"#07\"'",
                 " 2>&1 >/dev/null")
                .out,
            "0\n#07\nICON7\n");
  // Opening with the brace also shows that nothing a module wrote came before the JSON.
  EXPECT_EQ(tool("names ini/prizebroadcast").out.substr(0, 2), "{\n");
  EXPECT_EQ(tool("call BacCarRat.MACHINE_EMONEY").out, "4\n");
  EXPECT_EQ(tool("call duzhuchallenge.GuideInfo.Target2").out, "55\n");
  EXPECT_EQ(tool("--gbk call SealedT_GetSeaBreakItemSetName 2 3327534").out, "\"2个破禁符\"\n");
  for (const char* bad : {"call No_Such_Name", "call UserData_SetServerType word", "frobnicate",
                          "names ini/none", "run /nonexistent/session", "-m ini/none call Cpp_And", "",
                          "call BacCarRat.Nope", "call BacCarRat.MACHINE_EMONEY 1"}) {
    EXPECT_NE(tool(bad).status, 0) << bad;
  }
}

TEST(ToolCommand, SettingsFromAFileAndTheKeyFromTheEnvironment) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  // This host lends only its directory and its digest; the tool runs as a separate process.
  TestHost h;
  const std::string json = (h.dir / "s.json").string(), ini = (h.dir / "s.ini").string();
  // The file uses both spellings, a nested object for store.package_id and a dotted name for
  // signing.key. The temporary stream closes at the end of the statement, so the file is complete
  // before the tool reads it.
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
  // The key from the environment is checked as a file's value is.
  auto control = tool("call Cpp_Sign '\"a%s\"'", " 2>&1 >/dev/null", "HALLCFG_SIGNING_KEY=\"$(printf 'a\\033b')\" ");
  EXPECT_NE(control.status, 0);
  // The message names the variable and the setting but does not print the value.
  EXPECT_EQ(control.out, "hallcfg: HALLCFG_SIGNING_KEY: the value of signing.key holds a control character\n");
}

TEST(ToolCommand, NamesListTheObjectsMembersSorted) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  auto r = tool("names ini/baccarrat");
  // The parser throws on text that is not JSON, so a failed command has to stop the test here.
  ASSERT_EQ(r.status, 0);
  auto out = nlohmann::json::parse(r.out);
  EXPECT_EQ(out["object"], "BacCarRat");
  std::vector<std::string> names;
  for (const auto& m : out["members"]) names.push_back(m["name"]);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  auto kind_of = [&](const std::string& n) {
    for (const auto& m : out["members"])
      if (m["name"] == n) return m["kind"].get<std::string>();
    return std::string("missing");
  };
  EXPECT_EQ(kind_of("GetRate"), "operation");
  EXPECT_EQ(kind_of("MACHINE_EMONEY"), "number");
  EXPECT_EQ(kind_of("BetOdds"), "table");
  TestHost h({"ini/baccarrat"});
  // Equal sizes show that the listing leaves out no member of the object.
  EXPECT_EQ(names.size(), h.host.object("BacCarRat")->size());
}

// An answer that cannot be written (a full device, a closed standard output)
// is a message on standard error and a non-zero exit, for every command.
TEST(ToolCommand, LostOutputFailsLoudly) {
  if (!std::getenv("HALLCFG_TOOL")) GTEST_SKIP() << "HALLCFG_TOOL not set";
  for (const char* command : {"list", "names ini/userdata", "call UserData_GetServerType", "run"}) {
    // /dev/full opens normally and fails on writing, while >&- leaves no standard output at all.
    for (const char* streams : {" 2>&1 >/dev/full", " 2>&1 >&-"}) {
      auto r = tool(command, streams);
      EXPECT_NE(r.status, 0) << command << streams;
      // The message is searched for instead of compared whole, because modules may write to
      // standard error as well.
      EXPECT_NE(r.out.find("hallcfg: cannot write to standard output"), std::string::npos)
          << command << streams << ": " << r.out;
    }
  }
}

}  // namespace
}  // namespace hall::test
