#pragma once
#include <random>

// Whether a load of a built-in network gets a video: always at fill 1, never at 0.
inline bool FillRoll(std::mt19937& random, double fill) {
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random) < fill;
}
