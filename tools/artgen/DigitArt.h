#pragma once
#include <string>

// The numbered pictures of the "test" theme: a coloured badge with the number drawn in strokes.
class DigitArt {
 public:
  // Stroke path of one digit in a 40 x 60 box.
  static std::string Digit(int d);
  // Writes Sprite/test/1 ... 20 under `dir`; false if a file failed.
  static bool Write(const std::string& dir);
};
