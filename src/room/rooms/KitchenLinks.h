#pragma once
#include "room/core/RoomDef.h"
#include "room/core/RoomLinks.h"

// How the kitchen's classes find each other.
const RoomLinks& KitchenLinks();
