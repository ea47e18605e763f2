/*
 * Connects the washroom's classes without storing object pointers: each lambda reads the current
 * instance, so links may be built before the objects exist.
 */
#include "room/rooms/WashroomLinks.h"

#include "room/rooms/ItemUnlockScript1.h"
#include "room/rooms/Washroom_Manager.h"
#include "room/rooms/drag_washroom.h"

const RoomLinks& WashroomLinks() {
  static const RoomLinks links{
      []() -> RoomController* { return Washroom_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript1::instance; },
      []() -> RoomDraggable* { return drag_washroom::instance; },
  };
  return links;
}
