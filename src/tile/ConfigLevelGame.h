#pragma once
#include <vector>

// Scoring settings of one level; a level file may override every field.
struct ConfigLevelGame {
  // Points lost per second while the score falls.
  static constexpr float scoreInterval_Decrease = 1.0f;
  // Points won by each match of three.
  static constexpr float scoreInterval_Increase = 3.0f;

  // Seconds after the start or the last match during which the score holds.
  float timeA = 5.0f;
  // Score needed to keep k stars, at index k.
  std::vector<float> listScrore_Stars{0.0f, 25.0f, 50.0f, 75.0f};
  // Coins by stars held at the win.
  std::vector<int> listRewards_CoinValue{2, 1, 2, 3};
  // Carried with the level; nothing reads them yet.
  std::vector<int> listXReward_Value{2, 3, 4, 5};
  std::vector<int> listXReward_Percent{50, 20, 20, 10};
};
