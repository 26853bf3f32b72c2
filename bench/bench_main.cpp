// Measures the cost of a call by name through the host against a direct C++
// hash lookup of the same row and against the same call through an embedded
// Lua 5.4 interpreter, and the cost of loading and releasing the catalogue.
// Prints the ratios a/b and c/a after the runs.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <unordered_map>

#include "frame/catalogue.hpp"
#include "frame/host.hpp"

using namespace hall;

namespace {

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

void BM_a_CallByName(benchmark::State& state) {
  Host host;
  host.load(ModuleInfo{"ini/benchitem", &load_bench_rows});
  const Value args[] = {kProbe};
  for (auto _ : state) {
    auto r = host.call("BenchItem_GetWorth", args);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_a_CallByName);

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
BENCHMARK(BM_b_DirectHashLookup);

constexpr const char* kLuaModule = R"(
local rows = {}
for i = 0, 299 do rows[590001 + i] = { id = 590001 + i, worth = 1000 * (i + 1) } end
function BenchItem_GetWorth(id)
  local r = rows[id]
  if r then return r.worth end
  return 0
end
)";

void BM_c_CallThroughLua(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  if (luaL_dostring(L, kLuaModule) != LUA_OK) {
    state.SkipWithError("the Lua module failed to load");
    lua_close(L);
    return;
  }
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
  lua_close(L);
}
BENCHMARK(BM_c_CallThroughLua);

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_d_LoadAndReleaseCatalogue(benchmark::State& state) {
  long before = resident_kib();
  long peak = 0;
  std::ostringstream sink;  // what modules print while loading stays out of the report
  for (auto _ : state) {
    Host host;
    host.platform().send_output_to(sink);
    host.load_all();
    peak = std::max(peak, resident_kib());
    for (const ModuleInfo& m : catalogue()) host.release(m.path);
    sink.str("");
  }
  state.counters["modules"] = static_cast<double>(catalogue().size());
  state.counters["rss_kib_loaded"] = static_cast<double>(peak);
  state.counters["rss_kib_growth"] = static_cast<double>(peak - before);
}
BENCHMARK(BM_d_LoadAndReleaseCatalogue)->Unit(benchmark::kMillisecond);

// Records each run's time per iteration in nanoseconds.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.iterations > 0) ns[r.benchmark_name()] = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Recorder rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  benchmark::Shutdown();
  auto get = [&](const char* name) {
    auto it = rec.ns.find(name);
    return it == rec.ns.end() ? 0.0 : it->second;
  };
  double a = get("BM_a_CallByName"), b = get("BM_b_DirectHashLookup"), c = get("BM_c_CallThroughLua");
  double d = get("BM_d_LoadAndReleaseCatalogue");
  if (a > 0 && b > 0) std::printf("a/b (call by name / direct hash lookup): %.2f  (goal <= 3)\n", a / b);
  if (a > 0 && c > 0) std::printf("c/a (Lua call / call by name): %.2f  (goal >= 5)\n", c / a);
  if (d > 0) std::printf("load and release of the catalogue: %.3f ms  (goal < 10 ms)\n", d / 1e6);
  return 0;
}
