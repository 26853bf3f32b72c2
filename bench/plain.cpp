/*
 * Answers configuration lookups from tables held in this source file. Some tables are compile-time
 * constants; the item rows, the key texts and the goal index are built during static
 * initialization, so no lookup should run from another file's static initializer. After that the
 * lookups only read them, and the views and pointers into them stay valid until the program ends.
 * The check-code writer is the exception: it fills the caller's buffer and, for page type 1,
 * overwrites one shared record without a lock.
 */
#include "plain.hpp"

#include <array>
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

namespace bench::plain {

namespace {

// Class c has its bound at index c - 1. The order must stay ascending, because blind_class takes
// the first match from the top.
constexpr std::int64_t kBlindsLower[] = {0, 10000, 1000000, 5000000, 10000000, 20000000, 50000000, 100000000};

struct Item {
  std::string_view icon, name, desc;
};
// Reward ids below kSmallIds by offset, the few above by a hashed map.
constexpr std::int64_t kSmallIds = 2048;
constexpr std::int64_t kDefaultItem = 999999;

// Rows hold views, some into texts of the same object, so a copy of an Items would still point
// into the original.
struct Items {
  std::array<Item, kSmallIds> small{};
  // Tells a row that was set from an untouched one, since a set row may have empty fields too.
  std::array<bool, kSmallIds> has{};
  std::unordered_map<std::int64_t, Item> large;
  std::vector<std::string> texts;  // the built texts the rows refer to
  Items() {
    // Must cover all kept texts: 8 + 2 * 46 + 6 = 106. If the vector grew, short strings stored
    // inside their objects would move and the views on them would dangle.
    texts.reserve(256);
    auto keep = [this](std::string s) -> std::string_view { return texts.emplace_back(std::move(s)); };
    // Checks only the upper limit, so an id passed here must not be negative.
    auto set = [this](std::int64_t id, Item it) {
      if (id < kSmallIds) {
        small[static_cast<std::size_t>(id)] = it;
        has[static_cast<std::size_t>(id)] = true;
      } else {
        large[id] = it;
      }
    };
    set(1, {"txkshouji_txk19pic", "STR_WUPINGNAME_HEADFRAME", "STR_WUPINGDESC_HEADFRAME"});
    set(2, {"qpk1pic", "STR_WUPINGNAME_CHATSKIN", "STR_WUPINGDESC_CHATSKIN"});
    set(3, {"hdshouchong_chuxvjin", "STR_WUPINGNAME_JVBAOPENG", "STR_WUPINGDESC_JVBAOPENG"});
    set(4, {"tyfgui_jinbi1", "STR_WUPINGNAME_SLIVER", "STR_WUPINGDESC_SLIVER"});
    set(5, {"kuangjia_daojv1", "STR_WUPINGNAME_PROP", "STR_WUPINGDESC_PROP"});
    set(6, {"kuangjia_jingyan", "STR_WUPINGNAME_BETEXP", "STR_WUPINGDESC_BETEXP"});
    set(7, {"tyfgui_jinbi1", "STR_WUPINGNAME_SLIVER", "STR_WUPINGDESC_SLIVER"});
    // The icon number runs one ahead of the id: 8 gives "txkshouji_txk9pic".
    for (std::int64_t id = 8; id <= 15; ++id)
      set(id, {keep("txkshouji_txk" + std::to_string(id + 1) + "pic"), "STR_WUPINGNAME_HEADFRAME",
               "STR_WUPINGDESC_HEADFRAME"});
    for (std::int64_t id = 16; id <= 61; ++id)
      set(id, {keep("icon" + std::to_string(id)), "", keep("STR_PICTURE_FRAME_DESC_" + std::to_string(id))});
    for (std::int64_t id = 1708; id <= 1713; ++id) set(id, {"tyfgui_jinbi1", "", keep("STR_BOX" + std::to_string(id))});
    for (std::int64_t id = 591013; id <= 591039; ++id) set(id, {"mttzjm_shiwu1", "", "STR_MTT_REWARD_DESC2"});
    set(kDefaultItem, {"dmnzptc_box", {}, {}});
  }
  // A negative id skips the array and simply misses in the map, so any id is allowed.
  const Item* find(std::int64_t id) const {
    if (id >= 0 && id < kSmallIds) return has[static_cast<std::size_t>(id)] ? &small[static_cast<std::size_t>(id)] : nullptr;
    auto it = large.find(id);
    return it == large.end() ? nullptr : &it->second;
  }
};
const Items kItems;

// is_transparent here, together with std::equal_to<>, lets find take a string_view without
// building a std::string for each lookup.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
// Runs from "STR_ITEM_TYPE_4200001" with "P1Anima" to "STR_ITEM_TYPE_4202000" with "P2000Anima".
const TextMap kKeys = [] {
  TextMap k;
  k.reserve(2000);
  for (int i = 1; i <= 2000; ++i)
    k.emplace("STR_ITEM_TYPE_" + std::to_string(4200000 + i), "P" + std::to_string(i) + "Anima");
  return k;
}();

constexpr Announce kAnnounce[] = {{"STR_UPDATE_ANNOUNCE_TITLE1", "ini/update_announce"}};

// Goal display rows by id; the pair fields of the go-to target.
struct GoalShow {
  std::int64_t id;
  Pair event;
  const Pair* map_id;  // null for a goal without a target
};
constexpr Pair kAnimaMap = {1002, 1036};
constexpr GoalShow kGoals[] = {{301, {1, 1}, nullptr}, {401, {2, 3}, &kAnimaMap}, {501, {2, 3}, &kAnimaMap},
                               {8201, {2, 3}, &kAnimaMap}};
// Must be the smallest and largest id in kGoals: they size kGoalAt, and its builder writes without
// a range check.
constexpr std::int64_t kFirstGoal = 301, kLastGoal = 8201;
// Position in kGoals by id - kFirstGoal; -1 for none.
const std::array<std::int16_t, kLastGoal - kFirstGoal + 1> kGoalAt = [] {
  std::array<std::int16_t, kLastGoal - kFirstGoal + 1> at{};
  // 0 is a real position (goal 301), so empty slots need -1. Goal 401 lands in slot 100 with
  // position 1.
  at.fill(-1);
  for (std::size_t i = 0; i < std::size(kGoals); ++i)
    at[static_cast<std::size_t>(kGoals[i].id - kFirstGoal)] = static_cast<std::int16_t>(i);
  return at;
}();

struct Chair {
  std::int64_t x, y, z;
};
constexpr Chair kFiveSeats[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};

struct Signed {
  std::int64_t game_type, account, character, server, number, area;
  std::string name;
};
Signed g_gamex;

// Returns the place after the last digit and writes no closing zero. The error code is dropped, so
// the caller must leave enough room.
char* write_number(char* p, char* end, std::int64_t v) { return std::to_chars(p, end, v).ptr; }

}  // namespace

// Walks down from class 8: 10000 gives 2, 9999 gives 1, and a negative amount gives 0.
int blind_class(std::int64_t b) {
  for (int c = 8; c > 0; --c)
    if (b >= kBlindsLower[c - 1]) return c;
  return 0;
}

double ad_interval() { return 2.0; }

bool is_fb_task(std::int64_t id) { return id == 9012; }

std::string_view item_field(std::int64_t id, std::string_view key) {
  const Item* r = kItems.find(id);
  // Cannot miss, because the constructor always sets this row.
  if (!r) r = kItems.find(kDefaultItem);
  if (key == "icon") return r->icon;
  if (key == "name") return r->name;
  if (key == "desc") return r->desc;
  return {};
}

// On a miss the result is the caller's own view, valid only as long as the caller's bytes.
std::string_view key_text(std::string_view key) {
  auto it = kKeys.find(key);
  return it == kKeys.end() ? key : std::string_view(it->second);
}

const Announce* announce(std::string_view property, std::int64_t i) {
  // The index counts from 1 as in Lua, so 1 reads element 0.
  if (property != "announce" || i < 1 || i > static_cast<std::int64_t>(std::size(kAnnounce))) return nullptr;
  return &kAnnounce[i - 1];
}

const Pair* goal_pair(std::int64_t id, std::string_view field) {
  // Checked before the subtraction below, which would otherwise index outside kGoalAt.
  if (id < kFirstGoal || id > kLastGoal) return nullptr;
  const int at = kGoalAt[static_cast<std::size_t>(id - kFirstGoal)];
  if (at < 0) return nullptr;
  const GoalShow& g = kGoals[at];
  if (field == "MapID") return g.map_id;
  if (field == "Event") return &g.event;
  return nullptr;
}

std::int64_t chair(std::int64_t seats, std::int64_t seat, std::string_view field) {
  if (seats != 5) return -1;
  if (seat < 0 || seat >= static_cast<std::int64_t>(std::size(kFiveSeats))) return -1;
  const Chair& c = kFiveSeats[seat];
  if (field == "X") return c.x;
  if (field == "Y") return c.y;
  if (field == "Z") return c.z;
  return -1;
}

void check_code(CheckCode& out, std::int64_t type, std::int64_t account, std::int64_t character,
                std::int64_t server, std::string_view name, std::int64_t number, std::int64_t area) {
  // Set first, so that the early return reads as no result.
  out.size = 0;
  // Bounds the output: five numbers of at most 20 characters, 64 for a name of only "%" and 5
  // fixed ones make 169 of the 192 bytes. It also returns before the shared record changes.
  if (name.size() > 32) return;
  if (type == 1) {
    g_gamex.game_type = 104;
    g_gamex.account = account;
    g_gamex.character = character;
    g_gamex.server = server;
    g_gamex.number = number;
    g_gamex.area = area;
    // Skips the copy when the name is unchanged.
    if (std::string_view(g_gamex.name) != name) g_gamex.name.assign(name);
  }
  char* p = out.text;
  char* const end = out.text + sizeof out.text;
  p = write_number(p, end, account);
  p = write_number(p, end, character);
  p = write_number(p, end, server);
  for (char c : name) {
    *p++ = c;
    // Doubles the sign, so "a%" becomes "a%%" and the "%s" added after the name stays the only
    // placeholder.
    if (c == '%') *p++ = '%';
  }
  *p++ = '%';
  *p++ = 's';
  *p++ = '1';
  *p++ = '0';
  *p++ = '4';
  p = write_number(p, end, number);
  p = write_number(p, end, area);
  // The text has no closing zero, so readers must go by size.
  out.size = static_cast<std::size_t>(p - out.text);
}

}  // namespace bench::plain
