#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tn {
class Image;
}

// Dresses the "Play" scene for its level's chapter: the tile pictures, the background,
// the chapter's banner when the level opens a chapter, and the "Hard" mark on a level
// the pack marks hard. Decoration only: no rule or timing of play depends on it.
class ChapterLook : public tn::Component {
 public:
  // ---- Scene values ----
  // The full-screen background picture.
  tn::Ref<tn::Image> background;
  // The banner: an object with the labels "Chapter" ("Chapter 2") and "Name".
  tn::Ref<tn::GameObject> banner;
  // The "Hard" mark beside the level label.
  tn::Ref<tn::GameObject> hardMark;

  // Sets the look for a level; runs before the level loads.
  void Apply(int level);

  // How long the banner stays, in seconds. It takes no taps, so it may still be
  // leaving when play starts.
  static constexpr float kBannerIn = 0.25f, kBannerHold = 1.0f, kBannerOut = 0.3f;

 private:
  tn::Routine BannerRoutine();
};
