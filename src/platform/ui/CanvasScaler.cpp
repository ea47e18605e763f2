#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace tn {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
  // Blending in log space keeps a half match symmetric between the two sides.
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  return std::exp2(w + (h - w) * m);
}

}  // namespace tn
