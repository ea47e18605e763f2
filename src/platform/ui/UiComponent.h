#pragma once
#include "platform/Component.h"

namespace tn {

// Base of the components the draw list builder and the UI raycaster look at; each
// marks itself on its component base, and the kind says what it is, so the walks
// need no cast.
class UiComponent : public Component {
 public:
  enum class Kind { Canvas, Scaler, Group, Mask, Image, Text, Sprite, Particles, Selectable, Scroll, Other };
  explicit UiComponent(Kind k) : kind_(k) { ui_ = this; }
  Kind uiKind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace tn
