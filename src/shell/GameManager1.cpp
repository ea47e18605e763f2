/*
 * Keeps the static run state, with the latest awakened component as instance.
 */
#include "shell/GameManager1.h"

void GameManager1::ResetRunState() {
  instance = nullptr;
  gamePaused = false;
  gameSpeed = 0.5f;
  musicState = true;
  soundState = true;
  disableVibration = false;
  musicValue = 1.0f;
  soundValue = 1.0f;
  bgMusicVolume = 1.0f;
  showPopUp = true;
}

void GameManager1::Awake() { instance = this; }

void GameManager1::OnDestroy() {
  // If a newer component has already taken over, its pointer stays.
  if (instance == this) instance = nullptr;
}
