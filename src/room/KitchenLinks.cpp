/*
 * Supplies lookups that read the kitchen's static instances at call time, so the links can be
 * built before those components exist.
 */
#include "room/KitchenLinks.h"

#include "room/ItemUnlockScript2.h"
#include "room/Kitchen_Manager.h"
#include "room/drag_kitchen.h"

const RoomLinks& KitchenLinks() {
  static const RoomLinks links{
      []() -> RoomController* { return Kitchen_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript2::instance; },
      []() -> RoomDraggable* { return drag_kitchen::instance; },
  };
  return links;
}
