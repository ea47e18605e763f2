/*
 * Holds the global click gate that kit buttons test and close. The timer runs on a keeper object
 * created on first use in the persistent scene, so it does not depend on the button that closed
 * the gate.
 */
#include "shell/SettingKwUIButton.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

tn::Routine ReopenAfter(float seconds, std::function<void()>* onOpen) {
  co_await SettingKwUIButton::Wait(seconds);
  SettingKwUIButton::isClickAvaiable = true;
  // The callback is moved out and the slot cleared before the call, so a callback that closes the
  // gate again can store a new one without losing it.
  auto done = std::move(*onOpen);
  *onOpen = nullptr;
  if (done) done();
}

}  // namespace

tn::RoutineAwait SettingKwUIButton::Wait(float seconds) {
  return ignoreTimeScale ? tn::WaitRealtime(seconds) : tn::WaitSeconds(seconds);
}

SettingKwUIButton* SettingKwUIButton::Keeper() {
  if (keeper_) return keeper_;
  tn::GameObject* o = tn::Engine::Get().scenes().persistent().CreateObject("KwUIButtonGate");
  keeper_ = o->AddComponent<SettingKwUIButton>();
  return keeper_;
}

void SettingKwUIButton::CloseFor(float seconds, std::function<void()> onOpen) {
  SettingKwUIButton* keeper = Keeper();
  // A new closing replaces the running timer, and the earlier callback is dropped without being
  // called.
  keeper->StopAllRoutines();
  isClickAvaiable = false;
  keeper->onOpen_ = std::move(onOpen);
  keeper->StartRoutine(ReopenAfter(seconds, &keeper->onOpen_));
}

void SettingKwUIButton::Reset() {
  isClickAvaiable = true;
  if (keeper_) {
    keeper_->StopAllRoutines();
    keeper_->onOpen_ = nullptr;
  }
}

void SettingKwUIButton::OnDestroy() {
  // The keeper's timer dies with it: never leave the gate closed behind.
  if (keeper_ != this) return;
  keeper_ = nullptr;
  isClickAvaiable = true;
}
