/*
 * Maps between world units and screen pixels about the camera's position, scaled by screen height
 * alone, and tracks the main camera.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tn {

namespace {
Camera* g_main = nullptr;
}

Camera* Camera::main() { return g_main && g_main->isActiveAndEnabled() ? g_main : nullptr; }

// The camera that woke last becomes main.
void Camera::Awake() { g_main = this; }

void Camera::OnDestroy() {
  // A camera that has already been replaced must not clear its successor.
  if (g_main == this) g_main = nullptr;
}

float Camera::aspect() const {
  Vec2 s = Engine::Get().device().screenSize();
  return s.y > 0 ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnit() const {
  Vec2 s = Engine::Get().device().screenSize();
  // A height of 1920 with size 5 gives 192 pixels per unit.
  return s.y / (2.0f * orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec2 s = Engine::Get().device().screenSize();
  Vec3 c = gameObject()->transform().position();
  float ppu = PixelsPerUnit();
  return {c.x + (screen.x - s.x * 0.5f) / ppu, c.y + (s.y * 0.5f - screen.y) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 s = Engine::Get().device().screenSize();
  Vec3 c = gameObject()->transform().position();
  float ppu = PixelsPerUnit();
  return {s.x * 0.5f + (world.x - c.x) * ppu, s.y * 0.5f - (world.y - c.y) * ppu};
}

}  // namespace tn
