#pragma once
#include <cstdint>
#include <memory>

#include "platform/Math.h"

namespace tn {

class GameObject;

// Layout of a UI object inside its parent's rect, in canvas units (y up).
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // The rect this layout gives inside a parent rect (canvas units, y up).
  Rect PlaceIn(const Rect& parent) const;
};

// Position, rotation about the viewing axis and scale of an object, relative to its
// parent. UI objects also carry a rect layout.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
  }
  // Degrees, counter-clockwise about z.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float deg) {
    localRotation_ = deg;
    Touch();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }

  // World position; for UI objects the centre of the pivot in world units. World
  // position, rotation and scale are kept until this transform or one above it
  // changes; positions that go through a UI object are worked out afresh (layouts
  // change in place).
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  Vec3 lossyScale() const;
  // Maps a point of this object's local frame to the world and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  bool IsRect() const { return rect_ != nullptr; }
  // Turns this object into a UI object (idempotent) and returns its layout.
  RectLayout& rect();
  // Drops every kept world value, wherever it is.
  static void Changed() { floor_ = ++epoch_; }
  // Marks this transform changed (its place, or its parent): every kept world value
  // goes, and ChainStamp of it and everything below it moves on.
  void Touch() { stamp_ = ++epoch_; }
  // How many changes there have been to any transform so far.
  static uint64_t epoch() { return epoch_; }
  // The epoch of the latest change to this transform or one above it, for values kept
  // across frames (collider bounds); kUnkept when a UI object is on the way up (their
  // layouts change in place, unseen).
  static constexpr uint64_t kUnkept = ~uint64_t(0);
  uint64_t ChainStamp() const;
  // Whether a world value worked out at epoch `at` still holds (nothing on this chain
  // changed since); throughUi: it depends only on the transforms, not on a UI layout.
  bool KeptSince(uint64_t at, bool throughUi) const;
  const RectLayout* rectOrNull() const { return rect_.get(); }
  // The rect in canvas units (origin bottom left, y up) of a UI object; the parent's
  // rect for plain objects under a canvas.
  Rect CanvasRect() const;
  // Pivot point in canvas units.
  Vec2 CanvasPivot() const;
  // Scale of this UI object relative to the canvas (product of local scales below it).
  Vec2 CanvasScale() const;

  GameObject* gameObject() const { return owner_; }

  // Installed by the engine from the UI layer: the rect of a UI root in canvas units,
  // and the world position of a UI object. Without them a UI root covers the logical
  // screen and UI objects sit at their canvas point.
  static Rect (*canvasRootRect)(const GameObject& root);
  static Vec3 (*uiWorldPosition)(const Transform& t);
  // Installed by the engine: moves a UI object so its pivot lands on a world point.
  static void (*uiSetWorldPosition)(Transform& t, Vec3 world);

 private:
  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::unique_ptr<RectLayout> rect_;
  // World values and the epoch each was worked out at (0: none).
  Vec3 ChainPoint(Vec3 local, bool& plain) const;
  static inline uint64_t epoch_ = 1;
  static inline uint64_t floor_ = 1;  // nothing kept from before this epoch holds
  uint64_t stamp_ = 0;  // epoch of this transform's last change
  mutable uint64_t positionEpoch_ = 0, rotationEpoch_ = 0, scaleEpoch_ = 0;
  mutable Vec3 position_{};
  mutable float rotation_ = 0;
  mutable Vec3 scale_{1, 1, 1};
};

}  // namespace tn
