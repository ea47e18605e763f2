#include "room/Kitchen_Manager.h"

#include "room/KitchenRoom.h"

Kitchen_Manager::Kitchen_Manager() : RoomController(KitchenDef(), KitchenRoomLinks()) {}

void Kitchen_Manager::SetInstance(bool on) { SetStaticInstance<Kitchen_Manager>(instance, this, on); }
