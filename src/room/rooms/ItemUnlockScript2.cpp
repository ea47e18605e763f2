/*
 * Sets up UnlockController from the kitchen's definition and links; the instance pointer is this
 * class's own.
 */
#include "room/rooms/ItemUnlockScript2.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/KitchenLinks.h"

ItemUnlockScript2::ItemUnlockScript2() : UnlockController(KitchenDef(), KitchenLinks()) {}

void ItemUnlockScript2::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript2>(instance, this, on); }
