#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "tile/ConfigLevelGame.h"

namespace tn {
class Image;
}

// The star meter: a score that starts full, drains after a grace time without a match,
// and loses a star for good each time it falls below that star's threshold.
class StarGroup : public tn::Component {
 public:
  static constexpr float SCORE_MAX = 100.0f;
  // Width of the score bar in canvas units; the stars sit at their thresholds on it.
  static constexpr float BAR_WIDTH = 573.0f;

  std::vector<tn::Image*> listStars;
  std::string spriteStar_Normal, spriteStar_Dark;
  tn::Image* imgProgress = nullptr;
  int currStar = 3;
  bool isCountDownTime = false;
  ConfigLevelGame configLevelGame;
  float countDownTimeA = 0;
  float score = SCORE_MAX;

  // Takes the level's tuning and fills the meter.
  void InitStarGroup(const ConfigLevelGame& _configLevelGame);
  void Update() override;
  // A match of three: restarts the grace time and refills a little, never past a lost star.
  void AddScore();
  int GetCurrStar() const { return currStar; }
  // Continuing after a loss changes nothing on the meter.
  void Revive_InitStarGroup() {}

  // Drains by dt seconds of play (the per-frame step without its play and tutorial guard).
  void Tick(float dt);

 private:
  void CheckStars();
  void LoseStarAnimation(int index);
};
