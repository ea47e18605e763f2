/*
 * Sets up the unlock controller with the washroom's definition, links and static instance.
 */
#include "room/ItemUnlockScript1.h"

#include "room/WashroomRoom.h"

ItemUnlockScript1::ItemUnlockScript1() : UnlockController(WashroomDef(), WashroomRoomLinks()) {}

void ItemUnlockScript1::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript1>(instance, this, on); }
