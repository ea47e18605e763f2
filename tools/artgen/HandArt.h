#pragma once
#include <string>

// The pointing hands of the tutorials and the idle hint. The fingertip sits near the top
// centre of the picture so it can be placed on the thing it points at.
class HandArt {
 public:
  // Writes HandGuide and HandGuide2 under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
