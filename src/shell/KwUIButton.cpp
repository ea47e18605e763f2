/*
 * Runs a button click from press to completion. OnPointerClick filters the press, takes one
 * duration from the animation preset and hands it to up to three timers: this button's
 * re-enabling, the global gate's reopening and the completion event. The start event and the
 * animation come right after the first two are set up. The two m_ flags record which blocking is
 * still pending, and OnDisable uses one of them to undo an unfinished click.
 */
#include "shell/KwUIButton.h"

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "shell/SettingKwUIButton.h"
#include "shell/SoundManager.h"
#include "shell/UIAnimator.h"

using AnimType = KwUIButtonBehavior::AnimationType;

// The lookup is cached even though the method is const, hence the const_cast. A miss is not
// cached, so a platform button added later is still found.
tn::Button* KwUIButton::PlatformButton() const {
  auto* self = const_cast<KwUIButton*>(this);
  if (!self->m_button) self->m_button = gameObject()->GetComponent<tn::Button>();
  return self->m_button;
}

bool KwUIButton::Interactable() const {
  tn::Button* b = PlatformButton();
  return b ? b->interactable : interactable_;
}

void KwUIButton::SetInteractable(bool on) {
  if (tn::Button* b = PlatformButton()) b->interactable = on;
  interactable_ = on;
}

UIAnimator* KwUIButton::Animator() {
  if (!animator_) animator_ = UIAnimator::Of(gameObject());
  return animator_;
}

void KwUIButton::Start() {
  Animator();  // records the start values once the scene has placed the button
  OnPointerClickCallBack_Start.Subscribe([] {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Click();
  });
}

float KwUIButton::ClickDuration() {
  KwUIButtonBehavior& b = OnPointerClick_KwUIButtonBehavior;
  switch (b.ButtonAnimationType) {
    case AnimType::Punch:
      b.PunchAnimation = b.uiAnimationData.Animation;
      return b.PunchAnimation.TotalDuration();
    case AnimType::State:
      b.StateAnimation = b.uiAnimationData.Animation;
      return b.StateAnimation.TotalDuration();
    case AnimType::Animator: return 0;
  }
  return 0;
}

void KwUIButton::OnPointerClick() {
  // AllowMultipleClicks alone does not let a quick second click through: while
  // BlockAllButtonClicks is on, the first click closes the gate that is tested here.
  if (!UseOnPointerClick || !SettingKwUIButton::isClickAvaiable || !Interactable()) return;
  // A press that scrolled a list is no click of a button in it.
  if (tn::Button* b = PlatformButton(); b && b->scrolled()) return;
  float d = ClickDuration();
  if (!AllowMultipleClicks) {
    DisableButton();
    m_disableButtonCoroutine = true;
    StartRoutine(ReEnableAfter(d));
  }
  if (BlockAllButtonClicks) {
    m_disableAllKwUIButtonCoroutine = true;
    tn::Ref<KwUIButton> self(this);
    // The gate's keeper holds this callback, not the button, so it goes through a Ref and tests it
    // before touching the flag.
    SettingKwUIButton::CloseFor(d, [self] {
      if (KwUIButton* b = self.get()) b->m_disableAllKwUIButtonCoroutine = false;
    });
  }
  OnPointerClickCallBack_Start.Raise();
  PlayClickAnimation();
  StartRoutine(CompleteAfter(d));
}

void KwUIButton::PlayClickAnimation() {
  KwUIButtonBehavior& b = OnPointerClick_KwUIButtonBehavior;
  UIAnimator* a = Animator();
  if (b.ButtonAnimationType == AnimType::Punch) {
    b.PunchAnimation = b.uiAnimationData.Animation;
    b.PunchAnimation.animationType = UIAnimationType::Punch;
    // Running punches are stopped before the resets, so that a repeated click swings from the
    // start values and not from mid-swing. Only the parts that this punch animates are reset.
    a->StopAll(UIAnimationType::Punch, true);
    if (b.PunchAnimation.move.enabled) a->ResetPosition();
    if (b.PunchAnimation.rotate.enabled) a->ResetRotation();
    if (b.PunchAnimation.scale.enabled) a->ResetScale();
    a->PlayMove(b.PunchAnimation);
    a->PlayRotate(b.PunchAnimation);
    a->PlayScale(b.PunchAnimation);
    return;
  }
  if (b.ButtonAnimationType == AnimType::State) {
    b.StateAnimation = b.uiAnimationData.Animation;
    b.StateAnimation.animationType = UIAnimationType::State;
    // Nothing is reset here, unlike for a punch: a state animation starts from wherever the
    // element is now. It is also the only kind that fades.
    a->StopAll(UIAnimationType::State, true);
    a->PlayMove(b.StateAnimation);
    a->PlayRotate(b.StateAnimation);
    a->PlayScale(b.StateAnimation);
    a->PlayFade(b.StateAnimation);
  }
}

tn::Routine KwUIButton::ReEnableAfter(float seconds) {
  co_await SettingKwUIButton::Wait(seconds);
  EnableButton();
  m_disableButtonCoroutine = false;
}

tn::Routine KwUIButton::CompleteAfter(float seconds) {
  co_await SettingKwUIButton::Wait(seconds);
  OnPointerClickCallBack_Completed.Raise();
}

void KwUIButton::OnPointerDown() {
  if (UseOnPointerDown) OnPointerDownCallBack.Raise();
}

void KwUIButton::OnPointerUp() {
  if (UseOnPointerUp) OnPointerUpCallBack.Raise();
}

void KwUIButton::OnDisable() {
  // Deactivation ends the click: its timers and pending completion die with it.
  if (UIAnimator* a = animator_) {
    a->StopAll(UIAnimationType::Punch, true);
    a->StopAll(UIAnimationType::State, true);
    a->ResetToStartValues();
  }
  // Only a button that its own click disabled is enabled again; one that a caller switched off
  // stays off.
  if (!m_disableButtonCoroutine) return;
  m_disableButtonCoroutine = false;
  EnableButton();
}
