#pragma once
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

// Tweens any value from what the getter reads when the tween starts to endValue.
template <class G, class S>
Tween DOTo(G&& getter, S&& setter, float endValue, float duration) {
  return MakeValueTween<float>(TweenKind::Value, std::forward<G>(getter), std::forward<S>(setter), endValue, duration);
}
template <class G, class S>
Tween DOTo(G&& getter, S&& setter, Vec2 endValue, float duration) {
  return MakeValueTween<Vec2>(TweenKind::Value, std::forward<G>(getter), std::forward<S>(setter), endValue, duration);
}
template <class G, class S>
Tween DOTo(G&& getter, S&& setter, Vec3 endValue, float duration) {
  return MakeValueTween<Vec3>(TweenKind::Value, std::forward<G>(getter), std::forward<S>(setter), endValue, duration);
}
template <class G, class S>
Tween DOTo(G&& getter, S&& setter, Color endValue, float duration) {
  return MakeValueTween<Color>(TweenKind::Value, std::forward<G>(getter), std::forward<S>(setter), endValue, duration);
}

// A brief excursion by `punch` that swings back and forth `vibrato` times and ends
// exactly at the start value. Elasticity 0..1 sets how far the swings pass the start.
template <class G, class S>
Tween DOPunch(G&& getter, S&& setter, float punch, float duration, int vibrato = 10, float elasticity = 1) {
  return MakeValueTween<float>(TweenKind::Punch, std::forward<G>(getter), std::forward<S>(setter), punch, duration,
                               static_cast<float>(vibrato), elasticity);
}
template <class G, class S>
Tween DOPunch(G&& getter, S&& setter, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1) {
  return MakeValueTween<Vec2>(TweenKind::Punch, std::forward<G>(getter), std::forward<S>(setter), punch, duration,
                              static_cast<float>(vibrato), elasticity);
}
template <class G, class S>
Tween DOPunch(G&& getter, S&& setter, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) {
  return MakeValueTween<Vec3>(TweenKind::Punch, std::forward<G>(getter), std::forward<S>(setter), punch, duration,
                              static_cast<float>(vibrato), elasticity);
}

}  // namespace tn
