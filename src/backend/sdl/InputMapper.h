#pragma once
#include <SDL.h>

#include <vector>

#include "backend/sdl/Viewport.h"
#include "platform/Input.h"

namespace tn {

// The one place where SDL's mouse, touch, key and window events become the engine's
// input events. The first finger down is the pointer (finger 0); further fingers only
// count as touches. A held left mouse button is the pointer too. SDL's touch events
// that it mirrors as mouse events are dropped, so a tap never arrives twice.
class InputMapper {
 public:
  // What the backend itself must do after an event.
  struct Actions {
    bool toggleFullscreen = false;
    bool resized = false;
  };

  // The letterbox, and output pixels per window unit (above 1 on high-DPI screens),
  // and the window size in its own units (touch positions are fractions of it).
  void SetGeometry(const Viewport& viewport, float outputPerWindow, int windowW, int windowH);
  // Maps one SDL event, appending the engine events it gives to out.
  void Map(const SDL_Event& e, std::vector<InputEvent>& out, Actions& actions);
  // The SDL event a window would deliver for an engine pointer or key event: the left
  // mouse button or mouse motion at the window point (rounded to whole window units)
  // that maps back to e's logical point, or the key. Quit for anything else.
  SDL_Event ToWindowEvent(const InputEvent& e) const;

 private:
  Vec2 FromWindow(float x, float y) const;
  int FingerSlot(SDL_FingerID id, bool add);
  void ReleaseSlot(SDL_FingerID id);

  Viewport viewport_;
  float outputPerWindow_ = 1;
  int windowW_ = 1, windowH_ = 1;
  struct Finger {
    SDL_FingerID id;
    int slot;
  };
  std::vector<Finger> fingers_;
};

}  // namespace tn
