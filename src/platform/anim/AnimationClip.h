#pragma once
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tn {

// The pose an animation starts from and returns to: what its clips animate.
struct AnimationPose {
  Vec3 scale{1, 1, 1};
  float rotation = 0;  // degrees about z

  static AnimationPose Of(const Transform& t) { return {t.localScale(), t.localRotation()}; }
  void ApplyTo(Transform& t) const {
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
  }
};

// A named clip of an Animation, made from one of the recipes below. Scales are
// factors of the rest scale, angles are degrees; each recipe says where it ends.
struct AnimationClip {
  std::string name;
  // Builds the clip's tween on a transform that stands in the rest pose.
  std::function<Tween(Transform&, const AnimationPose& rest)> build;

  // Swells by `amount` and springs back (vibrato swings a second); ends at rest.
  static AnimationClip Punch(std::string name, float amount, float duration, int vibrato = 10,
                             float elasticity = 1);
  // Jumps to `from` and scales to `to` along the ease; ends at `to`.
  static AnimationClip Scale(std::string name, float from, float to, float duration, Ease ease = Ease::OutBack);
  // Turns by `degrees` and swings back and forth; ends at the rest angle.
  static AnimationClip Wiggle(std::string name, float degrees, float duration, int vibrato = 10);
  // Grows to `to` and back `times` times over the duration (times < 1: forever, and
  // the clip never ends); ends at rest.
  static AnimationClip Pulse(std::string name, float to, float duration, int times = 1);
};

}  // namespace tn
