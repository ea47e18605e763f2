#include "room/RoomAnimation.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace RoomAnimation {

void PlayDefault(tn::GameObject& item) {
  tn::Transform& t = item.transform();
  // A pop still running ends first, so the punch starts from the rest scale.
  tn::DOKill(t, true);
  tn::DOPunchScale(t, {0.12f, -0.08f, 0}, kSeconds, 6, 0.6f);
}

}  // namespace RoomAnimation
