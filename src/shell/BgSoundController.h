#pragma once
#include "platform/Component.h"

// Keeps one background-sound object alive across scene changes: a second one
// created by reloading its scene removes itself.
class BgSoundController : public tn::Component {
 public:
  static BgSoundController* Instance() { return instance; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline BgSoundController* instance = nullptr;
};
