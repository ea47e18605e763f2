#pragma once
#include <string>

// The kitchen's pictures under Sprite/room/kitchen: shell, wall and floor looks with their
// swatches, the dirty and clean overlays, and three looks of every item.
class KitchenArt {
 public:
  // Writes every kitchen picture under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
  // The shell, walls, floors and overlays only.
  static bool WriteShell(const std::string& dir);
};
