/*
 * Loops a breathing and wiggling animation on an icon, started by the view's show callback. A
 * repeated show restarts it from rest.
 */
#include "meta/common/IconButtonEffect.h"

#include "platform/tween/TransformTweens.h"
#include "shell/KwUIView.h"

void IconButtonEffect::Start() {
  if (!view || subscribed_) return;
  subscribed_ = true;
  view->ShowBehavior.onCallback_Completed.Subscribe([this] { PlayEffect(); });
}

void IconButtonEffect::OnDestroy() {
  sequence_.Kill();
  if (subscribed_ && view) view->ShowBehavior.onCallback_Completed.Clear();
}

void IconButtonEffect::PlayEffect() {
  tn::GameObject* icon = iconEffect.get();
  if (!icon) return;
  sequence_.Kill();
  tn::Transform& t = icon->transform();
  // The tweens below start from the current pose, so one left over from a killed loop must be
  // reset first.
  t.SetLocalScale(1.0f);
  t.SetLocalRotation(0);
  sequence_ = tn::Sequence::Create();
  // Five passes of 0.4 s fill the first 2 s, which is why both punches are inserted at 2. The odd
  // count ends the breathing at 1.1.
  sequence_.Insert(0, tn::DOScale(t, 1.1f, 0.4f).SetEase(tn::Ease::Linear).SetLoops(5, tn::LoopType::Yoyo));
  sequence_.Insert(2, tn::DOPunchRotation(t, {0, 0, 20}, 1, 6, 2).SetEase(tn::Ease::OutQuart));
  sequence_.Insert(2, tn::DOPunchScale(t, {0.1f, 0.1f, 0.1f}, 1, 2, 1).SetEase(tn::Ease::OutQuart));
  sequence_.SetLoops(-1, tn::LoopType::Yoyo).SetTarget(icon);
}
