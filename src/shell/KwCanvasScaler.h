#pragma once
#include "platform/Component.h"

namespace tn {
class CanvasScaler;
}

// Adapts a screen's UI scaling to its shape: screens wider than 9:16 match the
// height, the others the width.
class KwCanvasScaler : public tn::Component {
 public:
  // The screen's canvas scaler; the one on the same object when not set.
  tn::CanvasScaler* canvasScaler = nullptr;

  void Start() override;
};
