#include "tile/PlayWidgets.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "tile/ButtonItemLockManager.h"

namespace PlayWidgets {

void ShowLock(tn::GameObject* button, bool locked) {
  if (!button) return;
  if (auto* lock = button->GetComponent<ButtonItemLockManager>()) lock->ShowButtonItem_Lock(locked);
}

tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent, tn::Tween* pulse) {
  tn::GameObject* hand = tn::GameObject::Create(resource, parent);
  tn::RectLayout& r = hand->transform().rect();
  r.sizeDelta = {150, 150};
  // The fingertip, near the top of the picture, rests just below the point.
  r.pivot = {0.3f, 1.2f};
  auto* img = hand->AddComponent<tn::Image>();
  img->sprite = resource;
  img->raycastTarget = false;
  img->preserveAspect = true;
  // A gentle tapping pulse, for as long as the hand lives.
  tn::Tween t = tn::DOScale(hand->transform(), 0.86f, 0.45f).SetEase(tn::Ease::InOutSine).SetLoops(-1, tn::LoopType::Yoyo);
  if (pulse) *pulse = t;
  return hand;
}

}  // namespace PlayWidgets
