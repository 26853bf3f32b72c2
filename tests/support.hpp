// Test support: a host whose files go to a fresh temporary folder and whose
// standard output is captured, with a terse call syntax.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host.hpp"
#include "frame/json.hpp"
#include "frame/table.hpp"

namespace hall::test {

class TestHost {
 public:
  // Loads the given catalogued modules (fails the test for an unknown path).
  explicit TestHost(std::initializer_list<std::string_view> modules = {}, Host::Options options = {})
      : host(options) {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("hallcfg-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    host.platform().set_root(dir);
    host.platform().capture_output(true);
    host.platform().reseed(1);
    for (auto m : modules) EXPECT_TRUE(host.load(m)) << "not in the catalogue: " << m;
  }
  ~TestHost() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Calls an entry point; fails the test when no operation stands there.
  Value operator()(std::string_view name, std::initializer_list<Value> args = {}) {
    auto r = host.call(name, args);
    if (!r) {
      ADD_FAILURE() << "no operation published as " << name;
      return {};
    }
    return *r;
  }
  bool has_op(std::string_view name) const { return host.lookup(name).is_op(); }
  // An operation of a module object.
  Value object_call(std::string_view object, std::string_view op, std::initializer_list<Value> args = {}) {
    TablePtr o = host.object(object);
    if (!o) {
      ADD_FAILURE() << "no module object " << object;
      return {};
    }
    return host.registry().invoke(o->get(op), Args(args.begin(), args.size()));
  }
  std::string output() const { return host.platform().captured(); }

  Host host;
  std::filesystem::path dir;
};

// JSON text of a value, for readable comparisons of records and lists.
inline std::string json(const Value& v) { return to_json_text(v); }

// One call of a case table: the arguments and the answer wanted.
struct Case {
  std::vector<Value> args;
  Value want;
};

inline std::string args_text(const std::vector<Value>& args) {
  Table t;
  for (std::size_t i = 0; i < args.size(); ++i) t.set(static_cast<std::int64_t>(i + 1), args[i]);
  return json(Value(std::move(t)));
}

// Equal and of the same kind: an answer of 3 and one of 3.0 are told apart.
inline bool same_answer(const Value& a, const Value& b) { return a.kind() == b.kind() && a == b; }

// Calls name with each case's arguments and compares the answer, its kind
// (integer or real) included.
inline void expect_cases(TestHost& h, std::string_view name, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    auto r = h.host.call(name, Args(c.args));
    ASSERT_TRUE(r) << "no operation " << name;
    EXPECT_TRUE(same_answer(*r, c.want)) << name << " " << args_text(c.args) << " answered " << json(*r) << ", want "
                              << json(c.want);
  }
}

}  // namespace hall::test
