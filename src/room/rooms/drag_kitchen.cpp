/*
 * Hands RoomDraggable the kitchen's links and keeps a separate instance pointer.
 */
#include "room/rooms/drag_kitchen.h"

#include "room/rooms/KitchenLinks.h"

drag_kitchen::drag_kitchen() : RoomDraggable(KitchenLinks()) {}

void drag_kitchen::SetInstance(bool on) { SetStaticInstance<drag_kitchen>(instance, this, on); }
