#pragma once
#include "room/RoomDef.h"
#include "room/RoomLinks.h"

// How the washroom's classes find each other.
const RoomLinks& WashroomLinks();
