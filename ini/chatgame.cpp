// The chat button in the scenes of the casino games, by lobby game type (the
// slot machines by their style), and the wagering levels needed to share and
// to use cross-server chat.
#include <iterator>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

// The button's default rectangle, image and anchoring base. DefaultBtnX,
// DefaultBtnY and Base form an AnchoredPos: handed on unchanged, x values of
// 10000 and more included.
struct ChatBtn {
  std::int64_t x, y, w, h;
  std::string_view ani;
  std::int64_t base;
};

// By VLM_CLIENT_GAME_TYPE; game 4 (the slot machines) has records only per
// style.
struct GameRow {
  std::int64_t game;
  ChatBtn btn;
};
constexpr GameRow kGames[] = {
    {1, {30, 670, 66, 59, "paizhuo_ltbtn", 7}},            // Texas hold'em
    {2, {30, 670, 66, 59, "MetropolisMainUIChatBtn", 7}},  // Omaha
    {3, {5, 660, 84, 78, "pcliaotian_ltbtn", 7}},          // multiplayer fruit machine
    {5, {30, 660, 55, 51, "toubaozm_ltbtn", 5}},           // sic bo
};

// Slot machines by SlotStyle 0 to 2: game 4's entry holds one record per
// style.
constexpr std::int64_t kSlotGame = 4;
constexpr ChatBtn kSlotStyles[] = {
    {10090, 650, 76, 72, "slotssl_ltbtn", 7},  // 0
    {10015, 590, 80, 80, "slotshd_ltbtn", 7},  // 1
    {10015, 570, 80, 80, "slotshd_ltbtn", 7},  // 2
};

// SlotStyle by slot-machine NPC id.
struct NpcStyle {
  std::int64_t npc, style;
};
constexpr NpcStyle kNpcStyles[] = {
    {24400, 0},
    {24401, 0},
    {24403, 0},
    {24773, 0},
    {29352, 1},
    {29354, 1},
    {24774, 2},
    {29356, 2},
    {29358, 2},
};

// Wagering levels (BoYiLev) needed to share and for cross-server chat.
constexpr std::int64_t kShareBoyiLev = 15;
constexpr std::int64_t kCrossChatBoyiLev = 5;
constexpr std::int64_t kCrossChatBoyiLevReceive = 5;

const ChatBtn* find_game(std::optional<std::int64_t> game) {
  for (const GameRow& r : kGames)
    if (game == r.game) return &r.btn;
  return nullptr;
}

const ChatBtn* find_slot(std::optional<std::int64_t> npc) {
  for (const NpcStyle& r : kNpcStyles)
    if (npc == r.npc) return &kSlotStyles[r.style];
  return nullptr;
}

// The record's field; no value for an unknown field or no record.
Value field(const ChatBtn* b, std::optional<std::string_view> f) {
  if (!b || !f) return {};
  if (*f == "DefaultBtnX") return b->x;
  if (*f == "DefaultBtnY") return b->y;
  if (*f == "DefaultBtnW") return b->w;
  if (*f == "DefaultBtnH") return b->h;
  if (*f == "BtnAni") return b->ani;
  if (*f == "Base") return b->base;
  return {};
}

Value record(const ChatBtn& b) {
  return Table{{"DefaultBtnX", b.x}, {"DefaultBtnY", b.y}, {"DefaultBtnW", b.w},
               {"DefaultBtnH", b.h}, {"BtnAni", b.ani},  {"Base", b.base}};
}

// Game 4's entry: style -> the style's record.
TablePtr build_slot_entry() {
  Table entry;
  for (std::size_t s = 0; s < std::size(kSlotStyles); ++s)
    entry.set(static_cast<std::int64_t>(s), record(kSlotStyles[s]));
  return Table::share(std::move(entry));
}

}  // namespace

void load_chatgame(ModuleBuilder& m) {
  m.prefix("ChatGame_");
  m.object("ChatGame");

  // Game 4 answers, under a style, that style's whole record; under a field
  // name, no value.
  m.op("GetChatGameData", [slots = build_slot_entry()](std::optional<std::int64_t> game, const Value& f) {
    if (game == kSlotGame) return slots->get(f);
    return field(find_game(game), f.text());
  });
  m.op("GetSlotData", [](std::optional<std::int64_t> npc, std::optional<std::string_view> f) {
    return field(find_slot(npc), f);
  });
  m.op("GetShareBoyiLev", [] { return kShareBoyiLev; });
  m.op("GetCrossChatBoyiLev", [] { return kCrossChatBoyiLev; });
  m.op("GetCrossChatBoyiLevReceive", [] { return kCrossChatBoyiLevReceive; });
  // Releases nothing: the settings are constants and every entry point stays.
  m.op("Unload", [] {});
  m.release("ChatGame_Unload");
}

}  // namespace hall
