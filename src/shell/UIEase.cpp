/*
 * Maps progress to an eased value with closed formulas, after fixing both ends at exactly 0 and 1.
 * The InOut curves are two mirrored halves that meet at 0.5 when t = 0.5.
 */
#include "shell/UIEase.h"

#include <cmath>

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that each reach 1 where the next begins, at t = 1/2.75, 2/2.75 and 2.5/2.75, with
// ever shallower dips to 0.75, 0.9375 and 0.984375.
float Bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

}  // namespace

float UIEaseValue(UIEase ease, float t) {
  // Written this way round so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  float u = 1 - t;
  switch (ease) {
    case UIEase::Linear: return t;
    case UIEase::InQuad: return t * t;
    case UIEase::OutQuad: return 1 - u * u;
    case UIEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case UIEase::InQuart: return t * t * t * t;
    case UIEase::OutQuart: return 1 - u * u * u * u;
    case UIEase::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    // Near t = 0 this is about 0.001, not 0, so the early return supplies the true end.
    case UIEase::InExpo: return std::pow(2.0f, 10 * t - 10);
    case UIEase::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case UIEase::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case UIEase::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    // At t = 0.5 this is 1 - 0.338 + 0.425, about 1.088 and so past the target.
    case UIEase::OutBack: return 1 + (kBack + 1) * -u * u * u + kBack * u * u;
    case UIEase::InOutBack: {
      float k = kBackInOut + 1;
      return t < 0.5f ? (4 * t * t * (k * 2 * t - kBackInOut)) / 2
                      : (4 * u * u * (k * -2 * u + kBackInOut) + 2) / 2;
    }
    case UIEase::InBounce: return 1 - Bounce(u);
    case UIEase::OutBounce: return Bounce(t);
    case UIEase::InOutBounce: return t < 0.5f ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
  }
  return t;
}
