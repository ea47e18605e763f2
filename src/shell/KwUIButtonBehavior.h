#pragma once
#include "shell/UIAnimation.h"

// The click animation of a kit button.
struct KwUIButtonBehavior {
  // Punch swings and returns; state moves to the preset's target; animator plays
  // nothing and lasts 0 seconds.
  enum class AnimationType { Punch = 0, State = 1, Animator = 2 };

  AnimationType ButtonAnimationType = AnimationType::Punch;
  UIAnimationData uiAnimationData;
  // Working copies of the preset, made when a click needs them.
  UIAnimation PunchAnimation;
  UIAnimation StateAnimation;
};
