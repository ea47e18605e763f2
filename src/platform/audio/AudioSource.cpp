/*
 * Keeps track of the voices started through the engine's audio output: voice_ for the main clip,
 * with 0 meaning none, and oneShots_ for effects, each with its own scale so that SetVolume can
 * work out its loudness again. Disabling or destroying the component stops them all.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"

namespace tn {

void AudioSource::SetVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  AudioOutput& out = Engine::Get().audio();
  if (voice_) out.SetVolume(voice_, Effective(1.0f));
  // An effect started at scale 0.5 goes to 0.2 when the source volume becomes 0.4.
  for (auto& [voice, scale] : oneShots_) out.SetVolume(voice, Effective(scale));
}

void AudioSource::Play() {
  AudioOutput& out = Engine::Get().audio();
  if (voice_) out.Stop(voice_);
  voice_ = 0;
  if (clip.empty()) return;
  voice_ = out.Play(clip, Effective(1.0f), loop);
  ++plays_;
}

void AudioSource::Stop() {
  // Current may be null here, as Stop also runs from OnDestroy.
  Engine* e = Engine::Current();
  if (!e) return;
  AudioOutput& out = e->audio();
  if (voice_) out.Stop(voice_);
  voice_ = 0;
  for (auto& [voice, scale] : oneShots_) out.Stop(voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const std::string& effectClip, float volumeScale) {
  if (effectClip.empty()) return;
  AudioOutput& out = Engine::Get().audio();
  // Forget effects that have ended so the list stays short.
  std::erase_if(oneShots_, [&](const auto& v) { return !out.IsPlaying(v.first); });
  int voice = out.Play(effectClip, Effective(volumeScale), false);
  ++plays_;
  if (voice) oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
  Engine* e = Engine::Current();
  return voice_ && e && e->audio().IsPlaying(voice_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace tn
