#pragma once
#include "room/RoomDef.h"
#include "room/RoomLinks.h"

// How the kitchen's classes find each other.
const RoomLinks& KitchenLinks();
