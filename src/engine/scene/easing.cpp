/*
 * Turns the share of time that has passed into the share of a change that is done. The ease
 * function settles both ends itself, so a curve only sees values strictly between 0 and 1. The
 * slow starts are plain functions, from which out and inOut build the slow ends by mirroring.
 */
#include <cmath>
#include <numbers>

#include "engine/scene/transitions.h"

namespace quibbel {
namespace {

using std::numbers::pi;
// The slow start of an easing; its slow end is the same curve turned around.
using Curve = double (*)(double);

double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return std::pow(t, 4); }
double quint(double t) { return std::pow(t, 5); }
double sine(double t) { return 1 - std::cos(t * pi / 2); }
double expo(double t) { return std::exp2(10 * (t - 1)); }
double circ(double t) { return 1 - std::sqrt(1 - t * t); }
// Swings once in 0.3 of the time. Turned around by out, it stands at about 1.354 when t is 0.15,
// well past the goal.
double elastic(double t) { return expo(t) * std::cos((t - 1) * 2 * pi / 0.3); }

double back(double t) {
  // Overshoots by a tenth.
  constexpr double kOvershoot = 1.70158;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double out(Curve curve, double t) { return 1 - curve(1 - t); }
double inOut(Curve curve, double t) {
  return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

// A fall that takes one unit of time, then three hops, each half as long as the one before.
double bounce(double t) {
  // The fall and the hops of 1, 0.5 and 0.25 add up to 2.75.
  double time = t * 2.75;
  if (time < 1) return time * time;
  time -= 1;
  double hop = 1;
  // At a t of 0.8 the time is 2.2, which is 0.2 into the second hop and gives 1 - 0.2 * 0.3 =
  // 0.94. The test on hop keeps rounding from starting a fourth.
  for (; time > hop && hop > 0.25; hop /= 2) time -= hop;
  return 1 - time * (hop - time);
}

}  // namespace

double ease(Easing easing, double progress) {
  const double t = progress;
  // Written this way round so that NaN gives 0 too.
  if (!(t > 0)) return 0;
  if (t >= 1) return easing == Easing::continuousLoop ? 0 : 1;
  // clang-format off
  switch (easing) {
    case Easing::linear:         return t;
    case Easing::inQuad:         return quad(t);
    case Easing::outQuad:        return out(quad, t);
    case Easing::inOutQuad:      return inOut(quad, t);
    case Easing::inCubic:        return cubic(t);
    case Easing::outCubic:       return out(cubic, t);
    case Easing::inOutCubic:     return inOut(cubic, t);
    case Easing::outQuart:       return out(quart, t);
    case Easing::outQuint:       return out(quint, t);
    case Easing::inSine:         return sine(t);
    case Easing::outSine:        return out(sine, t);
    case Easing::inOutSine:      return inOut(sine, t);
    case Easing::inExpo:         return expo(t);
    case Easing::outExpo:        return out(expo, t);
    case Easing::inOutExpo:      return inOut(expo, t);
    case Easing::outCirc:        return out(circ, t);
    case Easing::inBack:         return back(t);
    case Easing::outBack:        return out(back, t);
    case Easing::inOutBack:      return inOut(back, t);
    case Easing::outElastic:     return out(elastic, t);
    case Easing::outBounce:      return bounce(t);
    // Rises to 1 at half time and comes back: 0.25 and 0.75 both give 0.5.
    case Easing::continuousLoop: return 1 - std::abs(2 * t - 1);
  }
  // clang-format on
  return t;
}

}  // namespace quibbel
