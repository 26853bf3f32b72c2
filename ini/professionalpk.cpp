// The class contest of the role-playing game: the level group of a player,
// the rewards of each group and the sign-up NPC in the three server
// variants, and the icon layout of a row of rewards.
//
// One module object ProfessionalPK holds the operations under their short
// names, each also published as ProfessionalPK_<name>. The rewards and the
// target follow the server kind, asked at every call. Release drops the
// reward sets with their targets and the icon layout.
#include <cmath>
#include <memory>
#include <span>

#include "frame/host.hpp"
#include "frame/server_kind.hpp"
#include "ini/auto_run_target.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using contest::RewardIconLayout;
using contest::RewardIconRow;
using contest::RewardItem;
using std::int64_t;
using std::optional;
using std::string_view;

// ----------------------------------------------------------------- rewards

// Per level group 1 to 4 a list from 1 of rewards with the fields IdItem, Num
// and Monopoly; RewardNum is its length.
constexpr RewardItem kGroup1[] = {{3307012, 1, 0}, {3327105, 1, 0}};
constexpr RewardItem kGroup2[] = {{3307013, 1, 0}, {3327105, 1, 0}};
constexpr RewardItem kGroup3[] = {{3307014, 1, 0}, {3327105, 1, 0}};
constexpr RewardItem kGroup4[] = {{3307015, 1, 0}, {3327105, 1, 0}};
constexpr std::span<const RewardItem> kGroups[] = {kGroup1, kGroup2, kGroup3, kGroup4};

// Reward by ServerKind: the groups and the sign-up target AutoRunTarget (no
// radius). All three kinds hold the same rewards.
struct KindRecord {
  string_view kind;
  std::span<const std::span<const RewardItem>> groups;
  AutoRunTarget target;
};
constexpr KindRecord kReward[] = {
    {"Old", kGroups, {1002, 452, 291, 662, std::nullopt}},
    {"Fight", kGroups, {10364, 308, 141, 662, std::nullopt}},
    {"New", kGroups, {1002, 452, 291, 662, std::nullopt}},
};

Value reward_field(const RewardItem& r, string_view name) {
  if (name == "IdItem") return r.item;
  if (name == "Num") return r.count;
  if (name == "Monopoly") return r.monopoly;
  return {};
}

// RewardPositonInfo: the icon rectangles for 1 to 5 rewards shown.
constexpr string_view kPos1[] = {"429,388,54,54"};
constexpr string_view kPos2[] = {"280,388,54,54", "370,388,54,54"};
constexpr string_view kPos3[] = {"250,388,54,54", "320,388,54,54", "390,388,54,54"};
constexpr string_view kPos4[] = {"330,388,54,54", "394,388,54,54", "454,388,54,54", "515,388,54,54"};
constexpr string_view kPos5[] = {"304,388,54,54", "369,388,54,54", "429,388,54,54", "489,388,54,54",
                                 "569,388,54,54"};
constexpr RewardIconRow kRewardPositonRows[] = {kPos1, kPos2, kPos3, kPos4, kPos5};
constexpr RewardIconLayout kRewardPositonInfo{kRewardPositonRows};

// ------------------------------------------------------------------- state

struct State {
  HostLink host;
  bool released = false;  // reward sets, targets and icon layout dropped

  // The record of the current server kind; nothing once released.
  const KindRecord* kind() const {
    if (released) return nullptr;
    const string_view k = server_kind(*host);
    for (const KindRecord& r : kReward)
      if (r.kind == k) return &r;
    return nullptr;
  }
};

optional<std::span<const RewardItem>> group_rewards(const State& s, optional<int64_t> group) {
  const KindRecord* k = s.kind();
  if (!k || !group || *group < 1 || static_cast<std::uint64_t>(*group) > k->groups.size()) return std::nullopt;
  return k->groups[static_cast<std::size_t>(*group - 1)];
}

// The level group; a missing, non-numeric or NaN level gives the first group.
int64_t level_group(optional<double> level) {
  if (!level || std::isnan(*level)) return 1;
  return contest::level_bracket(*level);
}

}  // namespace

void load_professionalpk(ModuleBuilder& m) {
  auto s = std::make_shared<State>(State{m.host_link()});
  m.prefix("ProfessionalPK_");
  m.object("ProfessionalPK");

  m.op("GetLevel", level_group);
  m.op("GetRewardNum", [s](optional<int64_t> group) -> Value {
    auto list = group_rewards(*s, group);
    if (!list) return {};
    return static_cast<int64_t>(list->size());
  });
  m.op("GetReward", [s](optional<int64_t> group, optional<int64_t> index, optional<string_view> name) -> Value {
    auto list = group_rewards(*s, group);
    if (!list || !index || !name || *index < 1 || static_cast<std::uint64_t>(*index) > list->size()) return {};
    return reward_field((*list)[static_cast<std::size_t>(*index - 1)], *name);
  });
  m.op("GetPositionInfo", [s](optional<int64_t> shown, optional<int64_t> slot) -> Value {
    if (s->released) return {};
    return kRewardPositonInfo.slot(shown, slot);
  });
  m.op("GetAutoRunTargetInfo", [s](optional<string_view> name, const Value& dflt) -> Value {
    const KindRecord* k = s->kind();
    auto v = k && name ? k->target.field(*name) : std::nullopt;
    return v ? Value(*v) : dflt;
  });
  m.op("Unload", [s] { s->released = true; });
  m.release("ProfessionalPK_Unload");
}

}  // namespace hall
