/*
 * Wraps view hiding and value tweens for popups. Fade and SliderValue register the widget as the
 * tween's target, and Kill finds them again by that target.
 */
#include "meta/common/PopupWidgets.h"

#include "platform/GameObject.h"
#include "platform/tween/DOTo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "shell/KwUIView.h"

namespace PopupWidgets {

void HideView(tn::GameObject* obj) {
  if (!obj) return;
  if (auto* view = obj->GetComponent<KwUIView>())
    view->HideView();
  else
    obj->SetActive(false);
}

tn::Tween Fade(tn::Graphic& g, float alpha, float duration) {
  tn::Graphic* p = &g;
  // The lambdas hold a plain pointer, so the tween must not outlive the graphic; the target is
  // what ties the two together.
  return tn::DOTo([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration).SetTarget(p);
}

tn::Tween SliderValue(tn::Slider& s, float to, float duration) {
  tn::Slider* p = &s;
  return tn::DOTo([p] { return p->value(); }, [p](float v) { p->SetValue(v); }, to, duration).SetTarget(p);
}

void Kill(const tn::Component& widget) {
  // Without a current tween manager there is nothing to stop.
  if (tn::TweenManager* m = tn::TweenManager::Current()) m->KillTarget(&widget);
}

}  // namespace PopupWidgets
