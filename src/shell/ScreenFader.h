#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// A full-screen texture drawn over everything: it uncovers each new scene and covers
// the screen before a scene change.
class ScreenFader : public tn::Component {
 public:
  // The fader of the most recently created scene.
  static inline ScreenFader* instance = nullptr;

  // Resource path of the picture drawn over the screen; empty draws plain black.
  std::string FadingTexture;
  // Change of opacity per second.
  float FadingSpeed = 0.8f;
  // Current opacity: 0 clear, 1 covered.
  float a = 1.0f;
  // Drawing order among immediate-mode drawing; the lowest is on top.
  int Depth = -1000;
  // -1 uncovers the scene, +1 covers it.
  int FadingDirection = -1;

  void Awake() override;
  void OnDestroy() override;
  void OnGUI() override;
  // Gives a scene that has no fader a clear one that starts covering at once, so the
  // whole wait before a scene change shows as a fade rather than a frozen screen. A scene
  // with its own fader keeps it, and its timing.
  static void Ensure();
  // Sets the fading direction (-1 uncover, +1 cover).
  void sceneLoaded(int direction) { FadingDirection = direction; }
};

TN_RESET_INSTANCE(ScreenFader);
