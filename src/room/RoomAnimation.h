#pragma once

namespace tn {
class GameObject;
}

// The placed items' default clip: a short springy squash when a look is chosen.
namespace RoomAnimation {

constexpr float kSeconds = 0.35f;
// Plays the item's default clip from its rest scale.
void PlayDefault(tn::GameObject& item);

}  // namespace RoomAnimation
