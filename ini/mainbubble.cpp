// The main hall's NPC bubbles (BubbleCfg): the NPC model's settings, the
// button-shine effects of the three guides, the bubble rows and the chooser
// that answers which bubble the NPC says for a trigger, keeping its last
// choice and time between calls.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "frame/debug_log.hpp"
#include "frame/host.hpp"
#include "frame/rows.hpp"

namespace hall {

namespace {

using std::int64_t;
using std::optional;
using std::string_view;

// Bubble triggers.
enum Trigger : int64_t {
  E_BUBBLE_CLICK_NPC = 1,    // the NPC was tapped
  E_BUBBLE_ENTER_LOBBY = 2,  // the hall was entered
  E_BUBBLE_SHOW_LOBBY = 3,   // the player stays in the hall (the host's timer)
  E_BUBBLE_NEW_MAIL = 4,
  E_BUBBLE_GET_AWARD = 5,
};

// Guides played with a stay-in-hall bubble.
enum Guide : int64_t { E_GUIDE_SLOT = 1, E_GUIDE_MALL = 2, E_GUIDE_TEXAS = 3 };

// ---------------------------------------------------------------------------
// Row 0: the NPC model and the guides' shine effects. The placement is this
// client's own layout on the 1334 x 750 design screen.

struct ModelField {
  string_view name;
  int64_t number;
  string_view text;  // used when not ""
};
constexpr ModelField kModel[] = {
    {"TimeStep", 1000, ""},  // the host's timer for stay-in-hall asks, milliseconds
    {"effect", 0, "ccdl_zhujiemian"},
    {"x", 190, ""},
    {"y", 470, ""},
    {"z", 0, ""},
    {"w", 260, ""},
    {"h", 420, ""},
    {"offset_w", 0, ""},
    {"offset_h", 0, ""},
    {"base", 0, ""},
    {"guide1_effect", 0, "zjm_slottixing"},
    {"guide2_effect", 0, "zjm_gouwuche"},
    {"guide3_effect", 0, "ccdl_quickplay"},
};

Value model_field(string_view field) {
  for (const ModelField& f : kModel)
    if (f.name == field) return f.text.empty() ? Value(f.number) : Value(f.text);
  return {};
}

// ---------------------------------------------------------------------------
// Bubble rows 1 to 20. An empty optional is a field the row does not carry.

constexpr int64_t kDefaultOffsetTime = 10000;  // least pause since the last bubble, ms

struct Bubble {
  int64_t id, type;
  string_view text;
  optional<int64_t> time, guide, gold_min, gold_max, offset_time;
};
constexpr optional<int64_t> kNo;

constexpr Bubble kBubbles[] = {
    {1, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT1", 5000, kNo, kNo, kNo, 10000},
    {2, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT2", 5000, kNo, kNo, kNo, kNo},
    {3, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT4", 5000, kNo, kNo, kNo, kNo},
    {4, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT3", 5000, E_GUIDE_MALL, 0, 999, kNo},
    {5, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT2", 5000, E_GUIDE_SLOT, 0, 999, kNo},
    {6, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT6", 5000, E_GUIDE_TEXAS, 1000, 19999, kNo},
    {7, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT1", 5000, E_GUIDE_TEXAS, 1000, 19999, kNo},
    {8, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT4", 5000, kNo, kNo, kNo, kNo},
    {9, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT5", 5000, kNo, kNo, kNo, kNo},
    {10, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT6", 5000, kNo, kNo, kNo, kNo},
    {11, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT4", 5000, kNo, kNo, kNo, kNo},
    {12, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT11", 5000, kNo, kNo, kNo, kNo},
    {13, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT12", 5000, kNo, kNo, kNo, kNo},
    {14, E_BUBBLE_ENTER_LOBBY, "STR_NPC_TEXT13", 5000, kNo, kNo, kNo, kNo},
    {15, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT11", 5000, kNo, kNo, kNo, 10000},
    {16, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT12", 5000, kNo, kNo, kNo, kNo},
    {17, E_BUBBLE_CLICK_NPC, "STR_NPC_TEXT13", 5000, kNo, kNo, kNo, kNo},
    {18, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT11", 5000, E_GUIDE_MALL, 0, 999, kNo},
    {19, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT12", 5000, E_GUIDE_SLOT, 0, 999, kNo},
    {20, E_BUBBLE_SHOW_LOBBY, "STR_NPC_TEXT13", 5000, E_GUIDE_TEXAS, 1000, 19999, kNo},
};
constexpr int64_t kBubbleCount = std::size(kBubbles);

// The chooser: the bubble rows (the first stay-in-hall choice writes its
// defaults into them) and the last choice with its time, in milliseconds.
struct Chooser {
  std::array<Bubble, kBubbleCount> rows = [] {
    std::array<Bubble, kBubbleCount> r{};
    for (int64_t i = 0; i < kBubbleCount; ++i) r[i] = kBubbles[i];
    return r;
  }();
  int64_t last_id = 0;
  double last_time = 0;

  Bubble* row(int64_t id) { return row_from_1(rows, id); }
  void forget() {
    last_id = 0;
    last_time = 0;
  }
};

Value bubble_field(const Bubble& b, string_view field) {
  if (field == "type") return b.type;
  if (field == "text") return b.text;
  if (field == "time") return b.time;
  if (field == "guide") return b.guide;
  if (field == "gold_min") return b.gold_min;
  if (field == "gold_max") return b.gold_max;
  if (field == "offset_time") return b.offset_time;
  return {};
}

Value bubble_info(Chooser& c, optional<int64_t> id, optional<string_view> field, const Value& fallback) {
  if (!id || !field) return fallback;
  Value v = *id == 0 ? model_field(*field) : (c.row(*id) ? bubble_field(*c.row(*id), *field) : Value());
  return v.is_nil() ? fallback : v;
}

// The bubble to show for a trigger at time `now` (ms) with the player's gold;
// `current` is the bubble showing (0 or less, or no number: none). 0: none.
// Only the timed parts need `now`: without a finite time a shown bubble does
// not expire and no stay-in-hall row is taken, while a tap or an entry still
// draws its bubble (and the last time stays as it was).
Value bubble_id(Chooser& c, Platform& platform, const Value& trigger_arg, const Value& now_arg,
                const Value& gold_arg, const Value& current_arg) {
  const optional<int64_t> trigger = trigger_arg.whole();
  const double now = now_arg.number().value_or(NAN);
  const bool has_now = std::isfinite(now);
  const optional<double> gold = gold_arg.number();
  Value current = current_arg;
  auto current_number = [&] { return current.number().value_or(0); };

  // A tap or an entry always draws a new bubble.
  if (trigger == E_BUBBLE_CLICK_NPC || trigger == E_BUBBLE_ENTER_LOBBY) current = 0;

  // The shown bubble expires once its time has passed since it was chosen.
  if (trigger == E_BUBBLE_SHOW_LOBBY || trigger == E_BUBBLE_NEW_MAIL || trigger == E_BUBBLE_GET_AWARD) {
    const Bubble* last = c.row(c.last_id);
    if (c.last_id > 0 && current_number() == static_cast<double>(c.last_id) && last && last->time && has_now &&
        now - c.last_time > static_cast<double>(*last->time)) {
      current = -2;
      c.last_id = 0;
      c.last_time = now;
    }
  }

  if (current_number() > 0) return current;

  std::vector<int64_t> pool;
  for (Bubble& b : c.rows) {
    if (trigger != b.type) continue;
    if (b.type == E_BUBBLE_SHOW_LOBBY) {
      if (!b.time) b.time = 0;
      if (!b.gold_min) b.gold_min = 0;
      if (!b.gold_max) b.gold_max = 0;
      if (!b.offset_time) b.offset_time = kDefaultOffsetTime;
      const auto min = static_cast<double>(*b.gold_min), max = static_cast<double>(*b.gold_max);
      if (*b.offset_time <= 0 || !gold || !(min <= *gold && *gold <= max) || !has_now ||
          !(now - c.last_time >= static_cast<double>(*b.offset_time)))
        continue;
    }
    pool.push_back(b.id);
  }

  if (pool.empty()) {
    c.last_id = 0;
    return 0;
  }
  const int64_t pick = pool[static_cast<std::size_t>(platform.random(0, static_cast<int64_t>(pool.size()) - 1))];
  c.last_id = pick;
  if (has_now) c.last_time = now;
  return pick;
}

}  // namespace

void load_mainbubble(ModuleBuilder& m) {
  m.prefix("BubbleCfg_");
  m.object("BubbleCfg");
  auto chooser = std::make_shared<Chooser>();
  PlatformLink platform = m.platform_link();

  m.op("GetBubbleInfo", [chooser](optional<int64_t> id, optional<string_view> field, const Value& fallback) {
    return bubble_info(*chooser, id, field, fallback);
  });
  m.op("GetBubbleID", [chooser, platform](const Value& trigger, const Value& now, const Value& gold,
                                          const Value& current) {
    return bubble_id(*chooser, *platform, trigger, now, gold, current);
  });
  m.op("ResetBubbleData", [chooser] { chooser->forget(); });
  // The release ends the chooser's memory; the operations keep answering.
  m.op("Unload", [chooser] { chooser->forget(); });
  m.release("BubbleCfg_Unload");

  m.publish("writefile", timestamp_appender(m.platform(), "debug/mainbubble.log"));
}

}  // namespace hall
