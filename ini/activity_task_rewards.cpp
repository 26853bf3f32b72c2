// The task catalogue's promotion missions, first top-up offer, newcomer
// seven-day activity, turnover rebate and letter-collecting activity. The
// server runs these activities, counts progress and grants the rewards; the
// host asks here what to show and where a Go button leads.
#include "ini/activity_task_rewards.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "frame/rows.hpp"

namespace hall::activity_task {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// ------------------------------------------------------ promotion missions

// A mission of a promotion activity: its task id, the task it is bound to
// (claiming the mission claims under that id; 0 for none) and the reward its
// tip shows, an itemTab id and a count.
struct Mission {
  int64_t id, bind_task, award_id, award_num;
};
// The task whose prize pool the promotion page shows, and the multiplier of
// the pool amount shown in ten-thousandths (100 is one percent).
struct PoolTask {
  int64_t id, rate;
};
// SpreadActivityMission by promotion activity id (the server's huodong_id).
struct SpreadActivity {
  int64_t activity;
  std::array<Mission, 4> missions;
  PoolTask pool;
};
// One activity for each promotion page. An activity's mission and pool task
// ids run on in steps of five from 10001.
constexpr SpreadActivity kSpreadActivities[] = {
    {1001, {{{10001, 0, 1, 1}, {10002, 0, 1, 1}, {10003, 0, 1, 1}, {10004, 10005, 1, 1}}}, {10005, 100}},
    {1002, {{{10006, 0, 1, 1}, {10007, 0, 1, 1}, {10008, 0, 1, 1}, {10009, 10010, 1, 1}}}, {10010, 100}},
    {1003, {{{10011, 0, 4, 500}, {10012, 0, 4, 1000}, {10013, 0, 4, 3000}, {10014, 10015, 7, 1}}}, {10015, 100}},
    {1004, {{{10016, 0, 4, 500}, {10017, 0, 4, 1000}, {10018, 0, 4, 3000}, {10019, 10020, 7, 1}}}, {10020, 100}},
    {1005, {{{10021, 0, 4, 500}, {10022, 0, 4, 1000}, {10023, 0, 4, 3000}, {10024, 10025, 7, 1}}}, {10025, 100}},
    {1006, {{{10026, 0, 4, 1000}, {10027, 0, 4, 2000}, {10028, 0, 4, 5000}, {10029, 10030, 7, 1}}}, {10030, 100}},
    {1007, {{{10031, 0, 4, 1000}, {10032, 0, 4, 2000}, {10033, 0, 4, 5000}, {10034, 10035, 7, 1}}}, {10035, 100}},
    {1008, {{{10036, 0, 4, 500}, {10037, 0, 4, 1000}, {10038, 0, 4, 3000}, {10039, 10040, 7, 1}}}, {10040, 100}},
    {1009, {{{10041, 0, 4, 500}, {10042, 0, 4, 1000}, {10043, 0, 4, 3000}, {10044, 10045, 7, 1}}}, {10045, 100}},
    {1010, {{{10046, 0, 4, 500}, {10047, 0, 4, 1000}, {10048, 0, 4, 3000}, {10049, 10050, 7, 1}}}, {10050, 100}},
    {1011, {{{10051, 0, 1, 1}, {10052, 0, 1, 1}, {10053, 0, 1, 1}, {10054, 10055, 1, 1}}}, {10055, 100}},
    {1012, {{{10056, 0, 4, 500}, {10057, 0, 4, 1000}, {10058, 0, 4, 3000}, {10059, 10060, 7, 1}}}, {10060, 100}},
    {1013, {{{10061, 0, 4, 500}, {10062, 0, 4, 1000}, {10063, 0, 4, 3000}, {10064, 10065, 7, 1}}}, {10065, 100}},
};

constexpr bool task_ids_run_on() {
  for (const SpreadActivity& a : kSpreadActivities) {
    const int64_t base = 10001 + 5 * (a.activity - 1001);
    for (std::size_t i = 0; i < a.missions.size(); ++i)
      if (a.missions[i].id != base + static_cast<int64_t>(i)) return false;
    if (a.pool.id != base + 4) return false;
  }
  return true;
}
static_assert(task_ids_run_on());

// Missions 1 to 3 are unbound; the fourth is bound to the pool task.
constexpr bool missions_bound_as_stated() {
  for (const SpreadActivity& a : kSpreadActivities) {
    for (std::size_t i = 0; i < 3; ++i)
      if (a.missions[i].bind_task != 0) return false;
    if (a.missions[3].bind_task != a.pool.id) return false;
  }
  return true;
}
static_assert(missions_bound_as_stated());

const SpreadActivity* spread_activity(optional<int64_t> activity) {
  if (!activity) return nullptr;
  for (const SpreadActivity& a : kSpreadActivities)
    if (a.activity == *activity) return &a;
  return nullptr;
}

constexpr string_view kMissionMembers[] = {"Mission1", "Mission2", "Mission3", "Mission4"};

Value spread_activity_info(optional<int64_t> activity, optional<string_view> member, optional<string_view> key) {
  const SpreadActivity* a = spread_activity(activity);
  if (!a || !member || !key) return {};
  if (*member == "PoolTask") {
    if (*key == "Id") return a->pool.id;
    if (*key == "Rate") return a->pool.rate;
    return {};
  }
  for (std::size_t i = 0; i < std::size(kMissionMembers); ++i) {
    if (*member != kMissionMembers[i]) continue;
    const Mission& m = a->missions[i];
    if (*key == "Id") return m.id;
    if (*key == "BindTask") return m.bind_task;
    if (*key == "AwardID") return m.award_id;
    if (*key == "AwardNum") return m.award_num;
    return {};
  }
  return {};
}

// The mission (1 to 4) whose own id is the task id; the pool task and a
// bound task are not mission ids. 0 for an activity without missions.
Value index_by_spread_task_id(optional<int64_t> activity, optional<int64_t> task) {
  const SpreadActivity* a = spread_activity(activity);
  if (!a) return 0;
  if (!task) return {};
  for (std::size_t i = 0; i < a->missions.size(); ++i)
    if (a->missions[i].id == *task) return static_cast<int64_t>(i + 1);
  return {};
}

// Reward tip sizes (SpreadAwardTipBgInfo) by the number of rewards shown, 0
// to 3, in pixels.
struct TipSize {
  int64_t width, height;
};
constexpr TipSize kTipSizes[] = {{0, 0}, {92, 105}, {184, 105}, {276, 105}};

Value award_tip_bg_info(optional<int64_t> rewards, optional<string_view> key) {
  if (!rewards || *rewards < 0 || *rewards >= static_cast<int64_t>(std::size(kTipSizes)) || !key) return {};
  const TipSize& s = kTipSizes[*rewards];
  if (*key == "Width") return s.width;
  if (*key == "Height") return s.height;
  return {};
}

// --------------------------------------------------- the first top-up offer

constexpr int64_t kNeedFinishNewTask = 32;  // the newbie task "play one Texas hand"
constexpr int64_t kChargeIndex = 6;         // the one-dollar item's place in the top-up list

// Values by registration day: days 1 to 10, and the one any other day reads.
struct ByDay {
  std::array<int64_t, 10> days;
  int64_t other_day;

  int64_t on(optional<int64_t> day) const {
    return at_from_1(days, day).value_or(other_day);
  }
};
constexpr ByDay kDayCoins{{600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000, 600000}, 600000};
constexpr ByDay kDayPoints{{400, 400, 400, 400, 400, 400, 400, 400, 400, 400}, 400};
// Award templates: the supreme reward, and the daily one (FirstChargetAward).
constexpr int64_t kSupremeAward = 100;
constexpr ByDay kFirstChargetAward{{101, 101, 101, 101, 101, 101, 101, 101, 101, 101}, 101};
constexpr int64_t kSupremeKind = 1;

// ------------------------------------------ the newcomer seven-day activity

// newTaskBoxTaskNum: finished tasks at which boxes 1 to 5 open.
constexpr int64_t kBoxTaskNum[] = {6, 12, 25, 40, 62};
// Seconds the host waits before refreshing the task states after a tick,
// so that the tick animation can play.
constexpr int64_t kBoxDelayTime = 1;

// New7DayTaskInfo, tasks 200 to 261 in runs: the reward template and the Go
// button (GoType 0: GoAction is a lobby go-to code; 1: an open-a-window code;
// GoAction 0 shows no button).
struct TaskRun {
  int64_t first, last;
  int64_t award_id, go_type, go_action;
};
constexpr TaskRun kNew7DayTasks[] = {
    {200, 204, 1714, 1, 0},
    {205, 209, 1715, 1, 0},
    {210, 214, 1716, 1, 0},
    {215, 219, 1717, 0, 119},  // the game hall entered last
    {220, 224, 1718, 0, 119},
    {225, 229, 1719, 0, 119},
    {230, 230, 1733, 1, 6},    // the new Texas screen
    {231, 231, 1733, 1, 11},   // the domino hall
    {232, 236, 1734, 0, 118},  // the rocket game
    {237, 241, 1720, 0, 118},
    {242, 246, 1735, 0, 118},
    {247, 250, 1736, 0, 120},  // the hall entered last, Texas for slots
    {251, 255, 1721, 0, 120},
    {256, 260, 1719, 0, 120},
    {261, 261, 1722, 1, 10},  // the phone-binding window
};

// The runs follow one another and count as many tasks as the last box needs.
constexpr bool runs_cover_the_tasks() {
  int64_t next = kNew7DayTasks[0].first, count = 0;
  for (const TaskRun& r : kNew7DayTasks) {
    if (r.first != next || r.last < r.first) return false;
    count += r.last - r.first + 1;
    next = r.last + 1;
  }
  return count == kBoxTaskNum[std::size(kBoxTaskNum) - 1];
}
static_assert(runs_cover_the_tasks());

Value new7day_task_info(optional<int64_t> task, optional<string_view> key) {
  if (!task || !key) return {};
  for (const TaskRun& r : kNew7DayTasks) {
    if (*task < r.first || *task > r.last) continue;
    if (*key == "AwardId") return r.award_id;
    if (*key == "GoType") return r.go_type;
    if (*key == "GoAction") return r.go_action;
    return {};
  }
  return {};
}

// New7DayPrizeScoreInfo: the score under each box, positions 0 to 5; the
// last is the progress bar's maximum.
constexpr int64_t kPrizeScores[] = {100, 200, 350, 500, 800, 1000};
// New7DayScoreProcessPresent: segment widths in percent of the bar,
// positions 0 to 5 (they add up to 101).
constexpr int64_t kScoreSegments[] = {22, 15, 16, 16, 16, 16};
// New7DayPrizeAwardInfo: each box's reward, itemTab ids 1 to 5 (the
// newcomer boxes of the reward display table).
constexpr int64_t kBoxAwards[] = {1708, 1709, 1710, 1711, 1712};
// New7DayPrizeAwardCfg: each box's reward ids joined by commas.
constexpr string_view kBoxAwardLists[] = {"1723,1724", "1725,1726", "1727,1728", "1729,1730", "1731,1732"};
// TipOffsetAwarCfg: the offset of a box's reward tip.
constexpr int64_t kTipOffsetX = 30;
constexpr int64_t kTipOffsetY = -47;


// The summary keys are tested before the argument is taken as a box:
// "totalNum" is the last box's count, "delayTime" the refresh delay.
Value new_box_task_num(const Value& box) {
  if (box.text() == "totalNum") return kBoxTaskNum[std::size(kBoxTaskNum) - 1];
  if (box.text() == "delayTime") return kBoxDelayTime;
  return at_from_1(kBoxTaskNum, box.whole());
}

// "MaxValue" reads the last score; a position without a score answers 0.
int64_t prize_score_info(const Value& pos) {
  if (pos.text() == "MaxValue") return kPrizeScores[std::size(kPrizeScores) - 1];
  return at_from_0(kPrizeScores, pos.whole()).value_or(0);
}

// The key is tested first: the box's text of reward ids, the tip offset for
// any box, else the box's reward id (0 outside boxes 1 to 5).
Value prize_award_info(optional<int64_t> box, const Value& key) {
  if (key.text() == "awardlist") return at_from_1(kBoxAwardLists, box);
  if (key.text() == "offsetX") return kTipOffsetX;
  if (key.text() == "offsetY") return kTipOffsetY;
  return at_from_1(kBoxAwards, box).value_or(0);
}

// ---------------------------------------------------- the turnover rebate

// LiushuifanliCfg, tiers 1 to 10: the coin reward, the total wagering that
// makes it claimable, the progress bar's position in percent once it is,
// and the tier's image.
struct RebateTier {
  int64_t award, standard, pro;
  string_view icon;
};
constexpr RebateTier kRebateTiers[] = {
    {10'000, 500'000'000, 5, "hdnewfl_jinbi1"},
    {40'000, 1'000'000'000, 15, "hdnewfl_jinbi2"},
    {150'000, 1'500'000'000, 26, "hdnewfl_jinbi2"},
    {400'000, 2'000'000'000, 37, "hdnewfl_jinbi3"},
    {1'000'000, 3'500'000'000, 46, "hdnewfl_jinbi3"},
    {3'000'000, 5'000'000'000, 58, "hdnewfl_jinbi4"},
    {7'000'000, 10'000'000'000, 68, "hdnewfl_jinbi4"},
    {16'000'000, 20'000'000'000, 79, "hdnewfl_jinbi5"},
    {45'000'000, 50'000'000'000, 89, "hdnewfl_jinbi5"},
    {100'000'000, 100'000'000'000, 100, "hdnewfl_jinbi6"},
};

Value rebate_tier(optional<int64_t> tier, optional<string_view> key) {
  auto t = at_from_1(kRebateTiers, tier);
  if (!t || !key) return {};
  if (*key == "Award") return t->award;
  if (*key == "Standard") return t->standard;
  if (*key == "Pro") return t->pro;
  if (*key == "Icon") return t->icon;
  return {};
}

// ------------------------------------------- the letter-collecting activity

// CollectLetterActivityBaseInfo: start and end as YYYYMMDDhhmmss and the
// number of letters to collect.
struct LetterInfo {
  string_view key;
  int64_t value;
};
constexpr LetterInfo kCollectLetter[] = {
    {"StartTime", 20240719000000},
    {"EndTime", 20240907235959},
    {"LetterNum", 10},
};

optional<int64_t> collect_letter_info(optional<string_view> key) {
  if (!key) return {};
  for (const LetterInfo& l : kCollectLetter)
    if (l.key == *key) return l.value;
  return {};
}

}  // namespace

void publish_rewards(ModuleBuilder& m) {
  // Promotion missions.
  m.op("GetSpreadActivityInfo", spread_activity_info);
  m.op("GetIndexBySpreadTaskId", index_by_spread_task_id);
  m.op("GetSpreadAwardTipBgInfo", award_tip_bg_info);

  // The first top-up offer.
  m.op("GetNeedFinishNewTaskId", [] { return kNeedFinishNewTask; });
  m.op("GetChargeIndex", [] { return kChargeIndex; });
  m.op("GetChargeCoin", [](optional<int64_t> day) { return kDayCoins.on(day); });
  m.op("GetChargePoint", [](optional<int64_t> day) { return kDayPoints.on(day); });
  m.op("GetFirstChargeAwardIndex", [](optional<int64_t> kind, optional<int64_t> day) {
    return kind == kSupremeKind ? kSupremeAward : kFirstChargetAward.on(day);
  });

  // The newcomer seven-day activity.
  m.op("GetNewBoxTaskNum", new_box_task_num);
  m.op("GetNew7DayTaskInfo", new7day_task_info);
  m.op("GetNew7DayPrizeScoreInfo", prize_score_info);
  m.op("GetNew7DayScoreProcessPresent",
       [](optional<int64_t> segment) { return at_from_0(kScoreSegments, segment).value_or(0); });
  m.op("GetNew7DayPrizeAwardInfo", prize_award_info);

  // The turnover rebate and the letters.
  m.op("GetLiushuifanliCfg", rebate_tier);
  m.op("GetCollectLetterActivityBaseInfo", collect_letter_info);
}

}  // namespace hall::activity_task
