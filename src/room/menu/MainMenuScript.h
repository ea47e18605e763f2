#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

// The room makeover's title menu ("MainMenu"): its buttons come in one after the
// other, play leads to the room selection, rate opens the store page, the gift
// button shows a gift pop-up.
class MainMenuScript : public tn::Component {
 public:
  // Buttons with an image and a kit button each.
  tn::Ref<tn::GameObject> playButton, ppButton, rateUsButton, settingButton;
  tn::Ref<tn::GameObject> exit;
  tn::Ref<tn::GameObject> giftPop;
  // The object with the music source; also kept as bgMusic.
  tn::Ref<tn::GameObject> bgMusicInstance;
  static inline tn::GameObject* bgMusic = nullptr;

  void Start() override;
  void OnDestroy() override;

  void OnClickPlayButton();
  void OnClickRateUs();
  void RewardButtonPressed();

 private:
  void Entrance();
  bool leaving_ = false;
};
