#pragma once
#include <cstdint>
#include <random>

namespace tn {

// The shared random generator. Unseeded it starts from the system's entropy; a seed
// gives the same sequence on every platform (the distributions are our own, not the
// standard library's, whose output differs between implementations).
class Random {
 public:
  Random();
  // Starts the sequence again from a fixed seed (for --seed and tests).
  void Seed(uint64_t seed);
  // A whole number uniform in [min, max); min when max <= min.
  int Range(int min, int max);
  // A real number uniform in [min, max], both ends included; min when they are equal.
  float Range(float min, float max);

 private:
  std::mt19937_64 gen_;
};

}  // namespace tn
