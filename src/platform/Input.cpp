/*
 * Folds input events into the pointer, touch and key state read during a frame. BeginFrame has to
 * run before the frame's events are applied, since it clears the one-frame flags and keys;
 * position, held state and touch counts carry over.
 */
#include "platform/Input.h"

#include <algorithm>

namespace tn {

bool Input::GetKeyDown(Key k) const { return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end(); }

void Input::BeginFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  keysDown_.clear();
}

void Input::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      if (e.finger != 0) {
        if (multiTouch_) ++extraFingers_;
        break;
      }
      pos_ = e.pos;
      present_ = true;
      // A repeated down while already held is not a new press.
      if (!down_) pressedThisFrame_ = true;
      down_ = true;
      break;
    case InputEvent::Type::PointerMove:
      if (e.finger != 0) break;
      pos_ = e.pos;
      present_ = down_;
      break;
    case InputEvent::Type::PointerUp:
      if (e.finger != 0) {
        // A finger that went down with multi-touch off was not counted.
        if (extraFingers_ > 0) --extraFingers_;
        break;
      }
      pos_ = e.pos;
      if (down_) releasedThisFrame_ = true;
      down_ = false;
      present_ = false;
      break;
    case InputEvent::Type::KeyDown:
      keysDown_.push_back(e.key);
      break;
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Quit:
    case InputEvent::Type::Pause:
    case InputEvent::Type::Resume:
      break;
  }
  touches_ = (down_ ? 1 : 0) + extraFingers_;
}

}  // namespace tn
