#pragma once
#include <vector>

#include "platform/Math.h"

namespace tn {

enum class Key { Escape, F11, Enter, Other };

// One input event from the backend, in logical screen pixels from the top left.
struct InputEvent {
  // Pause and Resume: the program lost or regained the player (window minimised or
  // out of focus, and back).
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit, Pause, Resume } type;
  Vec2 pos{};
  Key key = Key::Other;
  int finger = 0;  // 0 is the pointer; further fingers only count as touches
};

// Pointer and key state for the current frame.
class Input {
 public:
  // Pointer position in logical screen pixels (top left origin).
  Vec2 mousePosition() const { return pos_; }
  // Whether the pointer touches the screen (a finger down or a held mouse button).
  bool pointerPresent() const { return present_; }
  int touchCount() const { return touches_; }
  bool GetMouseButton() const { return down_; }
  bool GetMouseButtonDown() const { return pressedThisFrame_; }
  bool GetMouseButtonUp() const { return releasedThisFrame_; }
  bool GetKeyDown(Key k) const;
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Engine side: applies one event and clears the per-frame flags.
  void BeginFrame();
  void Apply(const InputEvent& e);

 private:
  Vec2 pos_{};
  bool present_ = false;
  bool down_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  int touches_ = 0;
  int extraFingers_ = 0;
  bool multiTouch_ = true;
  std::vector<Key> keysDown_;
};

}  // namespace tn
