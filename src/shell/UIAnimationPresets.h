#pragma once
#include "shell/UIAnimation.h"

// The animation presets the scenes give their views and buttons.
class UIAnimationPresets {
 public:
  // A popup grows in from 60% with a slight overshoot and fades in.
  static UIAnimationData PopupShow();
  // A popup shrinks to 60% and fades out.
  static UIAnimationData PopupHide();
  // A panel fades in or out in place.
  static UIAnimationData FadeShow();
  static UIAnimationData FadeHide();
  // A panel slides in from below the screen, or out of it.
  static UIAnimationData SlideInFromBottom();
  static UIAnimationData SlideOutToBottom();
  // Drops in from just above its place, fading in (headers).
  static UIAnimationData DropIn();
  // Rises from just below the screen's edge (footers).
  static UIAnimationData RiseIn();
  // The click of a kit button: a short springy squeeze.
  static UIAnimationData ButtonPunch();
  // A click that dips the button a little and lets it stay there.
  static UIAnimationData ButtonPress();
  // Nothing at all (a view or button without animation).
  static UIAnimationData None();
};
