/*
 * Ties the shared room controller to the kitchen's definition and links.
 */
#include "room/Kitchen_Manager.h"

#include "room/KitchenLinks.h"

Kitchen_Manager::Kitchen_Manager() : RoomController(KitchenDef(), KitchenLinks()) {}

void Kitchen_Manager::SetInstance(bool on) { SetStaticInstance<Kitchen_Manager>(instance, this, on); }
