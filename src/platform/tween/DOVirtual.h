#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace tn {

// Tweens without a target value: a float handed to a function, and a delayed call.
class DOVirtual {
 public:
  // Calls fn with a value going from `from` to `to` over the duration.
  static Tween Float(float from, float to, float duration, std::function<void(float)> fn);
  // Calls fn once after delay seconds of game time (or of real time).
  static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
};

}  // namespace tn
