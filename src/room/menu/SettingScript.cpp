#include "room/menu/SettingScript.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/menu/EnableDisableItems.h"
#include "room/menu/RoomVolumes.h"
#include "shell/GameManager1.h"
#include "shell/SceneTransition.h"
#include "shell/kit/Widget.h"

namespace {

// For music and sound a stored 0 means on and 1 means off; for vibration it is the reverse.
constexpr const char* kMusicKey = "MusicSpriteIndex";
constexpr const char* kSoundKey = "SoundSpriteIndex";
constexpr const char* kVibrationKey = "VibrationSpriteIndex";

// Room sounds while the switch is on: quiet at start, a little louder after the panel.
constexpr float kSoundOnStart = 0.3f;
constexpr float kSoundOnClose = 0.5f;

// A stored index is 0 or 1; anything else (a hand-edited store) reads as `other`.
int StoredIndex(const char* key, int def, int other) {
  // `def` answers for a missing key, `other` for a bad value: with 1 and 0, as for vibration, no
  // entry reads as on but a stored 7 reads as off.
  int v = tn::Engine::Get().prefs().GetInt(key, def);
  return v == 0 || v == 1 ? v : other;
}

// Saves right away, so a switch does not depend on a later save.
void Store(const char* key, int v) {
  tn::PreferenceStore& prefs = tn::Engine::Get().prefs();
  prefs.SetInt(key, v);
  prefs.Save();
}

}  // namespace

void SettingScript::Show(tn::Image* img, const std::string& sprite) {
  // The pair of a switch is drawn at one size, so the icon keeps its box.
  if (img) img->SetSprite(sprite, false);
}

void SettingScript::Start() {
  iMusic = StoredIndex(kMusicKey, 0, 0);
  iSound = StoredIndex(kSoundKey, 0, 0);
  // Vibration is switched on only by a stored 1.
  iVibration = StoredIndex(kVibrationKey, 1, 0);

  // What the run state says, before the stored indices have their say.
  if (GameManager1::musicState) {
    Show(musicImage.get(), musicSprite[0]);
  } else {
    Show(musicImage.get(), musicSprite[1]);
    RoomVolumes::SetMusic(0);
  }
  Show(soundImage.get(), soundSprite[GameManager1::soundState ? 0 : 1]);
  RoomVolumes::SetSounds(GameManager1::soundState ? kSoundOnStart : 0, true);
  Show(vibrateImage.get(), vibrateSprite[GameManager1::disableVibration ? 1 : 0]);
  // Hiding the panel does not end this method; the stored indices below are still applied.
  gameObject()->SetActive(false);

  // The stored indices win.
  Show(musicImage.get(), musicSprite[static_cast<size_t>(iMusic)]);
  if (iMusic == 1) {
    RoomVolumes::SetMusic(0);
    GameManager1::musicState = false;
  }
  Show(soundImage.get(), soundSprite[static_cast<size_t>(iSound)]);
  const bool wasOn = GameManager1::soundState;
  // Start's second pass on sound: with the run state on and a stored 1, the sources first got 0.3,
  // and the changed state now takes them to 0.
  GameManager1::soundState = iSound != 1;
  // A switch stored off must not leave the sounds at the volume the run state gave them.
  if (wasOn != GameManager1::soundState) RoomVolumes::SetSounds(GameManager1::soundState ? kSoundOnStart : 0, true);
  Show(vibrateImage.get(), vibrateSprite[static_cast<size_t>(iVibration)]);
  GameManager1::disableVibration = iVibration != 1;
}

// settingPopUpEnabled decides the direction. Closing has to undo each thing that opening did, so a
// new step in one branch needs its counterpart in the other.
void SettingScript::SettingButtonPressed() {
  tn::Engine& engine = tn::Engine::Get();
  if (!settingPopUpEnabled) {
    settingPopUpEnabled = true;
    Widget::SetShown(exitPopUp.get(), false);
    if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
    // Leaves the effect player out, so only the room's sounds fall silent while the panel is open.
    RoomVolumes::SetSounds(0, false);
    gameObject()->SetActive(true);
    GameManager1::gamePaused = true;
    engine.time().SetTimeScale(0);
    return;
  }
  // Time goes back to 1, not to a remembered scale.
  engine.time().SetTimeScale(1);
  settingPopUpEnabled = false;
  GameManager1::gamePaused = false;
  Widget::SetShown(exitPopUp.get(), true);
  if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
  // With sound switched off nothing is raised, and the sources stay at 0.
  if (GameManager1::soundState) RoomVolumes::SetSounds(kSoundOnClose, false);
  if (engine.scenes().activeName() == "MainMenu") Widget::SetShown(playButton.get(), true);
  gameObject()->SetActive(false);
}

void SettingScript::SoundButtonPressed() {
  if (GameManager1::soundState) {
    if (!soundSprite[0].empty()) {
      iSound = 1;
      Show(soundImage.get(), soundSprite[1]);
    }
    // Unlike opening the panel, the switch includes the effect player.
    RoomVolumes::SetSounds(0, true);
    GameManager1::soundState = false;
  } else {
    if (!soundSprite[1].empty()) {
      iSound = 0;
      Show(soundImage.get(), soundSprite[0]);
    }
    // Only the state changes here. Room sounds stay silent behind the open panel and get their
    // volume when SettingButtonPressed closes it.
    GameManager1::soundState = true;
  }
  Store(kSoundKey, iSound);
}

void SettingScript::MusicButtonPressed() {
  if (GameManager1::musicState) {
    if (!musicSprite[0].empty()) {
      Show(musicImage.get(), musicSprite[1]);
      iMusic = 1;
    }
    RoomVolumes::SetMusic(0);
    GameManager1::musicState = false;
  } else {
    if (!musicSprite[1].empty()) {
      Show(musicImage.get(), musicSprite[0]);
      iMusic = 0;
    }
    // Music returns immediately, while the panel is still open, because opening the panel never
    // muted it.
    RoomVolumes::SetMusic(GameManager1::bgMusicVolume);
    GameManager1::musicState = true;
  }
  Store(kMusicKey, iMusic);
}

void SettingScript::VibrationButtonPressed() {
  if (GameManager1::disableVibration) {
    GameManager1::disableVibration = false;
    // One buzz lets the player feel that vibration is on; switching off gives none.
    tn::Engine::Get().device().Vibrate();
    Show(vibrateImage.get(), vibrateSprite[1]);
    iVibration = 1;
  } else {
    GameManager1::disableVibration = true;
    Show(vibrateImage.get(), vibrateSprite[0]);
    iVibration = 0;
  }
  Store(kVibrationKey, iVibration);
}

// Game time stands at 0 while the panel is open, so it is set running before the transition
// starts.
void SettingScript::HomeButtonPressed() {
  tn::Engine& engine = tn::Engine::Get();
  engine.time().SetTimeScale(1);
  // This class has no leaving flag; disabling the panel's buttons is what keeps a second press
  // from starting another transition.
  for (tn::GameObject* b : {crossButton.get(), homeButton.get(), vibrateButton.get(), soundButton.get(),
                            musicButton.get()})
    Widget::SetInteractable(b, false);
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
  const int target = engine.scenes().activeName() == "2.Selection" ? 0 : 1;
  // The panel stays open (and its routine running) until the scene goes.
  StartRoutine(SceneTransition(target, [] { GameManager1::gamePaused = false; }));
}
