/*
 * Hands RoomDraggable the guest room's links; it needs no definition.
 */
#include "room/rooms/drag_btn.h"

#include "room/rooms/GuestRoomLinks.h"

drag_btn::drag_btn() : RoomDraggable(GuestRoomLinks()) {}

void drag_btn::SetInstance(bool on) { SetStaticInstance<drag_btn>(instance, this, on); }
