#pragma once

namespace tn {
class GameObject;
}

// The placed items' default clip: a short springy punch when a look is chosen.
namespace RoomAnimation {

constexpr float kSeconds = 0.35f;
constexpr const char* kDefaultClip = "choose";
// Gives an item its animation with the default clip.
void Add(tn::GameObject& item);
// Plays the item's default clip from its rest scale.
void PlayDefault(tn::GameObject& item);

}  // namespace RoomAnimation
