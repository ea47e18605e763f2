#include "room/Washroom_Manager.h"

#include "room/WashroomRoom.h"

Washroom_Manager::Washroom_Manager() : RoomController(WashroomDef(), WashroomRoomLinks()) {}

void Washroom_Manager::SetInstance(bool on) { SetStaticInstance<Washroom_Manager>(instance, this, on); }
