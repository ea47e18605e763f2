/*
 * Spins a back light endlessly once its view's show animation has completed. Start only
 * subscribes; the view's callback then runs PlayEffect.
 */
#include "meta/common/BackLightRotateEffect.h"

#include "platform/tween/TransformTweens.h"
#include "shell/KwUIView.h"

void BackLightRotateEffect::Start() {
  if (!view || subscribed_) return;
  subscribed_ = true;
  view->ShowBehavior.onCallback_Completed.Subscribe([this] { PlayEffect(); });
}

void BackLightRotateEffect::OnDestroy() {
  turn_.Kill();
  if (subscribed_ && view) view->ShowBehavior.onCallback_Completed.Clear();
}

void BackLightRotateEffect::PlayEffect() {
  tn::GameObject* light = objBackLight.get();
  // A view shown again finds the turn still active and leaves it alone, so two turns never add up.
  if (!light || turn_.IsActive()) return;
  // Each one-second loop adds 90 degrees to the last, giving a full turn in 4 s without a jump.
  turn_ = tn::DOLocalRotate(light->transform(), 90, 1)
              .SetRelative()
              .SetEase(tn::Ease::Linear)
              .SetLoops(-1, tn::LoopType::Incremental);
}
