/*
 * Sets audio volumes for groups of sources picked by object name. Each call searches the engine's
 * sources afresh, so no list has to be kept up to date. The given volume replaces whatever a
 * source had, so individual levels are not kept.
 */
#include "room/menu/RoomVolumes.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

namespace RoomVolumes {

void SetMusic(float volume) {
  for (tn::AudioSource* a : tn::Engine::Get().FindObjectsOfType<tn::AudioSource>(true))
    if (a->name() == "BGMusic") a->SetVolume(volume);
}

void SetSounds(float volume, bool withSoundManager) {
  for (tn::AudioSource* a : tn::Engine::Get().FindObjectsOfType<tn::AudioSource>(true)) {
    if (a->name() == "BGMusic") continue;
    if (!withSoundManager && a->name() == "SoundManager") continue;
    a->SetVolume(volume);
  }
}

}  // namespace RoomVolumes
