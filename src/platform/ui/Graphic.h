#pragma once
#include "platform/Math.h"
#include "platform/ui/UiComponent.h"

namespace tn {

// Base of the UI components that draw in a canvas rect (images and texts).
class Graphic : public UiComponent {
 public:
  using UiComponent::UiComponent;
  // Colour and opacity; multiplied by the tint and by the canvas groups above.
  Color color = Color::White();
  // Whether the pointer can hit this graphic (a hit stops the search).
  bool raycastTarget = true;
  // Multiplier that buttons and sliders set for their pressed and disabled looks.
  Color tint = Color::White();

  void Awake() override;
  // Colour as drawn before canvas groups: colour times tint.
  Color TintedColor() const;
};

}  // namespace tn
