// Measures calls by name through the host on real entry points of the
// catalogue, one per answer shape, side by side with the same lookup written
// directly in C++, in embedded Lua 5.4 and in LuaJIT, and counts heap
// allocations per call. Also keeps the synthetic one-field getter as the
// floor, and measures loading and releasing the whole catalogue. Prints the
// ratios per shape, their geometric means and the goals after the runs.
//
// Lua 5.4 is linked; LuaJIT exports the same C names, so it is opened at run
// time with its own symbols bound first (RTLD_DEEPBIND) and called through
// pointers.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <lua.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/catalogue.hpp"
#include "frame/host.hpp"
#include "frame/stakes.hpp"
#include "frame/text.hpp"

using namespace hall;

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

// Allocations per iteration of the runs so far, by benchmark.
std::map<std::string, double> g_allocs_per_call;

// Counts the allocations of a benchmark's timed loop.
class AllocCount {
 public:
  AllocCount(benchmark::State& s, std::string name) : state_(s), name_(std::move(name)), start_(g_allocations.load()) {}
  ~AllocCount() {
    if (state_.iterations() == 0) return;
    double per = static_cast<double>(g_allocations.load() - start_) / static_cast<double>(state_.iterations());
    state_.counters["allocs"] = per;
    g_allocs_per_call[name_] = per;
  }

 private:
  benchmark::State& state_;
  std::string name_;
  long start_;
};

// ------------------------------------------------- the synthetic getter

// The benchmark's own module: 300 reward rows and a getter of one field.
struct Row {
  std::int64_t id;
  std::int64_t worth;
};
constexpr int kRows = 300;
constexpr std::int64_t kFirstId = 590001;
constexpr std::int64_t kProbe = kFirstId + 137;

constexpr Row row(int i) { return {kFirstId + i, 1000 * (i + 1)}; }

struct Rows {
  Row rows[kRows];
  constexpr Rows() : rows() {
    for (int i = 0; i < kRows; ++i) rows[i] = row(i);
  }
};
constexpr Rows kTable;

// The row with id, or null; ids are consecutive, so the row is found by offset.
const Row* find_row(std::int64_t id) {
  std::int64_t i = id - kFirstId;
  return (i >= 0 && i < kRows) ? &kTable.rows[i] : nullptr;
}

void load_bench_rows(ModuleBuilder& m) {
  m.prefix("BenchItem_");
  m.object("BenchItem");
  m.op("GetWorth", [](std::optional<std::int64_t> id) -> std::int64_t {
    const Row* r = id ? find_row(*id) : nullptr;
    return r ? r->worth : 0;
  });
}

// ------------------------------------------------ the shapes, in Lua

// The same lookups written in Lua, over the same rows (generated where the
// modules generate them). Runs unchanged in Lua 5.4 and LuaJIT.
constexpr const char* kLuaModule = R"(
local rows = {}
for i = 0, 299 do rows[590001 + i] = { id = 590001 + i, worth = 1000 * (i + 1) } end
function BenchItem_GetWorth(id)
  local r = rows[id]
  if r then return r.worth end
  return 0
end

local blinds = { 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000 }
function BoYiTip_GetTypeByCurBlinds(b)
  if type(b) ~= "number" or b ~= b or b < 0 then return 0 end
  for i = #blinds, 1, -1 do if b >= blinds[i] then return i + 1 end end
  return 1
end

function VlmMain_GetAdInterval() return 2.0 end

function activity_task_IsTexasFBTask(id) return id == 9012 end

local items = {}
for id = 1, 40 do items[id] = { icon = "icon" .. id, name = "STR_WUPINGNAME_" .. id, desc = "STR_WUPINGDESC_" .. id } end
items[4] = { icon = "tyfgui_jinbi1", name = "STR_WUPINGNAME_SLIVER", desc = "STR_WUPINGDESC_SLIVER" }
items[999999] = { icon = "dmnzptc_box" }
function ItemCfg_GetCfg(index, key)
  if index == nil or key == nil then return nil end
  local r = items[index] or items[999999]
  return r[key]
end

local keys = {}
for i = 1, 2000 do keys["STR_ITEM_TYPE_" .. (4200000 + i)] = "P" .. i .. "Anima" end
function ServerKey_GetStrValue(key)
  if type(key) ~= "string" then return key end
  return keys[key] or key
end

local props = { announce = { { title = "STR_UPDATE_ANNOUNCE_TITLE1", contentfile = "ini/update_announce" } } }
function update_announce(name, ...)
  local v = props[name]
  if v == nil then return nil end
  for _, k in ipairs({ ... }) do
    if type(v) ~= "table" then break end
    local n = v[k]
    if n then v = n end
  end
  return v
end

local goals = {}
for id = 101, 499 do goals[id] = { MapID = { 1000 + id % 7, 1036 }, Event = { 1, 1 } } end
goals[401] = { MapID = { 1002, 1036 }, Event = { 1, 1 } }
function ChangeGoalGoal_Info(id, field)
  local r = goals[id]
  local v = r and r[field]
  if v == nil then return field == "GoalDescribe" and "" or 0 end
  return v
end

TexasChairPos = { [5] = {} }
for seat = 0, 4 do TexasChairPos[5][seat] = { X = seat, Y = seat, Z = seat } end
function TexasTable_GetTexasChairPos(seats, seat, field)
  local a = TexasChairPos[seats]
  local b = a and a[seat]
  local v = b and b[field]
  if v == nil then return -1 end
  return v
end

function WebCfg_GetCheckCode(type, account, character, server, name, number, area)
  local n = string.gsub(tostring(name), "%%", "%%%%")
  return tostring(account) .. tostring(character) .. tostring(server) .. n .. "%s" .. 104 ..
         tostring(number) .. tostring(area)
end
)";

// An argument as the Lua side pushes it.
struct LuaArg {
  enum Kind { Int, Num, Str } kind;
  long long i = 0;
  double d = 0;
  std::string_view s = {};
};
LuaArg lint(long long i) { return {LuaArg::Int, i}; }
LuaArg ltext(std::string_view s) { return {LuaArg::Str, 0, 0, s}; }

// The Lua 5.4 C interface, called directly.
struct Lua54 {
  using State = lua_State;
  static State* open() {
    State* L = luaL_newstate();
    luaL_openlibs(L);
    return L;
  }
  static bool run(State* L, const char* code) { return luaL_dostring(L, code) == LUA_OK; }
  static void close(State* L) { lua_close(L); }
  static void getglobal(State* L, const char* n) { lua_getglobal(L, n); }
  static void push(State* L, const LuaArg& a) {
    switch (a.kind) {
      case LuaArg::Int: lua_pushinteger(L, a.i); break;
      case LuaArg::Num: lua_pushnumber(L, a.d); break;
      case LuaArg::Str: lua_pushlstring(L, a.s.data(), a.s.size()); break;
    }
  }
  static bool call(State* L, int n) { return lua_pcall(L, n, 1, 0) == LUA_OK; }
  static int type(State* L) { return lua_type(L, -1); }
  static long long integer(State* L) { return lua_tointegerx(L, -1, nullptr); }
  static double number(State* L) { return lua_tonumberx(L, -1, nullptr); }
  static bool boolean(State* L) { return lua_toboolean(L, -1) != 0; }
  static std::string_view text(State* L) {
    std::size_t n = 0;
    const char* p = lua_tolstring(L, -1, &n);
    return {p, n};
  }
  static void pop(State* L) { lua_settop(L, -2); }
};

// LuaJIT's C interface (the 5.1 one), through pointers into the library
// opened at run time.
struct LuaJit {
  using State = void;
  static constexpr int kGlobals = -10002;  // LUA_GLOBALSINDEX
  static inline void* lib = nullptr;
  static inline State* (*newstate)() = nullptr;
  static inline void (*openlibs)(State*) = nullptr;
  static inline int (*loadstring)(State*, const char*) = nullptr;
  static inline int (*pcall)(State*, int, int, int) = nullptr;
  static inline void (*closestate)(State*) = nullptr;
  static inline void (*getfield)(State*, int, const char*) = nullptr;
  static inline void (*pushinteger)(State*, std::ptrdiff_t) = nullptr;
  static inline void (*pushnumber)(State*, double) = nullptr;
  static inline void (*pushlstring)(State*, const char*, std::size_t) = nullptr;
  static inline int (*luatype)(State*, int) = nullptr;
  static inline std::ptrdiff_t (*tointeger)(State*, int) = nullptr;
  static inline double (*tonumber)(State*, int) = nullptr;
  static inline int (*toboolean)(State*, int) = nullptr;
  static inline const char* (*tolstring)(State*, int, std::size_t*) = nullptr;
  static inline void (*settop)(State*, int) = nullptr;

  template <class F>
  static bool bind(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
  }
  // Opens the library once; false when it is not there.
  static bool available() {
    static const bool ok = [] {
      lib = dlopen(HALLCFG_LUAJIT_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
      if (!lib) return false;
      return bind(newstate, "luaL_newstate") && bind(openlibs, "luaL_openlibs") &&
             bind(loadstring, "luaL_loadstring") && bind(pcall, "lua_pcall") && bind(closestate, "lua_close") &&
             bind(getfield, "lua_getfield") && bind(pushinteger, "lua_pushinteger") &&
             bind(pushnumber, "lua_pushnumber") && bind(pushlstring, "lua_pushlstring") &&
             bind(luatype, "lua_type") && bind(tointeger, "lua_tointeger") && bind(tonumber, "lua_tonumber") &&
             bind(toboolean, "lua_toboolean") && bind(tolstring, "lua_tolstring") && bind(settop, "lua_settop");
    }();
    return ok;
  }
  static State* open() {
    State* L = newstate();
    openlibs(L);
    return L;
  }
  static bool run(State* L, const char* code) { return loadstring(L, code) == 0 && pcall(L, 0, -1, 0) == 0; }
  static void close(State* L) { closestate(L); }
  static void getglobal(State* L, const char* n) { getfield(L, kGlobals, n); }
  static void push(State* L, const LuaArg& a) {
    switch (a.kind) {
      case LuaArg::Int: pushinteger(L, static_cast<std::ptrdiff_t>(a.i)); break;
      case LuaArg::Num: pushnumber(L, a.d); break;
      case LuaArg::Str: pushlstring(L, a.s.data(), a.s.size()); break;
    }
  }
  static bool call(State* L, int n) { return pcall(L, n, 1, 0) == 0; }
  static int type(State* L) { return luatype(L, -1); }
  static long long integer(State* L) { return tointeger(L, -1); }
  static double number(State* L) { return tonumber(L, -1); }
  static bool boolean(State* L) { return toboolean(L, -1) != 0; }
  static std::string_view text(State* L) {
    std::size_t n = 0;
    const char* p = tolstring(L, -1, &n);
    return {p, n};
  }
  static void pop(State* L) { settop(L, -2); }
};

// One interpreter of each flavour with the shapes loaded, kept for the run.
template <class Api>
typename Api::State* lua_state() {
  static typename Api::State* L = [] {
    typename Api::State* s = Api::open();
    if (!Api::run(s, kLuaModule)) {
      std::fprintf(stderr, "the Lua side failed to load\n");
      std::exit(1);
    }
    return s;
  }();
  return L;
}

// ------------------------------------------------------------ the shapes

enum class Answer { Integer, Real, Bool, Text, Table };

struct Shape {
  const char* label;              // "integer", "text by id", ...
  std::string_view name;          // the entry point (a literal, as hosts keep them)
  std::vector<Value> args;        // as the host passes them
  std::vector<LuaArg> lua_args;   // the same, for Lua
  Answer answer;
  Value want;                     // checked once before the runs (nil: a table)
  void (*direct)();               // the same lookup as plain C++
};

// ----------------------------------------- the same lookups as plain C++

struct DirectItem {
  std::string icon, name, desc;
};
const std::map<std::int64_t, DirectItem>& direct_items() {
  static const auto* rows = [] {
    auto* r = new std::map<std::int64_t, DirectItem>;
    for (std::int64_t id = 1; id <= 40; ++id)
      (*r)[id] = {"icon" + std::to_string(id), "STR_WUPINGNAME_" + std::to_string(id),
                  "STR_WUPINGDESC_" + std::to_string(id)};
    (*r)[4] = {"tyfgui_jinbi1", "STR_WUPINGNAME_SLIVER", "STR_WUPINGDESC_SLIVER"};
    (*r)[999999] = {"dmnzptc_box", "", ""};
    return r;
  }();
  return *rows;
}
[[gnu::noinline]] std::string_view direct_item_field(std::int64_t id, std::string_view key) {
  const auto& rows = direct_items();
  auto it = rows.find(id);
  if (it == rows.end()) it = rows.find(999999);
  if (key == "icon") return it->second.icon;
  if (key == "name") return it->second.name;
  if (key == "desc") return it->second.desc;
  return {};
}

struct SvHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
const std::unordered_map<std::string, std::string, SvHash, std::equal_to<>>& direct_keys() {
  static const auto* keys = [] {
    auto* k = new std::unordered_map<std::string, std::string, SvHash, std::equal_to<>>;
    for (int i = 1; i <= 2000; ++i)
      k->emplace("STR_ITEM_TYPE_" + std::to_string(4200000 + i), "P" + std::to_string(i) + "Anima");
    return k;
  }();
  return *keys;
}
[[gnu::noinline]] std::string_view direct_key_text(std::string_view key) {
  const auto& keys = direct_keys();
  auto it = keys.find(key);
  return it == keys.end() ? key : std::string_view(it->second);
}

struct Announce {
  std::string_view title, contentfile;
};
[[gnu::noinline]] const Announce* direct_announce(std::string_view name, std::int64_t i) {
  static const std::map<std::string, std::vector<Announce>, std::less<>> props = {
      {"announce", {{"STR_UPDATE_ANNOUNCE_TITLE1", "ini/update_announce"}}}};
  auto it = props.find(name);
  if (it == props.end() || i < 1 || i > static_cast<std::int64_t>(it->second.size())) return nullptr;
  return &it->second[static_cast<std::size_t>(i - 1)];
}

struct Goal {
  std::vector<std::int64_t> map_id, event;
};
[[gnu::noinline]] const std::vector<std::int64_t>* direct_goal_list(std::int64_t id, std::string_view field) {
  static const auto* goals = [] {
    auto* g = new std::map<std::int64_t, Goal>;
    for (std::int64_t i = 101; i <= 499; ++i) (*g)[i] = {{1000 + i % 7, 1036}, {1, 1}};
    (*g)[401] = {{1002, 1036}, {1, 1}};
    return g;
  }();
  auto it = goals->find(id);
  if (it == goals->end()) return nullptr;
  if (field == "MapID") return &it->second.map_id;
  if (field == "Event") return &it->second.event;
  return nullptr;
}

struct Chair {
  std::int64_t x, y, z;
};
[[gnu::noinline]] std::int64_t direct_chair(std::int64_t seats, std::int64_t seat, std::string_view field) {
  static const std::map<std::int64_t, std::vector<Chair>> chairs = {{5, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}}};
  auto it = chairs.find(seats);
  if (it == chairs.end() || seat < 0 || seat >= static_cast<std::int64_t>(it->second.size())) return -1;
  const Chair& c = it->second[static_cast<std::size_t>(seat)];
  if (field == "X") return c.x;
  if (field == "Y") return c.y;
  if (field == "Z") return c.z;
  return -1;
}

[[gnu::noinline]] std::string direct_check_code(std::int64_t account, std::int64_t character, std::int64_t server,
                                                std::string_view name, std::int64_t number, std::int64_t area) {
  return std::to_string(account) + std::to_string(character) + std::to_string(server) + slot_literal(name) + "%s" +
         std::to_string(104) + std::to_string(number) + std::to_string(area);
}

[[gnu::noinline]] double direct_ad_interval() { return 2.0; }
[[gnu::noinline]] bool direct_is_fb_task(std::int64_t id) { return id == 9012; }

template <class T>
void keep(T&& v) {
  benchmark::DoNotOptimize(v);
}

std::vector<Shape> shapes() {
  auto text = [](const char* s) { return Value::static_text(s); };
  std::vector<Shape> s;
  s.push_back({"integer", "BoYiTip_GetTypeByCurBlinds", {9999999}, {lint(9999999)}, Answer::Integer, 4,
               [] {
                 std::optional<double> b = 9999999;
                 benchmark::DoNotOptimize(b);
                 keep(blinds_class(b));
               }});
  s.push_back({"real", "VlmMain_GetAdInterval", {}, {}, Answer::Real, 2.0, [] { keep(direct_ad_interval()); }});
  s.push_back({"bool", "activity_task_IsTexasFBTask", {9012}, {lint(9012)}, Answer::Bool, true,
               [] { keep(direct_is_fb_task(9012)); }});
  s.push_back({"text by id", "ItemCfg_GetCfg", {4, text("name")}, {lint(4), ltext("name")},
               Answer::Text, text("STR_WUPINGNAME_SLIVER"), [] { keep(direct_item_field(4, "name")); }});
  s.push_back({"text by text key", "ServerKey_GetStrValue", {text("STR_ITEM_TYPE_4200001")},
               {ltext("STR_ITEM_TYPE_4200001")}, Answer::Text, text("P1Anima"),
               [] { keep(direct_key_text("STR_ITEM_TYPE_4200001")); }});
  s.push_back({"record", "update_announce", {text("announce"), 1}, {ltext("announce"), lint(1)},
               Answer::Table, {}, [] { keep(direct_announce("announce", 1)); }});
  s.push_back({"list", "ChangeGoalGoal_Info", {401, text("MapID")}, {lint(401), ltext("MapID")},
               Answer::Table, {}, [] { keep(direct_goal_list(401, "MapID")); }});
  s.push_back({"host-table read", "TexasTable_GetTexasChairPos", {5, 2, text("X")},
               {lint(5), lint(2), ltext("X")}, Answer::Integer, 2,
               [] { keep(direct_chair(5, 2, "X")); }});
  s.push_back({"built text", "WebCfg_GetCheckCode", {1, 1001, 2002, 3, text("Bob%"), 7, 3},
               {lint(1), lint(1001), lint(2002), lint(3), ltext("Bob%"), lint(7), lint(3)},
               Answer::Text, text("100120023Bob%%%s10473"), [] { keep(direct_check_code(1001, 2002, 3, "Bob%", 7, 3)); }});
  return s;
}

// The host every shape calls, with the whole catalogue loaded once.
Host& shared_host() {
  static Host* host = [] {
    auto* h = new Host;
    static std::ostringstream sink;  // what modules print while loading stays out of the report
    h->platform().send_output_to(sink);
    h->load_all();
    h->load(ModuleInfo{"ini/benchitem", &load_bench_rows});
    return h;
  }();
  return *host;
}

void host_side(benchmark::State& state, const Shape& shape) {
  Host& host = shared_host();
  const Args args(shape.args);
  auto first = host.call(shape.name, args);
  if (!first || (!shape.want.is_nil() && !(first->kind() == shape.want.kind() && *first == shape.want)) ||
      (shape.want.is_nil() && !first->is_table())) {
    state.SkipWithError(("unexpected answer: " + display_text(first.value_or(Value()))).c_str());
    return;
  }
  AllocCount count(state, std::string("shape/") + shape.label + "/host");
  for (auto _ : state) {
    auto r = host.call(shape.name, args);
    benchmark::DoNotOptimize(r);
  }
}

// The shape's operation called straight through the function published
// under its name: no name to find, no call guard. What the operation costs
// by itself, so the report can tell what a call by name adds to it.
void op_side(benchmark::State& state, const Shape& shape) {
  const OpPtr* op = shared_host().lookup(shape.name).op();
  if (!op || !*op) {
    state.SkipWithError("no operation under the name");
    return;
  }
  const OpPtr keep = *op;  // the operation lives for the run whatever the host does
  const Args args(shape.args);
  try {
    for (auto _ : state) {
      Value r = (*keep)(args);
      benchmark::DoNotOptimize(r);
    }
  } catch (...) {
    state.SkipWithError("the operation threw");
  }
}

void direct_side(benchmark::State& state, const Shape& shape) {
  for (auto _ : state) shape.direct();
}

template <class Api>
void lua_side(benchmark::State& state, const Shape& shape) {
  if constexpr (std::is_same_v<Api, LuaJit>) {
    if (!LuaJit::available()) {
      state.SkipWithError("LuaJIT not found");
      return;
    }
  }
  auto* L = lua_state<Api>();
  const int n = static_cast<int>(shape.lua_args.size());
  for (auto _ : state) {
    Api::getglobal(L, shape.name.data());
    for (const LuaArg& a : shape.lua_args) Api::push(L, a);
    if (!Api::call(L, n)) {
      state.SkipWithError("the Lua call failed");
      break;
    }
    switch (shape.answer) {
      case Answer::Integer: keep(Api::integer(L)); break;
      case Answer::Real: keep(Api::number(L)); break;
      case Answer::Bool: keep(Api::boolean(L)); break;
      case Answer::Text: keep(Api::text(L)); break;
      case Answer::Table: keep(Api::type(L) == LUA_TTABLE); break;
    }
    Api::pop(L);
  }
}

// ------------------------------------------- the floor and the catalogue

void BM_a_CallByName(benchmark::State& state) {
  Host host;
  host.load(ModuleInfo{"ini/benchitem", &load_bench_rows});
  const Value args[] = {kProbe};
  AllocCount count(state, "BM_a_CallByName");
  for (auto _ : state) {
    auto r = host.call("BenchItem_GetWorth", args);
    benchmark::DoNotOptimize(r);
  }
}

void BM_b_DirectHashLookup(benchmark::State& state) {
  std::unordered_map<std::int64_t, Row> rows;
  for (const Row& r : kTable.rows) rows.emplace(r.id, r);
  std::int64_t id = kProbe;
  for (auto _ : state) {
    benchmark::DoNotOptimize(id);
    auto it = rows.find(id);
    std::int64_t worth = it == rows.end() ? 0 : it->second.worth;
    benchmark::DoNotOptimize(worth);
  }
}

void BM_c_CallThroughLua(benchmark::State& state) {
  lua_State* L = lua_state<Lua54>();
  for (auto _ : state) {
    lua_getglobal(L, "BenchItem_GetWorth");
    lua_pushinteger(L, kProbe);
    if (lua_pcall(L, 1, 1, 0) != LUA_OK) {
      state.SkipWithError("the Lua call failed");
      break;
    }
    lua_Integer worth = lua_tointeger(L, -1);
    lua_pop(L, 1);
    benchmark::DoNotOptimize(worth);
  }
}

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's first load and release of the catalogue, in ns (0 until
// it ran): it also builds the tables modules keep for the process.
double g_first_load_ns = 0;

void load_and_release(std::ostringstream& sink, long* peak) {
  Host host;
  host.platform().send_output_to(sink);
  host.load_all();
  *peak = std::max(*peak, resident_kib());
  for (const ModuleInfo& m : catalogue()) host.release(m.path);
  sink.str("");
}

// One load and release, in ns.
double timed_load_and_release(std::ostringstream& sink, long* peak) {
  const auto start = std::chrono::steady_clock::now();
  load_and_release(sink, peak);
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Runs first (before anything else loads), so its resident size is that of
// the process with one catalogue loaded, and its first round is the
// process's first load, timed once apart from the repeated ones.
void BM_d_LoadAndReleaseCatalogue(benchmark::State& state) {
  long before = resident_kib();
  long peak = 0;
  std::ostringstream sink;
  if (g_first_load_ns == 0) g_first_load_ns = timed_load_and_release(sink, &peak);
  for (auto _ : state) load_and_release(sink, &peak);
  state.counters["modules"] = static_cast<double>(catalogue().size());
  state.counters["rss_kib_loaded"] = static_cast<double>(peak);
  state.counters["rss_kib_growth"] = static_cast<double>(peak - before);
}

// The first load and release in fresh processes: this program run again
// with kFirstLoadFlag, which times its first load, prints it and stops. The
// least of kFreshProcesses runs (a first load happens once per process, so
// the runs stand in for the repetitions other figures keep the least of);
// 0 when none could be run.
constexpr char kFirstLoadFlag[] = "--first-load-only";
constexpr int kFreshProcesses = 5;

int print_first_load() {
  std::ostringstream sink;
  long peak = 0;
  std::printf("%.0f\n", timed_load_and_release(sink, &peak));
  return 0;
}

double first_load_in_fresh_processes() {
  double least = 0;
  for (int i = 0; i < kFreshProcesses; ++i) {
    int out[2];
    if (pipe(out) != 0) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char self[] = "/proc/self/exe";
    std::string flag = kFirstLoadFlag;
    char* child_argv[] = {self, flag.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, child_argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[64];
    for (ssize_t k; spawned == 0 && (k = read(out[0], buf, sizeof buf)) > 0;)
      text.append(buf, static_cast<std::size_t>(k));
    close(out[0]);
    int status = 0;
    pid_t waited = -1;
    if (spawned == 0)
      do waited = waitpid(pid, &status, 0);
      while (waited < 0 && errno == EINTR);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) break;
    const double ns = std::strtod(text.c_str(), nullptr);
    if (ns > 0 && (least == 0 || ns < least)) least = ns;
  }
  return least;
}

// Records each benchmark's time per iteration in nanoseconds, the least
// over its repetitions (the run least disturbed by the rest of the machine),
// and its counters.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  std::map<std::string, double> rss_kib;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.iterations <= 0 || r.run_type != Run::RT_Iteration) continue;
      const std::string name = r.run_name.str();
      const double t = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
      auto [it, fresh] = ns.emplace(name, t);
      if (!fresh) it->second = std::min(it->second, t);
      auto rss = r.counters.find("rss_kib_loaded");
      if (rss != r.counters.end()) rss_kib[name] = std::max(rss_kib[name], rss->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

const char* verdict(bool ok) { return ok ? "ok" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == kFirstLoadFlag) return print_first_load();
  benchmark::RegisterBenchmark("BM_d_LoadAndReleaseCatalogue", BM_d_LoadAndReleaseCatalogue)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_a_CallByName", BM_a_CallByName);
  benchmark::RegisterBenchmark("BM_b_DirectHashLookup", BM_b_DirectHashLookup);
  benchmark::RegisterBenchmark("BM_c_CallThroughLua", BM_c_CallThroughLua);
  static const std::vector<Shape> all = shapes();
  for (const Shape& s : all) {
    const std::string base = std::string("shape/") + s.label;
    benchmark::RegisterBenchmark((base + "/host").c_str(), [&s](benchmark::State& st) { host_side(st, s); });
    benchmark::RegisterBenchmark((base + "/op").c_str(), [&s](benchmark::State& st) { op_side(st, s); });
    benchmark::RegisterBenchmark((base + "/c++").c_str(), [&s](benchmark::State& st) { direct_side(st, s); });
    benchmark::RegisterBenchmark((base + "/lua5.4").c_str(), [&s](benchmark::State& st) { lua_side<Lua54>(st, s); });
    benchmark::RegisterBenchmark((base + "/luajit").c_str(), [&s](benchmark::State& st) { lua_side<LuaJit>(st, s); });
  }
  // Five repetitions of each unless told otherwise; the report keeps the
  // least time of each.
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=5";
  static char min_time[] = "--benchmark_min_time=0.1";
  bool told_repetitions = false, told_time = false;
  for (int i = 1; i < argc; ++i) {
    told_repetitions = told_repetitions || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
    told_time = told_time || std::string_view(argv[i]).starts_with("--benchmark_min_time");
  }
  if (!told_repetitions) args.push_back(repetitions);
  if (!told_time) args.push_back(min_time);
  args.push_back(nullptr);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();
  auto get = [&](const std::string& name) {
    auto it = rec.ns.find(name);
    return it == rec.ns.end() ? 0.0 : it->second;
  };

  std::printf("\n%-17s %9s %9s %9s %9s %9s %8s %8s %8s %7s\n", "shape", "host ns", "op ns", "c++ ns", "lua5.4",
              "luajit", "lua/host", "jit/host", "host/c++", "allocs");
  double log_lua = 0, log_jit = 0, log_cpp = 0;
  int n = 0;
  bool every_5x = true, constants_free = true;
  std::string short_of_5x;  // the shapes that miss, with their operations' own times
  for (const Shape& s : all) {
    const std::string base = std::string("shape/") + s.label;
    double h = get(base + "/host"), c = get(base + "/c++"), l = get(base + "/lua5.4"), j = get(base + "/luajit");
    double o = get(base + "/op");
    auto a = g_allocs_per_call.find(base + "/host");
    double allocs = a == g_allocs_per_call.end() ? -1 : a->second;
    if (h <= 0 || c <= 0 || l <= 0 || j <= 0) {
      std::printf("%-17s (not measured)\n", s.label);
      every_5x = false;
      continue;
    }
    std::printf("%-17s %9.1f %9.1f %9.1f %9.1f %9.1f %8.2f %8.2f %8.2f %7.2f\n", s.label, h, o, c, l, j, l / h, j / h,
                h / c, allocs);
    log_lua += std::log(l / h);
    log_jit += std::log(j / h);
    log_cpp += std::log(h / c);
    ++n;
    if (l / h < 5 || j / h < 5) {
      // What 5x allows, against the faster of the two, and whether the
      // operation alone already takes longer than that.
      const double allowed = std::min(l, j) / 5;
      char line[96];
      std::snprintf(line, sizeof line, "  %s: %.1f ns allowed, the call %.1f ns", s.label, allowed, h);
      short_of_5x += line;
      if (o > 0) {
        std::snprintf(line, sizeof line, ", its operation alone %.1f ns", o);
        short_of_5x += line;
        if (o > allowed) short_of_5x += " (over even with a call by name that cost nothing)";
      }
      short_of_5x += '\n';
      every_5x = false;
    }
    // Every shape but the built text answers constant data.
    if (std::string_view(s.label) != "built text") constants_free = constants_free && allocs == 0;
  }
  if (n > 0) {
    double g_lua = std::exp(log_lua / n), g_jit = std::exp(log_jit / n), g_cpp = std::exp(log_cpp / n);
    std::printf("geometric mean   lua5.4/host %.2f  luajit/host %.2f  host/c++ %.2f\n", g_lua, g_jit, g_cpp);
    std::printf("goal: every shape >= 5x faster than Lua 5.4 and LuaJIT: %s\n%s", verdict(every_5x),
                short_of_5x.c_str());
    std::printf("goal: geometric mean host/c++ <= 3: %.2f %s\n", g_cpp, verdict(g_cpp <= 3));
    std::printf("goal: no allocation for constant answers: %s\n", verdict(constants_free));
  }
  double a = get("BM_a_CallByName"), b = get("BM_b_DirectHashLookup"), c = get("BM_c_CallThroughLua");
  if (a > 0 && b > 0 && c > 0)
    std::printf("floor (synthetic getter): call by name %.1f ns, %.2fx a direct hash lookup, Lua 5.4 %.2fx slower\n",
                a, a / b, c / a);
  double d = get("BM_d_LoadAndReleaseCatalogue");
  auto rss = rec.rss_kib.find("BM_d_LoadAndReleaseCatalogue");
  // The least of this process's first load and those of the fresh runs,
  // when the load benchmark ran.
  double first = g_first_load_ns > 0 ? first_load_in_fresh_processes() : 0;
  if (g_first_load_ns > 0 && (first == 0 || g_first_load_ns < first)) first = g_first_load_ns;
  if (first > 0)
    std::printf("goal: first load and release of the catalogue in a fresh process < 10 ms: %.3f ms %s"
                " (least of this process and %d fresh runs; %.3f ms in this one)\n",
                first / 1e6, verdict(first < 1e7), kFreshProcesses, g_first_load_ns / 1e6);
  if (d > 0)
    std::printf("goal: load and release of the catalogue again < 10 ms: %.3f ms %s\n", d / 1e6, verdict(d < 1e7));
  if (rss != rec.rss_kib.end())
    std::printf("goal: resident memory with everything loaded < 16 MB: %.1f MB %s\n", rss->second / 1024.0,
                verdict(rss->second < 16 * 1024));
  return 0;
}
