/*
 * Plays sound effects and music through SDL_mixer, on behalf of the frame thread. Play first gets
 * a voice number from the base class, then tries a looping path as streamed music, and otherwise
 * fetches a decoded chunk and starts it on a free channel. Chunks pass from the preload queue
 * through loaded_ into clips_, which keeps them until destruction. The later calls find the sound
 * again by its voice number, through musicVoice_ or the pair of voice and channel maps. Only the
 * preload state is shared between threads, under loadMutex_.
 */
#include "backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tn {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 512;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#ifdef __EMSCRIPTEN__
// The output whose clips are being decoded between the browser's frames, null once it
// is gone (a call still due then does nothing).
SdlAudioOutput* preloading = nullptr;
#endif
}  // namespace

SdlAudioOutput::SdlAudioOutput(FileLookup lookup) : lookup_(std::move(lookup)) {
  bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "tilenest: no audio device (%s); the game runs silently\n", SDL_GetError());
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  // The Ogg decoder made ready here, once: decoding on two threads later then
  // shares it instead of both setting it up.
  Mix_Init(MIX_INIT_OGG);
  // Indexed by channel number, 0 meaning no voice; its size doubles as the channel count, so it
  // must be resized whenever channels are allocated.
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlAudioOutput::~SdlAudioOutput() {
#ifdef __EMSCRIPTEN__
  if (preloading == this) preloading = nullptr;
#endif
  if (!open_) return;
  {
    // The lock lives only in this block: the loader needs it to finish, so joining while holding
    // it would deadlock.
    std::lock_guard<std::mutex> lock(loadMutex_);
    stopLoading_ = true;
    toLoad_.clear();
  }
  if (loader_.joinable()) loader_.join();
  // Only decoded clips nobody took are still here; taken ones were erased and belong to clips_, so
  // no chunk is freed twice.
  for (auto& [path, decoded] : loaded_)
    if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
  // Playback stops before the chunks and music it reads from are freed, and both go before the
  // device closes.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, music] : music_)
    if (music) Mix_FreeMusic(music);
  for (auto& [path, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Preload(const std::vector<std::string>& clipPaths) {
  if (!open_) return;
  std::vector<std::pair<std::string, std::string>> files;
  // Looked up here: the lookup is the frame thread's.
  for (auto it = clipPaths.rbegin(); it != clipPaths.rend(); ++it)
    if (!clips_.count(*it))
      if (std::optional<std::string> file = lookup_ ? lookup_(*it) : std::nullopt) files.emplace_back(*it, *file);
  std::lock_guard<std::mutex> lock(loadMutex_);
  // The queue is taken from its back, hence the reversed walk above and the insertion in front.
  // With c still waiting, preloading a and b gives b, a, c, which is decoded as c, a, b.
  toLoad_.insert(toLoad_.begin(), files.begin(), files.end());
  // A running loader checks the queue again after each clip, so it picks up the new ones itself.
  if (loaderRunning_ || toLoad_.empty()) return;
#ifdef __EMSCRIPTEN__
  // No threads in the browser: one clip at a time between its frames, each a
  // millisecond or few (a clip played before its turn is decoded at that play).
  loaderRunning_ = true;
  preloading = this;
  emscripten_async_call([](void*) { if (preloading) preloading->LoadNextClipLater(); }, nullptr, 0);
#else
  if (loader_.joinable()) loader_.join();  // it has finished its last clips
  loaderRunning_ = true;
  loader_ = std::thread([this] { LoadClips(); });
#endif
}

void SdlAudioOutput::LoadClips() {
  std::unique_lock<std::mutex> lock(loadMutex_);
  while (!stopLoading_ && !toLoad_.empty()) {
    auto [path, file] = toLoad_.back();
    toLoad_.pop_back();
    // Decoding a queued duplicate would overwrite the finished chunk's only pointer and leak it.
    if (loaded_.count(path)) continue;
    loading_ = path;
    // Decoding runs unlocked so the frame thread can queue or take other clips meanwhile; loading_
    // tells it which one is in progress.
    lock.unlock();
    Decoded decoded;
    decoded.chunk = Mix_LoadWAV(file.c_str());
    // Read on this thread, because SDL keeps its error text per thread.
    if (!decoded.chunk) decoded.error = Mix_GetError();
    lock.lock();
    loaded_[path] = std::move(decoded);
    loading_.clear();
    loadDone_.notify_all();
  }
  // Cleared under the same lock that saw the queue empty, so Preload either has its clips seen by
  // this run or starts a new thread.
  loaderRunning_ = false;
  loadDone_.notify_all();
}

#ifdef __EMSCRIPTEN__
// Each call decodes one clip and schedules the next; the chain ends on an empty queue, and a later
// Preload starts another.
void SdlAudioOutput::LoadNextClipLater() {
  if (toLoad_.empty() || stopLoading_) {
    loaderRunning_ = false;
    return;
  }
  auto [path, file] = toLoad_.back();
  toLoad_.pop_back();
  Decoded decoded;
  decoded.chunk = Mix_LoadWAV(file.c_str());
  if (!decoded.chunk) decoded.error = Mix_GetError();
  loaded_[path] = std::move(decoded);
  emscripten_async_call([](void*) { if (preloading) preloading->LoadNextClipLater(); }, nullptr, 1);
}
#endif

void SdlAudioOutput::WaitForPreload() {
  std::unique_lock<std::mutex> lock(loadMutex_);
  loadDone_.wait(lock, [this] { return !loaderRunning_; });
}

// True means the preload settled this clip, even with a null chunk: a failed decode comes back
// with its error and is not tried again.
bool SdlAudioOutput::TakePreloaded(const std::string& path, Mix_Chunk*& chunk, std::string& error) {
  std::unique_lock<std::mutex> lock(loadMutex_);
  // Half-way through it already: waiting is quicker than starting again.
  loadDone_.wait(lock, [&] { return loading_ != path; });
  auto it = loaded_.find(path);
  if (it == loaded_.end()) {
    // Not reached yet: decoded now, so the thread skips it.
    std::erase_if(toLoad_, [&](const auto& clip) { return clip.first == path; });
    return false;
  }
  chunk = it->second.chunk;
  error = std::move(it->second.error);
  // Erasing the entry hands the chunk to the caller, who must free it.
  loaded_.erase(it);
  return true;
}

Mix_Chunk* SdlAudioOutput::Clip(const std::string& path) {
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  std::string error;
  std::optional<std::string> file;
  if (!TakePreloaded(path, chunk, error)) {
    file = lookup_ ? lookup_(path) : std::nullopt;
    if (file) chunk = Mix_LoadWAV(file->c_str());
    error = !file ? "no such resource" : chunk ? "" : Mix_GetError();
  }
  if (!chunk && reported_.insert(path).second)
    std::fprintf(stderr, "tilenest: sound '%s': %s\n", path.c_str(), error.c_str());
  // Failures are stored as null too, so a missing or broken clip costs one lookup and not one at
  // every play.
  clips_[path] = chunk;
  return chunk;
}

Mix_Music* SdlAudioOutput::Music(const std::string& path) {
  auto it = music_.find(path);
  if (it != music_.end()) return it->second;
  std::optional<std::string> file = path.starts_with("Music/") && lookup_ ? lookup_(path) : std::nullopt;
  // The size test keeps the subtraction from wrapping on names shorter than the extension.
  bool ogg = file && file->size() > 4 && file->compare(file->size() - 4, 4, ".ogg") == 0;
  Mix_Music* music = ogg ? Mix_LoadMUS(file->c_str()) : nullptr;
  if (ogg && !music && reported_.insert(path).second)
    std::fprintf(stderr, "tilenest: music '%s': %s\n", path.c_str(), Mix_GetError());
  music_[path] = music;
  return music;
}

int SdlAudioOutput::PlayMusic(Mix_Music* music, int voice, float volume) {
  if (Mix_PlayMusic(music, -1) != 0) return 0;
  Mix_VolumeMusic(MixVolume(volume));
  musicVoice_ = voice;
  return voice;
}

int SdlAudioOutput::Play(const std::string& clipPath, float volume, bool loop) {
  int voice = AudioOutput::Play(clipPath, volume, loop);
  if (!open_) return voice;
  // When the path is not music or its file cannot be opened, the loop falls through and plays as
  // an ordinary clip on a channel.
  if (loop)
    if (Mix_Music* music = Music(clipPath)) return PlayMusic(music, voice, volume);
  Mix_Chunk* chunk = Clip(clipPath);
  if (!chunk) return 0;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Channels double from 32 through 64, 128 and 256 up to 512; beyond that a sound with no free
  // channel is dropped and 0 returned.
  if (ch < 0 && channelCount() < kMaxChannels) {
    // Every channel busy: a burst of effects gets more channels instead of a gap.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(std::min(kMaxChannels, channelCount() * 2))), 0);
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (ch < 0) return 0;
  Mix_Volume(ch, MixVolume(volume));
  auto slot = static_cast<size_t>(ch);
  // The channel's previous voice has ended, so its entry goes; otherwise the map would grow with
  // each sound played.
  if (channelVoice_[slot] != 0) voiceChannel_.erase(channelVoice_[slot]);
  channelVoice_[slot] = voice;
  voiceChannel_[voice] = ch;
  return voice;
}

int SdlAudioOutput::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  // Both maps must agree, so an old voice number can never reach a sound that has since taken over
  // its channel.
  return channelVoice_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

void SdlAudioOutput::Stop(int voice) {
  // 0 stands for no music, so it must not match an idle musicVoice_.
  if (voice != 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    return;
  }
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
  voiceChannel_.erase(voice);
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
  if (voice != 0 && voice == musicVoice_) Mix_VolumeMusic(MixVolume(volume));
  // Music voices are never entered in voiceChannel_, so this finds no channel for them.
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioOutput::IsPlaying(int voice) const {
  if (voice != 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
  int ch = ChannelOf(voice);
  // A clip that ran out keeps its channel entry until the channel is reused, so the mixer has to
  // be asked as well.
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioOutput::SetAllPaused(bool paused) {
  // The base class is told even without a device, so its bookkeeping follows the pause in a silent
  // game.
  AudioOutput::SetAllPaused(paused);
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace tn
