/*
 * Runs the pause panel from its staged entrance to the action chosen on it. OpenPausePopup raises
 * the input blocker and starts OpenSequence, and the end of the show animation lowers the blocker.
 * Continuing stores the choice in stateClosePopup and hides the panel, then HideView_Finished acts
 * on that choice. Restart and home skip the animation and load their scene at once.
 */
#include "meta/result/PausePopup2.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "shell/AudioToggles.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

// The wired_ flag keeps a second Start from subscribing again, which would run both handlers twice
// per animation.
void PausePopup2::Start() {
  if (wired_) return;
  wired_ = true;
  if (popup) {
    popup->ShowBehavior.onCallback_Completed.Subscribe([this] { ShowView_Finished(); });
    popup->HideBehavior.onCallback_Completed.Subscribe([this] { HideView_Finished(); });
  }
  DrawIcons();
}

void PausePopup2::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

void PausePopup2::DrawIcons() {
  if (iconSound) iconSound->sprite = Config::isSound ? soundOn : soundOff;
  if (iconMusic) iconMusic->sprite = Config::isMusic ? musicOn : musicOff;
}

void PausePopup2::OpenPausePopup(int _level) {
  gameObject()->SetActive(true);
  if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
  Block(true);
  Widget::SetShown(popup ? popup->gameObject() : nullptr, false);
  Widget::SetShown(btnClose.get(), false);
  // The switches may have changed elsewhere since the last opening.
  DrawIcons();
  StartRoutine(OpenSequence());
}

// Real-time waits also run out while the time scale is 0. The panel comes in at 0.1 s and the
// close button at 0.3 s.
tn::Routine PausePopup2::OpenSequence() {
  co_await tn::WaitRealtime(0.1f);
  Widget::ShowView(popup ? popup->gameObject() : nullptr);
  co_await tn::WaitRealtime(0.2f);
  Widget::ShowView(btnClose.get());
}

void PausePopup2::ShowView_Finished() { Block(false); }

void PausePopup2::TouchContinue() {
  // Set before the hide begins, because HideView_Finished reads it when the animation ends.
  stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  Block(true);
  Widget::HideView(popup ? popup->gameObject() : nullptr);
}

void PausePopup2::TouchClose() { TouchContinue(); }

void PausePopup2::OnApplicationPause(bool paused) {
  if (paused || !GamePlayManager::instance || !GamePlayManager::instance->TakeFocusPause()) return;
  // The panel may still be on its way in.
  StopAllRoutines();
  // With the entrance stopped first, OpenSequence cannot show the panel or the close button again
  // once this hide has begun.
  TouchContinue();
}

void PausePopup2::TouchHome() {
  stateClosePopup = STATE_CLOSEPOPUP::HOME;
  LeaveFor("Menu");
}

void PausePopup2::TouchRestart() {
  stateClosePopup = STATE_CLOSEPOPUP::RESTART;
  LeaveFor("Play");
}

void PausePopup2::LeaveFor(const char* scene) {
  Block(true);
  tn::Engine& engine = tn::Engine::Get();
  // Time runs normally again before the load, so the next scene is not entered with a stopped
  // clock.
  engine.time().SetTimeScale(1);
  // Until the scene exists, the popup stays usable.
  if (!engine.scenes().LoadScene(scene)) Block(false);
}

void PausePopup2::HideView_Finished() {
  tn::Engine& engine = tn::Engine::Get();
  switch (stateClosePopup) {
    case STATE_CLOSEPOPUP::CONTINNUE:
      engine.time().SetTimeScale(1);
      if (GamePlayManager::instance) GamePlayManager::instance->SetUnPause();
      break;
    case STATE_CLOSEPOPUP::RESTART: engine.scenes().LoadScene("Play"); break;
    case STATE_CLOSEPOPUP::HOME: engine.scenes().LoadScene("Menu"); break;
    case STATE_CLOSEPOPUP::LEVELSELECT: break;
  }
  gameObject()->SetActive(false);
  engine.time().SetTimeScale(1);
}

void PausePopup2::TouchSound() {
  AudioToggles::ToggleSound();
  DrawIcons();
}

void PausePopup2::TouchMusic() {
  AudioToggles::ToggleMusic();
  DrawIcons();
}

void PausePopup2::TouchRate() {
  if (GamePlayManager::instance) GamePlayManager::instance->OpenRatePopup();
}
