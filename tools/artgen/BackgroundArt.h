#pragma once
#include <string>

// The full-screen portrait backgrounds (1080 x 1920) of the play, menu and loading screens.
class BackgroundArt {
 public:
  // Writes Sprite/bg/play (and one play_<set> per chapter picture set), menu and loading
  // under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
