// Every name every catalogued module publishes, called with hostile argument
// tuples: no crash, no exception, no sanitizer report, and every answer prints
// as JSON. Run per module (fresh host), then once more with the whole
// catalogue loaded; each module is also released and walked again.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>

#include "frame/catalogue.hpp"
#include "support.hpp"

namespace hall::test {
namespace {

std::vector<Value> samples() {
  Table list;
  list.push(1);
  list.push("x");
  Table record{{"Count", 2}, {"id", 1}, {"name", "n"}};
  return {Value(),
          Value(true),
          Value(false),
          Value(0),
          Value(1),
          Value(-1),
          Value(2),
          Value(INT64_MAX),
          Value(INT64_MIN),
          Value(1e308),
          Value(-1e308),
          Value(0.5),
          Value(std::numeric_limits<double>::quiet_NaN()),
          Value(std::numeric_limits<double>::infinity()),
          Value(-std::numeric_limits<double>::infinity()),
          Value(""),
          Value(std::string(5000, 'A')),
          Value("\"quoted\" 'single'"),
          Value("back\\slash\\"),
          Value("new\nline\r\t"),
          Value("%s%n%d%x%%%99999999s"),
          Value(std::string("nul\0byte", 8)),
          Value(list),
          Value(record)};
}

std::vector<std::vector<Value>> tuples() {
  const auto vals = samples();
  std::vector<std::vector<Value>> out{{}};
  for (const Value& v : vals) {
    out.push_back({v});
    out.push_back({v, v});
    out.push_back({v, v, v, v});
    for (int pos = 0; pos < 4; ++pos) {
      std::vector<Value> t(4, Value(1));
      t[pos] = v;
      out.push_back(t);
    }
  }
  std::mt19937 rng(20261231);
  for (int i = 0; i < 60; ++i) {
    std::vector<Value> t(rng() % 6);
    for (auto& v : t) v = vals[rng() % vals.size()];
    out.push_back(std::move(t));
  }
  return out;
}

// Names to call: the module's published names and its object's operations.
std::vector<Value> operations(Host& host, const ModuleRecord& m) {
  std::vector<Value> ops;
  for (const auto& n : m.names)
    if (host.lookup(n).is_op()) ops.push_back(host.lookup(n));
  if (m.object)
    for (const auto& [k, v] : m.object->entries())
      if (v.is_op()) ops.push_back(v);
  return ops;
}

void hammer(Host& host, const std::vector<Value>& ops, const std::vector<std::vector<Value>>& args) {
  for (const Value& op : ops) {
    for (const auto& a : args) {
      Value r = host.registry().invoke(op, a);
      EXPECT_NO_THROW((void)to_json_text(r));
    }
  }
}

class Robustness : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Robustness, EveryEntryPointSurvivesAnyArguments) {
  static const auto args = tuples();
  TestHost h({"ini/userdata", GetParam()});
  h.host.call("UserData_SetServerType", {28});
  const ModuleRecord* m = h.host.module(GetParam());
  ASSERT_NE(m, nullptr);
  auto ops = operations(h.host, *m);
  hammer(h.host, ops, args);
  h.host.release(GetParam());
  hammer(h.host, ops, args);  // getters after their module's release
}

std::vector<std::string_view> paths() {
  std::vector<std::string_view> out;
  for (const auto& m : catalogue()) out.push_back(m.path);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Robustness, ::testing::ValuesIn(paths()),
                         [](const auto& info) {
                           std::string s(info.param);
                           for (char& c : s)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

TEST(RobustnessAll, WholeCatalogueLoadedTogether) {
  static const std::vector<std::vector<Value>> args = [] {
    auto vals = samples();
    std::vector<std::vector<Value>> out{{}};
    for (const Value& v : vals) out.push_back({v, v, v});
    return out;
  }();
  TestHost h;
  h.host.load_all();
  std::vector<Value> ops;
  for (const auto& m : h.host.modules()) {
    auto o = operations(h.host, *m);
    ops.insert(ops.end(), o.begin(), o.end());
  }
  EXPECT_FALSE(ops.empty());
  hammer(h.host, ops, args);
}

// What a host keeps outlives what made it. Every operation the catalogue
// published or put in a module object, every module object and every answer
// of a call without arguments is kept; then the row's event takes away what
// the host had loaded, and each kept operation (and each operation in a kept
// answer) is called with the walk's arguments through Value::call, the way a
// host calls what it kept. Each answers a value, throws nothing and touches
// no freed memory (the sanitizer build reports any read of one).
enum class Gone { Host, Release, Reload };
struct LifetimeCase {
  const char* name;
  Gone gone;
};

class Lifetime : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(Lifetime, KeptOperationsAnswerPastWhatMadeThem) {
  const std::vector<std::vector<Value>> args = {{}, {1}, {"x"}, {2, "name", 1}};
  auto h = std::make_unique<TestHost>();
  h->host.load_all();
  h->host.call("UserData_SetServerType", {28});
  std::vector<Value> ops;
  std::vector<TablePtr> objects;
  for (const std::string& n : h->host.registry().names())
    if (h->host.lookup(n).is_op()) ops.push_back(h->host.lookup(n));
  for (const auto& m : h->host.modules()) {
    if (!m->object) continue;
    objects.push_back(m->object);
    for (const auto& [k, v] : m->object->entries())
      if (v.is_op()) ops.push_back(v);
  }
  const Value pure = h->host.object("ChangeGoal")->get("GetChangeGoalDataCount");
  const Value pure_answer = pure.call({});
  // Operations that read the host, its platform or its registry.
  const std::vector<std::pair<std::string, std::vector<Value>>> host_readers = {
      {"ChangeGoalGoal_InfoTrack", {1, "GoalDescribe"}},
      {"ChangeGoalGoal_Time", {}},
      {"writefile", {"x"}},
      {"Cpp_Sign", {"a%s"}},
      {"ItemCfg_Unload", {}},
      {"TexasTable_GetTexasChairPos", {5, 2, "X"}},
  };
  std::vector<Value> readers;
  for (const auto& [name, a] : host_readers) {
    readers.push_back(h->host.lookup(name));
    ASSERT_TRUE(readers.back().is_op()) << name;
  }
  // Called once before (the release operations among them withdraw names).
  std::vector<Value> answers;
  for (const Value& op : ops) answers.push_back(op.call({}));
  switch (GetParam().gone) {
    case Gone::Host: h.reset(); break;
    case Gone::Release:
      for (const ModuleInfo& m : catalogue()) h->host.release(m.path);
      break;
    case Gone::Reload: h->host.load_all(); break;
  }
  auto call_all = [&](const Value& op) {
    for (const auto& a : args) {
      Value r;
      EXPECT_NO_THROW(r = op.call(a));
      EXPECT_NO_THROW((void)to_json_text(r));
    }
  };
  for (const Value& op : ops) call_all(op);
  for (const Value& answer : answers)
    if (const Table* t = answer.table())
      for (const auto& [k, v] : t->entries())
        if (v.is_op()) call_all(v);
  for (const TablePtr& o : objects) EXPECT_NO_THROW((void)to_json_text(Value(o)));
  // An operation that needs no host answers as before; once the host is
  // gone, one that needs it answers nil.
  EXPECT_EQ(pure.call({}), pure_answer);
  if (GetParam().gone == Gone::Host) {
    for (std::size_t i = 0; i < readers.size(); ++i)
      EXPECT_TRUE(readers[i].call(host_readers[i].second).is_nil()) << host_readers[i].first;
  }
}

INSTANTIATE_TEST_SUITE_P(Kept, Lifetime,
                         ::testing::Values(LifetimeCase{"HostDestroyed", Gone::Host},
                                           LifetimeCase{"EveryModuleReleased", Gone::Release},
                                           LifetimeCase{"EveryModuleReloaded", Gone::Reload}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exit-time code may make a host, load modules and call them after the
// process's static objects are gone. The handler is registered before
// anything loads, so it runs after every static that the test's calls built
// is destroyed: it loads the whole catalogue into a new host, calls every
// published name and every object operation with a few argument tuples,
// releases every module, and fails the process unless every answer equals
// the one the same walk gave while the test ran (a sanitizer build also
// reports any read of a destroyed object). It acts only in the process of
// the test below. What it keeps is never destroyed.
struct ExitWalk {
  bool armed = false;
  std::filesystem::path dir;
  std::string answers;
};
ExitWalk& g_exit_walk = *new ExitWalk;

// Every answer of the walk, one JSON text a line, each after its name.
std::string walk_everything(const std::filesystem::path& dir) {
  std::ostringstream sink;
  Host host;
  host.platform().send_output_to(sink);
  host.platform().set_root(dir);
  host.platform().fix_clock(1767225600);
  host.platform().reseed(1);
  host.platform().set_signing_key("exit-key");
  host.load_all();
  const std::vector<std::vector<Value>> args = {{}, {1}, {"x"}, {2, "name", 1}};
  std::string out;
  auto walk = [&](std::string_view name, const Value& op) {
    for (const auto& a : args) {
      out.append(name).append(" ").append(to_json_text(host.registry().invoke(op, a))).append("\n");
    }
  };
  std::vector<std::pair<std::string, Value>> ops;
  for (const std::string& n : host.registry().names()) {
    const Value& v = host.lookup(n);
    if (v.is_op()) ops.emplace_back(n, v);
    else out.append(n).append(" = ").append(to_json_text(v)).append("\n");
  }
  for (const auto& m : host.modules()) {
    if (m->object)
      for (const auto& [k, v] : m->object->entries())
        if (v.is_op()) ops.emplace_back(m->object_name + "." + std::string(k.text().value_or("")), v);
  }
  for (const auto& [name, op] : ops) walk(name, op);
  for (const ModuleInfo& m : catalogue()) host.release(m.path);
  for (const auto& [name, op] : ops) walk(name, op);  // after the releases
  return out;
}

void walk_at_exit() {
  if (!g_exit_walk.armed) return;
  const std::string again = walk_everything(g_exit_walk.dir);
  std::error_code ec;
  std::filesystem::remove_all(g_exit_walk.dir, ec);
  if (again == g_exit_walk.answers) return;
  std::size_t at = 0;
  while (at < again.size() && at < g_exit_walk.answers.size() && again[at] == g_exit_walk.answers[at]) ++at;
  const std::size_t line = g_exit_walk.answers.rfind('\n', at);
  const std::size_t from = line == std::string::npos ? 0 : line + 1;
  std::fprintf(stderr, "an answer changed at exit:\n  was %s\n  now %s\n",
               g_exit_walk.answers.substr(from, g_exit_walk.answers.find('\n', at) - from).c_str(),
               again.substr(from, again.find('\n', at) - from).c_str());
  std::_Exit(1);
}
const bool g_exit_walk_registered = std::atexit(walk_at_exit) == 0;

TEST(RobustnessAll, EveryNameStillAnswersAtExit) {
  ASSERT_TRUE(g_exit_walk_registered);
  g_exit_walk.dir = std::filesystem::temp_directory_path() / ("hallcfg-exit-" + std::to_string(::getpid()));
  std::filesystem::remove_all(g_exit_walk.dir);
  std::filesystem::create_directories(g_exit_walk.dir);  // for the files the walk writes
  g_exit_walk.answers = walk_everything(g_exit_walk.dir);  // builds what modules keep for the process
  EXPECT_NE(g_exit_walk.answers.find("BoYiTip_GetBoYiLevelUICfg"), std::string::npos);
  EXPECT_NE(g_exit_walk.answers.find("TexasChairPos"), std::string::npos);
  g_exit_walk.armed = true;
}

}  // namespace
}  // namespace hall::test
