#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace tn {

// Orthographic camera looking down +z; the main camera maps world to screen.
class Camera : public Component {
 public:
  // Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::Hex(0x202838);

  static Camera* main();
  void Awake() override;
  void OnDestroy() override;

  // Width over height of the screen.
  float aspect() const;
  // Logical screen pixels (top left origin) to world (z of the camera plane = 0).
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // World to logical screen pixels (top left origin).
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;
};

}  // namespace tn
