/*
 * Requests the rect on waking and multiplies colour by tint, channel by channel.
 */
#include "platform/ui/Graphic.h"

#include "platform/Transform.h"

namespace tn {

void Graphic::Awake() { transform().rect(); }

Color Graphic::TintedColor() const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace tn
