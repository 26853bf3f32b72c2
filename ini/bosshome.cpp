// The boss home of the role-playing game: the list of boss events with their
// times, maps, NPCs and shown rewards. This configuration holds no event.
//
// One module object BossHome holds the operations under their short names,
// each also published as BossHome_<name>. Release drops the event count and
// the event list.
#include <memory>
#include <span>

#include "frame/host.hpp"
#include "frame/rows.hpp"
#include "ini/contest_common.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// A reward shown under a boss event: an item type and a gift flag, no count.
struct BossReward {
  int64_t item;      // ItemK
  int64_t monopoly;  // MonopolyK: 0 not a gift, 1 a gift
};

// A row of BossHomeInfo; Num is the number of rewards.
struct BossEvent {
  string_view title;     // Title
  string_view date;      // Date, the start time HH:MM
  string_view desc;      // Desc
  string_view map_name;  // MapName
  int64_t map;           // Map
  int64_t npc;           // Npc
  int64_t npc_x;         // NpcX
  int64_t npc_y;         // NpcY
  std::span<const BossReward> rewards;
};

// BossHomeInfo, rows from 1: no boss event is configured.
constexpr std::span<const BossEvent> kBossHomeInfo{};
// BossHomeSet's Amount: the number of boss events.
constexpr int64_t kAmount = static_cast<int64_t>(kBossHomeInfo.size());

Value event_field(const BossEvent& e, string_view name) {
  if (name == "Title") return e.title;
  if (name == "Date") return e.date;
  if (name == "Desc") return e.desc;
  if (name == "MapName") return e.map_name;
  if (name == "Map") return e.map;
  if (name == "Npc") return e.npc;
  if (name == "NpcX") return e.npc_x;
  if (name == "NpcY") return e.npc_y;
  if (name == "Num") return static_cast<int64_t>(e.rewards.size());
  if (const auto* r = row_from_1(e.rewards, contest::numbered_field(name, "Item"))) return r->item;
  if (const auto* r = row_from_1(e.rewards, contest::numbered_field(name, "Monopoly"))) return r->monopoly;
  return {};
}

struct State {
  bool released = false;  // count and list dropped
};

}  // namespace

void load_bosshome(ModuleBuilder& m) {
  auto s = std::make_shared<State>();
  m.prefix("BossHome_");
  m.object("BossHome");

  // Answers even after release: with the list dropped there are no events.
  m.op("GetSetAmount", [s] { return s->released ? 0 : kAmount; });
  m.op("GetInfo", [s](optional<int64_t> row, optional<string_view> name) -> Value {
    if (s->released || !row || !name || *row < 1 || static_cast<std::uint64_t>(*row) > kBossHomeInfo.size())
      return {};
    return event_field(kBossHomeInfo[static_cast<std::size_t>(*row - 1)], *name);
  });
  m.op("Unload", [s] { s->released = true; });
  m.release("BossHome_Unload");
}

}  // namespace hall
