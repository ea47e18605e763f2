/*
 * Ties the shared unlock controller to the guest room's definition and links.
 */
#include "room/ItemUnlockScript.h"

#include "room/GuestRoomLinks.h"

ItemUnlockScript::ItemUnlockScript() : UnlockController(GuestRoomDef(), GuestRoomLinks()) {}

void ItemUnlockScript::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript>(instance, this, on); }
