#pragma once
#include <string>

// The tile, its cover shade, the slot bar and one slot place.
class TileArt {
 public:
  // Writes the pictures under `dir` (the assets folder); false if a file failed.
  static bool Write(const std::string& dir);
};
