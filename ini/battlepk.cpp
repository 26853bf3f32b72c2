// The battle-power contest of the role-playing game: four contests, one per
// battle-power group, each at its own time of day, with their start times,
// range texts, list lines, the all-contests view, the rewards and the NPC
// where the player signs up.
//
// One module object BattlePK holds the operations under their short names,
// each also published as BattlePK_<name>. The rewards and the sign-up target
// follow the passion-server switch alone, asked at every call. Release drops
// the list lines, the all-contests view, the ordinary reward set, the range
// texts, the start times and the sign-up targets; the passion reward set
// stays.
#include <memory>
#include <span>

#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "frame/server_kind.hpp"
#include "ini/auto_run_target.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using contest::RewardItem;
using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------------------ groups

// This contest's top: group 4 runs from 451 to 999999.
constexpr int64_t kBattlePowerTop = 999999;

struct Group {
  string_view begin_time;    // BeginTime
  string_view battle_range;  // BattleRange
  string_view pk_desc;       // PKDesc
};
constexpr Group kGroups[] = {
    {"10:45", "0-300 BP", "<color=0xfbec8a>300- BP: </color><color=0xb3b3b2>10:45 - 11:00</color>"},
    {"15:45", "301-375 BP", "<color=0xfbec8a>301-375 BP: </color><color=0xb3b3b2>15:45 - 16:00</color>"},
    {"19:45", "376-450 BP", "<color=0xfbec8a>376-450 BP: </color><color=0xb3b3b2>19:45 - 20:00</color>"},
    {"21:45", "451+ BP", "<color=0xfbec8a>451+ BP: </color><color=0xb3b3b2>21:45 - 22:00</color>"},
};
constexpr int64_t kGroupCount = std::size(kGroups);

// AllPKDesc: one page; each group's line is followed by two lines of one blank.
constexpr int64_t kAllPKPages = 1;
constexpr string_view kAllPKPage1 =
    "<color=0xffc38963>300- BP:</color> 10:45 - 11:00\n \n \n"
    "<color=0xffc38963>301-375 BP:</color> 15:45 - 16:00\n \n \n"
    "<color=0xffc38963>376-450 BP:</color> 19:45 - 20:00\n \n \n"
    "<color=0xffc38963>451+ BP:</color> 21:45 - 22:00\n \n \n";

// The group of a battle power: the closed ranges 0-300, 301-375, 376-450 and
// 451-999999; nothing outside them (negative, above the top, NaN, or a
// fraction between two ranges such as 300.5).
optional<int64_t> group_of(double power) {
  for (int64_t g = 1; g <= kGroupCount; ++g) {
    const auto lower = static_cast<double>(contest::kBattlePowerLower[g - 1]);
    const auto upper = static_cast<double>(g < kGroupCount ? contest::kBattlePowerUpper[g - 1] : kBattlePowerTop);
    if (lower <= power && power <= upper) return g;
  }
  return std::nullopt;
}

const Group* find_group(optional<int64_t> group) {
  return row_from_1(kGroups, group);
}

// ----------------------------------------------------------------- rewards

// Reward and RewardPassion: per group a list from 1 of rewards with the
// fields ItemType, Num and Mono. Every group of both sets holds these three.
constexpr RewardItem kGroupRewards[] = {{3327104, 1, 0}, {723700, 1, 0}, {725126, 1, 0}};
using RewardSet = std::span<const std::span<const RewardItem>>;
constexpr std::span<const RewardItem> kReward[] = {kGroupRewards, kGroupRewards, kGroupRewards, kGroupRewards};
constexpr std::span<const RewardItem> kRewardPassion[] = {kGroupRewards, kGroupRewards, kGroupRewards,
                                                          kGroupRewards};

optional<int64_t> reward_field(const RewardItem& r, string_view name) {
  if (name == "ItemType") return r.item;
  if (name == "Num") return r.count;
  if (name == "Mono") return r.monopoly;
  return std::nullopt;
}

// Sign-up targets AutoRunTarget, without a radius.
constexpr AutoRunTarget kPassionTarget{10364, 295, 141, 4990, std::nullopt};
constexpr AutoRunTarget kTarget{1002, 456, 291, 4990, std::nullopt};

// ------------------------------------------------------------------- state

struct State {
  HostLink host;
  bool released = false;  // lines, view, ordinary rewards, texts, times and targets dropped

  // The reward set of the current server; empty when the ordinary set was dropped.
  RewardSet rewards() const {
    if (is_passion_server(*host)) return kRewardPassion;
    return released ? RewardSet{} : RewardSet{kReward};
  }
  const AutoRunTarget* target() const {
    if (released) return nullptr;
    return is_passion_server(*host) ? &kPassionTarget : &kTarget;
  }
};

optional<std::span<const RewardItem>> group_rewards(RewardSet set, optional<int64_t> group) {
  if (!group || *group < 1 || static_cast<std::uint64_t>(*group) > set.size()) return std::nullopt;
  return set[static_cast<std::size_t>(*group - 1)];
}

Value reward(const State& s, optional<int64_t> group, optional<int64_t> index, optional<string_view> name,
             const Value& dflt) {
  auto list = group_rewards(s.rewards(), group);
  if (!list || !index || !name || *index < 1 || static_cast<std::uint64_t>(*index) > list->size()) return dflt;
  auto v = reward_field((*list)[static_cast<std::size_t>(*index - 1)], *name);
  return v ? Value(*v) : dflt;
}

// A text of the group's row, or the default.
template <string_view Group::*Field>
Value group_text(const State& s, optional<int64_t> group, const Value& dflt) {
  const Group* g = s.released ? nullptr : find_group(group);
  return g ? Value(g->*Field) : dflt;
}

// "page" answers the number of pages; a page number its text.
Value all_pk_info(const State& s, const Value& key, const Value& dflt) {
  if (s.released) return dflt;
  if (key.text() == "page") return kAllPKPages;
  if (key.whole() == 1) return kAllPKPage1;
  return dflt;
}

}  // namespace

void load_battlepk(ModuleBuilder& m) {
  auto s = std::make_shared<State>(State{m.host_link()});
  m.prefix("BattlePK_");
  m.object("BattlePK");

  m.op("GetIndexByBattle", [](optional<double> power, const Value& dflt) -> Value {
    auto g = power ? group_of(*power) : std::nullopt;
    return g ? Value(*g) : dflt;
  });
  m.op("GetReward", [s](optional<int64_t> group, optional<int64_t> index, optional<string_view> name,
                        const Value& dflt) { return reward(*s, group, index, name, dflt); });
  m.op("GetRewardNum", [s](optional<int64_t> group, const Value& dflt) -> Value {
    auto list = group_rewards(s->rewards(), group);
    return list ? Value(static_cast<int64_t>(list->size())) : dflt;
  });
  m.op("GetBeginTimeByIndex", [s](optional<int64_t> group, const Value& dflt) {
    return group_text<&Group::begin_time>(*s, group, dflt);
  });
  m.op("GetBattleRangeByIndex", [s](optional<int64_t> group, const Value& dflt) {
    return group_text<&Group::battle_range>(*s, group, dflt);
  });
  m.op("GetPKDescByIndex", [s](optional<int64_t> group, const Value& dflt) {
    return group_text<&Group::pk_desc>(*s, group, dflt);
  });
  m.op("GetAllPKInfo", [s](const Value& key, const Value& dflt) { return all_pk_info(*s, key, dflt); });
  m.op("GetAutoRunTargetInfo", [s](optional<string_view> name, const Value& dflt) -> Value {
    const AutoRunTarget* t = s->target();
    auto v = t && name ? t->field(*name) : std::nullopt;
    return v ? Value(*v) : dflt;
  });
  m.op("Unload", [s] { s->released = true; });
  m.release("BattlePK_Unload");
}

}  // namespace hall
