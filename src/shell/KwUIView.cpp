#include "shell/KwUIView.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/UIAnimator.h"

void KwUIView::Start() { EnsureInit(); }

void KwUIView::EnsureInit() {
  if (animator_) return;
  animator_ = UIAnimator::Of(gameObject());
  if (UseShowBehavior) ShowBehavior.Init();
  if (UseHideBehavior) HideBehavior.Init();
}

void KwUIView::ShowView() {
  gameObject()->SetActive(true);
  EnsureInit();
  if (!UseShowBehavior) {
    m_visibility = VisibilityState::Visible;
    return;
  }
  if (!ShowBehavior.Animation.enabled() || IsShowing()) return;
  m_showCoroutine = true;
  StartRoutine(Sequence(true));
}

void KwUIView::HideView() {
  EnsureInit();
  if (!UseHideBehavior) {
    gameObject()->SetActive(false);
    m_visibility = VisibilityState::NotVisible;
    return;
  }
  gameObject()->SetActive(true);
  // A hide without any animated part still hides, at once and with its events.
  if (IsHiding()) return;
  m_hideCoroutine = true;
  StartRoutine(Sequence(false));
}

tn::Routine KwUIView::Sequence(bool show) {
  KwUIViewBehavior& behavior = show ? ShowBehavior : HideBehavior;
  const UIAnimation& anim = behavior.Animation;
  animator_->StopAll(anim.animationType, true);
  if (!anim.move.enabled) animator_->ResetPosition();
  animator_->PlayMove(anim);
  if (!anim.rotate.enabled) animator_->ResetRotation();
  animator_->PlayRotate(anim);
  if (!anim.scale.enabled) animator_->ResetScale();
  animator_->PlayScale(anim);
  if (!anim.fade.enabled) animator_->ResetOpacity();
  animator_->PlayFade(anim);

  m_visibility = show ? VisibilityState::Showing : VisibilityState::Hiding;
  const tn::Time& time = tn::Engine::Get().time();
  const double start = time.realtimeSinceStartup();
  // Showing keeps a short margin so the entry settles before it counts as done.
  const double end = anim.TotalDuration() + (show ? 0.1 : 0.0);
  const double delay = anim.StartDelay();
  bool started = false;
  double elapsed = 0;
  while (elapsed <= end) {
    elapsed = time.realtimeSinceStartup() - start;
    if (!started && elapsed > delay) {
      started = true;
      behavior.onCallback_Start.Raise();
    }
    co_await tn::NextFrame();
  }
  behavior.onCallback_Completed.Raise();
  if (show) {
    // A completion handler may have started hiding already; leave that state alone.
    if (IsShowing()) m_visibility = VisibilityState::Visible;
    m_showCoroutine = false;
    co_return;
  }
  m_visibility = VisibilityState::NotVisible;
  m_hideCoroutine = false;
  gameObject()->SetActive(false);
}

void KwUIView::OnDisable() {
  // Deactivation ends the running sequences; do not leave the view stuck mid-way.
  if (!m_showCoroutine && !m_hideCoroutine) return;
  m_showCoroutine = m_hideCoroutine = false;
  m_visibility = VisibilityState::NotVisible;
}
