/*
 * Keeps the main menu behind the privacy popup until acceptance is stored in the preferences.
 * Opening runs HideButtons and then OpenPopup, which stops the game clock; accepting brings the
 * buttons back and sets the time scale to 1. HideButtons records which buttons were already off
 * and RestoreButtons reads that record, so the two work as a pair.
 */
#include "ads/AdsScript.h"

#include <algorithm>

#include "ads/AdsLog.h"
#include "ads/AdsSettings.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/GameManager1.h"

AdsScript::AdsScript() : websiteLink(AdsSettings::Current().privacyPolicyUrl) {}

void AdsScript::Start() {
  tn::Engine& engine = tn::Engine::Get();
  if (engine.scenes().activeName() != MENU_SCENE) return;
  HideButtons();
  // Either stored consent or a cleared showPopUp flag skips the popup; the buttons hidden just
  // above come back within the same call.
  if (engine.prefs().GetInt(CONSENT, 0) == 1 || !GameManager1::showPopUp) {
    RestoreButtons();
    return;
  }
  StartRoutine(ShowPopupLater());
}

tn::Routine AdsScript::ShowPopupLater() {
  // Start has already hidden the buttons, so they stay out of reach during this wait.
  co_await tn::WaitSeconds(1);
  SetOtherSourcesVolume(0);
  OpenPopup();
}

void AdsScript::PrivacyPolicyPopUpButtonPressed() {
  tn::PreferenceStore& prefs = tn::Engine::Get().prefs();
  prefs.SetInt(CONSENT, 1);
  prefs.Save();
  if (personalizeObjectPopUp) personalizeObjectPopUp->SetActive(false);
  RestoreButtons();
  if (exitPopUp) exitPopUp->SetActive(true);
  tn::Engine::Get().time().SetTimeScale(1);
  // Sets a fixed level: the volumes from before the mute are not recorded.
  SetOtherSourcesVolume(0.5f);
}

void AdsScript::PrivacyPolicyButtonPressed() {
  // Pressed again while open, the buttons are hidden already: noting them now would
  // keep them hidden after acceptance.
  if (PopupOpen()) return;
  HideButtons();
  OpenPopup();
}

void AdsScript::WebsiteButtonPressed() {
  // Without a page the pop-up's own words are the policy; its read button is hidden.
  if (websiteLink.empty()) return;
  if (!tn::Engine::Get().device().OpenURL(websiteLink)) AdsLog::Write("could not open " + websiteLink);
}

bool AdsScript::PopupOpen() const { return personalizeObjectPopUp && personalizeObjectPopUp->activeSelf(); }

void AdsScript::HideButtons() {
  buttonsWhichAreFalse.clear();
  for (size_t i = 0; i < UIButtons.size(); ++i) {
    tn::GameObject* button = UIButtons[i].get();
    if (!button) continue;
    // The record holds positions, and empty slots still count. With three buttons and the middle
    // one off it becomes {1}, so RestoreButtons turns on 0 and 2 only.
    if (!button->activeSelf()) buttonsWhichAreFalse.push_back(static_cast<int>(i));
    button->SetActive(false);
  }
}

void AdsScript::RestoreButtons() {
  for (size_t i = 0; i < UIButtons.size(); ++i) {
    tn::GameObject* button = UIButtons[i].get();
    if (!button) continue;
    bool wasHidden = std::find(buttonsWhichAreFalse.begin(), buttonsWhichAreFalse.end(), static_cast<int>(i)) !=
                     buttonsWhichAreFalse.end();
    if (!wasHidden) button->SetActive(true);
  }
}

void AdsScript::OpenPopup() {
  if (personalizeObjectPopUp) personalizeObjectPopUp->SetActive(true);
  if (exitPopUp) exitPopUp->SetActive(false);
  tn::Engine::Get().time().SetTimeScale(0);
}

void AdsScript::SetOtherSourcesVolume(float volume) {
  for (tn::GameObject* obj : tn::Engine::Get().AllObjects()) {
    // Objects with these two names keep their volume through both the mute and the reset.
    if (obj->name() == "BGMusic" || obj->name() == "SoundManager") continue;
    for (tn::AudioSource* source : obj->GetComponents<tn::AudioSource>()) source->SetVolume(volume);
  }
}
