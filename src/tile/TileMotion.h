#pragma once
#include <functional>

#include "platform/Math.h"

namespace tn {
class GameObject;
}

// The few animations the board uses, on the engine's tweens: each is keyed by the
// object it moves, so Kill stops all of them for that object.
namespace TileMotion {

enum class Ease { Linear, InQuad, OutQuad, InBack, OutQuart, OutBounce };

// Stops every running animation of the object (no completion runs).
void Kill(tn::GameObject* target);
// Animates the local position, after a delay; done runs once at the end.
void MoveLocal(tn::GameObject* target, tn::Vec3 to, float duration, Ease ease, float delay = 0,
               std::function<void()> done = {});
// Animates the uniform local scale.
void Scale(tn::GameObject* target, float to, float duration, Ease ease, float delay = 0,
           std::function<void()> done = {});
// Animates the rotation about the viewing axis, in degrees.
void Rotate(tn::GameObject* target, float degrees, float duration, Ease ease, float delay = 0,
            std::function<void()> done = {});
// Runs fn after a delay of game time, unless the object's animations are killed first.
void Call(tn::GameObject* target, float delay, std::function<void()> fn);

}  // namespace TileMotion
