#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "shell/Event.h"
#include "shell/KwUIButtonBehavior.h"

class UIAnimator;

namespace tn {
class Button;
}

// A kit button: on a click it plays a short animation, blocks repeated clicks (and,
// through the global gate, every other kit button) while it runs, plays the click
// sound, and fires its completion event when the animation has finished. Callers
// attach the button's action to OnPointerClickCallBack_Completed.
class KwUIButton : public tn::Component {
 public:
  bool AllowMultipleClicks = false;
  bool BlockAllButtonClicks = true;
  bool UseOnPointerClick = false;
  KwUIButtonBehavior OnPointerClick_KwUIButtonBehavior;
  Event<> OnPointerClickCallBack_Start;
  Event<> OnPointerClickCallBack_Completed;
  bool UseOnPointerDown = false;
  Event<> OnPointerDownCallBack;
  bool UseOnPointerUp = false;
  Event<> OnPointerUpCallBack;
  // Whether the re-enable timer and the gate timer run.
  bool m_disableButtonCoroutine = false;
  bool m_disableAllKwUIButtonCoroutine = false;
  // The platform button on the same element, which holds the interactable flag.
  tn::Button* m_button = nullptr;

  // The interactable flag of the button.
  bool Interactable() const;
  void SetInteractable(bool on);
  void DisableButton() { SetInteractable(false); }
  void EnableButton() { SetInteractable(true); }

  void Start() override;
  void OnDisable() override;
  bool HandlesPointer() const override { return true; }
  void OnPointerClick() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  UIAnimator* Animator();
  tn::Button* PlatformButton() const;
  // Length of the click animation, taking fresh working copies of the preset.
  float ClickDuration();
  void PlayClickAnimation();
  tn::Routine ReEnableAfter(float seconds);
  tn::Routine CompleteAfter(float seconds);

  UIAnimator* animator_ = nullptr;
  bool interactable_ = true;  // when the element has no platform button
};
