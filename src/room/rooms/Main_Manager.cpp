/*
 * Starts RoomController with the guest room's definition and links, and registers its own pointer.
 */
#include "room/rooms/Main_Manager.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/GuestRoomLinks.h"

Main_Manager::Main_Manager() : RoomController(GuestRoomDef(), GuestRoomLinks()) {}

void Main_Manager::SetInstance(bool on) { SetStaticInstance<Main_Manager>(instance, this, on); }
