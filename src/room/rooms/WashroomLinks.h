#pragma once
#include "room/core/RoomDef.h"
#include "room/core/RoomLinks.h"

// How the washroom's classes find each other.
const RoomLinks& WashroomLinks();
