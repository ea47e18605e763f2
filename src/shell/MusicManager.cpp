/*
 * Plays one background track through the AudioSource on its own object. The clip stays on that
 * source once picked, so later starts reuse it instead of drawing again.
 */
#include "shell/MusicManager.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "shell/Config.h"

void MusicManager::Awake() {
  instance = this;
  audioMusic = gameObject()->GetComponent<tn::AudioSource>();
  // A child lives as long as its parent, so only a root object is marked to survive scene loads.
  if (!gameObject()->parent()) tn::GameObject::DontDestroyOnLoad(gameObject());
}

void MusicManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MusicManager::PlayMusicBG() {
  if (!Config::isMusic) return;
  if (!audioMusic) return;
  if (audioMusic->clip.empty()) {
    if (listBgMusic.empty()) {
      std::fprintf(stderr, "tilenest: no background tracks assigned; music stays silent\n");
      return;
    }
    int i = tn::Engine::Get().random().Range(0, static_cast<int>(listBgMusic.size()));
    audioMusic->clip = listBgMusic[static_cast<size_t>(i)];
    audioMusic->loop = true;
  }
  audioMusic->Play();
}

void MusicManager::StopMusicBG() {
  if (audioMusic) audioMusic->Stop();
}
