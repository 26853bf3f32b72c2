// The new-server leaderboards: eight boards with the two rewards of each of
// their top three places, each board's effect and tip animation, the event's
// opening and closing time and the server types on which the event opens.
//
// The event opens only where the raw server type has an opening entry of 1;
// the board rewards come in a new-server set and a set for all other
// servers, chosen by the new-server switch at each call. Release drops the
// event time and both reward sets; the effect and tip names and the opening
// entries stay.
#include <memory>
#include <span>
#include <string_view>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

// ------------------------------------------------------------------ boards

// One place's two rewards: item type, count and gift flag of each.
struct Place {
  std::int64_t item1, num1, mono1;
  std::int64_t item2, num2, mono2;
};

// Boards first..last share one set of three places.
struct Board {
  std::int64_t first, last;
  Place places[3];
};

// Board types: 24 ability score, 25 inner power, 26 self-made martial arts,
// 27 level, 28 to 31 vitality training (Azure Dragon, Vermilion Bird, White
// Tiger, Black Tortoise).
constexpr Board kBoards[] = {
    {24, 24, {{4200014, 1, 0, 3314467, 1, 0}, {3319013, 1, 0, 3314468, 1, 0}, {3319013, 1, 0, 3314469, 1, 0}}},
    {25, 25, {{3311820, 5, 0, 3303373, 20, 0}, {3311820, 3, 0, 3303373, 10, 0}, {3311820, 1, 0, 3303373, 5, 0}}},
    {26, 26, {{3311306, 50, 0, 3310804, 100, 1}, {3311306, 30, 0, 3310804, 60, 1}, {3311306, 10, 0, 3310804, 30, 1}}},
    {27, 27, {{730007, 1, 1, 3303100, 30, 1}, {3314470, 1, 0, 3303100, 20, 1}, {730005, 2, 1, 3303100, 10, 1}}},
    {28, 31, {{3003614, 1, 0, 4060001, 150, 1}, {3008201, 1, 0, 4060001, 100, 1}, {3008200, 1, 0, 4060001, 50, 1}}},
};

// The new-server set and the set of all other servers hold the same boards.
constexpr std::span<const Board> kNewServerSet = kBoards;
constexpr std::span<const Board> kOtherServerSet = kBoards;

// The only key between a board and its places.
constexpr std::string_view kGlobalKey = "globle";

struct Look {
  std::int64_t type;
  std::string_view effect;  // RankEffect
  std::string_view ani;     // RankAni
};
constexpr Look kLooks[] = {
    {24, "yvneiwudi", "KFZB_tips1"},
    {25, "shengonggaishi", "KFZB_tips1"},
    {26, "chaofanrusheng", "KFZB_tips2"},
    {27, "shuirenbushijun", "KFZB_tips4"},
    {28, "canghunqinglong", "KFZB_tips4"},
    {29, "chiyanzhuque", "KFZB_tips4"},
    {30, "xiaoyvbaihu", "KFZB_tips5"},
    {31, "beiminxuanwu", "KFZB_tips6"},
};

// ------------------------------------------------------------- event time

// ActivityTime, YYMMDDhhmm: 21 April 2020 00:00 to 5 May 2020 23:59.
constexpr std::int64_t kBeginTime = 2004210000;
constexpr std::int64_t kEndTime = 2005052359;

// OpenServerType: raw server type -> 1 the event opens, 0 it stays closed.
struct Opening {
  std::int64_t server_type;
  std::int64_t open;
};
constexpr Opening kOpenServerType[] = {{8, 1}};

struct State {
  bool has_rewards = true;  // the release drops the event time and both sets
};

bool event_open(Host& host) {
  auto t = host.call("UserData_GetServerType", {});
  auto type = t ? t->whole() : std::nullopt;
  if (!type) return false;
  for (const Opening& o : kOpenServerType)
    if (o.server_type == *type) return o.open != 0;
  return false;
}

// 0 while the event is closed on this server, whatever the key; otherwise the
// time of that name, or default.
Value activity_time(const State& s, Host& host, const Value& key, const Value& def) {
  if (!event_open(host)) return 0;
  if (!s.has_rewards) return def;
  auto k = key.text();
  if (k == "begintime") return kBeginTime;
  if (k == "endtime") return kEndTime;
  return def;
}

const Board* find_board(std::span<const Board> set, const Value& type) {
  auto t = type.whole();
  if (!t) return nullptr;
  for (const Board& b : set)
    if (b.first <= *t && *t <= b.last) return &b;
  return nullptr;
}

Value place_field(const Place& p, const Value& field) {
  if (auto n = field.whole()) {
    if (*n == 1) return p.item1;
    if (*n == 2) return p.item2;
    return {};
  }
  auto f = field.text();
  if (f == "Num1") return p.num1;
  if (f == "Num2") return p.num2;
  if (f == "Mono1") return p.mono1;
  if (f == "Mono2") return p.mono2;
  return {};
}

Value rank_info(const State& s, Host& host, const Value& type, const Value& global, const Value& place,
                const Value& field, const Value& def) {
  auto fresh = host.call("UserData_IsNewServer", {});
  std::span<const Board> set = fresh && fresh->is_true() ? kNewServerSet : kOtherServerSet;
  if (!s.has_rewards) return def;
  const Board* b = find_board(set, type);
  if (!b || global.text() != kGlobalKey) return def;
  const Place* p = row_from_1(b->places, place);
  if (!p) return def;
  Value v = place_field(*p, field);
  return v.is_nil() ? def : v;
}

const Look* find_look(const Value& type) {
  auto t = type.whole();
  if (!t) return nullptr;
  for (const Look& l : kLooks)
    if (l.type == *t) return &l;
  return nullptr;
}

}  // namespace

void load_newserverwarcraft(ModuleBuilder& m) {
  m.prefix("NewServerWarcraft_");
  m.object("NewServerWarcraft");
  auto s = std::make_shared<State>();
  HostLink host = m.host_link();

  m.op("GetActivityTimeInfo",
       [s, host](const Value& key, const Value& def) { return activity_time(*s, *host, key, def); });
  m.op("GetRankInfo", [s, host](const Value& type, const Value& global, const Value& place, const Value& field,
                                const Value& def) { return rank_info(*s, *host, type, global, place, field, def); });
  m.op("GetRankEffect", [](const Value& type) -> Value {
    const Look* l = find_look(type);
    return l ? Value(l->effect) : Value();
  });
  m.op("GetRankAni", [](const Value& type) -> Value {
    const Look* l = find_look(type);
    return l ? Value(l->ani) : Value();
  });
  m.op("Unload", [s] { s->has_rewards = false; });
  m.release("NewServerWarcraft_Unload");
}

}  // namespace hall
