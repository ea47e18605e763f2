/*
 * Supplies lookups that read the static instances at call time, so a component created or cleared
 * later is seen as it then stands.
 */
#include "room/GuestRoomLinks.h"

#include "room/ItemUnlockScript.h"
#include "room/Main_Manager.h"
#include "room/drag_btn.h"

const RoomLinks& GuestRoomLinks() {
  static const RoomLinks links{
      []() -> RoomController* { return Main_Manager::instance; },
      []() -> UnlockController* { return ItemUnlockScript::instance; },
      []() -> RoomDraggable* { return drag_btn::instance; },
  };
  return links;
}
