/*
 * Scrolls content by shifting its anchored position for a pointer, a glide or a requested
 * normalized position. Drag and Update feed screen offsets to MoveBy, which turns them into layout
 * units; Clamp then measures both boxes again and moves the content back inside its limits. While
 * a drag lasts, Update also keeps a smoothed pointer speed in velocity_, and after the release it
 * spends that speed as the glide.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiWalker.h"

namespace tn {

void ScrollRect::Awake() { transform().rect(); }

void ScrollRect::Start() {
  GameObject* v = ViewportObject();
  if (v && !v->GetComponent<RectMask>()) v->AddComponent<RectMask>();
  Clamp();
}

GameObject* ScrollRect::ViewportObject() const {
  GameObject* v = viewport.get();
  return v ? v : gameObject();
}

// Gives both boxes in screen pixels, so they compare directly whatever scale the layout has. The
// outputs are filled in only when it returns true.
bool ScrollRect::Bounds(Rect& view, Rect& cont) const {
  GameObject* c = content.get();
  GameObject* v = ViewportObject();
  if (!c || !v) return false;
  UiNodeState vs, cs;
  if (!UiWalker::StateOf(*v, vs) || !UiWalker::StateOf(*c, cs)) return false;
  view = UiWalker::ScreenBounds(vs, vs.rect);
  cont = UiWalker::ScreenBounds(cs, cs.rect);
  return true;
}

void ScrollRect::MoveBy(Vec2 d) {
  GameObject* c = content.get();
  if (!c || (d.x == 0 && d.y == 0)) return;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  // Screen pixels to the layout units of the content's parent.
  UiNodeState ps;
  GameObject* parent = c->parent();
  if (!parent || !UiWalker::StateOf(*parent, ps)) return;
  // With a parent drawn at twice its layout size, a 10 pixel offset becomes 5 units.
  Vec2 local = ps.toScreen.Inverse().ApplyVector(d);
  RectLayout& l = c->transform().rect();
  l.anchoredPosition = l.anchoredPosition + local;
}

Vec2 ScrollRect::Clamp() {
  if (movementType != MovementType::Clamped) return {0, 0};
  Rect v, c;
  if (!Bounds(v, c)) return {0, 0};
  // Screen y grows downward: the top edge is minY.
  auto axis = [](float vMin, float vMax, float cMin, float cMax) {
    // Testing for smaller content first also keeps the bounds of the clamp below in order. With a
    // view of 0..100 and content at -250..-50, those bounds are 150 and 250, so the offset is 150
    // and the content lands at -100..100.
    if (cMax - cMin <= vMax - vMin) return vMin - cMin;
    return std::clamp(0.0f, vMax - cMax, vMin - cMin);
  };
  Vec2 d{horizontal ? axis(v.minX, v.maxX, c.minX, c.maxX) : 0, vertical ? axis(v.minY, v.maxY, c.minY, c.maxY) : 0};
  MoveBy(d);
  return d;
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect v, c;
  if (!Bounds(v, c)) return {0, 1};
  float hx = c.Width() - v.Width(), hy = c.Height() - v.Height();
  // Content 200 pixels taller than the view with its top 50 above it gives y = 1 - 50 / 200 =
  // 0.75. An axis with nothing to scroll reports its starting end, x 0 or y 1.
  float x = hx > 0 ? (v.minX - c.minX) / hx : 0;
  float y = hy > 0 ? 1 - (v.minY - c.minY) / hy : 1;
  return {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Rect v, c;
  if (!Bounds(v, c)) return;
  p = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
  float hx = std::max(0.0f, c.Width() - v.Width()), hy = std::max(0.0f, c.Height() - v.Height());
  float wantX = v.minX - p.x * hx, wantY = v.minY - (1 - p.y) * hy;
  MoveBy({wantX - c.minX, wantY - c.minY});
  // Ends a glide in progress, which would otherwise carry the content off the requested position.
  velocity_ = {0, 0};
  Changed();
}

void ScrollRect::Changed() { onValueChanged.Invoke(normalizedPosition()); }

void ScrollRect::BeginDrag(Vec2 screen) {
  dragging_ = true;
  dragFrom_ = screen;
  lastPointer_ = screen;
  velocity_ = {0, 0};
}

void ScrollRect::Drag(Vec2 screen) {
  if (!dragging_) BeginDrag(screen);
  Vec2 d = screen - dragFrom_;
  // Each call measures from the previous one, so OnPointerDrag and Update can both report the same
  // point without moving the content twice.
  dragFrom_ = screen;
  MoveBy(d);
  Clamp();
  Changed();
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::OnPointerDown() { BeginDrag(Engine::Get().input().mousePosition()); }
void ScrollRect::OnPointerDrag() { Drag(Engine::Get().input().mousePosition()); }
void ScrollRect::OnPointerUp() { EndDrag(); }

void ScrollRect::Update() {
  float dt = Engine::Get().time().unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    Input& in = Engine::Get().input();
    // The drag may have come from a cell that scrolled away and was reused: follow
    // the pointer here until it lets go.
    if (!in.GetMouseButton()) {
      EndDrag();
      return;
    }
    Vec2 p = in.mousePosition();
    Drag(p);
    // Follow the pointer's recent speed so a flick keeps going after the release.
    Vec2 now = (p - lastPointer_) * (1.0f / dt);
    // At dt 0.02 the speed moves a fifth of the way to the new reading; the cap keeps frames
    // longer than 0.1 s from overshooting it.
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (now - velocity_) * k;
    // Kept apart from dragFrom_, which Drag has already moved to p by the time the speed is
    // measured.
    lastPointer_ = p;
    return;
  }
  if (!inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
  MoveBy(velocity_ * dt);
  // Raising the rate to dt makes the slowdown independent of frame rate: two frames of half a
  // second multiply to the same factor as one of a full second.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  Vec2 pulled = Clamp();
  // A pull from Clamp means the content hit a limit, so the glide ends on that axis only.
  if (pulled.x != 0) velocity_.x = 0;
  if (pulled.y != 0) velocity_.y = 0;
  // The decay only approaches zero; cutting it off lets Update return early and stops the change
  // events.
  if (std::hypot(velocity_.x, velocity_.y) < 1) velocity_ = {0, 0};
  Changed();
}

}  // namespace tn
