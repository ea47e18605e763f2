#pragma once
#include <string>

#include "backend/sdl/SpriteLoader.h"

// Writes room mock-ups (each style, a mix, the dirty room) as PNGs into outDir; the
// number of pictures that failed.
int RoomMocks(tn::SpriteLoader& sprites, const std::string& outDir);
