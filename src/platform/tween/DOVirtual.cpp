/*
 * Builds tweens that drive a function instead of an object, by filling a ValueTweenSpec for the
 * current manager; with no manager the caller gets an empty Tween.
 */
#include "platform/tween/DOVirtual.h"

#include "platform/tween/TweenManager.h"

namespace tn {

Tween DOVirtual::Float(float from, float to, float duration, std::function<void(float)> fn) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  ValueTweenSpec spec;
  // The start is given here because there is no getter to read it from.
  spec.hasStart = true;
  spec.start = TweenValue::Of(from);
  spec.end = TweenValue::Of(to);
  spec.duration = duration;
  if (fn) spec.set = [fn = std::move(fn)](const TweenValue& v) { fn(v.v[0]); };
  return m->CreateValue(std::move(spec));
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  TweenManager* m = TweenManager::Current();
  if (!m) return {};
  ValueTweenSpec spec;
  spec.duration = delay;
  Tween t = m->CreateValue(std::move(spec));
  t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
  return t;
}

}  // namespace tn
