// The monthly sign-in: the prizes given when the month's signed-in days
// reach a count, and the hint effect of the sign-in button.
#include <memory>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

constexpr string_view kWarnEffect = "placardbtnclew_sig";

// Prizes (SignPrize), rows 1 to 6; row 6 holds the one-day prize.
struct Prize {
  int64_t item_type, need_days, monopoly;
};
constexpr Prize kPrizes[] = {
    {3100013, 2, 0},
    {3100014, 7, 0},
    {3100015, 14, 0},
    {3100016, 21, 0},
    {3100017, 28, 0},
    {3100011, 1, 0},
};
constexpr int64_t kAmount = std::size(kPrizes);

// Whether the prize table is still held; the release clears it.
struct State {
  bool loaded = true;
};

const Prize* prize(const State& s, optional<int64_t> row) {
  return s.loaded ? row_from_1(kPrizes, row) : nullptr;
}

}  // namespace

void load_signin(ModuleBuilder& m) {
  m.prefix("signin_");
  m.object("signin");
  auto s = std::make_shared<State>();
  HostLink host = m.host_link();
  m.op("GetAmount", [s] { return s->loaded ? kAmount : 0; });
  m.op("GetWarnEffect", [s] { return s->loaded ? kWarnEffect : string_view(); });
  m.op("GetItemType", [s](optional<int64_t> row) {
    const Prize* p = prize(*s, row);
    return p ? p->item_type : 0;
  });
  m.op("GetNeedDays", [s](optional<int64_t> row) {
    const Prize* p = prize(*s, row);
    return p ? p->need_days : 0;
  });
  m.op("GetMonopoly", [s](optional<int64_t> row) {
    const Prize* p = prize(*s, row);
    return p ? p->monopoly : 0;
  });
  // Clears the prize table; every getter then answers its default.
  m.op("Unload", [s, host] {
    s->loaded = false;
    host->platform().out("close signin\n");
  });
  m.release("signin_Unload");
}

}  // namespace hall
