/*
 * Lists the shared definitions in a new vector per call.
 */
#include "room/rooms/ShippedRooms.h"

std::vector<const RoomDef*> ShippedRooms() { return {&GuestRoomDef(), &WashroomDef(), &KitchenDef()}; }
