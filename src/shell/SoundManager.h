#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ResetRegistry.h"

namespace tn {
class AudioSource;
}

// Plays the game's short sound effects, one operation per effect, all on one source
// so they overlap. Every effect is skipped while Config::isSound is off. Lives for the
// whole process.
class SoundManager : public tn::Component {
 public:
  static inline SoundManager* instance = nullptr;

  tn::AudioSource* audioSound = nullptr;
  // Effect clips (resource paths), assigned by the scene.
  std::string click1, click2, click3, block_click, blockMoveFinish, blockCash, blockClear, voice, free_block,
      game_over, gold, horeo, no_more_move, phaogiay, sfx_popup, sfx_wind, showBoard, win, showView, hideView,
      winstarPop, notification, reward, spin, uhmm;
  // Clips PlaySound_Random picks from.
  std::vector<std::string> hitSound;
  // Index of the clip the last PlaySound_Random picked.
  int randomSound = 0;

  void Awake() override;
  void OnDestroy() override;

  void PlaySound_Click();
  void PlaySound_BlockClick();
  void PlaySound_Wind();
  void PlaySound_BlockMoveFinish();
  void PlaySound_FreeBlock();
  // The match sound a step higher for each further match of a combo (count 1 is the
  // plain one), up to MATCH_PITCH_STEPS steps.
  void PlaySound_FreeBlock_Combo(int combo);
  static constexpr int MATCH_PITCH_STEPS = 5;
  // The clip of a match at this combo count.
  static std::string FreeBlockClip(int combo);
  void PlaySound_Clear();
  void PlaySound_NoMoreMove();
  void PlaySound_ShowBoard();
  void PlaySound_ShowView();
  void PlaySound_HideView();
  void PlaySound_Popup();
  void PlaySound_GameOver();
  void PlaySound_Win();
  void PlaySound_WinStarPop();
  void PlaySound_Reward();
  void PlaySound_PhaoGiay();
  void PlaySound_Cash();
  void PlaySound_Spin();
  void PlaySound_Notification();
  void PlaySound_Voice();
  void PlaySound_Uhmm();
  void PlaySound_Gold();
  void PlaySound_Horeo();
  // Picks one of hitSound (even with sound off) and plays it.
  void PlaySound_Random();

  // Sets every clip to its file of the same name under "Sound/" and has the audio
  // output make them ready before their first play.
  void AssignDefaultClips();

 private:
  void PlayEffect(const std::string& clip);
};

TN_RESET_INSTANCE(SoundManager);
