#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace tn {

// An axis-aligned box on an object: receives the pointer, and as a trigger reports
// overlaps with other triggers. Rotation is ignored; the size follows the scale.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // World bounds now; kept until this object's transform, one above it, size or
  // offset changes.
  Rect bounds() const;
  // World z of the box, used to find the collider nearest the camera.
  float depth() const;
  bool OverlapPoint(Vec2 world) const { return bounds().Contains(world); }
  // Whether the interiors of two boxes intersect now.
  bool Intersects(const BoxCollider2D& other) const { return bounds().Intersects(other.bounds()); }

  int proxy = -1;  // trigger world id while registered

 private:
  Rect Measure() const;
  mutable Rect kept_{};
  mutable Vec2 keptSize_{}, keptOffset_{};
  mutable uint64_t keptAt_ = 0;  // transform epoch the kept bounds hold for; 0: none
};

}  // namespace tn
