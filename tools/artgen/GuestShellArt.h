#pragma once
#include <string>

// The guest room's shell, overlays, walls, floors and swatches.
class GuestShellArt {
 public:
  static bool Write(const std::string& dir);
};
