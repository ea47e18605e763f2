/*
 * Runs a draining score and takes stars away as it falls. On a frame of play Update passes the
 * frame time to Tick, which lowers the score once the grace time is over, redraws the bar and lets
 * CheckStars compare the score with one threshold. AddScore works the other way, raising the score
 * and restarting the grace timer. currStar is both the number of stars left and the index of the
 * threshold to check next.
 */
#include "tile/StarGroup.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/Config.h"
#include "platform/Random.h"
#include "platform/tween/DOTo.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

void StarGroup::InitStarGroup(const ConfigLevelGame& _configLevelGame) {
  configLevelGame = _configLevelGame;
  score = SCORE_MAX;
  isCountDownTime = true;
  for (int i = 0; i < static_cast<int>(listStars.size()) && i < 3; ++i) {
    const auto& th = configLevelGame.listScrore_Stars;
    // Star i stands at threshold i + 1, so entry 0 places no star. A threshold of 80 gives x = 0.8
    // * 573 - 286.5 = 171.9; a missing entry counts as 0 and gives -286.5.
    float t = static_cast<size_t>(i + 1) < th.size() ? th[static_cast<size_t>(i + 1)] : 0;
    if (tn::Image* star = listStars[static_cast<size_t>(i)])
      star->transform().rect().anchoredPosition = {t / SCORE_MAX * BAR_WIDTH - BAR_WIDTH / 2, 0};
  }
  if (imgProgress) imgProgress->SetFillAmount(score / SCORE_MAX);
}

void StarGroup::Update() {
  if (Config::gameState != Config::GAME_STATE::PLAYING) return;
  // Tutorials hold the grace timer as well as the score, since both run in Tick.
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
      // From here AddScore returns early, so a match cannot refill an emptied meter.
      isCountDownTime = false;
    }
  }
  if (imgProgress) imgProgress->SetFillAmount(score / SCORE_MAX);
  CheckStars();
}

void StarGroup::CheckStars() {
  const auto& th = configLevelGame.listScrore_Stars;
  if (currStar <= 0 || static_cast<size_t>(currStar) >= th.size()) return;
  // Rounding up favours the player: with a threshold of 80 the star stays at 79.01 and goes at 79.
  // One call takes at most one star.
  if (th[static_cast<size_t>(currStar)] <= std::ceil(score)) return;
  --currStar;
  LoseStarAnimation(currStar);
}

// With currStar at 2 and entry 3 at 80, a rise from 78 to 82 is cut back to 79.99.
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
  if (!imgProgress) return;
  // Without this, a second match within 0.2 s would leave two tweens writing the same fill.
  // SetTarget below is what lets the kill find the earlier one.
  if (tn::TweenManager* tweens = tn::TweenManager::Current()) tweens->KillTarget(imgProgress);
  tn::Image* bar = imgProgress;
  tn::DOTo([bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, score / SCORE_MAX, 0.2f)
      .SetEase(tn::Ease::Linear)
      .SetTarget(bar);
}

void StarGroup::LoseStarAnimation(int index) {
  if (index < 0 || index >= static_cast<int>(listStars.size())) return;
  tn::Image* star = listStars[static_cast<size_t>(index)];
  if (!star) return;
  tn::Transform& t = star->transform();
  const float angle = tn::Engine::Get().random().Range(90.0f, 180.0f);
  const std::string dark = spriteStar_Dark;
  // The callback owns a copy of the sprite name and a reference to the star, so it does not depend
  // on this component. It runs when the scale has reached zero, which hides the swap.
  tn::Ref<tn::Image> keep(star);
  tn::Sequence::Create()
      .Insert(0, tn::DOScale(t, 0.0f, 0.1f).SetEase(tn::Ease::OutQuad))
      .Insert(0, tn::DOLocalRotate(t, angle, 0.1f).SetEase(tn::Ease::OutQuad))
      .InsertCallback(0.1f,
                      [keep, dark] {
                        // The dark star takes the lit one's place and size: our
                        // pictures are drawn larger than the meter shows them.
                        if (keep) keep->SetSprite(dark, false);
                      })
      .Insert(0.15f, tn::DOLocalRotate(t, 0, 0.2f).SetEase(tn::Ease::OutBounce))
      .Insert(0.15f, tn::DOScale(t, 1.0f, 0.2f).SetEase(tn::Ease::OutBounce))
      .SetTarget(star);
}
