/*
 * Hands RoomDraggable the washroom's links and keeps a separate instance pointer.
 */
#include "room/rooms/drag_washroom.h"

#include "room/rooms/WashroomLinks.h"

drag_washroom::drag_washroom() : RoomDraggable(WashroomLinks()) {}

void drag_washroom::SetInstance(bool on) { SetStaticInstance<drag_washroom>(instance, this, on); }
