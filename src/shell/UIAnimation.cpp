/*
 * Works out when an animation's first enabled part starts and its last one ends.
 */
#include "shell/UIAnimation.h"

#include <algorithm>

float UIAnimation::TotalDuration() const {
  float t = 0;
  if (move.enabled) t = std::max(t, move.end());
  if (rotate.enabled) t = std::max(t, rotate.end());
  if (scale.enabled) t = std::max(t, scale.end());
  if (fade.enabled) t = std::max(t, fade.end());
  return t;
}

float UIAnimation::StartDelay() const {
  bool any = false;
  float d = 0;
  auto take = [&](bool on, float x) {
    if (!on) return;
    // The first enabled part sets the value outright; a minimum against the initial 0 would turn
    // delays of 0.2 and 0.5 into 0.
    d = any ? std::min(d, x) : x;
    any = true;
  };
  take(move.enabled, move.startDelay);
  take(rotate.enabled, rotate.startDelay);
  take(scale.enabled, scale.startDelay);
  take(fade.enabled, fade.startDelay);
  return d;
}
