#pragma once
#include <string>

#include "RoomRecipe.h"

// The guest room: shell, dirty and clean overlays, three wall and floor looks with their
// swatches, and three looks of every item, under Sprite/room/guest. Each picture is drawn
// at the size src/room/rooms/RoomLayoutGuest.h gives it.
class GuestRoomArt {
 public:
  // Writes every guest room picture under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
  // The guest room's palette bands: teal, warm cream, mustard, walnut, brass.
  static const room::RoomBands& Bands();
};
