#pragma once
#include <SDL.h>

#include <string>

#include "backend/sdl/SpriteLoader.h"

// Room mock-ups: the guest room composed from its pictures at the positions the room layout
// gives them, fresh, cleaned, furnished in each look and in a mix, plus the room UI pieces.
class RoomMock {
 public:
  // Writes the mock-up sheet to `png`; the number of pictures that failed to draw.
  static int Write(tn::SpriteLoader& sprites, const std::string& png);
};
