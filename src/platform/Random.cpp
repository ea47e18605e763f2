#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace tn {

Random::Random() {
  std::random_device rd;
  uint64_t seed = (static_cast<uint64_t>(rd()) << 32) ^ rd();
  gen_.seed(seed);
}

void Random::Seed(uint64_t seed) { gen_.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Reject the few lowest draws so every value is equally likely.
  uint64_t threshold = (0 - span) % span;
  uint64_t r = gen_();
  while (r < threshold) r = gen_();
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
  if (min == max || std::isnan(min) || std::isnan(max)) return min;
  // 53 bits over 2^53 - 1 steps: 0 and 1 are both reachable, so max is too.
  constexpr double kSteps = static_cast<double>((uint64_t{1} << 53) - 1);
  double u = static_cast<double>(gen_() >> 11) / kSteps;
  double v = static_cast<double>(min) + (static_cast<double>(max) - min) * u;
  if (std::isnan(v)) return min;  // an infinite bound
  float lo = std::min(min, max);
  float hi = std::max(min, max);
  return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace tn
