#pragma once
#include <string>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
#include "platform/Input.h"

namespace tn {

// What the engine needs from a backend: a clock, input, a place to draw, audio and
// device services.
class Backend {
 public:
  virtual ~Backend() = default;
  // Real seconds the coming frame lasts (a fixed step headless; may sleep to pace).
  virtual double NextFrameDelta() = 0;
  // Appends the input events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Draws one frame.
  virtual void Present(const DrawList& list) = 0;
  // Whether the coming frame's draw list is used (drawn, or kept for a screenshot). A
  // backend that says no gets a list with only its size and clear colour.
  virtual bool WantsDrawList() { return true; }
  virtual Device& device() = 0;
  virtual AudioOutput& audio() = 0;
  // Size in pixels of a sprite resource at its native resolution; {0, 0} if unknown.
  virtual Vec2 SpriteNativeSize(const std::string& path) { return {0, 0}; }
};

}  // namespace tn
