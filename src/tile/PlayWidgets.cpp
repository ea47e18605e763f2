#include "tile/PlayWidgets.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "tile/ButtonItemLockManager.h"

namespace PlayWidgets {

void SetShown(tn::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void ShowView(tn::GameObject* obj) { SetShown(obj, true); }

void SetText(tn::GameObject*, const std::string&) {}
std::string GetText(tn::GameObject*) { return {}; }
void SetInteractable(tn::GameObject*, bool) {}
bool Interactable(tn::GameObject*) { return true; }

void ShowLock(tn::GameObject* button, bool locked) {
  if (!button) return;
  if (auto* lock = button->GetComponent<ButtonItemLockManager>()) lock->ShowButtonItem_Lock(locked);
}

int OnClick(tn::GameObject*, std::function<void()>) { return 0; }

void BringToFront(tn::GameObject* obj) {
  if (obj) obj->SetAsLastSibling();
}

tn::GameObject* CreateHand(const std::string& resource, tn::GameObject* parent) {
  return tn::GameObject::Create(resource, parent);
}

tn::Vec2 ScreenPoint(tn::GameObject* obj) {
  if (!obj || !tn::Camera::main()) return {};
  return tn::Camera::main()->WorldToScreenPoint(obj->transform().position());
}

}  // namespace PlayWidgets
