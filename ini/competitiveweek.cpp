// The weekly contest panel of the role-playing game: the calendar of the
// recurring PK contests, each contest's title animation, the attendance
// awards by award group and server variant with the layout of their icons,
// the award tips, the pre-notice timing and the two flag-war NPCs.
//
// One module object CompetitiveWeek holds the operations under their short
// names, each also published as CompetitiveWeek_<name>. The award, NPC and
// icon lookups ask the user-data module for the server variant at every call.
// Release drops the calendar, the icon layout, the list of battle-power
// contests and the flag-war NPCs; the awards, titles, tips and pre-notice
// timing stay.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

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

// ------------------------------------------------------------ contest ids

constexpr int64_t ACT_RANK = 1;
constexpr int64_t ACT_TEAM_PK = 2;
constexpr int64_t ACT_MASS_PK = 3;
constexpr int64_t ACT_PROF_PK = 4;
constexpr int64_t ACT_FLAG_WAR = 5;
constexpr int64_t ACT_FLAG_WAR_CROSS = 6;
constexpr int64_t ACT_BATTLE_PK = 7;
constexpr int64_t ACT_WEEK_PK = 8;
constexpr int64_t ACT_MONTH_PK = 9;
constexpr int64_t ACT_ELITE_PK = 10;
constexpr int64_t ACT_ELITE_PK_CROSS = 11;
constexpr int64_t ACT_TEAM_PK_CROSS = 12;

// ---------------------------------------------------------------- calendar

// DateType: 1 weekdays 1 to 7, 2 days of the month, 3 dates YYYY-MM-DD;
// OpenDate holds several values separated by commas. A null NoticeTime is a
// row without a pre-notice; EnableCross is true or absent.
struct CalendarRow {
  int64_t id;
  string_view name;
  int64_t date_type;
  string_view open_date;
  const char* notice_time;
  bool enable_cross;
};

// The calendar CompetitiveWeekInfo, rows from 0. The battle-power PK has no row.
constexpr CalendarRow kCompetitiveWeekInfo[] = {
    {ACT_RANK, "Qualifier", 1, "1,2,3,4,5,6,7", nullptr, false},
    {ACT_TEAM_PK, "Team PK Tournament", 1, "6", "19:55", false},
    {ACT_MASS_PK, "Skill Team PK", 1, "3", "19:45", false},
    {ACT_PROF_PK, "Class PK War", 1, "1", "19:15", false},
    {ACT_FLAG_WAR, "Capture the Flag ", 1, "6", "21:00", false},  // the trailing blank is the name's
    {ACT_FLAG_WAR_CROSS, "Cross-server CTF", 1, "5", "21:00", true},
    {ACT_WEEK_PK, "Weekly PK War", 1, "6", "20:00", false},
    {ACT_MONTH_PK, "Monthly PK War", 2, "1", "20:00", false},
    {ACT_ELITE_PK, "Elite PK", 1, "5", "19:55", false},
    {ACT_ELITE_PK_CROSS, "CS Elite PK", 3, "2020-02-18,2020-02-25", "19:55", true},
    {ACT_TEAM_PK_CROSS, "CS Team PK", 1, "4", nullptr, true},
};
constexpr int64_t kCompetitiveWeekCount = std::size(kCompetitiveWeekInfo);  // the calendar's Count
static_assert(kCompetitiveWeekCount == 11);

Value calendar_field(const CalendarRow& r, string_view name) {
  if (name == "id") return r.id;
  if (name == "name") return r.name;
  if (name == "DateType") return r.date_type;
  if (name == "OpenDate") return r.open_date;
  if (name == "NoticeTime") return r.notice_time ? Value(r.notice_time) : Value();
  if (name == "EnableCross") return r.enable_cross ? Value(true) : Value();
  return {};
}

// The pre-notice's duration in seconds and the interval between pre-notices
// in milliseconds.
constexpr int64_t kNoticeTime = 120;
constexpr int64_t kNoticeInterval = 2000;

// ---------------------------------------------------------- titles and tips

// T_Title_Ani by contest id, 0 the panel's default title; x and y are 0 in
// every record.
constexpr string_view kTitleAni[] = {
    "Arena_WZzypksPic",    // 0
    "Solo_WZpwsPic",       // 1
    "Team_WZzdpksPic",     // 2
    "Team_WZzddzpksPic",   // 3
    "Arena_WZzypksPic",    // 4
    "Flag_WZzqzbsPic",     // 5
    "Flag_WZkfzqzbsPic",   // 6
    "Arena_WZzdlpksPic",   // 7
    "Arena_WZpkzsPic",     // 8
    "Arena_WZpkysPic",     // 9
    "Elite_WZjypksPic",    // 10
    "Elite_WZkfjypksPic",  // 11
    "Team_WZkfzdpksPic",   // 12
};

struct Tip {
  int64_t contest;
  string_view key;
};
// AwardTips; the qualifier and the two flag wars have none.
constexpr Tip kAwardTips[] = {
    {ACT_TEAM_PK, "STR_PK_ATTENDAWARD_TIPS1"},        {ACT_MASS_PK, "STR_PK_ATTENDAWARD_TIPS2"},
    {ACT_PROF_PK, "STR_PK_ATTENDAWARD_TIPS3"},        {ACT_BATTLE_PK, "STR_PK_ATTENDAWARD_TIPS4"},
    {ACT_WEEK_PK, "STR_PK_ATTENDAWARD_TIPS5"},        {ACT_MONTH_PK, "STR_PK_ATTENDAWARD_TIPS6"},
    {ACT_ELITE_PK, "STR_PK_ATTENDAWARD_TIPS7"},       {ACT_ELITE_PK_CROSS, "STR_PK_ATTENDAWARD_TIPS8"},
    {ACT_TEAM_PK_CROSS, "STR_PK_ATTENDAWARD_TIPS9"},
};

// ------------------------------------------------------------ flag-war NPCs

// By ServerKind: the "Fight" record, and the one of "Old" and "New".
struct KindTargets {
  AutoRunTarget fight;
  AutoRunTarget other;
  const AutoRunTarget& of(string_view kind) const { return kind == "Fight" ? fight : other; }
};
constexpr KindTargets kWarFlagNpc = {{10364, 222, 237, 380, 4}, {1002, 317, 318, 380, 4}};
constexpr KindTargets kCrossWarFlagNpc = {{10364, 222, 240, 8713, 4}, {1002, 317, 323, 17981, 4}};

// ------------------------------------------------------- attendance awards

// AttendAwardPos: the icon rectangles for 1 to 5 awards shown.
constexpr string_view kPos1[] = {"160,160,65,65"};
constexpr string_view kPos2[] = {"0,160,65,65", "200,160,65,65"};
constexpr string_view kPos3[] = {"40,160,65,65", "140,160,65,65", "240,160,65,65"};
constexpr string_view kPos4[] = {"0,160,65,65", "70,160,65,65", "140,160,65,65", "200,160,65,65"};
constexpr string_view kPos5[] = {"40,160,65,65", "90,160,65,65", "145,160,65,65", "195,160,65,65", "240,160,65,65"};
constexpr RewardIconRow kAttendAwardRows[] = {kPos1, kPos2, kPos3, kPos4, kPos5};
constexpr RewardIconLayout kAttendAwardPos{kAttendAwardRows};

// UseBattlePK: the contests whose award group follows battle power.
constexpr int64_t kUseBattlePK[] = {ACT_BATTLE_PK, ACT_ELITE_PK, ACT_ELITE_PK_CROSS};

// Award: per ServerKind and contest, the same awards in each of the groups
// first to last; a group's Num is the number of its awards (indexes from 0).
struct AwardRow {
  string_view kind;
  int64_t contest;
  int64_t first_group, last_group;
  std::span<const RewardItem> awards;
};
constexpr RewardItem kTeamPkAward[] = {{3314709, 1, 0}};
constexpr RewardItem kMassPkAward[] = {{3314726, 1, 0}};
constexpr RewardItem kProfPkAward[] = {{3327132, 1, 0}};
constexpr RewardItem kBattlePkAward[] = {{3327133, 1, 0}};
constexpr RewardItem kWeekPkAward[] = {{3314710, 1, 0}};
constexpr RewardItem kMonthPkAward[] = {{3314711, 1, 0}};
constexpr RewardItem kElitePkAward[] = {{3327134, 1, 0}};
constexpr RewardItem kElitePkCrossAward[] = {{3327135, 1, 0}};
constexpr RewardItem kTeamPkCrossAward[] = {{3314727, 1, 0}};
// On passion servers the same awards come as gifts.
constexpr RewardItem kTeamPkGift[] = {{3314709, 1, 1}};
constexpr RewardItem kMassPkGift[] = {{3314726, 1, 1}};
constexpr RewardItem kProfPkGift[] = {{3327132, 1, 1}};
constexpr RewardItem kBattlePkGift[] = {{3327133, 1, 1}};
constexpr RewardItem kWeekPkGift[] = {{3314710, 1, 1}};
constexpr RewardItem kMonthPkGift[] = {{3314711, 1, 1}};
constexpr RewardItem kElitePkGift[] = {{3327134, 1, 1}};
constexpr RewardItem kElitePkCrossGift[] = {{3327135, 1, 1}};
constexpr RewardItem kTeamPkCrossGift[] = {{3314727, 1, 1}};
// Every contest with an award tip gives its participants one award, the same
// in all four groups; the qualifier and the flag wars give none.
constexpr AwardRow kAward[] = {
    {"Old", ACT_TEAM_PK, 1, 4, kTeamPkAward},
    {"Old", ACT_MASS_PK, 1, 4, kMassPkAward},
    {"Old", ACT_PROF_PK, 1, 4, kProfPkAward},
    {"Old", ACT_BATTLE_PK, 1, 4, kBattlePkAward},
    {"Old", ACT_WEEK_PK, 1, 4, kWeekPkAward},
    {"Old", ACT_MONTH_PK, 1, 4, kMonthPkAward},
    {"Old", ACT_ELITE_PK, 1, 4, kElitePkAward},
    {"Old", ACT_ELITE_PK_CROSS, 1, 4, kElitePkCrossAward},
    {"Old", ACT_TEAM_PK_CROSS, 1, 4, kTeamPkCrossAward},
    {"New", ACT_TEAM_PK, 1, 4, kTeamPkAward},
    {"New", ACT_MASS_PK, 1, 4, kMassPkAward},
    {"New", ACT_PROF_PK, 1, 4, kProfPkAward},
    {"New", ACT_BATTLE_PK, 1, 4, kBattlePkAward},
    {"New", ACT_WEEK_PK, 1, 4, kWeekPkAward},
    {"New", ACT_MONTH_PK, 1, 4, kMonthPkAward},
    {"New", ACT_ELITE_PK, 1, 4, kElitePkAward},
    {"New", ACT_ELITE_PK_CROSS, 1, 4, kElitePkCrossAward},
    {"New", ACT_TEAM_PK_CROSS, 1, 4, kTeamPkCrossAward},
    {"Fight", ACT_TEAM_PK, 1, 4, kTeamPkGift},
    {"Fight", ACT_MASS_PK, 1, 4, kMassPkGift},
    {"Fight", ACT_PROF_PK, 1, 4, kProfPkGift},
    {"Fight", ACT_BATTLE_PK, 1, 4, kBattlePkGift},
    {"Fight", ACT_WEEK_PK, 1, 4, kWeekPkGift},
    {"Fight", ACT_MONTH_PK, 1, 4, kMonthPkGift},
    {"Fight", ACT_ELITE_PK, 1, 4, kElitePkGift},
    {"Fight", ACT_ELITE_PK_CROSS, 1, 4, kElitePkCrossGift},
    {"Fight", ACT_TEAM_PK_CROSS, 1, 4, kTeamPkCrossGift},
};

// The awards of the group, or nothing when the kind has no such contest or
// the contest no such group.
optional<std::span<const RewardItem>> group_awards(string_view kind, optional<int64_t> act, optional<int64_t> group) {
  if (!act || !group) return std::nullopt;
  for (const AwardRow& r : kAward)
    if (r.kind == kind && r.contest == *act && r.first_group <= *group && *group <= r.last_group) return r.awards;
  return std::nullopt;
}

Value award_field(const RewardItem& a, string_view name) {
  if (name == "IdItem") return a.item;
  if (name == "Num") return a.count;
  if (name == "Monopoly") return a.monopoly;
  return {};
}

// ----------------------------------------------------------------- state

struct State {
  bool released = false;  // calendar, icon layout, battle-power list and NPCs dropped
  // Contest id to calendar row, built on the first GetActInfo call.
  optional<std::vector<std::pair<int64_t, int64_t>>> act_rows;
};

// The award group. A battle-power contest groups by battle power, any other
// by level; a missing, non-numeric or NaN value gives the weakest group.
int64_t award_group(const State& s, optional<int64_t> act, optional<double> level, optional<double> power) {
  bool by_power = false;
  if (act && !s.released)
    for (int64_t c : kUseBattlePK) by_power = by_power || c == *act;
  optional<double> v = by_power ? power : level;
  if (!v || std::isnan(*v)) return 1;
  return by_power ? contest::battle_power_bracket(*v) : contest::level_bracket(*v);
}

Value calendar_info(const State& s, optional<int64_t> row, optional<string_view> name, const Value& dflt) {
  if (s.released || !row || !name || *row < 0 || *row >= kCompetitiveWeekCount) return dflt;
  Value v = calendar_field(kCompetitiveWeekInfo[*row], *name);
  return v.is_nil() ? dflt : v;
}

Value act_info(State& s, optional<int64_t> act, optional<string_view> name, const Value& dflt) {
  if (!s.act_rows) {
    s.act_rows.emplace();
    if (!s.released)
      for (int64_t i = 0; i < kCompetitiveWeekCount; ++i) s.act_rows->emplace_back(kCompetitiveWeekInfo[i].id, i);
  }
  if (!act) return dflt;
  for (const auto& [id, row] : *s.act_rows)
    if (id == *act) return calendar_info(s, row, name, dflt);
  return dflt;
}

Value title_info(optional<int64_t> act, optional<string_view> name, const Value& dflt) {
  if (!act || !name || *act < 0 || *act >= static_cast<int64_t>(std::size(kTitleAni))) return dflt;
  if (*name == "AniSection") return kTitleAni[*act];
  if (*name == "x" || *name == "y") return 0;
  return dflt;
}

Value award_tip(optional<int64_t> act) {
  if (act)
    for (const Tip& t : kAwardTips)
      if (t.contest == *act) return t.key;
  return {};
}

Value npc_info(const State& s, Host& host, const KindTargets& targets, optional<string_view> name,
               const Value& dflt) {
  if (s.released || !name) return dflt;
  auto v = targets.of(server_kind(host)).field(*name);
  return v ? Value(*v) : dflt;
}

}  // namespace

void load_competitiveweek(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  HostLink host = m.host_link();
  m.prefix("CompetitiveWeek_");
  m.object("CompetitiveWeek");

  m.op("GetType", [s](optional<int64_t> act, optional<double> level, optional<double> power) {
    return award_group(*s, act, level, power);
  });
  m.op("GetAwardNum", [host](optional<int64_t> act, optional<int64_t> group) -> Value {
    auto awards = group_awards(server_kind(*host), act, group);
    if (!awards) return {};
    return static_cast<int64_t>(awards->size());
  });
  m.op("GetAward", [host](optional<int64_t> act, optional<int64_t> group, optional<int64_t> index,
                          optional<string_view> name) -> Value {
    auto awards = group_awards(server_kind(*host), act, group);
    if (!awards || !index || !name || *index < 0 || static_cast<std::uint64_t>(*index) >= awards->size()) return {};
    return award_field((*awards)[static_cast<std::size_t>(*index)], *name);
  });
  m.op("GetPositionInfo", [s](optional<int64_t> shown, optional<int64_t> slot) -> Value {
    if (s->released) return {};
    return kAttendAwardPos.slot(shown, slot);
  });
  m.op("GetAwardTip", award_tip);
  m.op("GetNpcInfo", [s, host](optional<string_view> name, const Value& dflt) {
    return npc_info(*s, *host, kWarFlagNpc, name, dflt);
  });
  m.op("GetCrossNpcInfo", [s, host](optional<string_view> name, const Value& dflt) {
    return npc_info(*s, *host, kCrossWarFlagNpc, name, dflt);
  });
  // Both timings are always configured, so the caller's default is never used.
  m.op("GetNoticeTime", [](const Value&) { return kNoticeTime; });
  m.op("GetNoticeInterval", [](const Value&) { return kNoticeInterval; });
  m.op("GetCompetitiveWeekInfo", [s](optional<int64_t> row, optional<string_view> name, const Value& dflt) {
    return calendar_info(*s, row, name, dflt);
  });
  m.op("GetCompetitiveWeekNum", [s](const Value& dflt) { return s->released ? dflt : Value(kCompetitiveWeekCount); });
  m.op("GetTitleInfo", title_info);
  m.op("GetActInfo", [s](optional<int64_t> act, optional<string_view> name, const Value& dflt) {
    return act_info(*s, act, name, dflt);
  });
  m.op("Unload", [s] { s->released = true; });
  m.release("CompetitiveWeek_Unload");
}

}  // namespace hall
