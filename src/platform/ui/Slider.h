#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tn {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rect stretched to the
// value and a handle placed at it, and set by pressing or dragging along the track
// (the handle's parent, else the fill's parent, else the slider). The slider owns the
// fill's and the handle's anchors; give the fill a zero size delta.
class Slider : public Selectable {
 public:
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Fired with the new value whenever it changes.
  UiEvent<float> onValueChanged;

  void Start() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;

  float value() const { return value_; }
  // Sets the value (clamped, rounded for whole numbers) and reports a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as 0..1 between the limits.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer();
  float value_ = 0;
};

}  // namespace tn
