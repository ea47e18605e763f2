/*
 * Builds tweens that read and write one property of a UI or sprite component. The public functions
 * hand a getter and a setter to Keyed, which wraps them for DOTo and marks the tween with the
 * component's address, the key DOKill later passes to the tween manager.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/DOTo.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace tn {

namespace {

// A tween of one field of a component, keyed by the component.
template <class C, class T, class G, class S>
Tween Keyed(C& c, G get, S set, T to, float duration) {
  // The callbacks hold a bare pointer that keeps nothing alive, so they must not run once the
  // component is gone.
  C* p = &c;
  // The target is cast to the Component base so that it is the same pointer DOKill passes,
  // whatever the derived type.
  return DOTo([p, get] { return get(*p); }, [p, set](TweenedType<T> v) { set(*p, v); }, to, duration)
      .SetTarget(static_cast<const Component*>(p));
}

// Writes alpha alone, so other code can change red, green and blue during the fade. TweenColor
// writes all four, so if both run on one component the later write decides the alpha.
template <class C>
Tween FadeColor(C& c, float alpha, float duration) {
  return Keyed(
      c, [](C& x) { return x.color.a; }, [](C& x, float a) { x.color.a = a; }, alpha, duration);
}

template <class C>
Tween TweenColor(C& c, Color to, float duration) {
  return Keyed(
      c, [](C& x) { return x.color; }, [](C& x, Color v) { x.color = v; }, to, duration);
}

}  // namespace

Tween DOFade(Image& g, float alpha, float duration) { return FadeColor(g, alpha, duration); }
Tween DOFade(Text& g, float alpha, float duration) { return FadeColor(g, alpha, duration); }
Tween DOFade(SpriteRenderer& r, float alpha, float duration) { return FadeColor(r, alpha, duration); }

Tween DOFade(CanvasGroup& g, float alpha, float duration) {
  return Keyed(
      g, [](CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; }, alpha, duration);
}

Tween DOColor(Image& g, Color to, float duration) { return TweenColor(g, to, duration); }
Tween DOColor(Text& g, Color to, float duration) { return TweenColor(g, to, duration); }
Tween DOColor(SpriteRenderer& r, Color to, float duration) { return TweenColor(r, to, duration); }

Tween DOFillAmount(Image& g, float to, float duration) {
  return Keyed(
      g, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); }, to, duration);
}

Tween DOValue(Slider& s, float to, float duration) {
  return Keyed(
      s, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); }, to, duration);
}

// Each step also stops any glide and fires onValueChanged, as SetNormalizedPosition does.
Tween DOVerticalNormalizedPos(ScrollRect& s, float to, float duration) {
  return Keyed(
      s, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
      [](ScrollRect& x, float v) { x.SetVerticalNormalizedPosition(v); }, to, duration);
}

int DOKill(Component& c, bool complete) {
  TweenManager* m = TweenManager::Current();
  // Without a current manager nothing is stopped and the count is 0.
  return m ? m->KillTarget(&c, complete) : 0;
}

}  // namespace tn
