#pragma once
#include <type_traits>
#include <utility>

#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenSpec.h"

namespace tn {

// Builds a value tween of type T over a getter and a setter (any callables).
template <class T, class G, class S>
Tween MakeValueTween(TweenKind kind, G&& getter, S&& setter, T end, float duration, float vibrato = 10,
                     float elasticity = 1) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  ValueTweenSpec spec;
  spec.kind = kind;
  spec.dims = TweenValue::Dims<T>();
  spec.get = [g = std::forward<G>(getter)]() { return TweenValue::Of(static_cast<T>(g())); };
  spec.set = [s = std::forward<S>(setter)](const TweenValue& v) { s(v.template As<T>()); };
  spec.end = TweenValue::Of(end);
  spec.duration = duration;
  spec.vibrato = vibrato;
  spec.elasticity = elasticity;
  return m->CreateValue(std::move(spec));
}

// The value type tweened for an end value of type T: numbers become float.
template <class T>
using TweenedType = std::conditional_t<std::is_arithmetic_v<T>, float, T>;

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                    std::is_same_v<T, Color>;

// Tweens a float, Vec2, Vec3 or Color from what the getter reads when the tween starts
// to endValue.
template <class G, class S, class T>
  requires Tweenable<TweenedType<T>>
Tween DOTo(G&& getter, S&& setter, T endValue, float duration) {
  using V = TweenedType<T>;
  return MakeValueTween<V>(TweenKind::Value, std::forward<G>(getter), std::forward<S>(setter),
                           static_cast<V>(endValue), duration);
}

// A brief excursion by `punch` that swings back and forth (vibrato: swings per second,
// at least out and back once) and ends exactly at the start value. Elasticity 0..1 sets
// how far the swings pass the start on the way back.
template <class G, class S, class T>
  requires Tweenable<TweenedType<T>>
Tween DOPunch(G&& getter, S&& setter, T punch, float duration, int vibrato = 10, float elasticity = 1) {
  using V = TweenedType<T>;
  return MakeValueTween<V>(TweenKind::Punch, std::forward<G>(getter), std::forward<S>(setter),
                           static_cast<V>(punch), duration, static_cast<float>(vibrato), elasticity);
}

}  // namespace tn
