// The host's coin-flight player: its action and easing codes and the easing
// curves it runs a move along. These are the player's own numbering; the UI
// tween codes of the host are a separate numbering and are never used here.
#pragma once

#include <cstdint>
#include <optional>

namespace hall::coin_flight {

// The action of one step of a coin effect (its `actionType`).
enum ActionType : std::int64_t {
  ACTION_TYPE_MOVE = 1,      // from the coin's start to its end position
  ACTION_TYPE_FADE = 2,      // opacity 0 (clear) to 255 (opaque)
  ACTION_TYPE_SCALE = 3,     // size factors, 1.0 the coin's own size
  ACTION_TYPE_PARABOLA = 4,  // along a parabola
};
// No coin effect uses the parabola; its fields (height, arcs) are not known
// here, so no row carries one.

// The easing of a move (its `actionAcceType`).
enum AcceType : std::int64_t {
  ACTION_ACCE_TYPE_NONE = 0,
  ACTION_ACCE_TYPE_ACCELERATE = 1,
  ACTION_ACCE_TYPE_DECELERATE = 2,
  ACTION_ACCE_TYPE_QUICK = 3,
  ACTION_ACCE_TYPE_QUICK_IN = 4,
  ACTION_ACCE_TYPE_QUICK_OUT = 5,
  ACTION_ACCE_TYPE_ELASTIC_IN = 6,
  ACTION_ACCE_TYPE_ELASTIC_OUT = 7,
  ACTION_ACCE_TYPE_ELASTIC = 8,
  ACTION_ACCE_TYPE_EASE_BACK_IN = 9,
  ACTION_ACCE_TYPE_EASE_BACK_OUT = 10,
  ACTION_ACCE_TYPE_EASE_BACK = 11,
  ACTION_ACCE_TYPE_EASE_ADSPEED = 12,
  ACTION_ACCE_TYPE_EXPONENTIAL_IN = 13,
  ACTION_ACCE_TYPE_EXPONENTIAL_OUT = 14,
  ACTION_ACCE_TYPE_EXPONENTIAL = 15,
  ACTION_ACCE_TYPE_BOUNCE_IN = 16,
  ACTION_ACCE_TYPE_BOUNCE_OUT = 17,
  ACTION_ACCE_TYPE_BOUNCE = 18,
  ACTION_ACCE_TYPE_CUBIC_IN = 19,
  ACTION_ACCE_TYPE_CUBIC_OUT = 20,
  ACTION_ACCE_TYPE_CUBIC = 21,
  ACTION_ACCE_TYPE_SIN_IN = 22,
  ACTION_ACCE_TYPE_SIN_OUT = 23,
  ACTION_ACCE_TYPE_SIN = 24,
};

// The share of a move's change done when the share f of its duration has
// passed (f is clamped to 0..1). Nothing for a code outside 0 to 24 or a NaN.
//
// Codes 0 to 6, 9 and 10 are the player's stated curves, with Qin(f) = f^5,
// Ein(f) = -2^(10f - 10) sin((3.33f - 3.58) 2 pi) and
// Bin(f) = f^2 (2.70158f - 1.70158). For the others: an "out" curve is the
// mirror 1 - In(1 - f) of its "in" curve, an in-and-out curve runs In(2f)/2
// below f = 0.5 and Out(2f - 1)/2 + 0.5 from there (as the quintic code 3
// does); exponential in is 2^(10f - 10) (0 at f = 0), bounce out the usual
// four-arc bounce, cubic in f^3, sine in 1 - cos(f pi/2); code 12, the second
// accelerating curve, is f^2.
std::optional<double> ease(std::int64_t code, double f);

}  // namespace hall::coin_flight
