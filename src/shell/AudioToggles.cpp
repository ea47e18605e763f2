/*
 * Flips the stored setting first and then acts on the new value.
 */
#include "shell/AudioToggles.h"

#include "shell/Config.h"
#include "shell/MusicManager.h"

bool AudioToggles::ToggleMusic() {
  Config::SetMusic(!Config::isMusic);
  // With no MusicManager alive, just the setting changes.
  if (MusicManager* m = MusicManager::instance) {
    if (Config::isMusic)
      m->PlayMusicBG();
    else
      m->StopMusicBG();
  }
  return Config::isMusic;
}

bool AudioToggles::ToggleSound() {
  Config::SetSound(!Config::isSound);
  return Config::isSound;
}
