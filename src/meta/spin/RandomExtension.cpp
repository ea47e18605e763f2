#include "meta/spin/RandomExtension.h"

#include "platform/Engine.h"
#include "platform/Random.h"

float RandomExtension::Total(const std::vector<float>& percentages) {
  float total = 0;
  for (float p : percentages)
    if (p > 0) total += p;
  return total;
}

int RandomExtension::RandomPercentage(const std::vector<float>& percentages) {
  if (percentages.empty()) return 0;
  float top = percentages.size() == 1 ? 100.0f : Total(percentages);
  return PickPercentage(percentages, tn::Engine::Get().random().Range(0.0f, top));
}

int RandomExtension::PickPercentage(const std::vector<float>& percentages, float r) {
  if (percentages.size() == 1) return r > percentages[0] ? 1 : 0;
  float c = 0;
  for (size_t i = 0; i < percentages.size(); ++i) {
    float p = percentages[i];
    // A zero (or broken, negative) weight has no range: a draw on its border belongs
    // to a neighbour.
    if (!(p > 0)) continue;
    if (c <= r && r <= c + p) return static_cast<int>(i) + 1;
    c += p;
  }
  return 0;
}
