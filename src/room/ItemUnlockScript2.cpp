/*
 * Sets up the unlock controller with the kitchen's definition, links and static instance.
 */
#include "room/ItemUnlockScript2.h"

#include "room/KitchenRoom.h"

ItemUnlockScript2::ItemUnlockScript2() : UnlockController(KitchenDef(), KitchenRoomLinks()) {}

void ItemUnlockScript2::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript2>(instance, this, on); }
