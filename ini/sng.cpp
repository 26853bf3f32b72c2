// The sit-and-go hall: the beginner room and the six rooms of the multi-room
// hall, the six friend rooms, the table art, the matching wait, the speed-up
// button's glow time and two switches.
#include <memory>
#include <optional>

#include "frame/host.hpp"

namespace hall {

namespace {

// SngHallRoomCfg: row 0 is the beginner room and has only a background.
struct HallRoom {
  std::int64_t row;
  std::optional<std::int64_t> race_type;
  std::string_view bg;
  std::optional<std::int64_t> num;  // players at a table
  std::string_view text_bg;         // "" for none
};
constexpr HallRoom kSngHallRoomCfg[] = {
    {0, std::nullopt, "btn_sngkapian1", std::nullopt, ""},
    {1, 2, "sngdt_kapian1", 3, "sngdt_kapianjinbi1"},
    {2, 3, "sngdt_kapian2", 3, "sngdt_kapianjinbi2"},
    {3, 4, "sngdt_kapian3", 3, "sngdt_kapianjinbi3"},
    {4, 5, "sngdt_kapian4", 3, "sngdt_kapianjinbi4"},
    {5, 6, "sngdt_kapian5", 3, "sngdt_kapianjinbi5"},
    {6, 7, "sngdt_kapian6", 3, "sngdt_kapianjinbi6"},
};
// The multi-room hall's rooms are rows 1 to 6; the beginner row is not counted.
constexpr std::int64_t kHallListSize = std::size(kSngHallRoomCfg) - 1;

// SngFriendHallRoomCfg: a list from 1 whose row i has race type i + 1.
constexpr std::int64_t kFriendHallListSize = 6;

// SngTableAni and SngTableFriendAni hold the same art.
struct TableArt {
  std::string_view bg_ani, table_ani, race_type;
};
constexpr TableArt kSngTableAni = {"sngjn_bg", "sngpz_paizhuo1", "sngjn_zmpk1"};
constexpr TableArt kSngTableFriendAni = {"sngjn_bg", "sngpz_paizhuo1", "sngjn_zmpk1"};

constexpr std::int64_t kWaitingTime = 10;  // seconds while a table is matched
constexpr bool kVeteranFieldOpen = true;
constexpr std::int64_t kMoneyStandard = 0;  // beginner room below, multi-room hall above
constexpr double kBtnEffectTime = 3.0;

struct Tables {
  Table hall, friend_hall, table_ani, friend_table_ani;
};

Table art(const TableArt& a) {
  return Table{{"BgAni", a.bg_ani}, {"TableAni", a.table_ani}, {"RaceType", a.race_type}};
}

Tables build() {
  Tables t;
  for (const HallRoom& r : kSngHallRoomCfg) {
    Value text_bg = r.text_bg.empty() ? Value() : Value(r.text_bg);
    t.hall.set(r.row, Table{{"RaceType", r.race_type}, {"Bg", r.bg}, {"Num", r.num}, {"TextBg", text_bg}});
  }
  for (std::int64_t i = 1; i <= kFriendHallListSize; ++i) t.friend_hall.set(i, Table{{"RaceType", i + 1}});
  t.table_ani = art(kSngTableAni);
  t.friend_table_ani = art(kSngTableFriendAni);
  return t;
}

}  // namespace

void load_sng(ModuleBuilder& m) {
  auto s = std::make_shared<Tables>(build());
  m.prefix("sng_");
  m.object("sng");

  m.op("GetWaitingTime", [] { return kWaitingTime; });
  // The friend-room art only for the boolean true.
  m.op("GetTableAni", [s](const Value& key, const Value& friend_room) {
    return (friend_room.is_true() ? s->friend_table_ani : s->table_ani).get(key);
  });
  m.op("GetSngHallRoomCfg", [s](const Value& row, const Value& field) { return s->hall.get(row)[field]; });
  m.op("IsSngVeteranFieldOpen", [] { return kVeteranFieldOpen; });
  m.op("GetSngHallListSize", [] { return kHallListSize; });
  m.op("GetSngMoenyStandard", [] { return kMoneyStandard; });
  m.op("GetSngBtnEffectTime", [] { return kBtnEffectTime; });
  m.op("GetSngFriendHallListSize", [] { return kFriendHallListSize; });
  m.op("GetSngFriendHallRoomCfg",
       [s](const Value& row, const Value& field) { return s->friend_hall.get(row)[field]; });
  m.op("Unload", [s] { *s = Tables{}; });
  m.release("sng_Unload");
}

}  // namespace hall
