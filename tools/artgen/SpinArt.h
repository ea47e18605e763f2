#pragma once
#include <string>

// The spin wheel: its face of eight slots and the pointer above it.
class SpinArt {
 public:
  // Writes the pictures under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
