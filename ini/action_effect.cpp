// UI tween effects: named sequences of moves, fades, scalings, curves and
// waits that the host's UI tween player runs on a window or widget. An
// effect's row 0 holds its execution type, rows 1 to n its actions in order;
// the host works out the total time from the rows.
//
// The codes are the UI tween player's own numbering; the coin-flight player
// (ini/coin_flight.hpp) numbers its actions and easings differently and
// neither set is used for the other.
//
// Entry points only (no module object). Release withdraws the four names.
#include <iterator>

#include "frame/host.hpp"

namespace hall {

namespace {

// The action of a row (`nActionType`).
enum ActionType : std::int64_t {
  ACTION_TYPE_MOVE = 1,      // by xDis, yDis
  ACTION_TYPE_FADE = 2,      // beginFadeValue to endFadeValue
  ACTION_TYPE_SCALE = 3,     // beginScaleX/Y to endScaleX/Y
  ACTION_TYPE_BEZIER = 4,    // to xDis, yDis along a cubic curve; ctrlPos1XDis ... ctrlPos2YDis
  ACTION_TYPE_PARABOLA = 5,  // to xDis, yDis; nHigh the height, nJumper (at least 1) the arcs
  ACTION_TYPE_DELAY = 6,
  ACTION_TYPE_MOVE_EX = 7,   // a move that also takes absolute coordinates
  ACTION_TYPE_HIDE = 101,
};
// No effect uses the wait, absolute move or hide yet; their fields are not
// known here, so no row carries them.

// How an effect's actions run (`execType` of row 0).
enum ExecType : std::int64_t {
  SPAWN = 0,  // all at once
  SEQUE = 1,  // one after another
};

// The easing of an action (`nActionAcceType`); a family's name without a
// suffix is its in-and-out curve. fOvershoot tunes the elastic and back
// curves, fPeriod the elastic ones. Code 12 is not assigned.
enum EaseType : std::int64_t {
  EASE_TYPE_NONE = 0,
  EASE_TYPE_ACCELERATE = 1,
  EASE_TYPE_DECELERATE = 2,
  EASE_TYPE_QUINT_IN = 3,
  EASE_TYPE_QUINT_OUT = 4,
  EASE_TYPE_QUINT = 5,
  EASE_TYPE_ELASTIC_IN = 6,
  EASE_TYPE_ELASTIC_OUT = 7,
  EASE_TYPE_ELASTIC = 8,
  EASE_TYPE_EASE_BACK_IN = 9,
  EASE_TYPE_EASE_BACK_OUT = 10,
  EASE_TYPE_EASE_BACK = 11,
  EASE_TYPE_EXPONENTIAL_IN = 13,
  EASE_TYPE_EXPONENTIAL_OUT = 14,
  EASE_TYPE_EXPONENTIAL = 15,
  EASE_TYPE_BOUNCE_IN = 16,
  EASE_TYPE_BOUNCE_OUT = 17,
  EASE_TYPE_BOUNCE = 18,
  EASE_TYPE_CUBIC_IN = 19,
  EASE_TYPE_CUBIC_OUT = 20,
  EASE_TYPE_CUBIC = 21,
  EASE_TYPE_SIN_IN = 22,
  EASE_TYPE_SIN_OUT = 23,
  EASE_TYPE_SIN = 24,
  EASE_TYPE_QUAD_IN = 25,
  EASE_TYPE_QUAD_OUT = 26,
  EASE_TYPE_QUAD = 27,
  EASE_TYPE_QUART_IN = 28,
  EASE_TYPE_QUART_OUT = 29,
  EASE_TYPE_QUART = 30,
  EASE_TYPE_CIRC_IN = 31,
  EASE_TYPE_CIRC_OUT = 32,
  EASE_TYPE_CIRC = 33,
};

// One action row; a field left empty is absent from the row (the host
// applies its own default). Scalings and moves here act on both axes alike.
struct Action {
  std::int64_t type = 0;                        // 0: no action in this place
  std::int64_t interval = 0;                    // dwIntervalTime, ms, never 0
  std::optional<std::int64_t> delay{};          // dwDelayPlayTime, ms
  std::optional<std::int64_t> easing{};         // nActionAcceType
  std::optional<double> overshoot{};            // fOvershoot
  std::optional<std::int64_t> x{}, y{};         // xDis, yDis
  std::optional<double> scale_from{}, scale_to{};
  std::optional<std::int64_t> fade_from{}, fade_to{};
};

struct Effect {
  std::string_view id;
  std::int64_t exec;  // ExecType
  Action actions[2];
};

constexpr Effect kEffects[] = {
    // An interactive prop won by an in-table task.
    {"1", SPAWN, {{.type = ACTION_TYPE_MOVE, .interval = 1000, .x = 0, .y = -100},
                  {.type = ACTION_TYPE_FADE, .interval = 1000, .fade_from = 255, .fade_to = 1}}},
    // The general notice of a completed task.
    {"2", SPAWN, {{.type = ACTION_TYPE_MOVE, .interval = 1500, .x = 0, .y = 0},
                  {.type = ACTION_TYPE_MOVE, .interval = 1500, .delay = 2000, .x = 0, .y = -150}}},
    // Shrink and grow.
    {"2602_1018", SPAWN, {{.type = ACTION_TYPE_SCALE, .interval = 400, .easing = EASE_TYPE_EASE_BACK_OUT,
                           .overshoot = 1.5, .scale_from = 1, .scale_to = 0.1}}},
    {"2602_10181", SPAWN, {{.type = ACTION_TYPE_SCALE, .interval = 400, .easing = EASE_TYPE_EASE_BACK_OUT,
                            .overshoot = 1.5, .scale_from = 0.1, .scale_to = 1}}},
    // The first top-up window growing in and shrinking out.
    {"3", SEQUE, {{.type = ACTION_TYPE_SCALE, .interval = 500, .easing = EASE_TYPE_EASE_BACK_OUT,
                   .overshoot = 1.5, .scale_from = 0.1, .scale_to = 1.0}}},
    {"4", SPAWN, {{.type = ACTION_TYPE_SCALE, .interval = 500, .easing = EASE_TYPE_QUINT_OUT, .overshoot = 1.5,
                   .scale_from = 1.0, .scale_to = 0.1},
                  {.type = ACTION_TYPE_FADE, .interval = 400, .fade_from = 255, .fade_to = 1}}},
    // A reward rising off its slot and fading out.
    {"5", SPAWN, {{.type = ACTION_TYPE_MOVE, .interval = 800, .x = 0, .y = -120},
                  {.type = ACTION_TYPE_FADE, .interval = 800, .fade_from = 255, .fade_to = 1}}},
    // A notice swelling once and settling back.
    {"6", SEQUE, {{.type = ACTION_TYPE_SCALE, .interval = 200, .easing = EASE_TYPE_EASE_BACK_OUT,
                   .overshoot = 1.5, .scale_from = 1.0, .scale_to = 1.2},
                  {.type = ACTION_TYPE_SCALE, .interval = 200, .easing = EASE_TYPE_EASE_BACK_OUT,
                   .overshoot = 1.5, .scale_from = 1.2, .scale_to = 1.0}}},
};

Table action_row(const Action& a) {
  return Table{{"nActionType", a.type},         {"dwIntervalTime", a.interval},
               {"dwDelayPlayTime", a.delay},    {"nActionAcceType", a.easing},
               {"fOvershoot", a.overshoot},     {"xDis", a.x},
               {"yDis", a.y},                   {"beginScaleX", a.scale_from},
               {"beginScaleY", a.scale_from},   {"endScaleX", a.scale_to},
               {"endScaleY", a.scale_to},       {"beginFadeValue", a.fade_from},
               {"endFadeValue", a.fade_to}};
}

// Effect id -> {0: {execType}, 1..n: actions}.
Table build() {
  Table effects;
  for (const Effect& e : kEffects) {
    Table rows;
    rows.set(0, Table{{"execType", e.exec}});
    for (const Action& a : e.actions)
      if (a.type != 0) rows.push(action_row(a));
    effects.set(e.id, std::move(rows));
  }
  return effects;
}

constexpr const char* kNames[] = {"action_effect_GetActionCfg", "action_effect_GetActionNum",
                                  "action_effect_GetActionExecType", "action_effect_Unload"};

}  // namespace

void load_action_effect(ModuleBuilder& m) {
  auto effects = Table::share(build());
  HostLink host = m.host_link();
  m.prefix("action_effect_");

  // A field of a row; no value when any of the three is.
  m.entry("action_effect_GetActionCfg", [effects](const Value& index, const Value& key, const Value& name) -> Value {
    if (index.is_nil() || key.is_nil() || name.is_nil()) return {};
    return effects->get(index)[key][name];
  });
  // The action rows counted from 1 up to the first missing one.
  m.entry("action_effect_GetActionNum", [effects](const Value& index) -> std::int64_t {
    const Table* rows = effects->get(index).table();
    return rows ? rows->length() : 0;
  });
  m.entry("action_effect_GetActionExecType", [effects](const Value& index) {
    Value exec = effects->get(index)[0]["execType"];
    return exec.is_nil() ? Value(std::int64_t{SPAWN}) : exec;
  });
  m.entry("action_effect_Unload", [host] {
    for (const char* n : kNames) host->registry().withdraw(n);
  });
  m.release("action_effect_Unload");
}

}  // namespace hall
