#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

// The room settings panel (the script sits on the panel): sound, music and vibration
// switches drawn with two sprites each, close, and home. Open, it stops game time and
// pauses the room; the switches' sprite indices are stored.
class SettingScript : public tn::Component {
 public:
  // Only the two-sprite style is built.
  bool isSpriteBased = true;

  tn::Ref<tn::GameObject> soundButton, musicButton, vibrateButton;
  // The switches' images.
  tn::Ref<tn::Image> soundImage, musicImage, vibrateImage;
  tn::Ref<tn::GameObject> crossButton, homeButton;
  // Shown again when the panel closes on the scene "MainMenu".
  tn::Ref<tn::GameObject> playButton;
  // The quit pop-up's object, hidden while the panel is open; none is fine.
  tn::Ref<tn::GameObject> exitPopUp;
  // Entry 0: switched on, entry 1: switched off (vibration: 1 on, 0 off).
  std::array<std::string, 2> soundSprite, musicSprite, vibrateSprite;

  int iMusic = 0, iSound = 0, iVibration = 1;
  bool settingPopUpEnabled = false;

  void Start() override;

  // Opens the panel when closed, closes it when open.
  void SettingButtonPressed();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void VibrationButtonPressed();
  // Leaves for the room selection, or for the tile game's menu from the selection.
  void HomeButtonPressed();

 private:
  static void Show(tn::Image* img, const std::string& sprite);
};
