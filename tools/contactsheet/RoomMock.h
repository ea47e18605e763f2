#pragma once
#include <SDL.h>

#include <string>

#include "backend/sdl/SpriteLoader.h"
#include "room/core/RoomPiece.h"

// Room mock-ups: a room composed from its pictures at the positions its layout gives them,
// fresh, cleaned, furnished in each look and in a mix, optionally with the room UI pieces.
class RoomMock {
 public:
  // Writes the mock-up sheet of the room laid out by `pieces` to `png`; the number of
  // pictures that failed to draw.
  template <unsigned long Count>
  static int Write(tn::SpriteLoader& sprites, const tn::RoomPiece (&pieces)[Count], const std::string& png,
                   bool withUi) {
    return Write(sprites, pieces, Count, png, withUi);
  }
  static int Write(tn::SpriteLoader& sprites, const tn::RoomPiece* pieces, size_t count, const std::string& png,
                   bool withUi);
};
