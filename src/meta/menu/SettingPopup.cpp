/*
 * Drives the settings popup, where the two switches act at once and the two ways out act only
 * after the panel has hidden. TouchClose and TouchRate record the reason in stateClosePopup, raise
 * the lock and start the hide. The hide callback reads the reason, opens the rating prompt if that
 * was asked for, and switches the object off. Wire subscribes this callback once, from Start or
 * the first opening, whichever comes first.
 */
#include "meta/menu/SettingPopup.h"

#include "meta/menu/MetaSettings.h"
#include "meta/menu/RatePopup.h"
#include "platform/ui/Image.h"
#include "shell/AudioToggles.h"
#include "shell/Config.h"
#include "shell/KwUIView.h"
#include "shell/SoundManager.h"
#include "shell/kit/Widget.h"

void SettingPopup::Awake() { instance = this; }

void SettingPopup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SettingPopup::Start() { Wire(); }

void SettingPopup::Wire() {
  if (wired_) return;
  wired_ = true;
  if (KwUIView* v = popup ? popup->GetComponent<KwUIView>() : nullptr)
    v->HideBehavior.onCallback_Completed.Subscribe([this] { PopupHideView_Finished(); });
}

void SettingPopup::Block(bool on) { Widget::SetShown(lockGroup.get(), on); }

// The icons are worked out from the Config flags each time, with no copy kept here, so reopening
// also picks up a change made elsewhere.
void SettingPopup::DrawIcons() {
  if (icon_Sound) icon_Sound->sprite = Config::isSound ? sprite_SoundOn : sprite_SoundOff;
  if (icon_Music) icon_Music->sprite = Config::isMusic ? sprite_MusicOn : sprite_MusicOff;
}

void SettingPopup::OpenSettingPopup() {
  gameObject()->SetActive(true);
  // Wired now, in case the panel hides before the first frame ends.
  Wire();
  if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
  // Lowers the lock that the previous close or rate press left up; without this a reopened popup
  // would still be covered by it.
  Block(false);
  Widget::SetShown(popup.get(), false);
  Widget::SetShown(btnClose.get(), false);
  for (tn::GameObject* b : {btnSound.get(), btnMusic.get(), btnRate.get()}) Widget::SetShown(b, true);
  DrawIcons();
  StartRoutine(OpenSequence());
}

tn::Routine SettingPopup::OpenSequence() {
  co_await tn::WaitRealtime(0.01f);
  Widget::ShowView(popup.get());
  co_await tn::WaitRealtime(0.39f);
  Widget::ShowView(btnClose.get());
}

void SettingPopup::TouchSound() {
  // The toggle has to come before DrawIcons, which reads the flags afresh.
  AudioToggles::ToggleSound();
  DrawIcons();
}

void SettingPopup::TouchMusic() {
  AudioToggles::ToggleMusic();
  DrawIcons();
}

void SettingPopup::TouchClose() {
  stateClosePopup = STATE_CLOSEPOPUP::CLOSE;
  // The lock is up before the hide starts, so that a tap during the hide does not replace the
  // recorded reason.
  Block(true);
  Widget::HideView(popup.get());
}

void SettingPopup::TouchRate() {
  stateClosePopup = STATE_CLOSEPOPUP::RATE;
  Block(true);
  Widget::HideView(popup.get());
}

void SettingPopup::PopupHideView_Finished() {
  if (stateClosePopup == STATE_CLOSEPOPUP::RATE) {
    // Once per press of rate: a later plain close must not open it again.
    stateClosePopup = STATE_CLOSEPOPUP::CLOSE;
    // The callback takes precedence over the scene's prompt. With neither present, a press of rate
    // ends like a plain close.
    if (openRatePopup)
      openRatePopup();
    else if (RatePopup::instance)
      RatePopup::instance->OpenRatePopup();
  }
  gameObject()->SetActive(false);
}

void SettingPopup::TouchContactus() { MetaSettings::OpenPage(MetaSettings::Current().contactUrl); }
void SettingPopup::TouchFollowUS() { MetaSettings::OpenPage(MetaSettings::Current().followUrl); }
