#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ResetRegistry.h"

namespace tn {
class AudioSource;
}

// Plays the looping background music while Config::isMusic is on. The track is
// chosen once per process; later starts replay it from the beginning.
class MusicManager : public tn::Component {
 public:
  static inline MusicManager* instance = nullptr;

  tn::AudioSource* audioMusic = nullptr;
  // Background tracks (resource paths), assigned by the scene; never empty.
  std::vector<std::string> listBgMusic;

  void Awake() override;
  void OnDestroy() override;

  // Starts the background music from the top, picking the track on first use.
  void PlayMusicBG();
  // Stops the background music.
  void StopMusicBG();
};

TN_RESET_INSTANCE(MusicManager);
