/*
 * Binds the shared draggable to the kitchen's links and static instance.
 */
#include "room/drag_kitchen.h"

#include "room/KitchenRoom.h"

drag_kitchen::drag_kitchen() : RoomDraggable(KitchenRoomLinks()) {}

void drag_kitchen::SetInstance(bool on) { SetStaticInstance<drag_kitchen>(instance, this, on); }
