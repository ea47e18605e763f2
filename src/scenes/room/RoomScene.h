#pragma once

namespace tn {
class GameObject;
class Scene;
}  // namespace tn
struct RoomDef;

// Builds a room scene from its table: the room and its items, the task groups with
// their drag pop-ups, the variant grids, the after-buttons, the particles, the HUD
// and the mini-game offer.
// The room's named classes come from its definition.
void BuildRoomScene(tn::Scene& scene, const RoomDef& def);
