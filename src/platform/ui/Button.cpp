/*
 * Tells a click from a scroll that begins on the button. A press that moves far enough is handed
 * to an enclosing ScrollRect, which then receives the drag until release. dragged_ stays set after
 * release, until the next press, so a click reported then is dropped.
 */
#include "platform/ui/Button.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace tn {

void Button::OnPointerDown() {
  pressAt_ = Engine::Get().input().mousePosition();
  dragged_ = false;
  scrolling_ = nullptr;
  Selectable::OnPointerDown();
  if (IsInteractable()) onPress.Invoke();
}

void Button::OnPointerDrag() {
  Vec2 p = Engine::Get().input().mousePosition();
  if (ScrollRect* s = scrolling_.get()) {
    s->Drag(p);
    return;
  }
  if (dragged_ || std::hypot(p.x - pressAt_.x, p.y - pressAt_.y) < kDragThreshold) return;
  // The search begins at the parent, and without an enabled ScrollRect the press stays a possible
  // click.
  GameObject* parent = gameObject()->parent();
  ScrollRect* s = parent ? parent->GetComponentInParent<ScrollRect>() : nullptr;
  if (!s || !s->isActiveAndEnabled()) return;
  // The press becomes a scroll: no click, and the scroll view follows from the press.
  dragged_ = true;
  scrolling_ = Ref<ScrollRect>(s);
  ReleasePress();
  s->BeginDrag(pressAt_);
  s->Drag(p);
}

void Button::OnPointerUp() {
  if (ScrollRect* s = scrolling_.get()) s->EndDrag();
  scrolling_ = nullptr;
  Selectable::OnPointerUp();
}

void Button::OnPointerClick() {
  if (dragged_) return;
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace tn
