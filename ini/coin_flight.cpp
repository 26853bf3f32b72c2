/*
 * Maps a progress fraction to an eased one along the curve picked by a numeric code. ease rejects
 * NaN, clamps the fraction to 0 to 1 and dispatches; the helpers rely on that range. A curve
 * family is written once in its "in" form, and out and in_out derive the mirrored and the
 * two-sided form from it. No state is kept, so calls are independent.
 */
#include "ini/coin_flight.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hall::coin_flight {

namespace {

using Curve = double (*)(double);

constexpr double kPi = std::numbers::pi;

double quintic_in(double f) { return f * f * f * f * f; }
double elastic_in(double f) { return -std::exp2(10 * f - 10) * std::sin((3.33 * f - 3.58) * 2 * kPi); }
// Negative below f of about 0.63: 0.5 gives about -0.088, so results can leave 0 to 1.
double back_in(double f) { return f * f * (2.70158 * f - 1.70158); }
// Without the zero case the start would be 2^-10, not 0.
double exponential_in(double f) { return f == 0 ? 0 : std::exp2(10 * f - 10); }
double cubic_in(double f) { return f * f * f; }
double sine_in(double f) { return 1 - std::cos(f * kPi / 2); }

// Four parabolas of one steepness, each shifted to its own centre; neighbours meet at 1.
double bounce_out(double f) {
  constexpr double n = 7.5625, d = 2.75;
  if (f < 1 / d) return n * f * f;
  if (f < 2 / d) {
    f -= 1.5 / d;
    return n * f * f + 0.75;
  }
  if (f < 2.5 / d) {
    f -= 2.25 / d;
    return n * f * f + 0.9375;
  }
  f -= 2.625 / d;
  return n * f * f + 0.984375;
}
double bounce_in(double f) { return 1 - bounce_out(1 - f); }

double out(Curve in, double f) { return 1 - in(1 - f); }
// The halves join at 0.5 because in(1) is 1. Cubic at 0.75: out(0.5) = 0.875, giving 0.9375.
double in_out(Curve in, double f) { return f < 0.5 ? in(2 * f) / 2 : out(in, 2 * f - 1) / 2 + 0.5; }

}  // namespace

std::optional<double> ease(std::int64_t code, double f) {
  // Must precede the clamp, which would let NaN through.
  if (std::isnan(f)) return std::nullopt;
  f = std::clamp(f, 0.0, 1.0);
  switch (code) {
    case ACTION_ACCE_TYPE_NONE: return f;
    case ACTION_ACCE_TYPE_ACCELERATE: return 1 - std::cos(f * kPi / 2);
    case ACTION_ACCE_TYPE_DECELERATE: return std::cos((1 - f) * kPi / 2);
    case ACTION_ACCE_TYPE_QUICK: return in_out(quintic_in, f);
    case ACTION_ACCE_TYPE_QUICK_IN: return quintic_in(f);
    case ACTION_ACCE_TYPE_QUICK_OUT: return out(quintic_in, f);
    case ACTION_ACCE_TYPE_ELASTIC_IN: return elastic_in(f);
    case ACTION_ACCE_TYPE_ELASTIC_OUT: return out(elastic_in, f);
    case ACTION_ACCE_TYPE_ELASTIC: return in_out(elastic_in, f);
    case ACTION_ACCE_TYPE_EASE_BACK_IN: return back_in(f);
    case ACTION_ACCE_TYPE_EASE_BACK_OUT: return out(back_in, f);
    case ACTION_ACCE_TYPE_EASE_BACK: return in_out(back_in, f);
    case ACTION_ACCE_TYPE_EASE_ADSPEED: return f * f;
    case ACTION_ACCE_TYPE_EXPONENTIAL_IN: return exponential_in(f);
    case ACTION_ACCE_TYPE_EXPONENTIAL_OUT: return out(exponential_in, f);
    case ACTION_ACCE_TYPE_EXPONENTIAL: return in_out(exponential_in, f);
    case ACTION_ACCE_TYPE_BOUNCE_IN: return bounce_in(f);
    case ACTION_ACCE_TYPE_BOUNCE_OUT: return bounce_out(f);
    case ACTION_ACCE_TYPE_BOUNCE: return in_out(bounce_in, f);
    case ACTION_ACCE_TYPE_CUBIC_IN: return cubic_in(f);
    case ACTION_ACCE_TYPE_CUBIC_OUT: return out(cubic_in, f);
    case ACTION_ACCE_TYPE_CUBIC: return in_out(cubic_in, f);
    case ACTION_ACCE_TYPE_SIN_IN: return sine_in(f);
    case ACTION_ACCE_TYPE_SIN_OUT: return out(sine_in, f);
    case ACTION_ACCE_TYPE_SIN: return in_out(sine_in, f);
  }
  // A code without a curve gives no value.
  return std::nullopt;
}

}  // namespace hall::coin_flight
