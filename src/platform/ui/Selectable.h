#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiComponent.h"

namespace tn {

// How a widget shows that it is pressed or disabled.
enum class Transition { None, ColorTint, Scale };

// Base of the widgets the pointer operates (buttons, sliders): the interactable flag,
// canvas group gating and the pressed and disabled looks.
class Selectable : public UiComponent {
 public:
  Selectable() : UiComponent(Kind::Selectable) {}
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  // The graphic tinted by the colour transition; the object's own one by default.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float pressedScale = 0.92f;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  bool HandlesPointer() const override { return true; }

  // Interactable, enabled, active, and no canvas group above forbids it.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }
  // Scale the draw list applies for the scale transition.
  float visualScale() const;

 protected:
  void ReleasePress();
  bool pressed_ = false;

 private:
  Graphic* TintTarget() const;
  void ApplyTint();
};

}  // namespace tn
