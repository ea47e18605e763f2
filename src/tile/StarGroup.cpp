#include "tile/StarGroup.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/Config.h"
#include "tile/StarGroupView.h"

void StarGroup::InitStarGroup(const ConfigLevelGame& _configLevelGame) {
  configLevelGame = _configLevelGame;
  score = SCORE_MAX;
  isCountDownTime = true;
  for (int i = 0; i < static_cast<int>(listStars.size()) && i < 3; ++i) {
    const auto& th = configLevelGame.listScrore_Stars;
    float t = static_cast<size_t>(i + 1) < th.size() ? th[static_cast<size_t>(i + 1)] : 0;
    StarGroupView::PlaceStar(listStars[static_cast<size_t>(i)], t / SCORE_MAX * BAR_WIDTH - BAR_WIDTH / 2);
  }
  StarGroupView::SetFill(imgProgress, score / SCORE_MAX);
}

void StarGroup::Update() {
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  if (Config::CheckTutorial_1() || Config::CheckTutorial_2() || Config::CheckTutorial_3() || Config::CheckTutorial_4())
    return;
  Tick(tn::Engine::Get().time().deltaTime());
}

void StarGroup::Tick(float dt) {
  countDownTimeA += dt;
  if (isCountDownTime && countDownTimeA > configLevelGame.timeA) {
    score -= dt * ConfigLevelGame::scoreInterval_Decrease;
    if (score <= 0) {
      score = 0;
      isCountDownTime = false;
    }
  }
  StarGroupView::SetFill(imgProgress, score / SCORE_MAX);
  CheckStars();
}

void StarGroup::CheckStars() {
  const auto& th = configLevelGame.listScrore_Stars;
  if (currStar <= 0 || static_cast<size_t>(currStar) >= th.size()) return;
  if (th[static_cast<size_t>(currStar)] <= std::ceil(score)) return;
  --currStar;
  LoseStarAnimation(currStar);
}

void StarGroup::AddScore() {
  if (!isCountDownTime) return;
  countDownTimeA = 0;
  score += ConfigLevelGame::scoreInterval_Increase;
  const auto& th = configLevelGame.listScrore_Stars;
  if (score >= SCORE_MAX) {
    score = SCORE_MAX;
  } else if (currStar <= 2 && static_cast<size_t>(currStar + 1) < th.size() &&
             score >= th[static_cast<size_t>(currStar + 1)]) {
    // A lost star never comes back.
    score = th[static_cast<size_t>(currStar + 1)] - 0.01f;
  }
  StarGroupView::AnimateFill(imgProgress, score / SCORE_MAX, 0.2f);
}

void StarGroup::LoseStarAnimation(int index) {
  if (index < 0 || index >= static_cast<int>(listStars.size())) return;
  StarGroupView::LoseStar(listStars[static_cast<size_t>(index)], spriteStar_Dark);
}
