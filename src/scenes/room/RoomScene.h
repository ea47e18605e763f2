#pragma once
#include <functional>

namespace tn {
class GameObject;
class Scene;
}  // namespace tn
struct RoomDef;
class RoomController;
class UnlockController;
class RoomDraggable;

// The classes that make one room: each adds that room's component to an object.
struct RoomClasses {
  std::function<UnlockController*(tn::GameObject*)> unlock;
  std::function<RoomController*(tn::GameObject*)> room;
  std::function<RoomDraggable*(tn::GameObject*)> draggable;
};

// Builds a room scene from its table: the room and its items, the task groups with
// their drag pop-ups, the variant grids, the after-buttons, the particles, the HUD
// and the mini-game offer.
void BuildRoomScene(tn::Scene& scene, const RoomDef& def, const RoomClasses& classes);
