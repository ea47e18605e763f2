#pragma once
// Broken on purpose: shared room code reaches one room.
#include "room/rooms/Main_Manager.h"
