#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tn {

// A sound emitter on an object: one main clip (music, loops) and any number of
// overlapping one-shot effects, all played through the engine's audio output.
class AudioSource : public Component {
 public:
  // Resource path of the main clip ("Music/bg1"); empty for none.
  std::string clip;
  bool loop = false;
  bool mute = false;

  float volume() const { return volume_; }
  // Changes the volume of the source and of everything it is playing.
  void SetVolume(float v);

  // Starts the main clip from its beginning, replacing what it played before.
  void Play();
  // Stops the main clip and every one-shot still playing.
  void Stop();
  // Plays an effect once on top of whatever plays; nothing is interrupted.
  void PlayOneShot(const std::string& effectClip, float volumeScale = 1.0f);
  // Whether the main clip is playing (as far as the output can tell).
  bool isPlaying() const;
  // Voices started so far: the main clip's and the one-shots'.
  int playCount() const { return plays_; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Effective(float scale) const { return mute ? 0.0f : volume_ * scale; }
  float volume_ = 1.0f;
  int voice_ = 0;
  std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
  int plays_ = 0;
};

}  // namespace tn
