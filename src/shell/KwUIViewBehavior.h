#pragma once
#include "shell/Event.h"
#include "shell/UIAnimation.h"

// The show or the hide animation of a view, with its start and completion events.
struct KwUIViewBehavior {
  // The preset, set by the scene.
  UIAnimationData uIAnimationData;
  // Working copy of the preset's description, made by Init.
  UIAnimation Animation;
  // Fired once when the animation's start delay has passed.
  Event<> onCallback_Start;
  // Fired when the animation has finished.
  Event<> onCallback_Completed;

  // Copies the preset's description into Animation.
  void Init() { Animation = uIAnimationData.Animation; }
};
