/*
 * Constructs the shared room controller with the washroom's definition and links, and passes this
 * class's own static pointer to SetStaticInstance whenever the base asks for a change.
 */
#include "room/Washroom_Manager.h"

#include "room/WashroomLinks.h"

Washroom_Manager::Washroom_Manager() : RoomController(WashroomDef(), WashroomLinks()) {}

void Washroom_Manager::SetInstance(bool on) { SetStaticInstance<Washroom_Manager>(instance, this, on); }
