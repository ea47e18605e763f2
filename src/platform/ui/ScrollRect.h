#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/UiComponent.h"
#include "platform/ui/UiEvent.h"

namespace tn {

enum class MovementType { Unrestricted, Clamped };

// A scroll view: dragging moves `content` inside `viewport` (this object when unset),
// which masks it; after a release the content glides on and slows down. Clamped
// content always covers the viewport along the scrolling axes, and content smaller
// than the viewport sits at its top left.
class ScrollRect : public UiComponent {
 public:
  ScrollRect() : UiComponent(Kind::Scroll) {}
  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  // Fired with the normalized position whenever the content moves.
  UiEvent<Vec2> onValueChanged;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  bool HandlesPointer() const override { return true; }

  // Drag by a pointer at screen points (buttons in the content hand their drags here).
  void BeginDrag(Vec2 screen);
  void Drag(Vec2 screen);
  void EndDrag();
  bool dragging() const { return dragging_; }
  // Screen pixels per second of the glide.
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  // 0..1 along each axis: x 0 is the left edge, y 1 the top (as after opening).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }

 private:
  GameObject* ViewportObject() const;
  bool Bounds(Rect& view, Rect& cont) const;
  // Moves the content by a screen offset along the scrolling axes.
  void MoveBy(Vec2 screenDelta);
  // Pulls the content back inside its limits; returns the screen offset applied.
  Vec2 Clamp();
  void Changed();

  bool dragging_ = false;
  Vec2 dragFrom_{};
  Vec2 lastPointer_{};
  Vec2 velocity_{};
};

}  // namespace tn
