/*
 * Translates between SDL events and engine events in both directions, using the geometry given
 * last. Positions go from window units to output pixels to logical points, and ToWindowEvent walks
 * the same path backwards. Touches also need the table of fingers now down, which Map fills on a
 * press and empties on a release; the rest of the mapping depends on the event and geometry alone.
 */
#include "backend/sdl/InputMapper.h"

#include <algorithm>
#include <cmath>

namespace tn {

void InputMapper::SetGeometry(const Viewport& viewport, float outputPerWindow, int windowW, int windowH) {
  viewport_ = viewport;
  // The ratio is a divisor in ToWindowEvent, so zero or less falls back to 1.
  outputPerWindow_ = outputPerWindow > 0 ? outputPerWindow : 1;
  windowW_ = std::max(1, windowW);
  windowH_ = std::max(1, windowH);
}

// With 2 output pixels per window unit, window x 100 becomes output x 200 before the viewport
// removes the letterbox.
Vec2 InputMapper::FromWindow(float x, float y) const {
  return viewport_.ToLogical({x * outputPerWindow_, y * outputPerWindow_});
}

SDL_Event InputMapper::ToWindowEvent(const InputEvent& e) const {
  using T = InputEvent::Type;
  // Zeroing leaves the mouse's which at 0, so Map does not mistake the event for a mirrored touch
  // and drop it.
  SDL_Event ev{};
  Vec2 out = viewport_.ToOutput(e.pos);
  int x = static_cast<int>(std::lround(out.x / outputPerWindow_));
  int y = static_cast<int>(std::lround(out.y / outputPerWindow_));
  switch (e.type) {
    case T::PointerDown:
    case T::PointerUp:
      ev.type = e.type == T::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.state = e.type == T::PointerDown ? SDL_PRESSED : SDL_RELEASED;
      ev.button.clicks = 1;
      ev.button.x = x;
      ev.button.y = y;
      return ev;
    case T::PointerMove:
      ev.type = SDL_MOUSEMOTION;
      ev.motion.x = x;
      ev.motion.y = y;
      return ev;
    case T::KeyDown:
    case T::KeyUp:
      ev.type = e.type == T::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      ev.key.state = e.type == T::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      // Other keys lose their identity here; SDLK_UNKNOWN comes back from Map as Key::Other.
      ev.key.keysym.sym = e.key == Key::Escape ? SDLK_ESCAPE
                          : e.key == Key::F11  ? SDLK_F11
                          : e.key == Key::Enter ? SDLK_RETURN
                                                : SDLK_UNKNOWN;
      return ev;
    case T::Pause:
    case T::Resume:
      ev.type = SDL_WINDOWEVENT;
      ev.window.event = e.type == T::Pause ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
      return ev;
    default:
      ev.type = SDL_QUIT;
      return ev;
  }
}

// Gives the slot a finger holds, claiming one only when add is set; -1 means the finger is
// unknown. A finger keeps its slot until it lifts: with slots 0 and 1 taken, lifting the first
// leaves the second at 1, and the next finger down gets 0.
int InputMapper::FingerSlot(SDL_FingerID id, bool add) {
  for (const Finger& f : fingers_)
    if (f.id == id) return f.slot;
  if (!add) return -1;
  // The lowest free slot: a new finger becomes the pointer when no finger is.
  int slot = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.slot == slot; })) ++slot;
  fingers_.push_back({id, slot});
  return slot;
}

void InputMapper::ReleaseSlot(SDL_FingerID id) {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; }),
                 fingers_.end());
}

void InputMapper::Map(const SDL_Event& e, std::vector<InputEvent>& out, Actions& actions) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({T::Quit});
      return;
    case SDL_WINDOWEVENT:
      // SDL can send both events for one resize; they set the same flag, so the backend sees a
      // single request.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        actions.resized = true;
      // The player left (minimised, another window in front) or came back.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.push_back({T::Pause});
      // Losing focus and being minimised are separate events, as are their opposites, so one
      // switch away can append Pause or Resume twice.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        out.push_back({T::Resume});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                     FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      out.push_back({T::PointerMove, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a press may claim a slot. Motion or release of a finger whose press was not seen gets
      // -1 and is dropped.
      int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) return;
      // Touch positions are fractions of the window: x 0.5 in a window 800 wide is 400 window
      // units.
      InputEvent ev{e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove,
                    FromWindow(e.tfinger.x * static_cast<float>(windowW_), e.tfinger.y * static_cast<float>(windowH_))};
      ev.finger = slot;
      // The slot is already copied into the event, so it can be freed for the next finger.
      if (e.type == SDL_FINGERUP) ReleaseSlot(e.tfinger.fingerId);
      out.push_back(ev);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k = Key::Other;
      SDL_Keycode sym = e.key.keysym.sym;
      // SDLK_AC_BACK is the back button on Android, treated as Escape.
      if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) k = Key::Escape;
      if (sym == SDLK_F11) k = Key::F11;
      if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) k = Key::Enter;
      bool down = e.type == SDL_KEYDOWN;
      // Key repeat is excluded, or holding the key would flip fullscreen back and forth. The key
      // event itself is still passed on below.
      if (down && !e.key.repeat &&
          (k == Key::F11 || (k == Key::Enter && (e.key.keysym.mod & KMOD_ALT) != 0)))
        actions.toggleFullscreen = true;
      if (down && e.key.repeat) return;
      out.push_back({down ? T::KeyDown : T::KeyUp, {}, k});
      return;
    }
    default:
      return;
  }
}

}  // namespace tn
