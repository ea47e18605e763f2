#pragma once
#include <string>
#include <vector>

namespace tn {

// Where audio sources play. The base class keeps no sound (headless) but remembers
// what was asked, so tests can see it.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts a clip on a channel of its own; returns a voice id (0 when not played).
  virtual int Play(const std::string& clipPath, float volume, bool loop) {
    ++played_;
    last_ = clipPath;
    return ++nextVoice_;
  }
  // Makes the clips ready ahead of their first play (an output that decodes does it
  // off the frame thread), so that play costs the frame nothing.
  virtual void Preload(const std::vector<std::string>& clipPaths) {}
  virtual void Stop(int voice) {}
  virtual void SetVolume(int voice, float volume) {}
  virtual bool IsPlaying(int voice) const { return false; }
  // Holds every voice where it is (paused) or lets them go on; the engine calls it
  // while the program is away from the player.
  virtual void SetAllPaused(bool paused) { allPaused_ = paused; }
  bool allPaused() const { return allPaused_; }
  int playedCount() const { return played_; }
  const std::string& lastClip() const { return last_; }

 private:
  bool allPaused_ = false;
  int played_ = 0;
  int nextVoice_ = 0;
  std::string last_;
};

}  // namespace tn
