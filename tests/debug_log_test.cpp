#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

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

TEST_F(DebugLog, AppenderFillsPrintfStyleOrWritesTheFormatUnfilled) {
  struct Case {
    std::vector<Value> args;
    const char* text;
  };
  const Case cases[] = {
      {{"%n"}, "%n"},
      {{"%s"}, "%s"},                      // no values: written as it stands
      {{"100%% %s"}, "100%% %s"},
      {{"%5d|%-4s|%04x|%.2f|%e|%c|%%", 42, "ab", 255, 2.5, 1000, 65}, "   42|ab  |00ff|2.50|1.000000e+03|A|%"},
      {{"%+d %o %X %u %lld %hhd", 7, 8, 255, 3, Value(INT64_MAX), 300}, "+7 10 FF 3 9223372036854775807 44"},
      {{"%*d|%.*s", 4, 7, 2, "abc"}, "   7|ab"},
      {{"%d|%d", 2.0, Value(INT64_MIN)}, "2|-9223372036854775808"},
      {{"%g %s", 1.5, 1.5}, "1.5 1.5"},
      {{"%s%s", "%s%n", "x"}, "%s%nx"},    // filled values are not rescanned
      {{"%s", "a", "b"}, "a"},             // values beyond the format are ignored
      {{"%s|%s|%s", Value(), true, Table{}}, "|true|table"},
      // A format its values do not fill is written unfilled.
      {{"%d", "abc"}, "%d"},
      {{"%d", 1.5}, "%d"},
      {{"%f", "1.5"}, "%f"},
      {{"%s %s %s", "a"}, "%s %s %s"},
      {{"%s %n", "a", 1}, "%s %n"},
      {{"%p", 1}, "%p"},
      {{"%1$d", 1}, "%1$d"},
      {{"100%% %", 1}, "100%% %"},
      {{"%999d", 1}, "%999d"},             // widths are kept small
      {{"%*d", 1000, 1}, "%*d"},
      {{"%Lf %lc", 1.0, 65}, "%Lf %lc"},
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

// Runs f in a child process that an alarm ends after a generous deadline,
// so a writer that blocks fails the test instead of hanging it; the child's
// exit status is f's answer (0 false, 1 true, 2 no answer).
int in_child_with_deadline(const std::function<int()>& f) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(30);
    ::_exit(f());
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DebugLog, WritersRefuseLinksPipesAndDevices) {
  const auto outside = h.dir / "outside";
  std::filesystem::create_directory(outside);
  std::filesystem::create_directory(h.dir / "debug");
  write_raw(outside / "target.log", "untouched");
  struct Case {
    const char* name;
    std::function<void()> plant;  // puts something other than a regular file at the path
    std::string path;
    std::filesystem::path root;   // the working directory the writers are confined to
  };
  const Case cases[] = {
      {"link to a file", [&] { std::filesystem::create_symlink(outside / "target.log", h.dir / "debug/a.log"); },
       "debug/a.log", h.dir},
      {"linked folder", [&] { std::filesystem::create_directory_symlink(outside, h.dir / "logs"); }, "logs/target.log",
       h.dir},
      {"dangling link", [&] { std::filesystem::create_symlink(outside / "new.log", h.dir / "debug/b.log"); },
       "debug/b.log", h.dir},
      {"named pipe", [&] { ASSERT_EQ(::mkfifo((h.dir / "debug/c.log").c_str(), 0600), 0); }, "debug/c.log", h.dir},
      {"device", [] {}, "full", "/dev"},
  };
  for (const Case& c : cases) {
    c.plant();
    h.host.platform().set_root(c.root);
    Platform& platform = h.host.platform();
    auto call = [&](const Value& op, std::initializer_list<Value> args) {
      return h.host.registry().invoke(op, Args(args.begin(), args.size()));
    };
    int writer = in_child_with_deadline([&] {
      Value v = call(file_writer(platform, c.path), {"x", "a"});
      return v.is_bool() ? int(*v.boolean()) : 2;
    });
    EXPECT_EQ(writer, 0) << c.name;
    int appender = in_child_with_deadline([&] {
      call(timestamp_appender(platform, c.path), {"line %d", 1});
      return 0;
    });
    EXPECT_EQ(appender, 0) << c.name;
    EXPECT_EQ(read_file(outside / "target.log"), "untouched") << c.name;
    EXPECT_FALSE(std::filesystem::exists(outside / "new.log")) << c.name;
  }
  h.host.platform().set_root(h.dir);
}

TEST_F(DebugLog, AppenderWithoutItsFolderWritesNothing) {
  stand_appender("debug/hall.log");
  EXPECT_TRUE(h("writefile", {"x %s", 1}).is_nil());
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
}

}  // namespace
}  // namespace hall::test
