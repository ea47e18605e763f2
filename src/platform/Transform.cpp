/*
 * Works out world position, rotation and scale by walking from a transform up through its parents,
 * and lays out UI rects from the root down. World values are kept with the epoch they were
 * computed at; a setter raises the shared epoch and stamps its own transform, so a kept value is
 * checked against the stamps on its chain. UI positions come from the installed hooks and are not
 * kept, since a layout can change without a stamp.
 */
#include "platform/Transform.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tn {

Rect (*Transform::canvasRootRect)(const GameObject& root) = nullptr;
Vec3 (*Transform::uiWorldPosition)(const Transform& t) = nullptr;
void (*Transform::uiSetWorldPosition)(Transform& t, Vec3 world) = nullptr;

namespace {

Vec2 Rotate(Vec2 v, float deg) {
  if (deg == 0) return v;
  float r = deg * kPi / 180.0f;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

const Transform* ParentOf(const Transform& t) {
  GameObject* p = t.gameObject()->parent();
  return p ? &p->transform() : nullptr;
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  // The object's own point is its position, which is kept (colliders ask every frame).
  if (local.x == 0 && local.y == 0 && local.z == 0) return position();
  bool plain = true;
  return ChainPoint(local, plain);
}

// Applies scale, then rotation, then translation at each level. With scale 2, rotation 90 and
// position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2). Clears plain when
// a UI ancestor supplied the base, which tells position() not to keep the result.
Vec3 Transform::ChainPoint(Vec3 local, bool& plain) const {
  Vec3 p = local;
  for (const Transform* t = this; t; t = ParentOf(*t)) {
    if (t->IsRect() && uiWorldPosition) {
      // A UI ancestor anchors the chain in the world.
      plain = false;
      Vec3 base = uiWorldPosition(*t);
      Vec2 q = Rotate({p.x * t->localScale_.x, p.y * t->localScale_.y}, t->localRotation_);
      return {base.x + q.x, base.y + q.y, base.z + p.z * t->localScale_.z};
    }
    Vec2 q = Rotate({p.x * t->localScale_.x, p.y * t->localScale_.y}, t->localRotation_);
    p = {q.x + t->localPosition_.x, q.y + t->localPosition_.y, p.z * t->localScale_.z + t->localPosition_.z};
  }
  return p;
}

Vec3 Transform::position() const {
  if (IsRect() && uiWorldPosition) return uiWorldPosition(*this);
  if (KeptSince(positionEpoch_, false)) {
    // Moving the mark up to the current epoch lets further reads skip the walk until some
    // transform changes.
    positionEpoch_ = epoch_;
    return position_;
  }
  const Transform* parent = ParentOf(*this);
  bool plain = true;
  Vec3 p = parent ? parent->ChainPoint(localPosition_, plain) : localPosition_;
  if (!plain) return p;
  position_ = p;
  positionEpoch_ = epoch_;
  return p;
}

// Recurses to the root first, then undoes each level in reverse order: translation, rotation,
// scale. An axis with zero scale has no inverse and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentOf(*this);
  Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
  Vec3 q = p - localPosition_;
  Vec2 r = Rotate({q.x, q.y}, -localRotation_);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(q.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
  if (IsRect() && uiSetWorldPosition) {
    uiSetWorldPosition(*this, world);
    return;
  }
  const Transform* parent = ParentOf(*this);
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  if (KeptSince(rotationEpoch_, true)) {
    rotationEpoch_ = epoch_;
    return rotation_;
  }
  float r = 0;
  // Angles are summed without wrapping, so 200 under 200 gives 400.
  for (const Transform* t = this; t; t = ParentOf(*t)) r += t->localRotation_;
  rotation_ = r;
  rotationEpoch_ = epoch_;
  return r;
}

Vec3 Transform::lossyScale() const {
  if (KeptSince(scaleEpoch_, true)) {
    scaleEpoch_ = epoch_;
    return scale_;
  }
  // A product per axis that leaves rotation out.
  Vec3 s{1, 1, 1};
  for (const Transform* t = this; t; t = ParentOf(*t))
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  scale_ = s;
  scaleEpoch_ = epoch_;
  return s;
}

uint64_t Transform::ChainStamp() const {
  uint64_t latest = 0;
  for (const Transform* t = this; t; t = ParentOf(*t)) {
    // kUnkept is the largest value, so it compares as newer than any real epoch.
    if (t->IsRect()) return kUnkept;
    if (t->stamp_ > latest) latest = t->stamp_;
  }
  return latest;
}

// An epoch equal to the current one means nothing has changed anywhere, so the walk is skipped.
// Otherwise a value from epoch 10 holds at epoch 14 only if every stamp on the chain is at most
// 10.
bool Transform::KeptSince(uint64_t at, bool throughUi) const {
  if (at == 0 || at < floor_) return false;
  if (at == epoch_) return true;
  for (const Transform* t = this; t; t = ParentOf(*t)) {
    if (t->stamp_ > at || (!throughUi && t->IsRect())) return false;
  }
  return true;
}

RectLayout& Transform::rect() {
  // The caller may change the layout through the reference.
  Touch();
  if (!rect_) rect_ = std::make_unique<RectLayout>();
  return *rect_;
}

// A plain object takes its parent's rect, and a UI object without a UI parent is a root, whose
// rect comes from the hook when installed. With no parent left to ask, the screen size is used, or
// 1080 by 1920 without an engine.
Rect Transform::CanvasRect() const {
  const Transform* parent = ParentOf(*this);
  if (!rect_) {
    if (parent) return parent->CanvasRect();
    Vec2 s = Engine::Current() ? Engine::Current()->device().screenSize() : Vec2{1080, 1920};
    return {0, 0, s.x, s.y};
  }
  bool root = !parent || !parent->IsRect();
  if (root && canvasRootRect) return canvasRootRect(*owner_);
  if (!parent) {
    Vec2 s = Engine::Current() ? Engine::Current()->device().screenSize() : Vec2{1080, 1920};
    return {0, 0, s.x, s.y};
  }
  return rect_->PlaceIn(parent->CanvasRect());
}

// Anchors are fractions of the parent, and sizeDelta is added to the span between them. In a
// parent 200 wide, both anchors at 0.5, sizeDelta 100, pivot 0.5 and anchoredPosition 10 put the
// pivot at 110 and the box from 60 to 160. Anchors 0 and 1 with sizeDelta -20 stretch it to 180
// wide.
Rect RectLayout::PlaceIn(const Rect& p) const {
  float w = p.Width(), h = p.Height();
  Vec2 amin{p.minX + anchorMin.x * w, p.minY + anchorMin.y * h};
  Vec2 amax{p.minX + anchorMax.x * w, p.minY + anchorMax.y * h};
  Vec2 size{amax.x - amin.x + sizeDelta.x, amax.y - amin.y + sizeDelta.y};
  Vec2 pivotPos{amin.x + (amax.x - amin.x) * pivot.x + anchoredPosition.x,
                amin.y + (amax.y - amin.y) * pivot.y + anchoredPosition.y};
  Rect r{pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, 0, 0};
  r.maxX = r.minX + size.x;
  r.maxY = r.minY + size.y;
  return r;
}

Vec2 Transform::CanvasPivot() const {
  Rect r = CanvasRect();
  if (!rect_) return r.Center();
  return {r.minX + r.Width() * rect_->pivot.x, r.minY + r.Height() * rect_->pivot.y};
}

// Stops at the first object without a UI parent, so a root or a plain object gives (1, 1).
Vec2 Transform::CanvasScale() const {
  Vec2 s{1, 1};
  for (const Transform* t = this; t && t->IsRect(); t = ParentOf(*t)) {
    if (!ParentOf(*t) || !ParentOf(*t)->IsRect()) break;  // the canvas root's own scale is the scaler's
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y};
  }
  return s;
}

}  // namespace tn
