// Times nine real entry points of the catalogue, one per answer shape, as a
// host calls them: by name with the arguments made in the call
// (host.call("ItemCfg_GetCfg", {4, "name"})), the same with the arguments
// built once beforehand, and through a handle the host keeps. Beside them
// the same lookups written as the modules would be in Lua, run in Lua 5.4
// and in LuaJIT, each called through its global looked up per call and
// through a reference the host keeps (luaL_ref), and as plain C++; and the
// operation alone, called through the function published under its name.
//
// The sides run in interleaved rounds: every round runs one batch of every
// side of every shape, in an order that turns from round to round, so a busy
// spell of the machine falls on all sides alike. Each side reports the
// median of its rounds and their spread; a ratio is the median of the
// per-round ratios. Then come the allocations per call, the first load of
// the catalogue in fresh processes, loading it again, the resident memory
// with it loaded, and the goals, each met or missed by how much.
//
// Google Benchmark runs a benchmark's repetitions back to back (or shuffled,
// unpaired), so the bench runs its own rounds and takes the library's
// DoNotOptimize to keep each answer.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "frame/catalogue.hpp"
#include "frame/host.hpp"
#include "frame/text.hpp"
#include "lua_side.hpp"
#include "plain.hpp"

using hall::Host;
using hall::Value;
using namespace bench;

// ------------------------------------------------------- allocation count

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return operator new(n); }
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

template <class T>
inline void keep(T&& v) {
  benchmark::DoNotOptimize(v);
}
// The value, hidden from the optimiser, so plain C++ cannot fold a lookup
// of constant arguments away. (In registers: DoNotOptimize's two-way
// register-or-memory constraint reads back garbage under GCC with
// AddressSanitizer.)
template <class T>
  requires std::is_integral_v<T>
inline T opaque(T v) {
  asm volatile("" : "+r"(v));
  return v;
}
inline std::string_view opaque(std::string_view s) {
  const char* p = s.data();
  std::size_t n = s.size();
  asm volatile("" : "+r"(p), "+r"(n));
  return {p, n};
}

// ------------------------------------------------------------ the shapes

enum class Answer { Integer, Real, Bool, Text, Table };

// n calls; with answer set, one call whose answer goes there instead.
using HostLoop = void (*)(Host&, std::size_t n, std::optional<Value>* answer);
// The same; false (and nothing run) when the library has no handles.
using HandleLoop = bool (*)(Host&, std::size_t n, std::optional<Value>* answer);
using PlainLoop = void (*)(std::size_t);

struct Shape {
  const char* label;             // "integer", "text by id", ...
  std::string_view name;         // the entry point (a literal: its size is known, as a host keeps its names)
  const char* shown_args;        // the arguments, as the report shows them
  std::vector<Value> args;       // the same, built once (the prebuilt side and the operation alone)
  std::vector<LuaArg> lua_args;  // the same, for Lua
  Answer answer;
  Value want;          // every side's answer, checked before the rounds (nil: a table)
  HostLoop by_name;    // n calls by name, arguments made in each call
  HandleLoop by_handle;  // n calls through a kept handle, arguments made in each call
  PlainLoop plain;     // n calls of the plain C++ lookup
  Value (*plain_once)();  // one plain C++ answer, as a value, for the check
  // What the plain answer stands for in ours, where ours is a table.
  Value (*summary)(const Value&) = nullptr;
};

// The host's loops of a shape, written as a host writes the call: the name
// and the arguments in the call itself. The handle is resolved once and
// kept; where the library has no handles the loop reports so.
#define HOST_LOOPS(NAME, ...)                                                   \
  [](Host& host, std::size_t n, std::optional<Value>* answer) {                 \
    if (answer) {                                                               \
      *answer = host.call(NAME, {__VA_ARGS__});                                 \
      return;                                                                   \
    }                                                                           \
    for (std::size_t i = 0; i < n; ++i) {                                       \
      auto r = host.call(NAME, {__VA_ARGS__});                                  \
      keep(r);                                                                  \
    }                                                                           \
  },                                                                            \
      [](auto& host, std::size_t n, std::optional<Value>* answer) -> bool {     \
        if constexpr (requires { host.handle(NAME); }) {                        \
          static auto handle = host.handle(NAME);                               \
          if (answer) {                                                         \
            *answer = host.call(handle, {__VA_ARGS__});                         \
            return true;                                                        \
          }                                                                     \
          for (std::size_t i = 0; i < n; ++i) {                                 \
            auto r = host.call(handle, {__VA_ARGS__});                          \
            keep(r);                                                            \
          }                                                                     \
          return true;                                                          \
        } else {                                                                \
          (void)host;                                                           \
          (void)n;                                                              \
          (void)answer;                                                         \
          return false;                                                         \
        }                                                                       \
      }

// The plain C++ loop and check of a shape, from one expression.
#define PLAIN(EXPR, AS_VALUE)                  \
  [](std::size_t n) {                          \
    for (std::size_t i = 0; i < n; ++i) {      \
      auto r = EXPR;                           \
      keep(r);                                 \
    }                                          \
  },                                           \
      []() -> Value {                          \
        auto r = EXPR;                         \
        return AS_VALUE;                       \
      }

Value pair_value(const plain::Pair* p) { return p ? Value(p->first * 1000000 + p->second) : Value(); }

std::vector<Shape> shapes() {
  auto text = [](const char* s) { return Value::static_text(s); };
  std::vector<Shape> s;
  s.push_back({"integer", "BoYiTip_GetTypeByCurBlinds", "9999999", {9999999}, {lint(9999999)}, Answer::Integer, 4,
               HOST_LOOPS("BoYiTip_GetTypeByCurBlinds", 9999999),
               PLAIN(plain::blind_class(opaque<std::int64_t>(9999999)), Value(r))});
  s.push_back({"real", "VlmMain_GetAdInterval", "", {}, {}, Answer::Real, 2.0, HOST_LOOPS("VlmMain_GetAdInterval"),
               PLAIN(plain::ad_interval(), Value(r))});
  s.push_back({"bool", "activity_task_IsTexasFBTask", "9012", {9012}, {lint(9012)}, Answer::Bool, true,
               HOST_LOOPS("activity_task_IsTexasFBTask", 9012),
               PLAIN(plain::is_fb_task(opaque<std::int64_t>(9012)), Value(r))});
  s.push_back({"text by id", "ItemCfg_GetCfg", "4 \"name\"", {4, text("name")}, {lint(4), ltext("name")},
               Answer::Text, text("STR_WUPINGNAME_SLIVER"), HOST_LOOPS("ItemCfg_GetCfg", 4, "name"),
               PLAIN(plain::item_field(opaque<std::int64_t>(4), opaque(std::string_view("name"))), Value(r))});
  s.push_back({"text by text key", "ServerKey_GetStrValue", "\"STR_ITEM_TYPE_4200001\"",
               {text("STR_ITEM_TYPE_4200001")}, {ltext("STR_ITEM_TYPE_4200001")}, Answer::Text, text("P1Anima"),
               HOST_LOOPS("ServerKey_GetStrValue", "STR_ITEM_TYPE_4200001"),
               PLAIN(plain::key_text(opaque(std::string_view("STR_ITEM_TYPE_4200001"))), Value(r))});
  s.push_back({"record", "update_announce", "\"announce\" 1", {text("announce"), 1}, {ltext("announce"), lint(1)},
               Answer::Table, {}, HOST_LOOPS("update_announce", "announce", 1),
               PLAIN(plain::announce(opaque(std::string_view("announce")), opaque<std::int64_t>(1)),
                     r ? Value(r->title) : Value()),
               [](const Value& v) { return v["title"]; }});
  s.push_back({"list", "ChangeGoalGoal_Info", "401 \"MapID\"", {401, text("MapID")}, {lint(401), ltext("MapID")},
               Answer::Table, {}, HOST_LOOPS("ChangeGoalGoal_Info", 401, "MapID"),
               PLAIN(plain::goal_pair(opaque<std::int64_t>(401), opaque(std::string_view("MapID"))), pair_value(r)),
               [](const Value& v) { return Value(*v[1].whole() * 1000000 + *v[2].whole()); }});
  s.push_back({"host-table read", "TexasTable_GetTexasChairPos", "5 2 \"X\"", {5, 2, text("X")},
               {lint(5), lint(2), ltext("X")}, Answer::Integer, 2, HOST_LOOPS("TexasTable_GetTexasChairPos", 5, 2, "X"),
               PLAIN(plain::chair(opaque<std::int64_t>(5), opaque<std::int64_t>(2), opaque(std::string_view("X"))),
                     Value(r))});
  s.push_back({"built text", "WebCfg_GetCheckCode", "1 1001 2002 3 \"Bob%\" 7 3",
               {1, 1001, 2002, 3, text("Bob%"), 7, 3},
               {lint(1), lint(1001), lint(2002), lint(3), ltext("Bob%"), lint(7), lint(3)}, Answer::Text,
               text("100120023Bob%%%s10473"), HOST_LOOPS("WebCfg_GetCheckCode", 1, 1001, 2002, 3, "Bob%", 7, 3),
               PLAIN(([] {
                       plain::CheckCode c;
                       plain::check_code(c, opaque<std::int64_t>(1), opaque<std::int64_t>(1001),
                                         opaque<std::int64_t>(2002), opaque<std::int64_t>(3),
                                         opaque(std::string_view("Bob%")), opaque<std::int64_t>(7),
                                         opaque<std::int64_t>(3));
                       return c;
                     }()),
                     Value(std::string_view(r.text, r.size)))});
  return s;
}

// The host every shape calls, with the whole catalogue loaded once.
Host& shared_host() {
  static Host* host = [] {
    auto* h = new Host;
    static std::ostringstream sink;  // what modules print while loading stays out of the report
    h->platform().send_output_to(sink);
    h->load_all();
    return h;
  }();
  return *host;
}

// ------------------------------------------------------------- the sides

enum SideId { kByName, kPrebuilt, kHandle, kOpAlone, kLuaGlobal, kLuaRef, kJitGlobal, kJitRef, kPlain, kSides };
constexpr const char* kSideLabel[kSides] = {
    "ours, call by name",      "ours, arguments prebuilt", "ours, kept handle", "operation alone",
    "Lua 5.4, global per call", "Lua 5.4, kept reference",  "LuaJIT, global per call",
    "LuaJIT, kept reference",  "plain C++"};

struct Side {
  std::function<void(std::size_t)> run;  // empty: not measured (and why in `missing`)
  std::string missing;
  std::size_t batch = 0;    // calls per round
  std::vector<double> ns;   // ns per call, by round
  double allocs = -1;       // heap allocations per call (ours only)
};

bool answer_matches(const std::optional<Value>& got, const Shape& s) {
  if (!got) return false;
  if (s.want.is_nil()) return got->is_table();
  return got->kind() == s.want.kind() && *got == s.want;
}

template <class Api>
bool lua_answer_matches(typename Api::State* L, const Shape& s) {
  switch (s.answer) {
    case Answer::Integer: return Api::type(L) == LUA_TNUMBER && Api::integer(L) == *s.want.whole();
    case Answer::Real: return Api::type(L) == LUA_TNUMBER && Api::number(L) == *s.want.number();
    case Answer::Bool: return Api::type(L) == LUA_TBOOLEAN && Api::boolean(L) == (s.want == Value(true));
    case Answer::Text: return Api::type(L) == LUA_TSTRING && Api::text(L) == *s.want.text();
    case Answer::Table: return Api::type(L) == LUA_TTABLE;
  }
  return false;
}

// A Lua side: the function found by its global each call, or through a
// registry reference taken once; the arguments pushed and the answer read
// as a host reads it.
template <class Api, bool kKeptReference, Answer kAnswer>
std::function<void(std::size_t)> lua_loop(typename Api::State* L, const Shape& s, int ref) {
  return [L, &s, ref](std::size_t n) {
    const int argc = static_cast<int>(s.lua_args.size());
    for (std::size_t i = 0; i < n; ++i) {
      if constexpr (kKeptReference) Api::getref(L, ref);
      else Api::getglobal(L, s.name.data());
      for (const LuaArg& a : s.lua_args) Api::push(L, a);
      if (!Api::call(L, argc)) {
        std::fprintf(stderr, "%s: the %s call of %s failed\n", s.label, Api::kName, s.name.data());
        std::exit(1);
      }
      if constexpr (kAnswer == Answer::Integer) keep(Api::integer(L));
      else if constexpr (kAnswer == Answer::Real) keep(Api::number(L));
      else if constexpr (kAnswer == Answer::Bool) keep(Api::boolean(L));
      else if constexpr (kAnswer == Answer::Text) keep(Api::text(L));
      else keep(Api::type(L) == LUA_TTABLE);
      Api::pop(L);
    }
  };
}

template <class Api, bool kKeptReference>
Side lua_side(const Shape& s) {
  Side side;
  if (!Api::available()) {
    side.missing = std::string(Api::kName) + " not loaded";
    return side;
  }
  auto* L = lua_state<Api>();
  int ref = 0;
  if (kKeptReference) {
    Api::getglobal(L, s.name.data());
    ref = Api::ref(L);
  }
  // The answer, checked once.
  if (kKeptReference) Api::getref(L, ref);
  else Api::getglobal(L, s.name.data());
  for (const LuaArg& a : s.lua_args) Api::push(L, a);
  const bool ok = Api::call(L, static_cast<int>(s.lua_args.size())) && lua_answer_matches<Api>(L, s);
  Api::pop(L);
  if (!ok) {
    std::fprintf(stderr, "%s: %s answers otherwise than ours\n", s.label, Api::kName);
    std::exit(1);
  }
  switch (s.answer) {
    case Answer::Integer: side.run = lua_loop<Api, kKeptReference, Answer::Integer>(L, s, ref); break;
    case Answer::Real: side.run = lua_loop<Api, kKeptReference, Answer::Real>(L, s, ref); break;
    case Answer::Bool: side.run = lua_loop<Api, kKeptReference, Answer::Bool>(L, s, ref); break;
    case Answer::Text: side.run = lua_loop<Api, kKeptReference, Answer::Text>(L, s, ref); break;
    case Answer::Table: side.run = lua_loop<Api, kKeptReference, Answer::Table>(L, s, ref); break;
  }
  return side;
}

// Heap allocations per call of a side, over calls outside the rounds.
double allocations_per_call(const std::function<void(std::size_t)>& run) {
  constexpr std::size_t kCalls = 1000;
  run(kCalls);  // the first calls may fill what a side keeps
  const long before = g_allocations.load();
  run(kCalls);
  return static_cast<double>(g_allocations.load() - before) / kCalls;
}

std::vector<Side> sides_of(const Shape& s) {
  Host& host = shared_host();
  std::vector<Side> sides(kSides);
  const auto first = host.call(s.name, s.args);
  if (!answer_matches(first, s)) {
    std::fprintf(stderr, "%s: unexpected answer %s\n", s.label, hall::display_text(first.value_or(Value())).c_str());
    std::exit(1);
  }
  const Value plain_answer = s.plain_once();
  if (s.summary ? !(plain_answer == s.summary(*first)) : !answer_matches(plain_answer, s)) {
    std::fprintf(stderr, "%s: the plain C++ answers %s\n", s.label, hall::display_text(plain_answer).c_str());
    std::exit(1);
  }
  // Each way of calling ours answers the same.
  std::optional<Value> answer;
  s.by_name(host, 0, &answer);
  if (!answer_matches(answer, s)) {
    std::fprintf(stderr, "%s: the call by name answers otherwise\n", s.label);
    std::exit(1);
  }
  sides[kByName].run = [&host, f = s.by_name](std::size_t n) { f(host, n, nullptr); };
  sides[kPrebuilt].run = [&host, &s](std::size_t n) {
    const hall::Args args(s.args);
    for (std::size_t i = 0; i < n; ++i) {
      auto r = host.call(s.name, args);
      keep(r);
    }
  };
  answer.reset();
  if (s.by_handle(host, 0, &answer)) {
    if (!answer_matches(answer, s)) {
      std::fprintf(stderr, "%s: the call through a handle answers otherwise\n", s.label);
      std::exit(1);
    }
    sides[kHandle].run = [&host, f = s.by_handle](std::size_t n) { f(host, n, nullptr); };
  } else {
    sides[kHandle].missing = "the library has no handles";
  }
  // The operation alone: no name to find, no call guard. A copy of the
  // pointer keeps it alive whatever the host does.
  if (const hall::OpPtr* op = host.lookup(s.name).op(); op && *op) {
    sides[kOpAlone].run = [keep_op = *op, &s](std::size_t n) {
      const hall::Args args(s.args);
      for (std::size_t i = 0; i < n; ++i) {
        Value r = (*keep_op)(args);
        keep(r);
      }
    };
  }
  sides[kLuaGlobal] = lua_side<Lua54, false>(s);
  sides[kLuaRef] = lua_side<Lua54, true>(s);
  sides[kJitGlobal] = lua_side<LuaJit, false>(s);
  sides[kJitRef] = lua_side<LuaJit, true>(s);
  sides[kPlain].run = s.plain;
  for (int id : {kByName, kPrebuilt, kHandle, kOpAlone})
    if (sides[id].run) sides[id].allocs = allocations_per_call(sides[id].run);
  return sides;
}

// ------------------------------------------------------------ the rounds

double elapsed_ns(const std::function<void(std::size_t)>& run, std::size_t n) {
  const auto start = std::chrono::steady_clock::now();
  run(n);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// The calls that take about target_ns.
std::size_t batch_for(const std::function<void(std::size_t)>& run, double target_ns) {
  std::size_t n = 16;
  run(n);
  for (;;) {
    // The least of five, so a preemption while calibrating does not leave
    // a side with batches so short that reading the clock dominates them.
    double t = elapsed_ns(run, n);
    for (int i = 0; i < 4; ++i) t = std::min(t, elapsed_ns(run, n));
    if (t >= target_ns / 4 || n >= (std::size_t{1} << 28))
      return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) * target_ns / std::max(t, 1.0)));
    n *= 2;
  }
}

struct Spread {
  double median = 0, p25 = 0, p75 = 0, min = 0, max = 0;
};
double quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const double at = q * static_cast<double>(sorted.size() - 1);
  const std::size_t lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - static_cast<double>(lo));
}
Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {};
  return {quantile(v, 0.5), quantile(v, 0.25), quantile(v, 0.75), v.front(), v.back()};
}

// The per-round ratios of a to b.
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(a[i] / b[i]);
  return r;
}
// Per round, the faster of two sides.
std::vector<double> faster(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  std::vector<double> r;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(std::min(a[i], b[i]));
  return r;
}

// ------------------------------------------------------- load and memory

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One load of the whole catalogue and its release, in ns; the resident
// size with it loaded goes to *rss_kib.
double load_and_release(long* rss_kib) {
  using clock = std::chrono::steady_clock;
  std::ostringstream sink;
  auto start = clock::now();
  auto host = std::make_unique<Host>();
  host->platform().send_output_to(sink);
  host->load_all();
  clock::duration spent = clock::now() - start;
  *rss_kib = resident_kib();  // read outside the time
  start = clock::now();
  for (const hall::ModuleInfo& m : hall::catalogue()) host->release(m.path);
  host.reset();
  spent += clock::now() - start;
  return std::chrono::duration<double, std::nano>(spent).count();
}

// A fresh process of this program times its first load and release,
// prints it with its resident size, and stops.
constexpr char kFirstLoadFlag[] = "--first-load-only";
int print_first_load() {
  long rss = 0;
  const double ns = load_and_release(&rss);
  std::printf("%.0f %ld\n", ns, rss);
  return 0;
}

struct FreshRuns {
  std::vector<double> first_load_ns;
  std::vector<double> rss_kib;
};
FreshRuns fresh_processes(int count) {
  FreshRuns out;
  for (int i = 0; i < count; ++i) {
    int fds[2];
    if (pipe(fds) != 0) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    char self[] = "/proc/self/exe";
    std::string flag = kFirstLoadFlag;
    char* child_argv[] = {self, flag.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, child_argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string text;
    char buf[64];
    for (ssize_t k; spawned == 0 && (k = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(k));
    close(fds[0]);
    int status = 0;
    pid_t waited = -1;
    if (spawned == 0)
      do waited = waitpid(pid, &status, 0);
      while (waited < 0 && errno == EINTR);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) break;
    double ns = 0, rss = 0;
    if (std::sscanf(text.c_str(), "%lf %lf", &ns, &rss) == 2 && ns > 0) {
      out.first_load_ns.push_back(ns);
      out.rss_kib.push_back(rss);
    }
  }
  return out;
}

// ------------------------------------------------------------- reporting

std::string cpus_allowed() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return "?";
  std::string out;
  int n = 0;
  for (int c = 0; c < CPU_SETSIZE; ++c) {
    if (!CPU_ISSET(c, &set) || n++ >= 8) continue;
    if (!out.empty()) out += ',';
    out += std::to_string(c);
  }
  if (n > 8) {
    out += ",... (";
    out += std::to_string(n);
    out += " cpus)";
  }
  return out;
}

std::string load_average() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  f >> a >> b >> c;
  return a + " " + b + " " + c;
}

const char* verdict(bool ok) { return ok ? "met" : "MISSED"; }

struct Options {
  int rounds = 301;
  double batch_us = 100;
  int fresh = 11;
  std::string only;  // run only the shapes whose label holds this (for profiling one)
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view key) -> const char* {
      return a.starts_with(key) ? argv[i] + key.size() : nullptr;
    };
    if (const char* v = value("--rounds=")) o.rounds = std::max(3, std::atoi(v));
    else if (const char* v = value("--batch-us=")) o.batch_us = std::max(1.0, std::atof(v));
    else if (const char* v = value("--fresh=")) o.fresh = std::max(1, std::atoi(v));
    else if (const char* v = value("--only=")) o.only = v;
    else {
      std::fprintf(stderr, "usage: hallcfg_bench [--rounds=N] [--batch-us=US] [--fresh=N] [--only=SHAPE]\n");
      std::exit(2);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == kFirstLoadFlag) return print_first_load();
  const Options opt = parse(argc, argv);

  std::printf("build: %s, %s, flags: %s\n", HALLCFG_BENCH_BUILD_TYPE[0] ? HALLCFG_BENCH_BUILD_TYPE : "(no build type)",
              "g++ " __VERSION__, HALLCFG_BENCH_CXX_FLAGS);
  std::printf("cpus: %s; load average at start: %s\n", cpus_allowed().c_str(), load_average().c_str());

  // The first loads, before this process loads anything.
  const FreshRuns fresh = fresh_processes(opt.fresh);

  static const std::vector<Shape> all = [&] {
    std::vector<Shape> chosen;
    for (Shape& s : shapes())
      if (std::string_view(s.label).find(opt.only) != std::string_view::npos) chosen.push_back(std::move(s));
    return chosen;
  }();
  if (all.empty()) {
    std::fprintf(stderr, "no shape's label holds \"%s\"\n", opt.only.c_str());
    return 2;
  }
  if (!opt.only.empty()) std::printf("only the shapes whose label holds \"%s\": the means are over them alone\n", opt.only.c_str());
  std::vector<std::vector<Side>> sides;
  for (const Shape& s : all) sides.push_back(sides_of(s));

  // Loading again in this process, once the first load is behind it.
  std::vector<double> again_ns;
  for (int i = 0; i < 21; ++i) {
    long rss = 0;
    again_ns.push_back(load_and_release(&rss));
  }

  const double target = opt.batch_us * 1000;
  for (auto& shape : sides)
    for (Side& side : shape)
      if (side.run) side.batch = batch_for(side.run, target);
  for (int r = 0; r < opt.rounds + 1; ++r) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
      auto& shape = sides[(i + static_cast<std::size_t>(r)) % sides.size()];
      for (int k = 0; k < kSides; ++k) {
        Side& side = shape[static_cast<std::size_t>((k + r) % kSides)];
        if (!side.run) continue;
        const double ns = elapsed_ns(side.run, side.batch) / static_cast<double>(side.batch);
        if (r > 0) side.ns.push_back(ns);  // the first round warms up
      }
    }
  }
  std::printf("rounds: %d, about %.0f us of calls per side in each; load average at end: %s\n\n", opt.rounds,
              opt.batch_us, load_average().c_str());

  // Each side: median, interquartile range and extremes of its rounds.
  std::printf("ns per call: median, p25-p75, min-max over the rounds; heap allocations per call\n");
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::printf("%s: %s %s\n", all[i].label, all[i].name.data(), all[i].shown_args);
    for (int k = 0; k < kSides; ++k) {
      const Side& side = sides[i][static_cast<std::size_t>(k)];
      if (!side.run) {
        std::printf("  %-26s (not measured: %s)\n", kSideLabel[k], side.missing.c_str());
        continue;
      }
      const Spread sp = spread(side.ns);
      std::printf("  %-26s %8.1f %8.1f-%-8.1f %8.1f-%-8.1f", kSideLabel[k], sp.median, sp.p25, sp.p75, sp.min, sp.max);
      if (side.allocs >= 0) std::printf(" %5.2f", side.allocs);
      std::printf("\n");
    }
  }

  // Ratios, each the median of the per-round ratios.
  struct Row {
    Spread by_name, by_handle, name_over_cpp, handle_over_cpp, op_over_cpp;
    double name_ns = 0, handle_ns = 0, lua_global_ns = 0, lua_ref_ns = 0, op_ns = 0;
    bool handle = false;
  };
  std::vector<Row> rows;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& sd = sides[i];
    Row row;
    const auto lua_global = faster(sd[kLuaGlobal].ns, sd[kJitGlobal].ns);
    const auto lua_ref = faster(sd[kLuaRef].ns, sd[kJitRef].ns);
    row.by_name = spread(ratios(lua_global, sd[kByName].ns));
    row.name_over_cpp = spread(ratios(sd[kByName].ns, sd[kPlain].ns));
    row.op_over_cpp = spread(ratios(sd[kOpAlone].ns, sd[kPlain].ns));
    row.name_ns = spread(sd[kByName].ns).median;
    row.lua_global_ns = spread(lua_global).median;
    row.lua_ref_ns = spread(lua_ref).median;
    row.op_ns = spread(sd[kOpAlone].ns).median;
    row.handle = !sd[kHandle].ns.empty();
    if (row.handle) {
      row.by_handle = spread(ratios(lua_ref, sd[kHandle].ns));
      row.handle_over_cpp = spread(ratios(sd[kHandle].ns, sd[kPlain].ns));
      row.handle_ns = spread(sd[kHandle].ns).median;
    }
    rows.push_back(row);
  }
  std::printf("\nratios, median of the per-round ratios (p25-p75)\n");
  auto cell = [](const Spread& q, bool measured) {
    char c[48];
    if (measured) std::snprintf(c, sizeof c, "%.2f (%.2f-%.2f)", q.median, q.p25, q.p75);
    else std::snprintf(c, sizeof c, "-");
    return std::string(c);
  };
  std::printf("%-17s %-28s %-28s %-20s %-20s\n", "shape", "faster Lua global / by name", "faster Lua ref / handle",
              "by name / C++", "handle / C++");
  double log_name_cpp = 0, log_handle_cpp = 0, log_op_cpp = 0;
  bool all_handles = true;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Row& r = rows[i];
    std::printf("%-17s %-28s %-28s %-20s %-20s\n", all[i].label, cell(r.by_name, true).c_str(),
                cell(r.by_handle, r.handle).c_str(), cell(r.name_over_cpp, true).c_str(),
                cell(r.handle_over_cpp, r.handle).c_str());
    log_name_cpp += std::log(r.name_over_cpp.median);
    log_op_cpp += std::log(r.op_over_cpp.median);
    if (r.handle) log_handle_cpp += std::log(r.handle_over_cpp.median);
    all_handles = all_handles && r.handle;
  }
  const double n = static_cast<double>(all.size());
  const double geo_name = std::exp(log_name_cpp / n), geo_handle = std::exp(log_handle_cpp / n),
               geo_op = std::exp(log_op_cpp / n);

  // What each way of calling adds to the operation, from the medians.
  std::printf("\nwhat a call adds to its operation, ns (medians): making the arguments (by name less prebuilt),\n"
              "the call by name (prebuilt less alone), the kept handle with its arguments (handle less alone)\n");
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& sd = sides[i];
    auto med = [&](int k) { return spread(sd[static_cast<std::size_t>(k)].ns).median; };
    if (sd[kOpAlone].ns.empty()) continue;
    std::printf("%-17s arguments %5.1f  call by name %5.1f", all[i].label, med(kByName) - med(kPrebuilt),
                med(kPrebuilt) - med(kOpAlone));
    if (!sd[kHandle].ns.empty()) std::printf("  handle %5.1f", med(kHandle) - med(kOpAlone));
    std::printf("\n");
  }

  // The goals, each met or missed by how much.
  std::printf("\ngoals\n");
  auto five_times = [&](bool handle) {
    std::string misses;
    bool ok = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Row& r = rows[i];
      const Spread& q = handle ? r.by_handle : r.by_name;
      if (q.median >= 5) continue;
      ok = false;
      const double ours = handle ? r.handle_ns : r.name_ns;
      const double allowed = (handle ? r.lua_ref_ns : r.lua_global_ns) / 5;
      char line[256];
      std::snprintf(line, sizeof line,
                    "  %s: %.2fx, %.0f%% short; %.1f ns where 5x allows %.1f (%.1f ns over); operation alone %.1f ns\n",
                    all[i].label, q.median, (1 - q.median / 5) * 100, ours, allowed, ours - allowed, r.op_ns);
      misses += line;
    }
    return std::make_pair(ok, misses);
  };
  auto [name_ok, name_misses] = five_times(false);
  std::printf("every shape >= 5x the faster interpreter, call by name against its global looked up per call: %s\n%s",
              verdict(name_ok), name_misses.c_str());
  if (all_handles) {
    auto [handle_ok, handle_misses] = five_times(true);
    std::printf("every shape >= 5x the faster interpreter, kept handle against its kept reference: %s\n%s",
                verdict(handle_ok), handle_misses.c_str());
  } else {
    std::printf("every shape >= 5x the faster interpreter, kept handle against its kept reference: not measured\n");
  }
  std::printf("geometric mean of ours over plain C++ <= 2: call by name %.2f %s", geo_name, verdict(geo_name <= 2));
  if (geo_name > 2) std::printf(" (%.0f%% over)", (geo_name / 2 - 1) * 100);
  if (all_handles) {
    std::printf("; kept handle %.2f %s", geo_handle, verdict(geo_handle <= 2));
    if (geo_handle > 2) std::printf(" (%.0f%% over)", (geo_handle / 2 - 1) * 100);
  }
  std::printf("; the operations alone %.2f\n", geo_op);
  std::string allocating;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (int k : {kByName, kHandle}) {
      const Side& side = sides[i][static_cast<std::size_t>(k)];
      if (side.allocs > 0) allocating += "  " + std::string(all[i].label) + ", " + kSideLabel[k] + ": " +
                                         std::to_string(side.allocs) + " per call\n";
    }
  std::printf("no allocation per call, arguments made in the call: %s\n%s", verdict(allocating.empty()),
              allocating.c_str());
  if (!fresh.first_load_ns.empty()) {
    const Spread fl = spread(fresh.first_load_ns), rss = spread(fresh.rss_kib);
    std::printf("first load and release of the catalogue in a fresh process < 10 ms: median %.2f ms "
                "(%.2f-%.2f over %zu processes) %s\n",
                fl.median / 1e6, fl.min / 1e6, fl.max / 1e6, fresh.first_load_ns.size(), verdict(fl.median < 1e7));
    std::printf("resident memory with the catalogue loaded < 16 MB: median %.1f MB (%.1f-%.1f) %s\n",
                rss.median / 1024, rss.min / 1024, rss.max / 1024, verdict(rss.median < 16 * 1024));
  } else {
    std::printf("first load and resident memory: not measured (no fresh process ran)\n");
  }
  const Spread ag = spread(again_ns);
  std::printf("load and release again in the same process: median %.2f ms (%.2f-%.2f over %zu)\n", ag.median / 1e6,
              ag.min / 1e6, ag.max / 1e6, again_ns.size());
  return 0;
}
