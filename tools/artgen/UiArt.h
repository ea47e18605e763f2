#pragma once
#include <string>

// Buttons, panels, bars, badges and effects of the tile game's screens.
class UiArt {
 public:
  // Writes the pictures under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
