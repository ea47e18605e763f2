/*
 * Supplies UnlockController with the washroom's definition and links, and passes on this class's
 * instance pointer.
 */
#include "room/rooms/ItemUnlockScript1.h"
#include "room/rooms/ShippedRooms.h"

#include "room/rooms/WashroomLinks.h"

ItemUnlockScript1::ItemUnlockScript1() : UnlockController(WashroomDef(), WashroomLinks()) {}

void ItemUnlockScript1::SetInstance(bool on) { SetStaticInstance<ItemUnlockScript1>(instance, this, on); }
