#pragma once

// Adds the loaded room's state to the snapshot's "game" object under "room".
namespace RoomSnapshot {
void Register();
}
