#pragma once
#include <vector>

struct RoomDef;

// What the player has done in the rooms and can do next, read from the stored progress.
// The Menu's Rooms dot, the win popup's "Decorate" and the room's task bar ask it.
namespace RoomProgress {

// The rooms in the order they open (the registry's, by scene number).
const std::vector<const RoomDef*>& Rooms();
// The room of that scene number, or null.
const RoomDef* Room(int sceneNumber);
// Whether the room is open: its lock key (the room before's last task) reads 1.
bool Unlocked(const RoomDef& def);
// Tasks done (cleaning included), 0..N + 1.
int Done(const RoomDef& def);
// All tasks of the room, N + 1.
int Tasks(const RoomDef& def);
// The first category whose task is not done, or -1 when the room is finished.
int NextTask(const RoomDef& def);
// Whether `coins` pay the room's next task (false for a finished or locked room).
bool CanAfford(const RoomDef& def, int coins);
// Whether `coins` pay the very first task, the first room's cleaning, still undone.
bool FirstTaskAffordable(int coins);
// Scene number of the first open room whose next task `coins` pay, or -1.
int AffordableRoom(int coins);

}  // namespace RoomProgress
