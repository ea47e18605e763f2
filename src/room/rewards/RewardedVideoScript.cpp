/*
 * Offers coins through a pop-up and keeps the room locked and paused from the button press until
 * the outcome. Yes hands the amount to CoinCollectionSystem, whose final text fade calls
 * ReleaseLock and clears gamePaused. No and the two notice pop-ups end through CloseAndRelease
 * instead.
 */
#include "room/rewards/RewardedVideoScript.h"

#include "platform/Engine.h"
#include "platform/tween/DOVirtual.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "shell/GameManager1.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

namespace {

void Show(const tn::Ref<tn::GameObject>& o, bool on) {
  if (tn::GameObject* g = o.get()) g->SetActive(on);
}

void Click() {
  if (SoundManager* s = SoundManager::instance) s->PlaySound_Click();
}

}  // namespace

// UiBtns disappear while locked; carsInterActable are only made unpressable.
void RewardedVideoScript::SetLock(bool locked) {
  locked_ = locked;
  for (auto& b : UiBtns) Show(b, !locked);
  for (auto& b : carsInterActable)
    if (tn::GameObject* g = b.get()) Widget::SetInteractable(g, !locked);
}

void RewardedVideoScript::ApplyLock() { SetLock(true); }

void RewardedVideoScript::ReleaseLock() { SetLock(false); }

void RewardedVideoScript::VideoAdButtonPressed() {
  if (GameManager1::gamePaused) return;
  Show(videoAdButton, false);
  Click();
  GameManager1::gamePaused = true;
  ApplyLock();
  Show(videoAdPopUp, true);
}

void RewardedVideoScript::YesPressed() {
  Click();
  RewardSuccessfull();
}

// The pop-up closes here, but the lock stays on through the coin flight and the amount text.
void RewardedVideoScript::RewardSuccessfull() {
  Show(videoAdPopUp, false);
  if (CoinCollectionSystem* coins = CoinCollectionSystem::instance) coins->ShowOnDisplay(coinsToAward, true);
  else {
    // No coin service to end the reward: do not leave the room locked.
    ReleaseLock();
    GameManager1::gamePaused = false;
  }
  tn::Ref<RewardedVideoScript> self(this);
  // The button returns after 3 s on its own timer; if the reward is still playing then, gamePaused
  // makes VideoAdButtonPressed ignore a press.
  tn::DOVirtual::DelayedCall(3, [self] {
    if (self) self->VideoBtnDisplay();
  }).SetTarget(this);
}

void RewardedVideoScript::VideoBtnDisplay() { Show(videoAdButton, true); }

void RewardedVideoScript::CloseAndRelease(tn::GameObject* popup) {
  if (popup) popup->SetActive(false);
  Click();
  ReleaseLock();
  GameManager1::gamePaused = false;
  Show(videoAdButton, true);
}

void RewardedVideoScript::NoPressed() { CloseAndRelease(videoAdPopUp.get()); }

// Acts only when the device is offline, swapping the offer for the no-internet notice; the lock
// stays until its OK is pressed.
void RewardedVideoScript::ShowRewardedAd() {
  if (tn::Engine::Get().device().NetworkReachable()) return;
  Show(videoAdPopUp, false);
  Show(NoInternetPopUp, true);
}

void RewardedVideoScript::RewardFailed() {
  Show(videoAdPopUp, false);
  Show(RewardedVideoNotAvailablePopUp, true);
}

void RewardedVideoScript::OkButtonPressedForRewardedVideoNotAvailable() {
  CloseAndRelease(RewardedVideoNotAvailablePopUp.get());
}

void RewardedVideoScript::OKButtonPressedForNoInternet() { CloseAndRelease(NoInternetPopUp.get()); }
