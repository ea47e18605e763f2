#pragma once
#include <string>

// The program's own icon: a nest of three stacked tiles on a rounded square, for the
// window, the launcher and the package.
class AppIconArt {
 public:
  // Writes Sprite/app/icon.svg under the assets folder; false on failure.
  static bool Write(const std::string& dir);
};
