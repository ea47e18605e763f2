/*
 * Supplies the washroom's links as three functions that read the static instance pointers when
 * called. The table can therefore be built before any of those objects exists, and it yields
 * whichever object is registered at that moment, or null.
 */
#include "room/WashroomLinks.h"

#include "room/ItemUnlockScript1.h"
#include "room/Washroom_Manager.h"
#include "room/drag_washroom.h"

const RoomLinks& WashroomLinks() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const RoomLinks links{
      []() -> RoomController* { return Washroom_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript1::instance; },
      []() -> RoomDraggable* { return drag_washroom::instance; },
  };
  return links;
}
