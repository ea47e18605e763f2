#pragma once
#include "platform/Math.h"
#include "platform/ui/UiComponent.h"

namespace tn {

// Scales a screen-space canvas from a reference resolution, matching the screen's
// width (0), its height (1) or a blend in between.
class CanvasScaler : public UiComponent {
 public:
  CanvasScaler() : UiComponent(Kind::Scaler) {}
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // Canvas units to pixels on a screen of that size.
  float ScaleFactor(Vec2 screen) const;
};

}  // namespace tn
