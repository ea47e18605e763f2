/*
 * Fits the logical screen into the output at one uniform scale and converts points between the
 * two.
 */
#include "backend/sdl/Viewport.h"

namespace tn {

Viewport::Viewport(int outW, int outH, int logicalW, int logicalH) : logicalW_(logicalW), logicalH_(logicalH) {
  if (outW <= 0 || outH <= 0 || logicalW <= 0 || logicalH <= 0) return;
  float sx = static_cast<float>(outW) / static_cast<float>(logicalW);
  float sy = static_cast<float>(outH) / static_cast<float>(logicalH);
  // The smaller ratio fits both ways: 1080 × 1920 in 1200 × 1920 gives scale 1 and 60 pixels free
  // on each side.
  scale_ = sx < sy ? sx : sy;
  offX_ = (static_cast<float>(outW) - static_cast<float>(logicalW) * scale_) * 0.5f;
  offY_ = (static_cast<float>(outH) - static_cast<float>(logicalH) * scale_) * 0.5f;
}

Rect Viewport::area() const {
  return {offX_, offY_, offX_ + static_cast<float>(logicalW_) * scale_, offY_ + static_cast<float>(logicalH_) * scale_};
}

Vec2 Viewport::ToLogical(Vec2 output) const {
  return {(output.x - offX_) / scale_, (output.y - offY_) / scale_};
}

}  // namespace tn
