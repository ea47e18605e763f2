#pragma once
#include <SDL_mixer.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backend/sdl/AssetLocator.h"
#include "platform/AudioOutput.h"

namespace tn {

// Audio through SDL2_mixer: every clip plays on a channel of its own, so effects
// overlap, and when all channels are busy more are added rather than one dropped.
// Effects are decoded whole before they play: preloaded clips on a thread of their
// own (in the browser, which has no threads, one at a time between frames). A
// looping Ogg clip under "Music/" is music: streamed by the mixer's own thread as it
// plays, so starting it decodes nothing on the frame thread, and one plays at a time
// (a new track replaces the last). Without an audio device the game runs silently (said
// once on stderr) and only the bookkeeping of the base class remains.
class SdlAudioOutput : public AudioOutput {
 public:
  explicit SdlAudioOutput(FileLookup lookup);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int Play(const std::string& clipPath, float volume, bool loop) override;
  void Preload(const std::vector<std::string>& clipPaths) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;
  void SetAllPaused(bool paused) override;
  // Whether a device is open and sound is heard.
  bool open() const { return open_; }
  int channelCount() const { return static_cast<int>(channelVoice_.size()); }
  // Waits until every preloaded clip is decoded (for tests).
  void WaitForPreload();

 private:
  Mix_Chunk* Clip(const std::string& path);
  // The opened music file of an Ogg clip under "Music/", null for any other clip.
  Mix_Music* Music(const std::string& path);
  int PlayMusic(Mix_Music* music, int voice, float volume);
  // Channel of a voice still playing it, or -1.
  int ChannelOf(int voice) const;
  // The preloading thread: decodes the clips of toLoad_ one by one into loaded_.
  void LoadClips();
#ifdef __EMSCRIPTEN__
  // In the browser: decodes the next clip of toLoad_ and asks to be called again a
  // moment later, so that the page's frames come in between.
  void LoadNextClipLater();
#endif
  // A clip the preloading thread decoded or is decoding (waits for it), or false
  // when it is not among its clips (any more).
  bool TakePreloaded(const std::string& path, Mix_Chunk*& chunk, std::string& error);

  struct Decoded {
    Mix_Chunk* chunk = nullptr;
    std::string error;
  };

  FileLookup lookup_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::map<std::string, Mix_Music*> music_;
  int musicVoice_ = 0;  // the voice the music plays, 0 when none
  std::set<std::string> reported_;
  std::map<int, int> voiceChannel_;
  std::vector<int> channelVoice_;  // the voice each channel plays last

  // Shared with the preloading thread, under loadMutex_.
  std::mutex loadMutex_;
  std::condition_variable loadDone_;
  std::vector<std::pair<std::string, std::string>> toLoad_;  // clip path, file; last first
  std::string loading_;  // the clip being decoded now
  std::map<std::string, Decoded> loaded_;
  bool stopLoading_ = false;
  bool loaderRunning_ = false;
  std::thread loader_;
};

}  // namespace tn
