/*
 * Registers the box with the engine's physics while enabled and measures its world bounds from the
 * transform, keeping the result between calls. Removal first checks that an engine still exists.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace tn {

void BoxCollider2D::OnEnable() { Engine::Get().physics().Add(this); }

void BoxCollider2D::OnDisable() {
  if (auto* e = Engine::Current()) e->physics().Remove(this);
}

void BoxCollider2D::OnDestroy() {
  if (auto* e = Engine::Current()) e->physics().Remove(this);
}

Rect BoxCollider2D::bounds() const {
  const Transform& t = gameObject()->transform();
  const uint64_t now = Transform::epoch();
  // size and offset are public and change without notice, so they are compared by value.
  if (keptAt_ != 0 && size == keptSize_ && offset == keptOffset_) {
    if (keptAt_ == now) return kept_;
    // Something moved somewhere: these bounds hold if nothing on this chain did.
    if (t.ChainStamp() <= keptAt_) {
      keptAt_ = now;
      return kept_;
    }
  }
  kept_ = Measure();
  keptSize_ = size;
  keptOffset_ = offset;
  // Under a UI object 0 is stored, which forces a new measurement on each call.
  keptAt_ = t.ChainStamp() == Transform::kUnkept ? 0 : now;
  return kept_;
}

Rect BoxCollider2D::Measure() const {
  const Transform& t = gameObject()->transform();
  Vec3 c = t.TransformPoint({offset.x, offset.y, 0});
  Vec3 s = t.lossyScale();
  // The absolute value keeps min below max under a mirrored scale: size 2 at scale -3 gives a half
  // width of 3.
  float hw = std::fabs(size.x * s.x) * 0.5f, hh = std::fabs(size.y * s.y) * 0.5f;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

float BoxCollider2D::depth() const { return gameObject()->transform().position().z; }

}  // namespace tn
