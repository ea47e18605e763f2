/*
 * Binds the shared draggable to the washroom's links and its own static instance.
 */
#include "room/drag_washroom.h"

#include "room/WashroomRoom.h"

drag_washroom::drag_washroom() : RoomDraggable(WashroomRoomLinks()) {}

void drag_washroom::SetInstance(bool on) { SetStaticInstance<drag_washroom>(instance, this, on); }
