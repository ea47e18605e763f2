#pragma once
#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// Keeps one background-sound object alive across scene changes: a second one
// created by reloading its scene removes itself.
class BgSoundController : public tn::Component {
 public:
  static BgSoundController* Instance() { return instance; }
  // The one that lives; reset at engine start.
  static inline BgSoundController* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
};

TN_RESET_INSTANCE(BgSoundController);
