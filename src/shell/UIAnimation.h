#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/tween/Ease.h"

// How an animation description is played on a UI element.
enum class UIAnimationType { Show, Hide, Loop, Punch, State };

// One part (move, rotate, scale or fade) of an animation description. Values are
// relative to the element's recorded start values: move is an offset from the start
// position (canvas units), rotate an angle added to the start rotation (degrees),
// scale a factor of the start scale, fade a factor of the start opacity.
// Show, hide and loop go from `from` to `to`; state goes from where the element is to
// `to`; punch swings out by `to` and back to the start value.
template <class T>
struct UIAnimationPart {
  bool enabled = false;
  T from{};
  T to{};
  tn::Ease ease = tn::Ease::OutQuad;
  float startDelay = 0;
  float duration = 0.3f;
  // Punch only: swings in the duration, and how far a swing goes past the start (0..1).
  int vibrato = 6;
  float elasticity = 1;

  float end() const { return startDelay + duration; }
};

// An animation description: a kind and four optional parts.
struct UIAnimation {
  UIAnimationType animationType = UIAnimationType::Show;
  UIAnimationPart<tn::Vec2> move;
  UIAnimationPart<float> rotate;
  UIAnimationPart<tn::Vec2> scale{false, {1, 1}, {1, 1}};
  UIAnimationPart<float> fade{false, 1, 1};

  // At least one part is enabled.
  bool enabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }
  // The largest start delay + duration of the enabled parts; 0 when none is enabled.
  float TotalDuration() const;
  // The smallest start delay of the enabled parts; 0 when none is enabled.
  float StartDelay() const;
};

// A named animation preset that scenes assign to views and buttons.
struct UIAnimationData {
  std::string name;
  UIAnimation Animation;
};
