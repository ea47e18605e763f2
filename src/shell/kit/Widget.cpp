/*
 * Offers helpers to show, label, place and fade interface objects. Those that take an object
 * pointer accept null and then do nothing or return an empty value, so callers need not check. The
 * tween helpers register the widget as the tween's target, and KillTweens uses that same key to
 * stop them.
 */
#include "shell/kit/Widget.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/tween/DOTo.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiWalker.h"
#include "shell/KwUIButton.h"
#include "shell/KwUIView.h"

namespace Widget {

void SetShown(tn::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

void ShowView(tn::GameObject* obj) {
  if (!obj) return;
  // An object with a KwUIView is shown through the view's own method; only a plain object is
  // activated directly.
  if (auto* view = obj->GetComponent<KwUIView>())
    view->ShowView();
  else
    obj->SetActive(true);
}

void HideView(tn::GameObject* obj) {
  if (!obj) return;
  if (auto* view = obj->GetComponent<KwUIView>())
    view->HideView();
  else
    obj->SetActive(false);
}

void SetText(tn::GameObject* label, const std::string& text) {
  if (!label) return;
  if (auto* t = label->GetComponent<tn::Text>()) t->text = text;
}

std::string GetText(tn::GameObject* label) {
  auto* t = label ? label->GetComponent<tn::Text>() : nullptr;
  return t ? t->text : std::string();
}

void SetInteractable(tn::GameObject* button, bool on) {
  if (!button) return;
  if (auto* b = button->GetComponent<KwUIButton>()) b->SetInteractable(on);
}

bool Interactable(tn::GameObject* button) {
  auto* b = button ? button->GetComponent<KwUIButton>() : nullptr;
  return b && b->Interactable();
}

int OnClick(tn::GameObject* button, std::function<void()> fn) {
  auto* b = button ? button->GetComponent<KwUIButton>() : nullptr;
  // Without a button the callback is dropped and 0 is returned in place of the subscription's
  // value.
  return b ? b->OnPointerClickCallBack_Completed.Subscribe(std::move(fn)) : 0;
}

void BringToFront(tn::GameObject* obj) {
  if (obj) obj->SetAsLastSibling();
}

void PlaceAt(tn::GameObject* uiObj, tn::Vec2 screen) {
  tn::GameObject* parent = uiObj ? uiObj->parent() : nullptr;
  tn::UiNodeState s;
  // The parent's layout state is needed to convert the point; without it the object stays where it
  // is.
  if (!parent || !tn::UiWalker::StateOf(*parent, s)) return;
  const tn::Vec2 canvas = s.toScreen.Inverse().Apply(screen);
  tn::RectLayout& r = uiObj->transform().rect();
  // Anchored to the parent's centre.
  r.anchorMin = r.anchorMax = {0.5f, 0.5f};
  // The offset runs from the parent's centre: in a parent spanning x 0 to 1080, a point at 700
  // gives 700 - 540 = 160.
  r.anchoredPosition = {canvas.x - (s.rect.minX + s.rect.maxX) / 2, canvas.y - (s.rect.minY + s.rect.maxY) / 2};
}

tn::Vec2 ScreenPoint(tn::GameObject* obj) {
  if (!obj) return {};
  tn::UiNodeState s;
  // A UI object gives the centre of its screen bounds; any other is projected by the main camera,
  // if there is one.
  if (tn::UiWalker::StateOf(*obj, s)) return tn::UiWalker::ScreenBounds(s, s.rect).Center();
  if (!tn::Camera::main()) return {};
  return tn::Camera::main()->WorldToScreenPoint(obj->transform().position());
}

tn::Tween Fade(tn::Graphic& g, float alpha, float duration) {
  tn::Graphic* p = &g;
  // The tween holds a bare pointer, so the graphic must outlive it or have its tweens killed
  // first.
  return tn::DOTo([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha, duration).SetTarget(p);
}

tn::Tween SliderValue(tn::Slider& s, float to, float duration) {
  tn::Slider* p = &s;
  return tn::DOTo([p] { return p->value(); }, [p](float v) { p->SetValue(v); }, to, duration).SetTarget(p);
}

void KillTweens(const tn::Component& widget) {
  // With no current manager there is nothing to stop.
  if (tn::TweenManager* m = tn::TweenManager::Current()) m->KillTarget(&widget);
}

}  // namespace Widget
