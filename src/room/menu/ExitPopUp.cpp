#include "room/menu/ExitPopUp.h"

#include "platform/Engine.h"
#include "room/rewards/RewardedVideoScript.h"
#include "shell/SoundManager.h"

namespace {

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlaySound_Click();
}

void SetShown(tn::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void ExitPopUp::Start() {
  SetShown(ExitPopBg.get(), false);
  SetShown(blackTexture.get(), false);
}

void ExitPopUp::Update() {
  tn::GameObject* bg = ExitPopBg.get();
  // Only a closed pop-up opens: a second press while it shows does nothing.
  if (!bg || bg->activeSelf()) return;
  if (tn::Engine::Get().input().GetKeyDown(tn::Key::Escape)) Open();
}

// Sets states rather than toggling them, so opening an open pop-up changes nothing.
void ExitPopUp::Open() {
  SetShown(ExitPopBg.get(), true);
  SetShown(blackTexture.get(), true);
  for (auto& b : arrayOfButtonsToHide) SetShown(b.get(), false);
}

void ExitPopUp::ExitButtonPressed() {
  Click();
  Open();
}

void ExitPopUp::YesButton() {
  Click();
  tn::Engine::Get().device().Quit();
}

void ExitPopUp::NoButton() {
  Click();
  SetShown(ExitPopBg.get(), false);
  SetShown(blackTexture.get(), false);
  for (auto& b : arrayOfButtonsToHide) SetShown(b.get(), true);
  // The video reward's lock outlasts the pop-up: its buttons stay away until it ends.
  if (auto* video = tn::Engine::Get().FindObjectOfType<RewardedVideoScript>(true); video && video->locked())
    video->ApplyLock();
}
