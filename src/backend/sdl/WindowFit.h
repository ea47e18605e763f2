#pragma once
#include <optional>

namespace tn {

// Fitting a window into the part of a display that windows may use (without panels
// and docks), its frame (title bar and borders) included.
struct WindowFit {
  struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  // The frame the window manager draws around the window's inside, in pixels.
  struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  // Before the window exists its frame is unknown: room for a usual title bar.
  static constexpr Frame kGuessedFrame{40, 4, 4, 4};

  // The inside of a window of w × h (and at x, y when a place is remembered) fitted to
  // usable: shrunk to fit, keeping its aspect, and moved the least so that its frame
  // is on the area; without a place it is centred. With an aspect (width / height), a
  // window that must shrink takes that shape first (a remembered size from another
  // screen becomes the game's shape).
  static Rect Fit(const Rect& usable, const Frame& frame, int w, int h, std::optional<Rect> place = std::nullopt,
                  double aspect = 0);
  // Whether the window at inside, with its frame, lies wholly on usable.
  static bool Fits(const Rect& usable, const Frame& frame, const Rect& inside);
};

}  // namespace tn
