// Every name every catalogued module publishes, called with hostile argument
// tuples: no crash, no exception, no sanitizer report, and every answer prints
// as JSON. Run per module (fresh host), then once more with the whole
// catalogue loaded; each module is also released and walked again.
#include <cmath>
#include <cstdlib>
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

// Exit-time code may make a host and load modules after the process's
// static objects are gone. The handler is registered before anything loads,
// so it runs after every static that a load built is destroyed; a sanitizer
// build reports any read of one. It acts only in the process of the test
// below.
bool g_load_at_exit = false;
void load_at_exit() {
  if (!g_load_at_exit) return;
  std::ostringstream sink;
  Host host;
  host.platform().send_output_to(sink);
  host.load_all();
  for (const ModuleInfo& m : catalogue()) host.release(m.path);
}
const bool g_load_at_exit_registered = std::atexit(load_at_exit) == 0;

TEST(RobustnessAll, ModulesStillLoadAtExit) {
  ASSERT_TRUE(g_load_at_exit_registered);
  TestHost h;
  h.host.load_all();  // builds what modules keep for the process
  g_load_at_exit = true;
}

}  // namespace
}  // namespace hall::test
