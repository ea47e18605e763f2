/*
 * Builds the two long-lived audio objects unless both managers are already set, and later restores
 * their volumes through the managers' static instance pointers.
 */
#include "shell/ShellAudio.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "shell/BgSoundController.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"

void ShellAudio::CreateAudioObjects() {
  if (SoundManager::instance && MusicManager::instance) return;
  tn::Scene& root = tn::Engine::Get().scenes().persistent();

  tn::GameObject* sound = root.CreateObject("SoundManager");
  // SoundManager::Awake looks this source up, so it goes on before the manager.
  sound->AddComponent<tn::AudioSource>();
  sound->AddComponent<SoundManager>()->AssignDefaultClips();

  tn::GameObject* music = root.CreateObject("BGMusic");
  music->AddComponent<tn::AudioSource>();
  music->AddComponent<MusicManager>()->listBgMusic = {"Music/bg1", "Music/bg2"};
  music->AddComponent<BgSoundController>();
}

void ShellAudio::ResetSharedVolumes() {
  // A manager that is not set, or whose object has no source, is passed over.
  for (auto* manager : {static_cast<tn::Component*>(SoundManager::instance), static_cast<tn::Component*>(MusicManager::instance)})
    if (auto* source = manager ? manager->gameObject()->GetComponent<tn::AudioSource>() : nullptr) source->SetVolume(1);
}
