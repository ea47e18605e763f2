/*
 * Boots the game: once progress is loaded and the music has started, a two-second routine picks
 * the first scene from the current level.
 */
#include "shell/LoadSceneManager.h"

#include "platform/Engine.h"
#include "shell/Config.h"
#include "shell/MusicManager.h"

namespace {

tn::Routine OpenTileGameLater(LoadSceneManager* self) {
  co_await tn::WaitSeconds(2.0f);
  self->LoadMenuScene();
}

}  // namespace

void LoadSceneManager::Awake() {
  instance = this;
}

void LoadSceneManager::Start() {
  // Must come first, as the music check below and LoadMenuScene's later choice both read Config.
  Config::LoadProgress();
  if (Config::isMusic && MusicManager::instance) MusicManager::instance->PlayMusicBG();
  StartRoutine(OpenTileGameLater(this));
}

void LoadSceneManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LoadSceneManager::LoadMenuScene() {
  if (isLoadMenu) return;
  tn::Engine::Get().scenes().LoadSceneAsync(Config::currLevel == 1 ? "Play" : "Menu");
}
