/*
 * Creates UI objects and sets their rects. Node pins both anchors to one point; the other helpers
 * start from such a rect and change its anchors or pivot.
 */
#include "scenes/kit/KitLayout.h"

#include "platform/GameObject.h"

namespace Kit {

tn::GameObject* Node(const std::string& name, tn::GameObject* parent, Place at, tn::Vec2 size) {
  tn::GameObject* o = tn::GameObject::Create(name, parent);
  tn::RectLayout& r = o->transform().rect();
  // With both anchors on one point, sizeDelta is the object's actual size.
  r.anchorMin = r.anchorMax = at.anchor;
  r.anchoredPosition = at.pos;
  r.sizeDelta = size;
  return o;
}

tn::GameObject* FullScreen(const std::string& name, tn::GameObject* parent) {
  tn::GameObject* o = Node(name, parent, {0, 0}, {0, 0});
  tn::RectLayout& r = o->transform().rect();
  // With the anchors on opposite corners, sizeDelta is added to the parent's size, so the zero
  // size means an exact cover.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  return o;
}

void AnchorTo(tn::GameObject* obj, tn::Vec2 anchor) {
  if (!obj) return;
  tn::RectLayout& r = obj->transform().rect();
  r.anchorMin = r.anchorMax = anchor;
}

void PivotTo(tn::GameObject* obj, tn::Vec2 pivot) {
  if (obj) obj->transform().rect().pivot = pivot;
}

void HangFromTop(tn::GameObject* obj) {
  if (!obj) return;
  tn::RectLayout& r = obj->transform().rect();
  r.anchorMin = {0, 1};
  r.anchorMax = {1, 1};
  // The pivot on the top edge makes a growing height extend downward.
  r.pivot = {0.5f, 1};
}

}  // namespace Kit
