#pragma once
#include "platform/Math.h"

namespace tn {

class Engine;
class GameObject;

// The topmost UI object under a screen point that takes raycasts (in drawing order),
// or null. A full-screen blocker image is such an object.
GameObject* UiRaycast(Engine& engine, Vec2 screenPos);

}  // namespace tn
