#pragma once
#include <string>

// The small icons of the tile game's screens, under Sprite/ui/.
class IconArt {
 public:
  // Writes every icon under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
