/*
 * Keeps screen size and orientation in agreement, whichever of the two is set; a square screen
 * counts as portrait.
 */
#include "platform/Device.h"

namespace tn {

void Device::SetOrientation(Orientation o) {
  orientation_ = o;
  bool wantPortrait = o == Orientation::Portrait;
  bool isPortrait = screen_.x <= screen_.y;
  if (wantPortrait != isPortrait) screen_ = {screen_.y, screen_.x};
}

void Device::SetScreenSize(Vec2 s) {
  screen_ = s;
  orientation_ = s.x <= s.y ? Orientation::Portrait : Orientation::LandscapeLeft;
}

}  // namespace tn
