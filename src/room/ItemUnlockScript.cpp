#include "room/ItemUnlockScript.h"

#include "room/GuestRoom.h"

ItemUnlockScript::ItemUnlockScript() : UnlockController(GuestRoomDef(), GuestRoomLinks()) {}

void ItemUnlockScript::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript>(instance, this, on); }
