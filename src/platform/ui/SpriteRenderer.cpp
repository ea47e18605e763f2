/*
 * Works out a sprite's world size from its native pixels, and its world box from its position,
 * scale and size.
 */
#include "platform/ui/SpriteRenderer.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace tn {

void SpriteRenderer::SetNativeSize(float pixelsPerUnit) {
  Engine* e = Engine::Current();
  if (!e || sprite.empty() || pixelsPerUnit <= 0) return;
  Vec2 n = e->backend().SpriteNativeSize(sprite);
  if (n.x <= 0 || n.y <= 0) return;
  size = {n.x / pixelsPerUnit, n.y / pixelsPerUnit};
}

Rect SpriteRenderer::bounds() const {
  Vec3 p = transform().position();
  Vec3 s = transform().lossyScale();
  // The absolute value keeps each minimum below its maximum when a negative scale mirrors the
  // object.
  float hw = std::fabs(size.x * s.x) * 0.5f, hh = std::fabs(size.y * s.y) * 0.5f;
  return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

}  // namespace tn
