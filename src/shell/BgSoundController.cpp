/*
 * Lets the first instance hold the static pointer; a later one on another object destroys its own
 * object.
 */
#include "shell/BgSoundController.h"

#include "platform/GameObject.h"

void BgSoundController::Awake() {
  if (instance && instance != this && instance->gameObject() != gameObject()) {
    tn::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  if (!gameObject()->parent()) tn::GameObject::DontDestroyOnLoad(gameObject());
}

void BgSoundController::OnDestroy() {
  // A destroyed duplicate must leave the survivor's pointer alone.
  if (instance == this) instance = nullptr;
}
