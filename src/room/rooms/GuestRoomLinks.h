#pragma once
#include "room/core/RoomLinks.h"

// How the guest room's classes find each other.
const RoomLinks& GuestRoomLinks();
