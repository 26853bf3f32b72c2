// The emote picker of a poker table and the place where each seat's emote
// shows.
#include <array>
#include <memory>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Point {
  std::int64_t x, y;
};

// Emote settings.
constexpr std::int64_t kEmotionSize = 80;       // shown size
constexpr std::int64_t kEmotionRealSize = 100;  // real size
constexpr std::int64_t kEmotionNum = 8;
constexpr std::int64_t kBase = 5;

// The in-game emote page: 24 emotes from id 701.
constexpr std::int64_t kShowNum = 24;
constexpr std::int64_t kShowIndex = 701;

// Picker slots with their own positions (0 to 7); every later slot stands
// where slot 7 stands.
constexpr Point kSlotPos[] = {
    {60, 320},   // 0
    {103, 200},  // 1
    {190, 100},  // 2
    {325, 30},   // 3
    {460, 30},   // 4
    {605, 100},  // 5
    {685, 200},  // 6
    {740, 320},  // 7
};

struct Slot {
  std::int64_t x, y, icon_id;
};

// Slots 0 to 23; slot n shows emote 701 + n.
constexpr auto kSlots = [] {
  std::array<Slot, kShowNum> slots{};
  constexpr std::size_t own = std::size(kSlotPos);
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const Point& p = kSlotPos[n < own ? n : own - 1];
    slots[n] = {p.x, p.y, kShowIndex + static_cast<std::int64_t>(n)};
  }
  return slots;
}();

// Where a seat's emote shows: seat 0 is the player.
constexpr Point kSeatPos[] = {
    {616, 514},   // 0
    {338, 490},   // 1
    {74, 415},    // 2
    {112, 160},   // 3
    {375, 40},    // 4
    {867, 40},    // 5
    {1130, 160},  // 6
    {1168, 415},  // 7
    {904, 490},   // 8
};

// The row at index i, or null outside the rows.
template <class Rows>
auto at(const Rows& rows, std::optional<std::int64_t> i) -> decltype(&rows[0]) {
  return i && *i >= 0 && *i < static_cast<std::int64_t>(std::size(rows)) ? &rows[*i] : nullptr;
}

std::optional<std::int64_t> slot_field(const Slot& s, std::string_view f) {
  if (f == "x") return s.x;
  if (f == "y") return s.y;
  if (f == "IconId") return s.icon_id;
  return std::nullopt;
}

std::optional<std::int64_t> axis(const Point& p, std::string_view a) {
  if (a == "x") return p.x;
  if (a == "y") return p.y;
  return std::nullopt;
}

// The emote settings; the release drops them (the seat positions are
// constants and stay).
struct Emotes {
  TablePtr rect;  // the slot record handed out whole: slot -> {x, y, IconId}; null once dropped
};

TablePtr build_rect() {
  Table rect;
  for (std::size_t n = 0; n < kSlots.size(); ++n) {
    const Slot& s = kSlots[n];
    rect.set(static_cast<std::int64_t>(n), Table{{"x", s.x}, {"y", s.y}, {"IconId", s.icon_id}});
  }
  return Table::share(std::move(rect));
}

}  // namespace

void load_pokeremoji(ModuleBuilder& m) {
  auto e = std::make_shared<Emotes>();
  e->rect = build_rect();
  m.prefix("PokerEmoji_");
  m.object("PokerEmoji");

  // A setting by name; 0 for any other name and after the release.
  m.op("GetPokerEmotion", [e](std::optional<std::string_view> name) -> Value {
    if (!e->rect || !name) return 0;
    if (*name == "EmotionSize") return kEmotionSize;
    if (*name == "EmotionRealSize") return kEmotionRealSize;
    if (*name == "EmotionNum") return kEmotionNum;
    if (*name == "Base") return kBase;
    if (*name == "Rect") return e->rect;
    return 0;
  });
  // A picker slot's x, y or IconId; 0 when the slot or field has none.
  m.op("GetPokerEmotionRect", [e](std::optional<std::int64_t> slot, std::optional<std::string_view> f) {
    const Slot* s = e->rect ? at(kSlots, slot) : nullptr;
    auto v = s && f ? slot_field(*s, *f) : std::nullopt;
    return v.value_or(0);
  });
  // A seat's emote position; 0 when the seat or field has none.
  m.op("GetTableEmojiShowPos", [](std::optional<std::int64_t> seat, std::optional<std::string_view> a) {
    const Point* p = at(kSeatPos, seat);
    auto v = p && a ? axis(*p, *a) : std::nullopt;
    return v.value_or(0);
  });
  m.op("GetShowNum", [] { return kShowNum; });
  m.op("GetShowIndex", [] { return kShowIndex; });
  m.op("Unload", [e] { e->rect.reset(); });
  m.release("PokerEmoji_Unload");
}

}  // namespace hall
