#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/ui/LayerIndexCache.h"
#include "platform/ui/UiComponent.h"

namespace tn {

// A picture in the world, centred on its object, drawn by sorting layer, then order,
// then farther first (larger z), then creation.
class SpriteRenderer : public UiComponent {
 public:
  SpriteRenderer() : UiComponent(Kind::Sprite) {}
  // Resource path ("Sprite/fruits/7"); empty draws a plain rectangle.
  std::string sprite;
  // World units, before the object's scale.
  Vec2 size{1, 1};
  Color color = Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  // Sets the size from the sprite's native pixels at that many pixels per world unit,
  // when the backend knows the sprite.
  void SetNativeSize(float pixelsPerUnit = 100);
  // World-space box the sprite covers (ignoring rotation).
  Rect bounds() const;
  int sortingLayerIndex() const { return layer_.Get(sortingLayerName); }

 private:
  LayerIndexCache layer_;
};

}  // namespace tn
