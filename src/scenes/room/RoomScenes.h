#pragma once

namespace tn {
class Engine;
}
struct RoomDef;

// Registers the rooms the game ships (see room/rooms/ShippedRooms.h).
void RegisterRoomScenes(tn::Engine& engine);

// Registers one room: its place among the rooms, its scene and its loading-screen
// target. The definition must outlive the engine's use of it.
void RegisterRoomScene(tn::Engine& engine, const RoomDef& def);
