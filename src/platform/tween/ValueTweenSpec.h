#pragma once
#include <functional>

#include "platform/tween/TweenData.h"
#include "platform/tween/TweenValue.h"

namespace tn {

// What a value tween needs to be created: how to read and write the value, where it
// goes and in how long.
struct ValueTweenSpec {
  TweenKind kind = TweenKind::Value;
  int dims = 1;
  std::function<TweenValue()> get;  // null: the start value is `start`
  std::function<void(const TweenValue&)> set;
  TweenValue end;  // for a punch, the punch offset
  float duration = 0;
  bool hasStart = false;
  TweenValue start;
  float vibrato = 10;
  float elasticity = 1;
  bool shortestAngle = false;
};

}  // namespace tn
