#pragma once
#include <vector>

#include "room/core/RoomDef.h"

// The rooms the game ships, each one definition.
const RoomDef& GuestRoomDef();
const RoomDef& WashroomDef();
const RoomDef& KitchenDef();

// All three, in scene-number order.
std::vector<const RoomDef*> ShippedRooms();
