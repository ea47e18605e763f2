/*
 * Lets the kitchen's classes reach each other as base-class pointers. The lookups run on each call
 * and give null while nothing is registered.
 */
#include "room/rooms/KitchenLinks.h"

#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/Kitchen_Manager.h"
#include "room/rooms/drag_kitchen.h"

const RoomLinks& KitchenLinks() {
  static const RoomLinks links{
      []() -> RoomController* { return Kitchen_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript2::instance; },
      []() -> RoomDraggable* { return drag_kitchen::instance; },
  };
  return links;
}
