// The entry points of the points competition, prize wheel, leaderboard and
// points lottery modules, called with plausible arguments of which one is
// hostile, so the deep paths (a found grade row, level or board) meet the
// hostile value too: every call answers, with no sanitizer report.
#include <cmath>
#include <limits>

#include "support.hpp"

namespace hall::test {
namespace {

TEST(CompetitionModules, OneHostileArgumentAmongPlausibleOnes) {
  const std::string long_text(5000, 'x');
  const Value hostile[] = {Value(),
                           true,
                           false,
                           0,
                           -1,
                           1,
                           std::numeric_limits<std::int64_t>::max(),
                           std::numeric_limits<std::int64_t>::min(),
                           1e308,
                           -1e308,
                           NAN,
                           INFINITY,
                           -INFINITY,
                           0.5,
                           "",
                           long_text,
                           "\"quoted\" \\ back\nslash %s%n",
                           "item",
                           "#",
                           "count",
                           Table{{"item", 1}}};
  // Plausible calls, so each position is also reached with the others sound.
  const Value base[] = {24001, 1, 1, "item", 0, "itemtype"};
  const char* modules[] = {"ini/globalpoint", "ini/rank", "ini/scoreprize", "ini/texasraffle"};
  for (const char* path : modules) {
    TestHost h({path});
    const ModuleRecord* m = h.host.module(path);
    ASSERT_TRUE(m) << path;
    for (const std::string& name : m->names) {
      for (const Value& v : hostile) {
        for (std::size_t p = 0; p < std::size(base); ++p) {
          std::vector<Value> args(std::begin(base), std::end(base));
          args[p] = v;
          EXPECT_TRUE(h.host.call(name, Args(args))) << name << " at " << p;
        }
      }
    }
  }
}

}  // namespace
}  // namespace hall::test
