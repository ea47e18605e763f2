#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tn {

class ScrollRect;

// A pressable UI widget: fires onClick when a press and release both land on it while
// it is interactable. A press that turns into a drag inside a scroll view scrolls it
// instead of clicking.
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  // Fired when an interactable press starts on the button.
  UiEvent<> onPress;

  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;
  void OnPointerClick() override;
  // Whether the last press turned into a scroll (and so is no click).
  bool scrolled() const { return dragged_; }

  // Pointer travel in screen pixels after which a press in a scroll view scrolls.
  static constexpr float kDragThreshold = 20;

 private:
  Vec2 pressAt_{};
  Ref<ScrollRect> scrolling_;
  bool dragged_ = false;
};

}  // namespace tn
