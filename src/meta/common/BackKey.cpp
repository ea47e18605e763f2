#include "meta/common/BackKey.h"

#include "ads/RewardedVideoPlayer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "shell/KwUIButton.h"

namespace {

// Depth first in child order: what comes later is drawn over what came before.
void Collect(tn::GameObject* o, tn::GameObject*& top) {
  if (!o->activeInHierarchy() || o->destroyed()) return;
  if (o->GetComponent<PopupBack>()) top = o;
  for (tn::GameObject* c : o->children()) Collect(c, top);
}

// The first active button of that name under a popup.
KwUIButton* FindButton(tn::GameObject* o, const std::string& name) {
  for (tn::GameObject* c : o->children()) {
    if (!c->activeInHierarchy()) continue;
    if (c->name() == name)
      if (auto* b = c->GetComponent<KwUIButton>()) return b;
    if (KwUIButton* b = FindButton(c, name)) return b;
  }
  return nullptr;
}

}  // namespace

void BackKey::Update() {
  // A video that closed on this very key press has already taken it.
  const bool video = RewardedVideoPlayer::Showing() || videoLastFrame_;
  videoLastFrame_ = RewardedVideoPlayer::Showing() != nullptr;
  if (!video && tn::Engine::Get().input().GetKeyDown(tn::Key::Escape)) Press();
}

tn::GameObject* BackKey::TopmostPopup() {
  tn::GameObject* top = nullptr;
  for (tn::GameObject* r : tn::Engine::Get().scenes().active().roots()) Collect(r, top);
  return top;
}

bool BackKey::Press() {
  // A video on screen takes the back key itself.
  if (RewardedVideoPlayer::Showing()) return false;
  tn::GameObject* popup = TopmostPopup();
  if (!popup) {
    if (onNoPopup) onNoPopup();
    return false;
  }
  const std::string& name = popup->GetComponent<PopupBack>()->button;
  if (name.empty()) return false;
  KwUIButton* b = FindButton(popup, name);
  if (!b || !b->Interactable()) return false;
  b->OnPointerClick();
  return true;
}
