// The scripted tutorial of the Texas hold'em table: the steps the host plays
// one after the other, each a record of what to show, read key by key; the
// raise button's image and effect offsets; the reward for finishing.
#include <memory>
#include <string_view>

#include "frame/host.hpp"

namespace hall {

namespace {

struct Pos {
  std::int64_t x, y;
};

// A step as the table gives it. Steps set neither empty-card flag nor staged
// players unless a row says so (none of these does).
struct StepRow {
  std::int64_t step;
  bool typesimg;
  std::string_view typestipimg;
  Pos typestippos;
  bool msgbox;
  std::string_view msgboxtext;
  Pos msgboxtextpos, msgboxpos, backpos, nextpos;
  std::string_view nexttext, backtext;
};

constexpr std::int64_t kStepCount = 24;

// Steps 4 to 24 are not given: they are left out, so their getters answer
// the defaults.
constexpr StepRow kSteps[] = {
    {1, false, "", {1, 1}, true, "STR_GUID_TEXT_1", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK"},
    {2, false, "", {1, 1}, true, "STR_GUID_TEXT_2", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK"},
    {3, true, "", {1, 1}, true, "STR_GUID_TEXT_4", {620, 60}, {600, 20}, {680, 190}, {948, 190}, "STR_GUID_BTN_NEXT", "STR_GUID_BTN_BACK"},
};

// The reward id of finishing the guide, whatever the key.
constexpr std::int64_t kDoneReward = 41;

Value pos(Pos p) { return Table{{"x", p.x}, {"y", p.y}}; }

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
                            {"backtext", r.backtext}});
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
  g->steps = build_steps();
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
