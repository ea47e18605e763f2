/*
 * Starts the shared RoomController with the kitchen's definition and links, and registers through
 * its own pointer.
 */
#include "room/rooms/Kitchen_Manager.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/KitchenLinks.h"

Kitchen_Manager::Kitchen_Manager() : RoomController(KitchenDef(), KitchenLinks()) {}

void Kitchen_Manager::SetInstance(bool on) { SetStaticInstance<Kitchen_Manager>(instance, this, on); }
