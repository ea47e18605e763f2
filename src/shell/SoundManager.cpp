/*
 * Plays the game's sound effects through the AudioSource on its own object. The PlaySound methods
 * choose a clip path and hand it to PlayEffect, the one place that checks the sound setting and
 * the source. AssignDefaultClips fills the path fields and preloads them together with the combo
 * variants, so it belongs before the first effect.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "shell/Config.h"

void SoundManager::Awake() {
  instance = this;
  audioSound = gameObject()->GetComponent<tn::AudioSource>();
  if (!gameObject()->parent()) tn::GameObject::DontDestroyOnLoad(gameObject());
  // Reachable by name with SendMessage.
  Bind("PlaySound_Gold", [this] { PlaySound_Gold(); });
}

void SoundManager::OnDestroy() {
  // Guards against an older manager clearing the pointer after a newer one has registered itself.
  if (instance == this) instance = nullptr;
}

void SoundManager::PlayEffect(const std::string& clip) {
  // Checked on each call, so switching sound off silences the next effect without any caller
  // having to know.
  if (!Config::isSound) return;
  if (!audioSound) return;
  audioSound->PlayOneShot(clip);
}

void SoundManager::PlaySound_Click() { PlayEffect(click2); }
void SoundManager::PlaySound_BlockClick() { PlayEffect(block_click); }
void SoundManager::PlaySound_Wind() { PlayEffect(sfx_wind); }
void SoundManager::PlaySound_BlockMoveFinish() { PlayEffect(blockMoveFinish); }
void SoundManager::PlaySound_FreeBlock() { PlayEffect(free_block); }

std::string SoundManager::FreeBlockClip(int combo) {
  if (combo <= 1) return "Sound/free_block";
  // Combos from 2 up have numbered clips, so 2 gives "Sound/free_block_2". Longer combos stay on
  // the last one, MATCH_PITCH_STEPS + 1, so no path beyond the preloaded set is built.
  return "Sound/free_block_" + std::to_string(std::min(combo, MATCH_PITCH_STEPS + 1));
}

void SoundManager::PlaySound_FreeBlock_Combo(int combo) {
  // The plain match goes through the free_block field, so a clip assigned there is respected;
  // higher combos use the fixed paths of FreeBlockClip.
  if (combo <= 1) return PlaySound_FreeBlock();
  PlayEffect(FreeBlockClip(combo));
}
void SoundManager::PlaySound_Clear() { PlayEffect(blockClear); }
void SoundManager::PlaySound_NoMoreMove() { PlayEffect(no_more_move); }
void SoundManager::PlaySound_ShowBoard() { PlayEffect(showBoard); }
void SoundManager::PlaySound_ShowView() { PlayEffect(showView); }
void SoundManager::PlaySound_HideView() { PlayEffect(hideView); }
void SoundManager::PlaySound_Popup() { PlayEffect(sfx_popup); }
void SoundManager::PlaySound_GameOver() { PlayEffect(game_over); }
void SoundManager::PlaySound_Win() { PlayEffect(win); }
void SoundManager::PlaySound_WinStarPop() { PlayEffect(winstarPop); }
void SoundManager::PlaySound_Reward() { PlayEffect(reward); }
void SoundManager::PlaySound_PhaoGiay() { PlayEffect(phaogiay); }
void SoundManager::PlaySound_Cash() { PlayEffect(blockCash); }
void SoundManager::PlaySound_Spin() { PlayEffect(spin); }
void SoundManager::PlaySound_Notification() { PlayEffect(notification); }
void SoundManager::PlaySound_Voice() { PlayEffect(voice); }
void SoundManager::PlaySound_Uhmm() { PlayEffect(uhmm); }
void SoundManager::PlaySound_Gold() { PlayEffect(gold); }
void SoundManager::PlaySound_Horeo() { PlayEffect(horeo); }

void SoundManager::PlaySound_Random() {
  if (hitSound.empty()) return;
  // Drawn before PlayEffect looks at the sound setting, so the shared random sequence advances
  // even while effects are off.
  randomSound = tn::Engine::Get().random().Range(0, static_cast<int>(hitSound.size()));
  PlayEffect(hitSound[static_cast<size_t>(randomSound)]);
}

void SoundManager::AssignDefaultClips() {
  // Pairs a member's address with its clip name, so that one loop can fill the fields and another
  // can collect their paths.
  struct Slot {
    std::string* field;
    const char* name;
  };
  const Slot slots[] = {
      {&click1, "click1"}, {&click2, "click2"}, {&click3, "click3"}, {&block_click, "block_click"},
      {&blockMoveFinish, "blockMoveFinish"}, {&blockCash, "blockCash"}, {&blockClear, "blockClear"},
      {&voice, "voice"}, {&free_block, "free_block"}, {&game_over, "game_over"}, {&gold, "gold"},
      {&horeo, "horeo"}, {&no_more_move, "no_more_move"}, {&phaogiay, "phaogiay"}, {&sfx_popup, "sfx_popup"},
      {&sfx_wind, "sfx_wind"}, {&showBoard, "showBoard"}, {&win, "win"}, {&showView, "showView"},
      {&hideView, "hideView"}, {&winstarPop, "winstarPop"}, {&notification, "notification"},
      {&reward, "reward"}, {&spin, "spin"}, {&uhmm, "uhmm"},
  };
  // Overwrites whatever the fields held, so custom clips have to be assigned after this call. The
  // entry for gold, for example, becomes "Sound/gold".
  for (const Slot& s : slots) *s.field = std::string("Sound/") + s.name;
  hitSound = {"Sound/hit1", "Sound/hit2", "Sound/hit3", "Sound/hit4"};
  std::vector<std::string> clips = hitSound;
  for (const Slot& s : slots) clips.push_back(*s.field);
  // Starts at 2 because the clip for a single match is already in the list through free_block, and
  // ends at the same cap FreeBlockClip applies. Both bounds have to change together.
  for (int combo = 2; combo <= MATCH_PITCH_STEPS + 1; ++combo) clips.push_back(FreeBlockClip(combo));
  tn::Engine::Get().audio().Preload(clips);
}
