#pragma once

struct RoomDef;
class RoomController;
namespace tn {
class GameObject;
class Scene;
}  // namespace tn

// What shows a room's progress beside its task flow: the worn old pieces, the task bar
// (HUD/TaskBar), the cleaning's sweep, the edit badges' hover, the paid coins' flight and
// the celebration of a finished room (confetti, "Room complete!" and a before/after
// comparison to drag across). Built after the room, its after-buttons and its HUD.
namespace RoomProgressView {

void Build(tn::Scene& scene, const RoomDef& def, RoomController& room, tn::GameObject* hud);

}  // namespace RoomProgressView
