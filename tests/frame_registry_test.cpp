#include <atomic>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "frame/catalogue.hpp"
#include "frame/text.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

TEST(Registry, PublishReplacesAndNilWithdraws) {
  EntryRegistry r;
  r.publish("Get", bind([] { return 1; }));
  r.publish("Get", bind([] { return 2; }));
  EXPECT_EQ(r.call("Get", {}), Value(2));
  r.publish("Get", Value());
  EXPECT_FALSE(r.call("Get", {}).has_value());
  EXPECT_TRUE(r.lookup("Get").is_nil());
  EXPECT_FALSE(r.call("Never", {}).has_value());
  r.publish("Const", 5);
  EXPECT_EQ(r.lookup("Const"), Value(5));
  EXPECT_FALSE(r.call("Const", {}).has_value());  // a value is no operation
}

TEST(Registry, AnOperationMayWithdrawItselfWhileRunning) {
  EntryRegistry r;
  auto text = std::make_shared<std::string>("still here");
  r.publish("Unload", bind([&r, text] {
              r.withdraw("Unload");
              return *text;  // the captures live until the call returns
            }));
  EXPECT_EQ(r.call("Unload", {}), Value("still here"));
  EXPECT_FALSE(r.has_operation("Unload"));
}

// Calls made through one buffer whose text changes, across a withdrawal, a
// republication and the table's growth, always reach the operation the text
// names now.
TEST(Registry, CallsThroughAReusedNameBufferFollowItsText) {
  EntryRegistry r;
  r.publish("ModA_Get", bind([] { return 1; }));
  r.publish("ModB_Get", bind([] { return 2; }));
  char buf[] = "ModA_Get";
  const std::string_view name(buf, 8);
  EXPECT_EQ(r.call(name, {}), Value(1));
  buf[3] = 'B';
  EXPECT_EQ(r.call(name, {}), Value(2));
  r.withdraw("ModB_Get");
  EXPECT_FALSE(r.call(name, {}).has_value());
  r.publish("ModB_Get", bind([] { return 3; }));
  EXPECT_EQ(r.call(name, {}), Value(3));
  for (int i = 0; i < 3000; ++i) r.publish("Filler_" + std::to_string(i), i);  // grows the table
  EXPECT_EQ(r.call(name, {}), Value(3));
  buf[3] = 'A';
  EXPECT_EQ(r.call(name, {}), Value(1));
  EXPECT_FALSE(r.call(std::string_view(buf, 0), {}).has_value());
}

// Lookups of data values through one buffer follow its text and every
// publication; names too long to be remembered are found all the same.
TEST(Registry, LookupsThroughAReusedNameBufferFollowItsText) {
  EntryRegistry r;
  r.publish("TabA", 1);
  r.publish("TabB", 2);
  char buf[] = "TabA";
  const std::string_view name(buf, 4);
  EXPECT_EQ(r.lookup(name), Value(1));
  buf[3] = 'B';
  EXPECT_EQ(r.lookup(name), Value(2));
  r.publish("TabB", "two");
  EXPECT_EQ(r.lookup(name), Value("two"));
  r.withdraw("TabB");
  EXPECT_TRUE(r.lookup(name).is_nil());
  EXPECT_FALSE(r.call(name, {}).has_value());
  const std::string long_a(60, 'a'), long_b = std::string(59, 'a') + "b";
  r.publish(long_a, bind([] { return 10; }));
  r.publish(long_b, 11);
  EXPECT_EQ(r.call(long_a, {}), Value(10));
  EXPECT_EQ(r.lookup(long_b), Value(11));
  EXPECT_FALSE(r.call(long_b, {}).has_value());  // a data value is no operation
  EXPECT_EQ(r.call(long_a, {}), Value(10));
}

// Const members change nothing, so several threads may call them on one
// host at once. The names are laid out so that every one of them falls on
// the same remembered-name entry: a const lookup that remembered what it
// found would overwrite the entry the other threads are reading. Every
// answer must be what stands under its name.
TEST(Registry, ConstMembersAnswerFromSeveralThreadsAtOnce) {
  TestHost h({"ini/18changegoal"});
  constexpr int kNames = 8;
  constexpr std::size_t kStride = 512;  // a multiple of the remembered entries' span
  std::vector<char> buf(kNames * kStride + kStride);
  char* base = buf.data() + (kStride - reinterpret_cast<std::uintptr_t>(buf.data()) % kStride);
  std::vector<std::string_view> names;
  for (int i = 0; i < kNames; ++i) {
    char* at = base + i * kStride;
    const std::string name = "Shared_" + std::to_string(i);
    std::memcpy(at, name.data(), name.size());
    names.emplace_back(at, name.size());
    h.host.registry().publish(names.back(), i);
  }
  const Host& host = h.host;
  const std::string digest = host.platform().digest("abc");
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20000; ++round) {
        const int i = (round * 3 + t) % kNames;
        if (host.lookup(names[i]) != Value(i)) ++wrong;
        if (host.registry().lookup(names[(i + 1) % kNames]) != Value((i + 1) % kNames)) ++wrong;
        if (!host.registry().has_operation("ChangeGoalGoal_Time")) ++wrong;
        if (!host.object("ChangeGoal") || !host.module("ini/18changegoal")) ++wrong;
        if (round % 1000 == 0 && host.platform().digest("abc") != digest) ++wrong;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  // A lookup through the host itself (not const) finds the same.
  EXPECT_EQ(h.host.lookup(names[3]), Value(3));
  EXPECT_EQ(h.host.lookup(names[3]), Value(3));
}

TEST(Registry, FailuresInsideAnOperationAnswerNil) {
  EntryRegistry r;
  r.publish("Throws", bind([]() -> Value { throw std::runtime_error("x"); }));
  auto v = r.call("Throws", {});
  ASSERT_TRUE(v.has_value());
  EXPECT_TRUE(v->is_nil());
}

TEST(Bind, ArgumentsConvertMissingReadNilExtraIgnored) {
  EntryRegistry r;
  r.publish("Whole", bind([](std::optional<std::int64_t> a) { return a ? Value(*a) : Value("none"); }));
  r.publish("Text", bind([](std::optional<std::string_view> a) { return a ? Value(*a) : Value("none"); }));
  r.publish("Truth", bind([](bool a) { return a; }));
  r.publish("Count", bind([](Args a) { return a.size(); }));
  r.publish("Nothing", bind([](const Value&) {}));
  struct Case {
    const char* name;
    std::vector<Value> args;
    Value answer;
  } cases[] = {
      {"Whole", {3.0}, 3},     {"Whole", {3.5}, "none"},  {"Whole", {"3"}, "none"},
      {"Whole", {}, "none"},   {"Whole", {7, 8, 9}, 7},   {"Whole", {1e300}, "none"},
      {"Text", {"a"}, "a"},    {"Text", {1}, "none"},     {"Truth", {0}, true},
      {"Truth", {}, false},    {"Count", {1, 2, 3}, 3},   {"Nothing", {1}, Value()},
  };
  for (const auto& c : cases) EXPECT_EQ(r.call(c.name, c.args), c.answer) << c.name << " " << c.args.size();
}

// A module written for this test, loaded from its ModuleInfo.
void load_probe(ModuleBuilder& m) {
  auto dropped = std::make_shared<bool>(false);
  m.prefix("Probe_");
  m.object("Probe");
  m.op("Get", [dropped](std::optional<std::int64_t> id) -> Value {
    if (*dropped || id != 1) return 0;
    return 100;
  });
  m.field("Count", 1);
  m.publish("PlainTable", Value(*list_from_1({"a"})));
  m.unbound("Probe_Missing");
  m.op("Unload", [dropped] { *dropped = true; });
  m.release("Probe_Unload");
}

TEST(Module, LoadPublishesAndHandsOverTheObject) {
  TestHost h;
  const ModuleRecord& rec = h.host.load(ModuleInfo{"ini/probe", &load_probe});
  EXPECT_EQ(h("Probe_Get", {1.0}), Value(100));
  EXPECT_EQ(h.object_call("Probe", "Get", {1}), Value(100));
  EXPECT_EQ(h.host.object("Probe")->get("Count"), Value(1));
  EXPECT_EQ(h.host.lookup("PlainTable")[1], Value("a"));
  EXPECT_FALSE(h.has_op("Probe_Missing"));
  EXPECT_EQ(rec.unbound, std::vector<std::string>{"Probe_Missing"});
  EXPECT_EQ(rec.names.front(), "Probe_Get");
}

TEST(Module, ReleaseDropsDataAndGettersAnswerTheirDefault) {
  TestHost h;
  h.host.load(ModuleInfo{"ini/probe", &load_probe});
  EXPECT_TRUE(h.host.release("ini/probe"));
  EXPECT_EQ(h("Probe_Get", {1}), Value(0));
  // Loading again starts afresh.
  h.host.load(ModuleInfo{"ini/probe", &load_probe});
  EXPECT_EQ(h("Probe_Get", {1}), Value(100));
  EXPECT_EQ(h.host.modules().size(), 1u);
}

TEST(Module, TheLastLoadedPublicationStands) {
  auto first = [](ModuleBuilder& m) { m.entry("Shared_Name", [] { return "first"; }); };
  auto second = [](ModuleBuilder& m) { m.entry("Shared_Name", [] { return "second"; }); };
  TestHost h;
  h.host.load(ModuleInfo{"ini/first", +first});
  h.host.load(ModuleInfo{"ini/second", +second});
  EXPECT_EQ(h("Shared_Name"), Value("second"));
  EXPECT_FALSE(h.host.release("ini/second"));  // publishes no release
}

TEST(Catalogue, PathsFollowTheConvention) {
  std::set<std::string_view> seen;
  for (const ModuleInfo& m : catalogue()) {
    std::string_view p = m.path;
    bool ini = p.starts_with("ini/") || p.starts_with("autoupdate/ini/");
    EXPECT_TRUE(ini) << p;
    EXPECT_TRUE(seen.insert(p).second) << "listed twice: " << p;
    EXPECT_EQ(find_module(p), &m);
  }
  EXPECT_EQ(find_module("ini/none"), nullptr);
}

TEST(HostSide, BitwiseAndAndKeyKinds) {
  TestHost h;
  EXPECT_EQ(h("Cpp_And", {28, 16}), Value(16));
  EXPECT_EQ(h("Cpp_And", {28, 3}), Value(0));
  EXPECT_EQ(h("Cpp_And", {"28", 16}), Value(0));
  EXPECT_TRUE(h.host.lookup("KEY_TYPE_STR").is_number());
  EXPECT_TRUE(h.host.lookup("KEY_TYPE_ITEM").is_number());
  TestHost bare({}, Host::Options{.publish_host_side = false});
  EXPECT_TRUE(bare.host.lookup("Cpp_And").is_nil());
}

TEST(Text, EscapingForJsonAndUrls) {
  EXPECT_EQ(json_quote("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
  EXPECT_EQ(url_encode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(display_text(Value(1.5)), "1.5");
  EXPECT_EQ(display_text(Value(2.0)), "2");
  EXPECT_EQ(display_text(Value()), "");
}

TEST(Platform, FilesStayUnderTheRoot) {
  TestHost h;
  Platform& p = h.host.platform();
  EXPECT_TRUE(p.write_file("a.log", "x", "w"));
  EXPECT_FALSE(p.write_file("../escape.log", "x", "w"));
  EXPECT_FALSE(p.write_file("/tmp/escape.log", "x", "w"));
  EXPECT_FALSE(p.write_file("a.log", "x", "r"));
  EXPECT_FALSE(p.write_file("nodir/a.log", "x", "w"));
  EXPECT_EQ(p.digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Output goes to the named stream unless it is being captured.
TEST(Platform, OutputGoesToTheNamedStream) {
  std::ostringstream stream;
  Platform p;
  p.send_output_to(stream);
  p.out("one\n");
  p.capture_output(true);
  p.out("two\n");
  EXPECT_EQ(p.captured(), "two\n");
  p.capture_output(false);
  p.out("three\n");
  EXPECT_EQ(stream.str(), "one\nthree\n");
}

// Separate hosts share no mutable state: hosts made in separate threads load
// the whole catalogue at once (building the tables kept for the process
// together) and each keeps the server type it was given.
TEST(Host, SeparateHostsInSeparateThreadsKeepTheirOwnState) {
  constexpr std::int64_t kTypes[] = {0, 16, 24, 5};
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (std::int64_t type : kTypes)
    threads.emplace_back([type, &wrong] {
      Host host;
      host.platform().capture_output(true);
      host.load_all();
      for (int i = 0; i < 500; ++i) {
        host.call("UserData_SetServerType", {type});
        std::optional<Value> got = host.call("UserData_GetServerType", {});
        if (!got || got->whole() != type) ++wrong;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace hall::test
