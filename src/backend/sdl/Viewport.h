#pragma once
#include "platform/Math.h"

namespace tn {

// Where the logical screen sits inside the output: the largest centred rectangle of
// the logical aspect ratio (letterboxing), in output pixels.
class Viewport {
 public:
  Viewport() = default;
  // outW/outH: output size in pixels; logicalW/logicalH: logical screen size.
  Viewport(int outW, int outH, int logicalW, int logicalH);

  // Output pixels per logical pixel.
  float scale() const { return scale_; }
  float offsetX() const { return offX_; }
  float offsetY() const { return offY_; }
  int logicalWidth() const { return logicalW_; }
  int logicalHeight() const { return logicalH_; }
  // The letterboxed area in output pixels.
  Rect area() const;

  // Logical pixel to output pixel, and back.
  Vec2 ToOutput(Vec2 logical) const { return {offX_ + logical.x * scale_, offY_ + logical.y * scale_}; }
  Vec2 ToLogical(Vec2 output) const;

 private:
  float scale_ = 1;
  float offX_ = 0, offY_ = 0;
  int logicalW_ = 1080, logicalH_ = 1920;
};

}  // namespace tn
