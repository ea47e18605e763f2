/*
 * Starts RoomController with the washroom's definition and links, and registers through the
 * pointer declared here.
 */
#include "room/rooms/Washroom_Manager.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/WashroomLinks.h"

Washroom_Manager::Washroom_Manager() : RoomController(WashroomDef(), WashroomLinks()) {}

void Washroom_Manager::SetInstance(bool on) { SetStaticInstance<Washroom_Manager>(instance, this, on); }
