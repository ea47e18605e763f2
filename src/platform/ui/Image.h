#pragma once
#include <string>

#include "platform/DrawList.h"
#include "platform/ui/Graphic.h"

namespace tn {

enum class ImageType { Simple, Filled };

// A UI picture (or a plain coloured rectangle when no sprite is set) filling its rect.
class Image : public Graphic {
 public:
  Image() : Graphic(Kind::Image) {}
  // Resource path ("Sprite/fruits/7"); empty draws a plain rectangle in `color`.
  std::string sprite;
  ImageType type = ImageType::Simple;
  // Filled images: how the fill grows and from which side (see FillShape.h).
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Keeps the sprite's own width to height inside the rect.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Sets the visible part of a filled image, clamped to 0..1.
  void SetFillAmount(float v);
  // Sizes the rect to the sprite's native pixel size when the backend knows it.
  void SetNativeSize();
  // Changes the sprite, optionally resizing to its native size.
  void SetSprite(const std::string& path, bool nativeSize = false);
  // The sprite's native pixel size; {0, 0} when unknown.
  Vec2 NativeSize() const;

 private:
  float fillAmount_ = 1;
  mutable std::string nativeFor_;
  mutable Vec2 native_{};
  mutable bool nativeKnown_ = false;
};

}  // namespace tn
