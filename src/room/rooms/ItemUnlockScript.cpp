/*
 * Ties the shared UnlockController to the guest room's definition and links, with its own instance
 * pointer.
 */
#include "room/rooms/ItemUnlockScript.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/GuestRoomLinks.h"

ItemUnlockScript::ItemUnlockScript() : UnlockController(GuestRoomDef(), GuestRoomLinks()) {}

void ItemUnlockScript::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript>(instance, this, on); }
