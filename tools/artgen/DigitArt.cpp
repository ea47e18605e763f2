/*
 * Makes twenty number badges, one SVG per number. Write picks a colour pair and a shape by the
 * number, draws the badge with a lighter inner rim, then sets one or two digits on it through
 * Glyph. Digit supplies the strokes, which are lines to be drawn with a width and not filled
 * outlines.
 */
#include "DigitArt.h"

#include <cstdio>

#include "Glyph.h"
#include "Shapes.h"
#include "Svg.h"

std::string DigitArt::Digit(int d) {
  static const char* paths[10] = {
      "M20 5 C8 5 6 18 6 30 C6 42 8 55 20 55 C32 55 34 42 34 30 C34 18 32 5 20 5 Z",
      "M11 15 L23 6 L23 55",
      "M7 16 C9 5 33 3 33 18 C33 31 8 40 6 55 L35 55",
      "M7 11 C14 2 34 4 33 16 C32 26 23 28 17 29 C27 29 36 33 35 44 C34 57 13 59 5 50",
      "M27 55 L27 6 L5 39 L37 39",
      "M33 6 L11 6 L8 27 C17 21 36 23 35 40 C34 56 13 58 5 50",
      "M31 8 C17 1 6 13 6 33 C6 48 12 55 20 55 C29 55 35 48 35 40 C35 30 28 25 20 25 C12 25 7 31 6 36",
      "M5 6 L35 6 L16 55",
      "M20 29 C10 29 8 22 8 17 C8 9 13 5 20 5 C27 5 32 9 32 17 C32 22 30 29 20 29 C9 29 6 37 6 43 C6 51 11 55 20 55 C29 55 34 51 34 43 C34 37 31 29 20 29 Z",
      "M9 52 C23 59 34 47 34 27 C34 12 28 5 20 5 C11 5 6 12 6 20 C6 30 12 35 20 35 C28 35 33 29 34 24",
  };
  // Only the last decimal digit counts, so 10 gives the path of 0. A negative d would give a
  // negative index and must not be passed.
  return paths[d % 10];
}

namespace {

// Colours spread so that neighbouring numbers look different.
const char* kHue[20][2] = {
    {"#ff8a80", "#e53935"}, {"#80d8ff", "#1e88e5"}, {"#b9f6ca", "#2e9e48"}, {"#ffe57f", "#f9a825"},
    {"#ea80fc", "#8e24aa"}, {"#ffab91", "#e64a19"}, {"#84ffff", "#00897b"}, {"#f48fb1", "#c2185b"},
    {"#ccff90", "#689f38"}, {"#b39ddb", "#512da8"}, {"#ffcc80", "#ef6c00"}, {"#90caf9", "#3949ab"},
    {"#81d4fa", "#0277bd"}, {"#bcaaa4", "#6d4c41"}, {"#b0bec5", "#37474f"}, {"#ffab91", "#d84315"},
    {"#fff59d", "#c0a000"}, {"#e6ee9c", "#9e9d24"}, {"#f8bbd0", "#ad1457"}, {"#eceff1", "#90a4ae"},
};

// The shape repeats every four numbers: 4, 8, 12, 16 and 20 get the circle, 1 and 5 the rounded
// square.
std::string ShapeFor(int n) {
  switch (n % 4) {
    case 0: return Shapes::CirclePath(50, 50, 42);
    case 1: return Shapes::RoundRect(10, 10, 80, 80, 18);
    case 2: return Shapes::Polygon(50, 50, 45, 6, 0);
    default: return Shapes::Polygon(50, 50, 46, 4);
  }
}

}  // namespace

bool DigitArt::Write(const std::string& dir) {
  bool ok = true;
  for (int n = 1; n <= 20; ++n) {
    Svg s(128, 128, 100, 100);
    // Numbers start at 1 and the table at 0; going past 20 needs more rows in kHue.
    auto fill = s.Linear("fill", {{0, kHue[n - 1][0]}, {1, kHue[n - 1][1]}});
    std::string shape = ShapeFor(n);
    s.Path(shape, fill, "stroke=\"#3a2010\" stroke-width=\"4\" stroke-linejoin=\"round\"");
    // Scales about the centre (50, 50) and not the origin, so the inner rim stays concentric: a
    // point at x 92 moves to 86.12.
    s.Path(shape, "none", "stroke=\"#ffffff\" stroke-width=\"2\" stroke-opacity=\"0.5\" stroke-linejoin=\"round\" transform=\"translate(50 50) scale(0.86) translate(-50 -50)\"");
    Glyph g;
    if (n < 10) {
      // Moves the 40 by 60 digit box to x 30..70 and y 21..81, the middle of the badge.
      s.Group("transform=\"translate(30 21) scale(1)\"");
      g.Line(Digit(n), 9);
      g.Draw(s, "#3a2010", 4, 2);
      s.End();
    } else {
      // At 0.78 a digit is 31.2 wide, so the pair fills x 15..46.2 and 50..81.2. The wider line
      // offsets the scaling: 11 * 0.78 is about 8.6, close to the 9 of a single digit.
      s.Group("transform=\"translate(15 27) scale(0.78)\"");
      g.Line(Digit(n / 10), 11);
      g.Draw(s, "#3a2010", 5, 2.5);
      s.End();
      Glyph g2;
      s.Group("transform=\"translate(50 27) scale(0.78)\"");
      g2.Line(Digit(n % 10), 11);
      g2.Draw(s, "#3a2010", 5, 2.5);
      s.End();
    }
    char path[64];
    std::snprintf(path, sizeof path, "/Sprite/test/%d.svg", n);
    ok &= s.Save(dir + path);
  }
  return ok;
}
