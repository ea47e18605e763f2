#pragma once
#include <vector>

// Weighted random picks on the shared generator.
class RandomExtension {
 public:
  RandomExtension() = delete;

  // Picks an index by weight, 1-based; 0 when nothing could be picked. With a single
  // weight p it is a chance test: 1 when a draw from 0 to 100 lies above p.
  static int RandomPercentage(const std::vector<float>& percentages);
  // The same pick for a given draw r (0 to the sum of the weights, or 0 to 100 for a
  // single weight). A draw on the border of two weights belongs to the earlier one;
  // weights of 0 or less are never picked.
  static int PickPercentage(const std::vector<float>& percentages, float r);
  // Sum of the weights that can be picked.
  static float Total(const std::vector<float>& percentages);
};
