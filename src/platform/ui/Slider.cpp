/*
 * Keeps a value within its limits and shows it by moving the anchors of the fill and the handle.
 * Setters and pointer input end in Set, which stores the value, updates the visuals and then
 * reports a change. SetFromPointer is the reverse of UpdateVisuals: it turns a place on the track
 * into a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/UiWalker.h"

namespace tn {

// Puts the initial value through the limits and rounding in force by now, without firing the
// event.
void Slider::Start() { Set(value_, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  // The limits may be given in reverse, but std::clamp needs them ordered. normalizedValue copes
  // as well: from 10 to 0, the value 2.5 gives 0.75.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Compared after rounding, so a drag that stays within one whole number reports nothing.
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  if (GameObject* f = fillRect.get()) {
    RectLayout& l = f->transform().rect();
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, where the handle sits at
    // 0.75.
    float a = reversed ? 1 - n : 0, b = reversed ? 1 : n;
    l.anchorMin = horizontal ? Vec2{a, 0} : Vec2{0, a};
    l.anchorMax = horizontal ? Vec2{b, 1} : Vec2{1, b};
  }
  if (GameObject* h = handleRect.get()) {
    RectLayout& l = h->transform().rect();
    float p = reversed ? 1 - n : n;
    l.anchorMin = horizontal ? Vec2{p, 0} : Vec2{0, p};
    l.anchorMax = horizontal ? Vec2{p, 1} : Vec2{1, p};
  }
}

void Slider::SetFromPointer() {
  // The handle or the fill moves inside its parent's rect: that is the track.
  GameObject* track = gameObject();
  if (GameObject* h = handleRect.get(); h && h->parent()) track = h->parent();
  else if (GameObject* f = fillRect.get(); f && f->parent()) track = f->parent();
  UiNodeState s;
  if (!UiWalker::StateOf(*track, s)) return;
  // Brings the pointer into the track's own units, the ones s.rect is measured in.
  Vec2 p = s.toScreen.Inverse().Apply(Engine::Get().input().mousePosition());
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  float len = horizontal ? s.rect.Width() : s.rect.Height();
  if (len <= 0) return;
  float n = horizontal ? (p.x - s.rect.minX) / len : (p.y - s.rect.minY) / len;
  n = std::clamp(n, 0.0f, 1.0f);
  SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown() {
  // The base call goes first because it sets pressed_, without which OnPointerDrag ignores the
  // rest of the gesture.
  Selectable::OnPointerDown();
  if (IsInteractable()) SetFromPointer();
}

void Slider::OnPointerDrag() {
  if (pressed_ && IsInteractable()) SetFromPointer();
}

}  // namespace tn
