/*
 * Turns pointer events into calls on the components under the pointer, with UI taking precedence
 * over world colliders. A press is remembered in uiPressed_ or pressed_, and the release goes to
 * that remembered object wherever the pointer is by then. OnEvent reacts to single events, while
 * Tick refreshes the hover and repeats the world drag.
 */
#include "platform/PointerDispatcher.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UiRaycaster.h"

namespace tn {

template <class F>
void PointerDispatcher::Each(GameObject* o, F f) {
  if (!o) return;
  Ref<GameObject> keep(o);
  for (size_t i = 0; i < o->components().size() && keep; ++i) {
    Component* c = o->components()[i].get();
    if (c->isActiveAndEnabled()) f(c);
  }
}

GameObject* PointerDispatcher::UiTarget(Vec2 screen) const {
  GameObject* hit = UiRaycast(engine_, screen);
  // The press goes to the nearest object upward that takes pointer events.
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components())
      if (c->HandlesPointer() && c->isActiveAndEnabled()) return o;
  // Returned even when nothing upward handles pointers, so plain UI still keeps the press from the
  // world.
  return hit;
}

GameObject* PointerDispatcher::WorldTarget(Vec2 screen) const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  Vec3 w = cam->ScreenToWorldPoint(screen);
  BoxCollider2D* c = engine_.physics().Raycast({w.x, w.y});
  return c ? c->gameObject() : nullptr;
}

void PointerDispatcher::UpdateHover() {
  Input& in = engine_.input();
  GameObject* now = nullptr;
  // With no pointer present, or with UI in front, the hover becomes null and the old object gets
  // its exit.
  if (in.pointerPresent() && !UiRaycast(engine_, in.mousePosition())) now = WorldTarget(in.mousePosition());
  GameObject* before = hover_.get();
  if (now == before) return;
  // Set before the calls, so hovered() already gives the new object during both exit and enter.
  hover_ = Ref<GameObject>(now);
  Each(before, [](Component* c) { c->OnMouseExit(); });
  Each(now, [](Component* c) { c->OnMouseEnter(); });
}

void PointerDispatcher::OnEvent(const InputEvent& e) {
  if (e.finger != 0) return;
  Input& in = engine_.input();
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      UpdateHover();
      if (uiPressed_) Each(uiPressed_.get(), [](Component* c) { c->OnPointerDrag(); });
      break;
    case InputEvent::Type::PointerDown: {
      GameObject* ui = UiTarget(e.pos);
      if (ui) {
        UpdateHover();
        uiPressed_ = Ref<GameObject>(ui);
        Each(ui, [](Component* c) { c->OnPointerDown(); });
        break;
      }
      // Refreshed first, so a newly touched object gets enter before down.
      UpdateHover();
      GameObject* w = hover_.get();
      pressed_ = Ref<GameObject>(w);
      Each(w, [](Component* c) { c->OnMouseDown(); });
      break;
    }
    case InputEvent::Type::PointerUp: {
      if (GameObject* ui = uiPressed_.get()) {
        uiPressed_ = nullptr;
        Each(ui, [](Component* c) { c->OnPointerUp(); });
        // A press on one button released over another gives the first an up but no click.
        if (UiTarget(e.pos) == ui) Each(ui, [](Component* c) { c->OnPointerClick(); });
      }
      if (GameObject* w = pressed_.get()) {
        pressed_ = nullptr;
        // Tested before OnMouseUp, whose handlers may move or hide things.
        bool over = WorldTarget(e.pos) == w && !UiRaycast(engine_, e.pos);
        Each(w, [](Component* c) { c->OnMouseUp(); });
        if (over) Each(w, [](Component* c) { c->OnMouseUpAsButton(); });
      }
      // A finger that lifts leaves the screen; a mouse stays over it.
      (void)in;
      UpdateHover();
      break;
    }
    default:
      break;
  }
}

void PointerDispatcher::Tick() {
  UpdateHover();
  if (GameObject* w = pressed_.get())
    if (engine_.input().GetMouseButton()) Each(w, [](Component* c) { c->OnMouseDrag(); });
}

}  // namespace tn
