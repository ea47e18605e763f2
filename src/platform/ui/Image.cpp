#include "platform/ui/Image.h"

#include "platform/Engine.h"
#include "platform/Transform.h"

namespace tn {

void Image::SetFillAmount(float v) { fillAmount_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

Vec2 Image::NativeSize() const {
  if (sprite.empty()) return {0, 0};
  if (nativeKnown_ && nativeFor_ == sprite) return native_;
  Engine* e = Engine::Current();
  native_ = e ? e->backend().SpriteNativeSize(sprite) : Vec2{0, 0};
  // Only a known size is kept: the backend may learn the sprite later.
  nativeFor_ = sprite;
  nativeKnown_ = native_.x > 0 && native_.y > 0;
  return native_;
}

void Image::SetNativeSize() {
  Vec2 n = NativeSize();
  if (n.x <= 0 || n.y <= 0) return;
  RectLayout& r = transform().rect();
  // The anchors collapse so the rect is exactly the native size.
  r.anchorMax = r.anchorMin;
  r.sizeDelta = n;
}

void Image::SetSprite(const std::string& path, bool nativeSize) {
  sprite = path;
  if (nativeSize) SetNativeSize();
}

}  // namespace tn
