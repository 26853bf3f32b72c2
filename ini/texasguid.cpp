// The scripted tutorial of the Texas hold'em table: the steps the host plays
// one after the other, each a record of what to show, read key by key; the
// raise button's image and effect offsets; the reward for finishing.
#include <memory>
#include <optional>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Pos {
  std::int64_t x, y;
};

// A step as the table gives it. The empty-card flags are stored only where
// a row sets them; an unset flag reads as its default (true).
struct StepRow {
  std::int64_t step;
  bool typesimg;
  std::string_view typestipimg;
  Pos typestippos;
  bool msgbox;
  std::string_view msgboxtext;
  Pos msgboxtextpos, msgboxpos, backpos, nextpos;
  std::string_view nexttext, backtext;
  std::optional<bool> empty_dealt_card, empty_public_cards;
};

constexpr std::int64_t kStepCount = 24;
constexpr std::nullopt_t kUnset = std::nullopt;

// Steps 1 to 3 explain the table with the text box at the top; 4 to 6 point
// at rows of the made-hands chart (the marker's image is one the art does
// not name, so "" shows none and the position stays); 7 to 18 play one hand through
// with the text box at the bottom, out of the cards' way; 19 to 24 close.
constexpr StepRow kSteps[] = {
    {1, false, "", {1, 1}, true, "STR_GUID_TEXT_1", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {2, false, "", {1, 1}, true, "STR_GUID_TEXT_2", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {3, true, "", {1, 1}, true, "STR_GUID_TEXT_4", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {4, true, "", {160, 122}, true, "STR_GUID_TEXT_5", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {5, true, "", {160, 233}, true, "STR_GUID_TEXT_6", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {6, true, "", {160, 455}, true, "STR_GUID_TEXT_7", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {7, false, "", {1, 1}, true, "STR_GUID_TEXT_8", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", true, true},
    {8, false, "", {1, 1}, true, "STR_GUID_TEXT_9", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, true},
    {9, false, "", {1, 1}, true, "STR_GUID_TEXT_10", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, true},
    {10, false, "", {1, 1}, true, "STR_GUID_TEXT_11", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, true},
    {11, false, "", {1, 1}, true, "STR_GUID_TEXT_12", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, true},
    {12, false, "", {1, 1}, true, "STR_GUID_TEXT_13", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {13, false, "", {1, 1}, true, "STR_GUID_TEXT_14", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {14, false, "", {1, 1}, true, "STR_GUID_TEXT_15", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {15, false, "", {1, 1}, true, "STR_GUID_TEXT_16", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {16, false, "", {1, 1}, true, "STR_GUID_TEXT_17", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {17, true, "", {160, 270}, true, "STR_GUID_TEXT_18", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {18, false, "", {1, 1}, true, "STR_GUID_TEXT_19", {420, 470}, {400, 430}, {480, 600}, {748, 600}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", false, false},
    {19, false, "", {1, 1}, true, "STR_GUID_TEXT_20", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {20, false, "", {1, 1}, true, "STR_GUID_TEXT_21", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {21, false, "", {1, 1}, true, "STR_GUID_TEXT_22", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {22, false, "", {1, 1}, true, "STR_GUID_TEXT_23", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {23, false, "", {1, 1}, true, "STR_GUID_TEXT_24", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK", kUnset, kUnset},
    {24, false, "", {1, 1}, true, "STR_GUID_TEXT_25", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_DONE", "STR_GUID_BTN_BACK", kUnset, kUnset},
};

// Staged players by step and the host's player index (1 is the learner's
// seat). Cards are the CardCode halves of the two hole cards, suits and ranks
// as "first,second"; "" leaves a field unset, as does a missing bet. Bet
// types are the BetAction flags; betNum is the chips in front of the seat.
struct PlayerRow {
  std::int64_t step, player;
  std::string_view name, suit, value;
  std::optional<std::int64_t> bet_type, bet_num;
};

constexpr std::nullopt_t kNoBet = std::nullopt;

constexpr PlayerRow kPlayers[] = {
    {7, 1, "STR_GUID_PLAYER_1", "", "", kNoBet, kNoBet},
    {7, 2, "STR_GUID_PLAYER_2", "", "", 0x040, 50},
    {7, 3, "STR_GUID_PLAYER_3", "", "", 0x080, 100},
    {7, 4, "STR_GUID_PLAYER_4", "", "", kNoBet, kNoBet},
    {7, 5, "STR_GUID_PLAYER_5", "", "", kNoBet, kNoBet},
    {8, 1, "STR_GUID_PLAYER_1", "1,1", "12,11", kNoBet, kNoBet},
    {8, 2, "STR_GUID_PLAYER_2", "", "", 0x040, 50},
    {8, 3, "STR_GUID_PLAYER_3", "", "", 0x080, 100},
    {8, 4, "STR_GUID_PLAYER_4", "", "", kNoBet, kNoBet},
    {8, 5, "STR_GUID_PLAYER_5", "", "", kNoBet, kNoBet},
    {9, 1, "STR_GUID_PLAYER_1", "1,1", "12,11", kNoBet, kNoBet},
    {9, 2, "STR_GUID_PLAYER_2", "", "", 0x040, 50},
    {9, 3, "STR_GUID_PLAYER_3", "", "", 0x080, 100},
    {9, 4, "STR_GUID_PLAYER_4", "", "", 0x002, 100},
    {9, 5, "STR_GUID_PLAYER_5", "", "", 0x004, 0},
    {10, 1, "STR_GUID_PLAYER_1", "1,1", "12,11", 0x010, 300},
    {10, 2, "STR_GUID_PLAYER_2", "", "", 0x040, 50},
    {10, 3, "STR_GUID_PLAYER_3", "", "", 0x080, 100},
    {10, 4, "STR_GUID_PLAYER_4", "", "", 0x002, 100},
    {10, 5, "STR_GUID_PLAYER_5", "", "", 0x004, 0},
    {11, 1, "STR_GUID_PLAYER_1", "1,1", "12,11", 0x010, 300},
    {11, 2, "STR_GUID_PLAYER_2", "", "", 0x004, 50},
    {11, 3, "STR_GUID_PLAYER_3", "", "", 0x002, 300},
    {11, 4, "STR_GUID_PLAYER_4", "", "", 0x002, 300},
    {11, 5, "STR_GUID_PLAYER_5", "", "", 0x004, 0},
    {18, 1, "STR_GUID_PLAYER_1", "1,1", "12,11", 0x002, 600},
    {18, 2, "STR_GUID_PLAYER_2", "", "", 0x004, 50},
    {18, 3, "STR_GUID_PLAYER_3", "0,2", "10,10", 0x010, 600},
    {18, 4, "STR_GUID_PLAYER_4", "3,0", "7,6", 0x002, 600},
    {18, 5, "STR_GUID_PLAYER_5", "", "", 0x004, 0},
};

// The reward id of finishing the guide, whatever the key.
constexpr std::int64_t kDoneReward = 41;

Value pos(Pos p) { return Table{{"x", p.x}, {"y", p.y}}; }

// A step's staged players: Count and one record per player; nil for a step
// without any.
Value staged_players(std::int64_t step) {
  Table players;
  std::int64_t count = 0;
  for (const PlayerRow& p : kPlayers) {
    if (p.step != step) continue;
    ++count;
    Table row{{"Name", p.name}, {"betType", p.bet_type}, {"betNum", p.bet_num}};
    if (!p.suit.empty()) row.set("suit", p.suit);
    if (!p.value.empty()) row.set("value", p.value);
    players.set(p.player, std::move(row));
  }
  if (count == 0) return {};
  players.set("Count", count);
  return players;
}

// The step table: "count" and one record per step by number.
TablePtr build_steps() {
  Table steps;
  steps.set("count", kStepCount);
  for (const StepRow& r : kSteps) {
    steps.set(r.step, Table{{"typesimg", r.typesimg},
                            {"typestipimg", r.typestipimg},
                            {"typestippos", pos(r.typestippos)},
                            {"msgbox", r.msgbox},
                            {"msgboxtext", r.msgboxtext},
                            {"msgboxtextpos", pos(r.msgboxtextpos)},
                            {"msgboxpos", pos(r.msgboxpos)},
                            {"backpos", pos(r.backpos)},
                            {"nextpos", pos(r.nextpos)},
                            {"nexttext", r.nexttext},
                            {"backtext", r.backtext},
                            {"EmptyDealtCard", r.empty_dealt_card},
                            {"EmptyPublicCards", r.empty_public_cards},
                            {"player", staged_players(r.step)}});
  }
  return Table::share(std::move(steps));
}

struct Guide {
  TablePtr steps;  // null once released
};

// The step's stored value under key; nil for a step without a record, a
// record without the key, or after the release.
Value stored(const Guide& g, const Value& step, const Value& key) {
  if (!g.steps) return {};
  return g.steps->get(step)[key];
}

// A stored value, else the getter's default. A stored false stays false.
Value or_default(Value v, Value fallback) { return v.is_nil() ? fallback : v; }

bool empty_card_flag(const Value& key) {
  auto k = key.text();
  return k && (*k == "EmptyDealtCard" || *k == "EmptyPublicCards");
}

Value player_field_default(const Value& field) {
  auto f = field.text();
  if (f && (*f == "Name" || *f == "suit" || *f == "value")) return "";
  if (f && *f == "betType") return -3;
  return 0;
}

}  // namespace

void load_texasguid(ModuleBuilder& m) {
  auto g = std::make_shared<Guide>();
  // The tables never change: built once for the process (kept_for_process).
  g->steps = kept_for_process([] { return build_steps(); });
  m.prefix("TexasGuid_");
  m.object("TexasGuid");

  m.op("GetStepCount", [g] { return g->steps ? or_default(g->steps->get("count"), 0) : Value(0); });
  // Unset flags: true for the two empty-card flags, false for any other.
  m.op("GetTypeShow", [g](const Value& step, const Value& key) {
    return or_default(stored(*g, step, key), empty_card_flag(key));
  });
  // The value, position and text getters answer what is stored, of whatever
  // kind, and their own default where nothing is.
  m.op("GetTypeValue", [g](const Value& step, const Value& key) { return or_default(stored(*g, step, key), 0); });
  m.op("GetTypePos", [g](const Value& step, const Value& key, const Value& axis) {
    return or_default(stored(*g, step, key)[axis], 0);
  });
  m.op("GetMsgBoxText", [g](const Value& step, const Value& key) { return or_default(stored(*g, step, key), ""); });
  m.op("GetPlayerCount", [g](const Value& step) { return or_default(stored(*g, step, "player")["Count"], 0); });
  m.op("GetPlayerInfo", [g](const Value& step, const Value& player, const Value& field) {
    return or_default(stored(*g, step, "player")[player][field], player_field_default(field));
  });
  m.op("GetRaiseImgOffset", [](std::optional<std::string_view> axis) -> std::int64_t {
    return axis == "x" ? 11111 : 0;
  });
  m.op("GetRaiseEffOffset", [](std::optional<std::string_view> axis) -> std::int64_t {
    if (axis == "x") return 50;
    if (axis == "y") return -5;
    return 20;
  });
  m.op("GetDoneReward", [] { return kDoneReward; });
  m.op("Unload", [g] { g->steps.reset(); });
  m.release("TexasGuid_Unload");
}

}  // namespace hall
