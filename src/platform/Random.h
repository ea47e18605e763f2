#pragma once
#include <cstdint>
#include <random>

namespace tn {

// Placeholder until the shared generator lands.
class Random {
 public:
  Random() : gen_(std::random_device{}()) {}
  int Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(gen_() % static_cast<uint64_t>(max - min));
  }
  float Range(float min, float max) {
    double u = static_cast<double>(gen_() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
    return static_cast<float>(min + (max - min) * u);
  }
  void Seed(uint64_t s) { gen_.seed(s); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace tn
