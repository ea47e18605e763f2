#include "backend/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tn {

namespace {

// Moves [pos, pos + size) the least so that it lies within [lo, hi); centred when it
// cannot.
int Slide(int pos, int size, int lo, int hi) {
  if (size >= hi - lo) return lo + (hi - lo - size) / 2;
  return std::clamp(pos, lo, hi - size);
}

}  // namespace

WindowFit::Rect WindowFit::Fit(const Rect& usable, const Frame& frame, int w, int h, std::optional<Rect> place,
                               double aspect) {
  Rect r;
  const int roomW = std::max(1, usable.w - frame.left - frame.right);
  const int roomH = std::max(1, usable.h - frame.top - frame.bottom);
  w = std::max(1, w);
  h = std::max(1, h);
  if (aspect > 0 && (w > roomW || h > roomH)) {
    if (w > h * aspect)
      w = std::max(1, static_cast<int>(std::lround(h * aspect)));
    else
      h = std::max(1, static_cast<int>(std::lround(w / aspect)));
  }
  // In whole numbers, so that the side that limits gets exactly the room there is.
  if (static_cast<int64_t>(w) * roomH <= static_cast<int64_t>(h) * roomW) {
    r.h = std::min(h, roomH);
    r.w = static_cast<int>(static_cast<int64_t>(w) * r.h / h);
  } else {
    r.w = std::min(w, roomW);
    r.h = static_cast<int>(static_cast<int64_t>(h) * r.w / w);
  }
  r.w = std::max(1, r.w);
  r.h = std::max(1, r.h);
  // The frame's outer rectangle is what must lie on the usable area.
  const int outerW = r.w + frame.left + frame.right, outerH = r.h + frame.top + frame.bottom;
  int outerX = usable.x + (usable.w - outerW) / 2, outerY = usable.y + (usable.h - outerH) / 2;
  if (place) {
    outerX = Slide(place->x - frame.left, outerW, usable.x, usable.x + usable.w);
    outerY = Slide(place->y - frame.top, outerH, usable.y, usable.y + usable.h);
  }
  r.x = outerX + frame.left;
  r.y = outerY + frame.top;
  return r;
}

bool WindowFit::Fits(const Rect& usable, const Frame& frame, const Rect& inside) {
  return inside.x - frame.left >= usable.x && inside.y - frame.top >= usable.y &&
         inside.x + inside.w + frame.right <= usable.x + usable.w &&
         inside.y + inside.h + frame.bottom <= usable.y + usable.h;
}

}  // namespace tn
