#pragma once

// Creates the process-wide audio objects in the root that survives scene loads:
// "SoundManager" (effects) and "BGMusic" (music, kept by BgSoundController), each
// with its source and clips, unless they exist already. Call before the boot
// loader's first frame.
class ShellAudio {
 public:
  static void CreateAudioObjects();
  // Puts the volumes of "SoundManager" and "BGMusic" back to full: the room settings
  // turn them down by name, and the tile game's own switches must mean what they show.
  static void ResetSharedVolumes();
};
