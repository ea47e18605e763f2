/*
 * Gives the guest room's classes access to one another. Each lambda reads the instance pointer
 * when called, so a later change is seen.
 */
#include "room/rooms/GuestRoomLinks.h"

#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/Main_Manager.h"
#include "room/rooms/drag_btn.h"

const RoomLinks& GuestRoomLinks() {
  static const RoomLinks links{
      []() -> RoomController* { return Main_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript::instance; },
      []() -> RoomDraggable* { return drag_btn::instance; },
  };
  return links;
}
