// Leaderboard presentation: the place icon and row background of each place,
// the four monthly boards and the board sizes.
#include <iterator>
#include <limits>
#include <string>

#include "frame/host.hpp"

namespace hall {

namespace {

using std::int64_t;
using Whole = std::optional<int64_t>;

// The host's monthly board types.
enum GCRT_GLOBAL_MONTH_RANK : int64_t {
  GCRT_GLOBAL_MONTH_RANK_TOTAL_BET = 100,
  GCRT_GLOBAL_MONTH_RANK_WIN_CHIP = 101,
  GCRT_GLOBAL_MONTH_RANK_SEND_GIT = 102,
  GCRT_GLOBAL_MONTH_RANK_RECV_GIT = 103,
};

// The monthly boards, a list from 1 that the host addresses from 0.
struct MonthRank {
  int64_t rank_type;
  std::string_view rank_name, rank_money_title;
};
constexpr MonthRank kMonthRankInfo[] = {
    {GCRT_GLOBAL_MONTH_RANK_TOTAL_BET, "STR_MONTH_RANK_NAME_TIP1", "STR_MONTH_RANK_MONEY_TITLE1"},
    {GCRT_GLOBAL_MONTH_RANK_WIN_CHIP, "STR_MONTH_RANK_NAME_TIP2", "STR_MONTH_RANK_MONEY_TITLE2"},
    {GCRT_GLOBAL_MONTH_RANK_SEND_GIT, "STR_MONTH_RANK_NAME_TIP3", "STR_MONTH_RANK_MONEY_TITLE3"},
    {GCRT_GLOBAL_MONTH_RANK_RECV_GIT, "STR_MONTH_RANK_NAME_TIP4", "STR_MONTH_RANK_MONEY_TITLE4"},
};
constexpr int64_t kMonthRankNum = std::size(kMonthRankInfo);

const MonthRank* month_rank(Whole index) {
  return index && *index >= 0 && *index < kMonthRankNum ? &kMonthRankInfo[*index] : nullptr;
}

// Places count from 0 here; the art shows place + 1. Nothing for a missing
// place (or one whose successor is not a whole number).
std::optional<std::string> place_digits(Whole place) {
  if (!place || *place == std::numeric_limits<int64_t>::max()) return std::nullopt;
  return std::to_string(*place + 1);
}

}  // namespace

void load_rank(ModuleBuilder& m) {
  m.prefix("Rank_");
  m.object("Rank");

  m.op("GetRankIcon", [](const Value&, Whole place) -> Value {
    auto digits = place_digits(place);
    return digits ? Value("dzzp_iconno" + *digits) : Value();
  });
  m.op("GetRankBg", [](const Value&, Whole place) -> Value {
    auto digits = place_digits(place);
    if (!digits) return {};
    return *place < 3 ? Value("dzzp_no" + *digits + "bg") : Value("dzzp_noqitabg");
  });
  m.op("GetMonthRankInfo", [](Whole index, std::optional<std::string_view> field) -> Value {
    if (field == "Num") return kMonthRankNum;
    const MonthRank* r = month_rank(index);
    if (!r) return {};
    if (field == "RankType") return r->rank_type;
    if (field == "RankName") return r->rank_name;
    if (field == "RankMoneyTitle") return r->rank_money_title;
    return {};
  });
  m.op("GetMonthRankTypeByIndex", [](Whole index) -> Value {
    const MonthRank* r = month_rank(index);
    return r ? Value(r->rank_type) : Value();
  });
  m.op("GetRankBaseInfo", [](std::optional<std::string_view> key) -> Value {
    if (key == "MaxNum") return 50;
    if (key == "QueryNum") return 10;
    return {};
  });
}

}  // namespace hall
