#include "frame/debug_log.hpp"
#include "log_files.hpp"

namespace hall::test {
namespace {

void write_raw(const std::filesystem::path& p, std::string_view text) {
  std::ofstream(p, std::ios::binary) << text;
}

class DebugLog : public ::testing::Test {
 protected:
  // Publishes the content-and-mode writer for path under writefile.
  void stand_writer(std::string path) {
    h.host.registry().publish("writefile", file_writer(h.host.platform(), std::move(path)));
  }
  void stand_appender(std::string path) {
    h.host.registry().publish("writefile", timestamp_appender(h.host.platform(), std::move(path)));
  }

  TestHost h;
  UtcClock clock{h};
};

TEST_F(DebugLog, WriterModes) {
  struct Case {
    Value mode;
    Value answer;
    const char* after;  // the file after writing "new" over "old"
  };
  const Case cases[] = {
      {{}, true, "new"},        {"w", true, "new"},         {"w+b", true, "new"},
      {"wb+", true, "new"},     {"ab", true, "oldnew"},     {"a", true, "oldnew"},
      {"a+b", true, "oldnew"},  {"r", false, "old"},        {"r+", false, "old"},
      {"", false, "old"},       {"wx", false, "old"},       {"w+b\n", false, "old"},
      {"garbage", false, "old"}, {1, false, "old"},         {true, false, "old"},
  };
  stand_writer("plain.log");
  for (const Case& c : cases) {
    write_raw(h.dir / "plain.log", "old");
    EXPECT_EQ(h("writefile", {"new", c.mode}), c.answer) << json(c.mode);
    EXPECT_EQ(read_file(h.dir / "plain.log"), c.after) << json(c.mode);
  }
}

TEST_F(DebugLog, WriterWritesContentUnchangedAndRefusesNonTexts) {
  stand_writer("plain.log");
  EXPECT_EQ(h("writefile", {"line one\n%s%n\\\"", {}}), Value(true));
  EXPECT_EQ(read_file(h.dir / "plain.log"), "line one\n%s%n\\\"");
  EXPECT_EQ(h("writefile", {12}), Value(true));
  EXPECT_EQ(read_file(h.dir / "plain.log"), "12");
  EXPECT_EQ(h("writefile", {""}), Value(true));
  EXPECT_EQ(read_file(h.dir / "plain.log"), "");
  write_raw(h.dir / "plain.log", "kept");
  for (const Value& content : {Value(), Value(false), Value(Table{})}) {
    EXPECT_EQ(h("writefile", {content}), Value(false)) << json(content);
    EXPECT_EQ(read_file(h.dir / "plain.log"), "kept");
  }
}

TEST_F(DebugLog, WriterUnderDebugNeedsTheFolder) {
  stand_writer("debug/x.log");
  EXPECT_EQ(h("writefile", {"a"}), Value(false));
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
  std::filesystem::create_directory(h.dir / "debug");
  EXPECT_EQ(h("writefile", {"a"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "debug/x.log"), "a");
}

TEST_F(DebugLog, AppenderWritesTimeStampedLines) {
  std::filesystem::create_directory(h.dir / "debug");
  stand_appender("./debug/hall.log");
  EXPECT_TRUE(h("writefile", {"first"}).is_nil());
  h.host.platform().fix_clock(kStampTime + 61);
  h("writefile", {"bet %d of %s", 500, "coins"});
  EXPECT_EQ(read_file(h.dir / "debug/hall.log"),
            "2026-12-31 10:58:05\t\tfirst\n"
            "2026-12-31 10:59:06\t\tbet 500 of coins\n");
}

TEST_F(DebugLog, AppenderFillsOnlyPlainDirectives) {
  struct Case {
    std::vector<Value> args;
    const char* text;
  };
  const Case cases[] = {
      {{"%n"}, "%n"},
      {{"%s"}, "%s"},                      // no values: written as it stands
      {{"100%% %s"}, "100%% %s"},
      {{"%d", "abc"}, "abc"},              // wrong kind: rendered as text
      {{"%d|%d", 1.5, Value(INT64_MAX)}, "1.5|9223372036854775807"},
      {{"%s%s", "%s%n", "x"}, "%s%nx"},    // filled values are not rescanned
      {{"%s %s %s", "a"}, "a %s %s"},      // never reads past the values
      {{"%s", "a", "b"}, "a"},
      {{"%n %x %5d %.3s %p %s", 7}, "%n %x %5d %.3s %p 7"},
      {{"100%% %", 1}, "100% %"},
      {{"%s|%s|%s", Value(), true, Table{}}, "|true|table"},
      {{}, ""},
      {{Value(), 1}, ""},
      {{42}, "42"},
      {{Table{}, 1}, ""},
  };
  std::filesystem::create_directory(h.dir / "debug");
  stand_appender("debug/hall.log");
  for (const Case& c : cases) {
    std::filesystem::remove(h.dir / "debug/hall.log");
    h.host.registry().call("writefile", Args(c.args));
    EXPECT_EQ(read_file(h.dir / "debug/hall.log"), std::string(kStamp) + "\t\t" + c.text + "\n")
        << c.text;
  }
}

TEST_F(DebugLog, AppenderWithoutItsFolderWritesNothing) {
  stand_appender("debug/hall.log");
  EXPECT_TRUE(h("writefile", {"x %s", 1}).is_nil());
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
}

}  // namespace
}  // namespace hall::test
