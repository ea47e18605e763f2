#include "tile/PlayWidgets.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiWalker.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"
#include "tile/ButtonItemLockManager.h"

namespace PlayWidgets {

void SetShown(tn::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void ShowView(tn::GameObject* obj) {
  if (!obj) return;
  if (auto* view = obj->GetComponent<KwUIView>())
    view->ShowView();
  else
    obj->SetActive(true);
}

void SetText(tn::GameObject* label, const std::string& text) {
  if (!label) return;
  if (auto* t = label->GetComponent<tn::Text>()) t->text = text;
}

std::string GetText(tn::GameObject* label) {
  auto* t = label ? label->GetComponent<tn::Text>() : nullptr;
  return t ? t->text : std::string();
}

void SetInteractable(tn::GameObject* button, bool on) {
  if (!button) return;
  if (auto* b = button->GetComponent<KwUIButton>()) b->SetInteractable(on);
}

bool Interactable(tn::GameObject* button) {
  auto* b = button ? button->GetComponent<KwUIButton>() : nullptr;
  return b && b->Interactable();
}

void ShowLock(tn::GameObject* button, bool locked) {
  if (!button) return;
  if (auto* lock = button->GetComponent<ButtonItemLockManager>()) lock->ShowButtonItem_Lock(locked);
}

int OnClick(tn::GameObject* button, std::function<void()> fn) {
  auto* b = button ? button->GetComponent<KwUIButton>() : nullptr;
  return b ? b->OnPointerClickCallBack_Completed.Subscribe(std::move(fn)) : 0;
}

void BringToFront(tn::GameObject* obj) {
  if (obj) obj->SetAsLastSibling();
}

tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent) {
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
  tn::DOScale(hand->transform(), 0.86f, 0.45f).SetEase(tn::Ease::InOutSine).SetLoops(-1, tn::LoopType::Yoyo);
  return hand;
}

void PlaceAt(tn::GameObject* uiObj, tn::Vec2 screen) {
  tn::GameObject* parent = uiObj ? uiObj->parent() : nullptr;
  tn::UiNodeState s;
  if (!parent || !tn::UiWalker::StateOf(*parent, s)) return;
  const tn::Vec2 canvas = s.toScreen.Inverse().Apply(screen);
  tn::RectLayout& r = uiObj->transform().rect();
  // Anchored to the parent's centre.
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  r.anchoredPosition = {canvas.x - (s.rect.minX + s.rect.maxX) / 2, canvas.y - (s.rect.minY + s.rect.maxY) / 2};
}

tn::Vec2 ScreenPoint(tn::GameObject* obj) {
  if (!obj) return {};
  tn::UiNodeState s;
  if (tn::UiWalker::StateOf(*obj, s)) return tn::UiWalker::ScreenBounds(s, s.rect).Center();
  if (!tn::Camera::main()) return {};
  return tn::Camera::main()->WorldToScreenPoint(obj->transform().position());
}

}  // namespace PlayWidgets
