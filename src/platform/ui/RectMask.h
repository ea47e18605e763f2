#pragma once
#include "platform/ui/UiComponent.h"

namespace tn {

// Clips everything drawn below this UI object to its rect (scroll view viewports).
class RectMask : public UiComponent {
 public:
  RectMask() : UiComponent(Kind::Mask) {}
};

}  // namespace tn
