// The hall switcher: banners of the hall groups, crowd badges, the halls
// offered on the navigation screen and the login hall picker, and the cost
// of teleporting to a friend. Hall id 0 is a real hall; -1 means no hall.
#include <array>

#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Hall groups (MapGroup): banner by group.
constexpr string_view kGroupBanners[] = {
    "Switch_Zonghe1Pic",  // 0 general hall
    "Switch_PokePic",     // 1 gold Texas hall
};
constexpr int64_t kGroupIntervalTime = 5;  // seconds between banner switches
constexpr int64_t kHot = 80;               // per cent of the very-busy head-count that marks a hall hot

// Crowd badges (UserNumStatus) by status.
constexpr string_view kStatusBadges[] = {
    "Switch_WeihuPic",      // 0 suspended
    "Switch_OpenPic",       // 1 open
    "Switch_HotPic",        // 2 hot
    "Switch_HuoPic",        // 3 very busy
    "Switch_HousefullPic",  // 4 full
};

// Friend teleport (FriendTransport).
constexpr int64_t kCostType = 0;  // 0 gold coins; 3 the only other supported code
constexpr int64_t kCostCount = 1000;
constexpr int64_t kFreeVipLev = 2;

// Navigation halls (GamePlayInfo).
constexpr int64_t kVipUpLimit = 0;
constexpr int64_t kPlayIntervalTime = 3;  // seconds

struct HallInfo {
  int64_t id;
  int64_t type;  // hall currency: 0 gold, 1 chips, 2 mixed
  string_view section, name, playing_method, money_kind, switch_hall_icon, switch_hall_title_icon;
};
constexpr HallInfo kHalls[] = {
    {0, 1, "Dhan_ZongheBtn", "Domino/Texas Hold\u2019em/Baccara", "DC", "General", "Dload_ZhdtPic", "Dload_ZonghewPic"},
    {1, 0, "Dhan_JbdzBtn", "Texas Hall (Silver)", "Silver", "Silver", "Dload_JbdzPic", "Dload_JbdzwPic"},
};

// Slot lists: by slot, the hall shown in region 1 and region 2 (-1 none).
struct Slot {
  int64_t region1, region2;
};
struct SlotList {
  int64_t amount;
  std::array<Slot, 16> slots;
  int64_t size;
};
constexpr int64_t kNoHall = -1;

// Login picker: region 1 shows the slot's hall; region 2 runs 5 down to 0,
// then 8, 7, 6, then again the slot's hall from 9 on.
constexpr SlotList make_login_select() {
  constexpr int64_t region2[] = {5, 4, 3, 2, 1, 0, 8, 7, 6};
  SlotList l{7, {}, 16};
  for (int64_t s = 0; s < l.size; ++s)
    l.slots[static_cast<std::size_t>(s)] = {s, s < 9 ? region2[s] : s};
  return l;
}
// Slot = hall in both regions, and the last slot in region 1 only.
constexpr SlotList make_slot_list(int64_t amount) {
  SlotList l{amount, {}, amount};
  for (int64_t s = 0; s < amount; ++s) l.slots[static_cast<std::size_t>(s)] = {s, s + 1 < amount ? s : kNoHall};
  return l;
}
constexpr SlotList kLoginSelectHall = make_login_select();
constexpr SlotList kGamePlayHot = make_slot_list(4);
constexpr SlotList kGamePlayNormal = make_slot_list(8);

int64_t hall_at(const SlotList& l, optional<int64_t> slot, optional<int64_t> region) {
  if (!slot || !region || *slot < 0 || *slot >= l.size) return kNoHall;
  const Slot& s = l.slots[static_cast<std::size_t>(*slot)];
  if (*region == 1) return s.region1;
  if (*region == 2) return s.region2;
  return kNoHall;
}

Value amount_of(const SlotList& l, optional<string_view> key) {
  if (key == "Amount") return l.amount;
  return {};
}

Value map_group_ani(const Value& key) {
  if (key.text() == "IntervalTime") return kGroupIntervalTime;
  if (key.text() == "Hot") return kHot;
  return at_from_0(kGroupBanners, key);
}

Value friend_transport(optional<string_view> key) {
  if (key == "costtype") return kCostType;
  if (key == "costcount") return kCostCount;
  if (key == "viplev") return kFreeVipLev;
  return {};
}

// The hall's field; 0 for `Type` and "" for any other field when missing.
Value game_play_info(optional<int64_t> id, optional<string_view> field) {
  const bool type = field == "Type";
  if (!id || !field) return type ? Value(0) : Value("");
  for (const HallInfo& h : kHalls) {
    if (h.id != *id) continue;
    if (type) return h.type;
    if (*field == "Section") return h.section;
    if (*field == "Name") return h.name;
    if (*field == "PlayingMethod") return h.playing_method;
    if (*field == "MoneyKind") return h.money_kind;
    if (*field == "SwitchHallIcon") return h.switch_hall_icon;
    if (*field == "SwitchHallTitleIcon") return h.switch_hall_title_icon;
    break;
  }
  return type ? Value(0) : Value("");
}

}  // namespace

void load_mapswtich(ModuleBuilder& m) {
  m.prefix("MapSwtich_");
  m.object("MapSwtich");
  m.op("GetMapGroupAni", map_group_ani);
  m.op("GetUserNumStatusAni", [](optional<int64_t> status) { return Value(at_from_0(kStatusBadges, status)); });
  m.op("GetHotPercent", [] { return kHot; });
  m.op("GetIntervalTime", [] { return kGroupIntervalTime * 1000; });
  m.op("GetFriendTransport", friend_transport);
  m.op("GetGamePlayInfo", game_play_info);
  m.op("GetGamePlayVipUpLimit", [] { return kVipUpLimit; });
  m.op("GetGamePlayIntervalTime", [] { return kPlayIntervalTime * 1000; });
  m.op("GetLoginSelectHall", [](optional<int64_t> s, optional<int64_t> r) { return hall_at(kLoginSelectHall, s, r); });
  m.op("GetGamePlayHot", [](optional<int64_t> s, optional<int64_t> r) { return hall_at(kGamePlayHot, s, r); });
  m.op("GetGamePlayNormal", [](optional<int64_t> s, optional<int64_t> r) { return hall_at(kGamePlayNormal, s, r); });
  m.op("GetLoginSelectHallCount", [](optional<string_view> k) { return amount_of(kLoginSelectHall, k); });
  m.op("GetGamePlayHotCount", [](optional<string_view> k) { return amount_of(kGamePlayHot, k); });
  m.op("GetGamePlayNormalCount", [](optional<string_view> k) { return amount_of(kGamePlayNormal, k); });
  // The tables are constants: the getters keep answering after the release.
  m.op("Unload", [] {});
  m.release("MapSwtich_Unload");
}

}  // namespace hall
