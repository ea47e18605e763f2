#pragma once

// The room settings act on audio volumes by object name: "BGMusic" is the music,
// "SoundManager" the effect player, every other source of the scene a room sound.
namespace RoomVolumes {

// Sets every source named "BGMusic".
void SetMusic(float volume);
// Sets every source except "BGMusic"; "SoundManager" too unless it is left out.
void SetSounds(float volume, bool withSoundManager);

}  // namespace RoomVolumes
