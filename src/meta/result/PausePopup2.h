#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class KwUIView;
namespace tn {
class Image;
}

// The pause popup of the "Play" scene: continue, close, restart, home, the sound and
// music switches and the rating button.
class PausePopup2 : public tn::Component {
 public:
  // What to do once the panel has hidden.
  enum class STATE_CLOSEPOPUP { CONTINNUE = 0, RESTART = 1, HOME = 2, LEVELSELECT = 3 };

  // ---- Scene values (buttons are objects carrying a KwUIButton) ----
  tn::Ref<KwUIView> popup;
  tn::Ref<tn::GameObject> btnMusic, btnSound, btnRate;
  tn::Ref<tn::Image> iconSound;
  std::string soundOn, soundOff;
  tn::Ref<tn::Image> iconMusic;
  std::string musicOn, musicOff;
  tn::Ref<tn::GameObject> btnHome, btnRestart, btnContinue, btnClose;
  tn::Ref<tn::GameObject> lockGroup;

  STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;

  void Start() override;

  // Opens the popup; the controller has set the game state to PAUSE.
  void OpenPausePopup(int _level);

  // Coming back to a level that leaving the window paused continues it.
  void OnApplicationPause(bool paused) override;

  // ---- Buttons ----
  void TouchContinue();
  void TouchClose();
  void TouchHome();
  void TouchRestart();
  void TouchSound();
  void TouchMusic();
  void TouchRate();
  // The panel's show and hide have finished.
  void ShowView_Finished();
  void HideView_Finished();

 private:
  tn::Routine OpenSequence();
  void Block(bool on);
  void DrawIcons();
  // Switches scenes at once, without the panel's hide animation.
  void LeaveFor(const char* scene);
  bool wired_ = false;
};
