#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

// The room's video-reward button with its yes/no pop-up and its two error pop-ups.
// Confirming grants the reward to the room balance at once (no video is played). While
// a room pop-up is up the lock hides UiBtns and makes carsInterActable's buttons dead.
class RewardedVideoScript : public tn::Component {
 public:
  tn::Ref<tn::GameObject> videoAdButton;
  tn::Ref<tn::GameObject> videoAdPopUp;
  tn::Ref<tn::GameObject> NoInternetPopUp;
  tn::Ref<tn::GameObject> RewardedVideoNotAvailablePopUp;
  int coinsToAward = 25;
  std::vector<tn::Ref<tn::GameObject>> UiBtns;
  std::vector<tn::Ref<tn::GameObject>> carsInterActable;

  // The video button: opens the yes/no pop-up under the lock.
  void VideoAdButtonPressed();
  // Yes: the reward.
  void YesPressed();
  // No: closes the pop-up and releases the lock.
  void NoPressed();
  // Shows the no-network pop-up when the device is offline.
  void ShowRewardedAd();
  // Shows the not-available pop-up.
  void RewardFailed();
  // The OK buttons of the error pop-ups.
  void OkButtonPressedForRewardedVideoNotAvailable();
  void OKButtonPressedForNoInternet();
  // Hides the pop-up and plays the reward flight; the lock is released when its text fades.
  void RewardSuccessfull();
  // Shows the video button again.
  void VideoBtnDisplay();

  // The pop-up lock, applied or released.
  void ApplyLock();
  void ReleaseLock();
  // Whether the lock holds (from the video button until the reward or a refusal ends).
  bool locked() const { return locked_; }

 private:
  void SetLock(bool locked);
  bool locked_ = false;
  void CloseAndRelease(tn::GameObject* popup);
};
