/*
 * Curves that map progress t, from 0 to 1, to eased progress; the back curves leave that range.
 */
#include "engine/actions/Easing.hpp"

#include <cmath>

namespace engine::easing {
namespace {
// The customary overshoot: about 10 % past the end.
constexpr float kBack = 1.70158f;
}  // namespace

float linear(float t) { return t; }

float out(float t, float rate) { return std::pow(t, 1.0f / rate); }

float backOut(float t) {
  t -= 1.0f;
  return t * t * ((kBack + 1.0f) * t + kBack) + 1.0f;
}

float backInOut(float t) {
  constexpr float s = kBack * 1.525f;
  t *= 2.0f;
  if (t < 1.0f) {
    return (t * t * ((s + 1.0f) * t - s)) / 2.0f;
  }
  // At the midpoint t becomes -1 here and both branches give 0.5, so the curve has no jump.
  t -= 2.0f;
  return (t * t * ((s + 1.0f) * t + s)) / 2.0f + 1.0f;
}

}  // namespace engine::easing
