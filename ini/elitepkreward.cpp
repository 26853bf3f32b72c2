// The elite contest of the role-playing game: the rewards and opening rules
// of the four battle-power groups, on the player's own server and across
// servers, and the sign-up NPCs of both contests.
//
// One module object ElitePKReward holds the operations under their short
// names, each also published as ElitePKReward_<name>, and TestServerType,
// which only the object holds. The own server's rewards, rules and entrance
// follow the server kind, asked at every call; the server type that four
// operations take is accepted and not read. Release drops the "Old" rewards
// and rules and the cross-server ones; the "New" and "Fight" sets and the
// entrances stay.
#include <algorithm>
#include <cmath>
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

// ----------------------------------------------------------------- rewards

// A reward row, key 10 x group + placing (placing 1 champion, 2 runner-up,
// 3 third, 4 top eight). Its fields are Num and, for k from 1 to Num, ItemK,
// OverlayK (the count) and MonopolyK.
struct EliteRow {
  int64_t key;
  std::span<const RewardItem> rewards;
};

// RewardInfo ("Old"). RewardInfo3 ("New") and RewardInfo4 ("Fight") hold the
// the same rows, each cut to its first new_rewards rewards.
struct OldRow {
  int64_t key;
  std::span<const RewardItem> rewards;
  std::size_t new_rewards;  // how many of them RewardInfo3 and RewardInfo4 hold
};
constexpr RewardItem kPlacing1[] = {{3306997, 1, 0}, {3310761, 1, 0}, {3003124, 10, 1}, {3314788, 215, 0}};
constexpr RewardItem kPlacing2[] = {{3306997, 1, 0}, {3307068, 1, 0}, {3003124, 8, 1}};
constexpr RewardItem kPlacing3[] = {{3306997, 1, 0}, {3306979, 1, 0}, {3003124, 5, 1}};
constexpr RewardItem kPlacing4[] = {{3306997, 1, 0}, {3306978, 1, 0}, {3003124, 3, 1}};
constexpr RewardItem kRow41[] = {{720049, 1, 0}, {3004247, 1, 0}, {3306981, 1, 1}, {3311759, 3, 1}, {3314788, 645, 0}};
constexpr RewardItem kRow42[] = {{3004247, 1, 0}, {3306980, 1, 0}, {3311759, 2, 1}, {3314788, 215, 0}};
constexpr RewardItem kRow43[] = {{729122, 1, 0}, {3300612, 1, 0}, {3311759, 2, 1}, {3314788, 75, 0}};
constexpr RewardItem kRow44[] = {{729122, 1, 0}, {3310761, 1, 0}, {3311759, 1, 1}, {3314788, 25, 0}};
constexpr OldRow kRewardInfo[] = {
    {11, kPlacing1, 3}, {12, kPlacing2, 3}, {13, kPlacing3, 3}, {14, kPlacing4, 3},
    {21, kPlacing1, 3}, {22, kPlacing2, 3}, {23, kPlacing3, 3}, {24, kPlacing4, 3},
    {31, kPlacing1, 3}, {32, kPlacing2, 3}, {33, kPlacing3, 3}, {34, kPlacing4, 3},
    {41, kRow41, 5},    {42, kRow42, 3},    {43, kRow43, 3},    {44, kRow44, 3},
};

// CrossRewardInfo, every server: one reward a row, count 1, no gift; group 1
// has no rows.
constexpr RewardItem kCross21[] = {{3305126, 1, 0}};
constexpr RewardItem kCross22[] = {{3305127, 1, 0}};
constexpr RewardItem kCross23[] = {{3305128, 1, 0}};
constexpr RewardItem kCross24[] = {{3305129, 1, 0}};
constexpr RewardItem kCross31[] = {{3305122, 1, 0}};
constexpr RewardItem kCross32[] = {{3305123, 1, 0}};
constexpr RewardItem kCross33[] = {{3305124, 1, 0}};
constexpr RewardItem kCross34[] = {{3305125, 1, 0}};
constexpr RewardItem kCross41[] = {{3305118, 1, 0}};
constexpr RewardItem kCross42[] = {{3305119, 1, 0}};
constexpr RewardItem kCross43[] = {{3305120, 1, 0}};
constexpr RewardItem kCross44[] = {{3305121, 1, 0}};
constexpr EliteRow kCrossRewardInfo[] = {
    {21, kCross21}, {22, kCross22}, {23, kCross23}, {24, kCross24}, {31, kCross31}, {32, kCross32},
    {33, kCross33}, {34, kCross34}, {41, kCross41}, {42, kCross42}, {43, kCross43}, {44, kCross44},
};

// A field of a reward row: Num, or ItemK / OverlayK / MonopolyK for k from 1 to Num.
Value row_field(std::span<const RewardItem> rewards, string_view name) {
  if (name == "Num") return static_cast<int64_t>(rewards.size());
  const auto reward = [&](string_view prefix) -> const RewardItem* {
    auto k = contest::numbered_field(name, prefix);
    return k && static_cast<std::uint64_t>(*k) <= rewards.size() ? &rewards[static_cast<std::size_t>(*k - 1)]
                                                                  : nullptr;
  };
  if (const RewardItem* r = reward("Item")) return r->item;
  if (const RewardItem* r = reward("Overlay")) return r->count;
  if (const RewardItem* r = reward("Monopoly")) return r->monopoly;
  return {};
}

// ------------------------------------------------------------ opening rules

// A group's opening rule: Open (1 open), AttrLimitRule (a row of the game
// server's kz_attribute_limit, 0 no limit) and the group's battle power
// range, both ends included.
struct OpenRule {
  int64_t group;
  int64_t open;
  int64_t attr_limit_rule;
  int64_t lower, upper;
};
// OpenInfo ("Old"), OpenInfo3 ("New"), OpenInfo4 ("Fight") and CrossOpenInfo
// hold these same rules.
constexpr OpenRule kOpenRules[] = {
    {1, 1, 1, 0, 300},
    {2, 1, 2, 301, 375},
    {3, 1, 3, 376, 450},
    {4, 1, 0, 451, 999999999},
};
// The ranges are the battle-power groups: each lower end one above the upper
// end of the group below.
constexpr bool ranges_match_brackets() {
  for (std::size_t g = 0; g < std::size(kOpenRules); ++g) {
    if (kOpenRules[g].lower != contest::kBattlePowerLower[g]) return false;
    if (g < std::size(contest::kBattlePowerUpper) && kOpenRules[g].upper != contest::kBattlePowerUpper[g]) return false;
  }
  return true;
}
static_assert(ranges_match_brackets());

Value rule_field(const OpenRule& r, string_view name) {
  if (name == "Open") return r.open;
  if (name == "AttrLimitRule") return r.attr_limit_rule;
  if (name == "BattleLevLower") return r.lower;
  if (name == "BattleLevUpper") return r.upper;
  return {};
}

// ---------------------------------------------------------------- entrances

// The sign-up NPCs by server kind: the own server's contest and the
// cross-server one; "New" and "Old" share theirs.
struct Entrances {
  AutoRunTarget own;
  AutoRunTarget cross;
};
constexpr Entrances kFightEntrances{{10364, 287, 141, 7879, 4}, {1036, 250, 185, 19424, 4}};
constexpr Entrances kOtherEntrances{{1002, 438, 268, 7879, 4}, {1002, 368, 491, 19424, 4}};

// ------------------------------------------------------------------- state

struct State {
  HostLink host;
  bool released = false;  // "Old" rewards and rules, cross-server rewards and rules dropped
};

// The reward row of the key in the current server's set.
optional<std::span<const RewardItem>> own_row(const State& s, optional<int64_t> key) {
  const string_view kind = server_kind(*s.host);
  if (!key || (kind == "Old" && s.released)) return std::nullopt;
  for (const OldRow& r : kRewardInfo)
    if (r.key == *key) return kind == "Old" ? r.rewards : r.rewards.first(r.new_rewards);
  return std::nullopt;
}

optional<std::span<const RewardItem>> cross_row(const State& s, optional<int64_t> key) {
  if (!key || s.released) return std::nullopt;
  for (const EliteRow& r : kCrossRewardInfo)
    if (r.key == *key) return r.rewards;
  return std::nullopt;
}

Value info(optional<std::span<const RewardItem>> row, optional<string_view> name) {
  if (!row || !name) return {};
  return row_field(*row, *name);
}

// A field of the group's rule, or the default; every set holds the same rules.
Value open_info(bool present, optional<int64_t> group, optional<string_view> name, const Value& dflt) {
  if (!present || !group || !name) return dflt;
  for (const OpenRule& r : kOpenRules)
    if (r.group == *group) {
      Value v = rule_field(r, *name);
      return v.is_nil() ? dflt : v;
    }
  return dflt;
}

// Bit `bit` of the server type, counted from 0 at the lowest bit: the whole
// quotient of the type by 2^bit, then its remainder by 2 (0 or 1, negative
// types included). No value when either is not a number or the quotient
// is not finite.
Value test_server_type(const Value& type, optional<int64_t> bit) {
  auto t = type.number();
  if (!t || !bit || std::isnan(*t)) return {};
  if (auto whole = type.whole(); whole && *bit >= 0)
    return *bit >= 63 ? int64_t{*whole < 0} : (*whole >> *bit) & 1;  // >> floors negative types
  const double q = std::floor(std::ldexp(*t, -static_cast<int>(std::clamp<int64_t>(*bit, -100000, 100000))));
  if (!std::isfinite(q)) return {};
  return static_cast<int64_t>(q - 2 * std::floor(q / 2));
}

}  // namespace

void load_elitepkreward(ModuleBuilder& m) {
  auto s = std::make_shared<State>(State{m.host_link()});
  m.prefix("ElitePKReward_");
  m.object("ElitePKReward");

  m.op("GetInfo", [s](optional<int64_t> key, optional<string_view> name, const Value& /*server_type*/) {
    return info(own_row(*s, key), name);
  });
  m.op("GetCrossInfo", [s](optional<int64_t> key, optional<string_view> name) {
    return info(cross_row(*s, key), name);
  });
  m.op("GetOpenInfo", [s](optional<int64_t> group, optional<string_view> name, const Value& dflt,
                          const Value& /*server_type*/) {
    const bool old = server_kind(*s->host) == "Old";
    return open_info(!(old && s->released), group, name, dflt);
  });
  m.op("GetCrossOpenInfo", [s](optional<int64_t> group, optional<string_view> name, const Value& dflt) {
    return open_info(!s->released, group, name, dflt);
  });
  m.op("GetEntrance", [s](const Value& /*server_type*/) {
    return (server_kind(*s->host) == "Fight" ? kFightEntrances : kOtherEntrances).own.text();
  });
  m.op("GetCrossEntrance", [s](const Value& /*server_type*/) {
    return (server_kind(*s->host) == "Fight" ? kFightEntrances : kOtherEntrances).cross.text();
  });
  m.object_op("TestServerType", test_server_type);
  m.op("Unload", [s] { s->released = true; });
  m.release("ElitePKReward_Unload");
}

}  // namespace hall
