#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/Ref.h"

namespace tn {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace tn

// What the built-in video draws: a full-screen canvas over everything, with a little
// film of the game (three tiles fly into the bar and vanish, again and again), the
// countdown, a progress bar and the close (or skip) button. The backdrop swallows
// every press, so nothing under the video reacts.
class RewardedVideoView {
 public:
  // What the view shows each frame.
  struct State {
    double elapsed = 0;
    double seconds = 6;
    int countdown = 0;
    bool finished = false;
    bool canClose = false;
    bool skippable = false;
    double skipAfter = 0;
  };

  // Builds the canvas on root; onClose runs when the close button is clicked.
  void Build(tn::GameObject* root, const std::string& label, std::function<void()> onClose);
  // Moves everything to its place for this moment of the video.
  void Animate(const State& s);

  // Names of the parts, for tests and snapshots.
  static constexpr const char* kCloseButton = "CloseButton";
  static constexpr const char* kCountdown = "Countdown";

 private:
  static constexpr int kTiles = 3;
  tn::Ref<tn::CanvasGroup> group_;
  tn::Ref<tn::Image> backdrop_;
  tn::Ref<tn::Image> glow_;
  tn::Ref<tn::Text> title_;
  tn::Ref<tn::Text> tagline_;
  tn::Ref<tn::Image> badge_;
  tn::Ref<tn::Text> countdown_;
  tn::Ref<tn::Text> hint_;
  tn::Ref<tn::Image> progress_;
  tn::Ref<tn::GameObject> close_;
  std::array<tn::Ref<tn::GameObject>, kTiles> tiles_;
  std::array<tn::Ref<tn::Image>, kTiles> fruits_;
  int shownCycle_ = -1;
  float v_ = 1;  // vertical spread of the middle: less on a landscape screen
};
