#pragma once
#include "platform/Component.h"

namespace tn {

// Base of the components the draw list builder and the UI raycaster look at; the kind
// lets them find what they need with one cast per component.
class UiComponent : public Component {
 public:
  enum class Kind { Canvas, Scaler, Group, Mask, Image, Text, Sprite, Particles, Selectable, Scroll, Other };
  explicit UiComponent(Kind k) : kind_(k) {}
  Kind uiKind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace tn
