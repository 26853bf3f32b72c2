#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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

// The names in a folder, sorted.
std::vector<std::string> names_in(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(DebugLog, WriterModes) {
  struct Case {
    Value mode;
    Value answer;
    const char* after;   // the file after writing "new" over "old text"; nullptr: no file
    bool exists = true;  // whether "old text" stands there before
  };
  const Case cases[] = {
      {{}, true, "new"},
      {"w", true, "new"},
      {"w+b", true, "new"},
      {"wb+", true, "new"},
      {"ab", true, "old textnew"},
      {"a", true, "old textnew"},
      {"a+b", true, "old textnew"},
      // The update modes write over the file from its start and keep the rest.
      {"r+", true, "new text"},
      {"r+b", true, "new text"},
      {"rb+", true, "new text"},
      {"r+", false, nullptr, false},
      // Reading modes open the file but cannot write it.
      {"r", false, "old text"},
      {"rb", false, "old text"},
      {"r", false, nullptr, false},
      // Exclusive creation: only where no file stands.
      {"wx", false, "old text"},
      {"w+bx", false, "old text"},
      {"wx", true, "new", false},
      {"wb+x", true, "new", false},
      {{}, true, "new", false},
      {"a", true, "new", false},
      {"", false, "old text"},
      {"w+b\n", false, "old text"},
      {"garbage", false, "old text"},
      {"a+bx", false, "old text"},
      {"rw", false, "old text"},
      {"wbe", false, "old text"},
      {1, false, "old text"},
      {true, false, "old text"},
  };
  std::filesystem::create_directory(h.dir / "logs");
  const auto log = h.dir / "logs/plain.log";
  stand_writer("logs/plain.log");
  for (const Case& c : cases) {
    std::filesystem::remove(log);
    if (c.exists) {
      write_raw(log, "old text");
      std::filesystem::permissions(log, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_EQ(h("writefile", {"new", c.mode}), c.answer) << json(c.mode);
    EXPECT_EQ(std::filesystem::exists(log), c.after != nullptr) << json(c.mode);
    if (c.after) {
      EXPECT_EQ(read_file(log), c.after) << json(c.mode);
    }
    // Nothing else is left in the folder, and a replaced file keeps its permissions.
    EXPECT_EQ(names_in(h.dir / "logs"), c.after ? std::vector<std::string>{"plain.log"} : std::vector<std::string>{})
        << json(c.mode);
    if (c.exists && c.after) {
      EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::all,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
          << json(c.mode);
    }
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
      // One call writes one line: control bytes of the text are written escaped.
      {{"%s", "a\n1970-01-01 00:00:00\t\tforged"}, "a\\n1970-01-01 00:00:00\\t\\tforged"},
      {{"%c", 10}, "\\n"},
      {{"%c|%c|%c", 13, 0, 127}, "\\r|\\x00|\\x7f"},
      {{"%s", "\x1b[31mred"}, "\\x1b[31mred"},
      {{"two\nlines"}, "two\\nlines"},
      {{"%s", "\xe7\xa0\xb4\xb8\xf6"}, "\xe7\xa0\xb4\xb8\xf6"},  // other bytes stay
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
      {"hard link", [&] { std::filesystem::create_hard_link(outside / "target.log", h.dir / "debug/d.log"); },
       "debug/d.log", h.dir},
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

// A write that fails part-way (the file-size limit standing in for a full
// disk) answers false and leaves the old content: nothing half-written and
// no temporary file left beside it.
TEST_F(DebugLog, FailedWritesLeaveTheOldContent) {
  std::filesystem::create_directory(h.dir / "debug");
  struct Case {
    const char* name;
    bool appender;
    std::vector<Value> args;
    const char* path;
    rlim_t limit;       // bytes a file may reach
    const char* after;  // the file afterwards; nullptr: no file
  };
  const Case cases[] = {
      {"replace", false, {"a longer new text"}, "debug/a.log", 12, "old text\n"},
      {"replace, w", false, {"a longer new text", "w"}, "debug/a.log", 12, "old text\n"},
      {"update", false, {"new", "r+"}, "debug/a.log", 5, "old text\n"},
      {"append cut short", false, {"appended", "a"}, "debug/a.log", 12, "old text\n"},
      {"append, nothing fits", false, {"appended", "ab"}, "debug/a.log", 9, "old text\n"},
      {"create", false, {"new", "wx"}, "debug/fresh.log", 2, nullptr},
      {"replace a missing file", false, {"new"}, "debug/fresh.log", 2, nullptr},
      {"appender cut short", true, {"line %d", 1}, "debug/a.log", 20, "old text\n"},
  };
  for (const Case& c : cases) {
    write_raw(h.dir / "debug/a.log", "old text\n");
    Platform& platform = h.host.platform();
    int answer = in_child_with_deadline([&] {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = c.limit;
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
      Value op = c.appender ? timestamp_appender(platform, c.path) : file_writer(platform, c.path);
      Value v = h.host.registry().invoke(op, Args(c.args));
      return v.is_bool() ? int(*v.boolean()) : 2;
    });
    EXPECT_EQ(answer, c.appender ? 2 : 0) << c.name;
    EXPECT_EQ(std::filesystem::exists(h.dir / c.path), c.after != nullptr) << c.name;
    if (c.after) {
      EXPECT_EQ(read_file(h.dir / c.path), c.after) << c.name;
    }
    EXPECT_EQ(names_in(h.dir / "debug"), std::vector<std::string>{"a.log"}) << c.name;
  }
  // Without the limit the same writes succeed.
  stand_writer("debug/a.log");
  EXPECT_EQ(h("writefile", {"appended", "a"}), Value(true));
  EXPECT_EQ(read_file(h.dir / "debug/a.log"), "old text\nappended");
}

TEST_F(DebugLog, AppenderWithoutItsFolderWritesNothing) {
  stand_appender("debug/hall.log");
  EXPECT_TRUE(h("writefile", {"x %s", 1}).is_nil());
  EXPECT_FALSE(std::filesystem::exists(h.dir / "debug"));
}

}  // namespace
}  // namespace hall::test
