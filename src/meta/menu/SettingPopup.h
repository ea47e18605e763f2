#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ResetRegistry.h"

namespace tn {
class Image;
}

// The settings popup of the menu: sound and music switches, rating, close; the
// contact and follow pages for scene buttons that call them.
class SettingPopup : public tn::Component {
 public:
  // Why the panel hides.
  enum class STATE_CLOSEPOPUP { CLOSE = 0, RATE = 1 };

  // The settings popup of the running scene; set when its object is created.
  static inline SettingPopup* instance = nullptr;

  // ---- Scene values (the panel carries a KwUIView; buttons carry a KwUIButton) ----
  tn::Ref<tn::GameObject> popup;
  tn::Ref<tn::GameObject> btnClose, btnRate, btnSound, btnMusic;
  tn::Ref<tn::Image> icon_Sound;
  std::string sprite_SoundOn, sprite_SoundOff;
  tn::Ref<tn::Image> icon_Music;
  std::string sprite_MusicOn, sprite_MusicOff;
  tn::Ref<tn::GameObject> lockGroup;
  // Opens the rating prompt once the panel has hidden after rate (the menu
  // controller's operation); without it the scene's RatePopup opens directly.
  std::function<void()> openRatePopup;

  STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CLOSE;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Opens the popup (the menu's settings button).
  void OpenSettingPopup();
  void TouchClose();
  void TouchSound();
  void TouchMusic();
  void TouchRate();
  // Open the contact page and the follow page in the system browser.
  void TouchContactus();
  void TouchFollowUS();
  // The panel has hidden.
  void PopupHideView_Finished();

 private:
  tn::Routine OpenSequence();
  void DrawIcons();
  void Block(bool on);
  void Wire();
  bool wired_ = false;
};

TN_RESET_INSTANCE(SettingPopup);
