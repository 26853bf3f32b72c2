// The team contests of the role-playing game: the rewards of each contest by
// server variant, level group and final placing, the sign-up targets, and
// the colours of the knockout bracket views.
//
// One module object TeamPK holds the operations under their short names,
// each also published as TeamPK_<name>. The rewards and targets follow the
// server kind, asked at every call, except the cross-server set
// "OSTeamReward", which is the same on every server. Release drops the
// rewards with the targets and the colours.
#include <memory>
#include <span>

#include "frame/host.hpp"
#include "frame/server_kind.hpp"
#include "ini/auto_run_target.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using contest::RewardItem;
using std::int64_t;
using std::optional;
using std::string_view;

// Placing: 1 champion, 2 runner-up, 3 third, 4 top eight.
constexpr int64_t kChampion = 1;
constexpr int64_t kRunnerUp = 2;
constexpr int64_t kThird = 3;
constexpr int64_t kTopEight = 4;

// ----------------------------------------------------------------- rewards

// The rewards of a placing (key 10 x placing), a list from 1 with the fields
// IdItem, Num and Monopoly; ItemRow is its length.
struct PlacingRewards {
  int64_t placing;
  std::span<const RewardItem> rewards;
};

// The placings of a contest for the level groups first to last (keys
// 100 x group, the groups of the level bracket).
struct ContestRewards {
  string_view set;  // a ServerKind, or "OSTeamReward" for the cross-server set
  string_view contest;
  int64_t first_group, last_group;
  std::span<const PlacingRewards> placings;
};

constexpr RewardItem kPopChampion[] = {
    {720894, 1, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 3, 0}, {3300612, 5, 0}};
constexpr RewardItem kPopRunnerUp[] = {
    {720895, 1, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 2, 0}, {3310761, 5, 0}};
constexpr RewardItem kPopThird[] = {
    {723341, 2, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 1, 0}, {3306979, 5, 0}};
constexpr RewardItem kPopTopEight[] = {{723341, 3, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306978, 5, 0}};
constexpr PlacingRewards kPopTeamReward[] = {
    {kChampion, kPopChampion}, {kRunnerUp, kPopRunnerUp}, {kThird, kPopThird}, {kTopEight, kPopTopEight}};

// The cross-server set: the mass contest's items, in larger counts.
constexpr RewardItem kCrossChampion[] = {
    {720894, 1, 0}, {721317, 2, 0}, {720889, 2, 0}, {3306997, 5, 0}, {3300612, 10, 0}};
constexpr RewardItem kCrossRunnerUp[] = {
    {720895, 1, 0}, {721317, 2, 0}, {720889, 2, 0}, {3306997, 4, 0}, {3310761, 10, 0}};
constexpr RewardItem kCrossThird[] = {
    {723341, 3, 0}, {721317, 2, 0}, {720889, 2, 0}, {3306997, 3, 0}, {3306979, 10, 0}};
constexpr RewardItem kCrossTopEight[] = {{723341, 5, 0}, {721317, 2, 0}, {720889, 2, 0}, {3306978, 10, 0}};
constexpr PlacingRewards kOSTeamReward[] = {
    {kChampion, kCrossChampion}, {kRunnerUp, kCrossRunnerUp}, {kThird, kCrossThird}, {kTopEight, kCrossTopEight}};

// TeamPKInfo. Every level group and server kind holds the same mass-contest
// rewards. Other contests would come under the names the host passes for
// them; none is given, so only these two sets answer.
constexpr ContestRewards kTeamPKInfo[] = {
    {"Old", "PopTeamReward", 1, 4, kPopTeamReward},
    {"New", "PopTeamReward", 1, 4, kPopTeamReward},
    {"Fight", "PopTeamReward", 1, 4, kPopTeamReward},
    {"OSTeamReward", "", 1, 4, kOSTeamReward},
};
constexpr string_view kCrossSet = "OSTeamReward";

// The sign-up targets of each kind's AutoRunTarget record, by contest name:
// the mass contest's NPC and the cross-server contest's NPC, on the passion
// servers' own maps there.
struct ContestTarget {
  string_view kind;
  string_view contest;
  AutoRunTarget target;
};
constexpr ContestTarget kAutoRunTarget[] = {
    {"Old", "PopTeamReward", {1002, 448, 283, 6700, std::nullopt}},
    {"Old", "OSTeamReward", {1002, 372, 491, 19425, std::nullopt}},
    {"New", "PopTeamReward", {1002, 448, 283, 6700, std::nullopt}},
    {"New", "OSTeamReward", {1002, 372, 491, 19425, std::nullopt}},
    {"Fight", "PopTeamReward", {10364, 300, 143, 6700, std::nullopt}},
    {"Fight", "OSTeamReward", {1036, 254, 185, 19425, std::nullopt}},
};

// ----------------------------------------------------------------- colours

// Color: the ArgbColor of a bracket view's colour name.
struct DlgColor {
  string_view view;
  string_view name;
  int64_t argb;
};
constexpr DlgColor kColor[] = {
    {"24up", "WinnerColor", 0xffffc336}, {"24up", "FightColor", 0xffffffff},
    {"8to24", "LoadColor", 0xFF7D7E8B},  {"8to24", "FightColor", 0xFFFFFFFF},
    {"8to24", "WinnerColor", 0xFF7D7376}, {"Final", "FinalColor", 0xFFFFFFFF},
};

// ------------------------------------------------------------------- state

struct State {
  HostLink host;
  bool released = false;  // rewards, targets and colours dropped
};

// The rewards of the contest, level group and placing; the cross-server set
// asks no server-type query.
optional<std::span<const RewardItem>> placing_rewards(const State& s, optional<string_view> contest,
                                                      optional<int64_t> group, optional<int64_t> placing) {
  if (s.released || !contest) return std::nullopt;
  const bool cross = *contest == kCrossSet;
  const string_view set = cross ? kCrossSet : server_kind(*s.host);
  if (!group || !placing) return std::nullopt;
  for (const ContestRewards& c : kTeamPKInfo) {
    if (c.set != set || (!cross && c.contest != *contest)) continue;
    if (*group < c.first_group || *group > c.last_group) continue;
    for (const PlacingRewards& p : c.placings)
      if (p.placing == *placing) return p.rewards;
  }
  return std::nullopt;
}

Value reward_field(const RewardItem& r, string_view name) {
  if (name == "IdItem") return r.item;
  if (name == "Num") return r.count;
  if (name == "Monopoly") return r.monopoly;
  return {};
}

Value target_info(const State& s, optional<string_view> contest, optional<string_view> name) {
  if (s.released || !contest || !name) return {};
  const string_view kind = server_kind(*s.host);
  for (const ContestTarget& t : kAutoRunTarget)
    if (t.kind == kind && t.contest == *contest) return t.target.field(*name);
  return {};
}

Value dlg_color(const State& s, optional<string_view> view, optional<string_view> name) {
  if (s.released || !view || !name) return {};
  for (const DlgColor& c : kColor)
    if (c.view == *view && c.name == *name) return c.argb;
  return {};
}

}  // namespace

void load_teampk(ModuleBuilder& m) {
  auto s = std::make_shared<State>(State{m.host_link()});
  m.prefix("TeamPK_");
  m.object("TeamPK");

  m.op("GetRewardNum", [s](optional<string_view> contest, optional<int64_t> group, optional<int64_t> placing) -> Value {
    auto list = placing_rewards(*s, contest, group, placing);
    if (!list) return {};
    return static_cast<int64_t>(list->size());
  });
  m.op("GetReward", [s](optional<string_view> contest, optional<int64_t> group, optional<int64_t> placing,
                        optional<int64_t> index, optional<string_view> name) -> Value {
    auto list = placing_rewards(*s, contest, group, placing);
    if (!list || !index || !name || *index < 1 || static_cast<std::uint64_t>(*index) > list->size()) return {};
    return reward_field((*list)[static_cast<std::size_t>(*index - 1)], *name);
  });
  m.op("GetAutoRunTargetInfo", [s](optional<string_view> contest, optional<string_view> name) {
    return target_info(*s, contest, name);
  });
  m.op("GetDlgColor", [s](optional<string_view> view, optional<string_view> name) { return dlg_color(*s, view, name); });
  m.op("Unload", [s] { s->released = true; });
  m.release("TeamPK_Unload");
}

}  // namespace hall
