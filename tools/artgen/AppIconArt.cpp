/*
 * Paints the icon back to front into one SVG on a 512 by 512 drawing area and saves it. The
 * square, the glow and the nest's back rim come first, then three calls of Tile, then the bowl and
 * its twigs over the tiles' feet. The gradients are registered first, because the shapes take the
 * returned names as their fill.
 */
#include "AppIconArt.h"

#include "Shapes.h"
#include "Svg.h"

namespace {

// One tile of the game seen from the front, with a fruit-like mark on its face.
void Tile(Svg& s, double x, double y, double size, const std::string& face, const std::string& edge,
          const std::string& mark, const std::string& markDark) {
  // All measures are fractions of size, so a tile keeps its proportions at any scale.
  const double r = size * 0.18;
  // The edge sits lower than the face and shows below it as the tile's thickness: it ends at 1.06
  // of the size and the face at 0.92, so a tile of 150 shows a strip of 21.
  s.Rect(x, y + size * 0.06, size, size, r, edge, "stroke=\"#7a4220\" stroke-width=\"5\"");
  s.Rect(x, y, size, size * 0.92, r, face, "stroke=\"#9a5a2c\" stroke-width=\"5\"");
  s.Rect(x + size * 0.1, y + size * 0.07, size * 0.8, size * 0.2, size * 0.1, "#ffffff", "opacity=\"0.55\"");
  const double cx = x + size / 2, cy = y + size * 0.5;
  s.Circle(cx, cy, size * 0.26, mark, "stroke=\"" + markDark + "\" stroke-width=\"5\"");
  s.Ellipse(cx - size * 0.09, cy - size * 0.1, size * 0.08, size * 0.05, "#ffffff", "opacity=\"0.7\"");
  // The leaf starts at 0.24 of the size above the centre, just inside the circle's radius of 0.26,
  // so no gap shows.
  s.Path("M" + N(cx) + " " + N(cy - size * 0.24) + " C" + N(cx + size * 0.06) + " " + N(cy - size * 0.36) + " " +
             N(cx + size * 0.18) + " " + N(cy - size * 0.36) + " " + N(cx + size * 0.22) + " " + N(cy - size * 0.32) +
             " C" + N(cx + size * 0.14) + " " + N(cy - size * 0.24) + " " + N(cx + size * 0.06) + " " +
             N(cy - size * 0.22) + " " + N(cx) + " " + N(cy - size * 0.24) + " Z",
         "#5fbf3a", "stroke=\"#2f7a1c\" stroke-width=\"3\"");
}

}  // namespace

bool AppIconArt::Write(const std::string& dir) {
  Svg s(256, 256, 512, 512);
  auto back = s.Linear("back", {{0, "#4cc9c0"}, {1, "#1f8a93"}});
  auto glow = s.Radial("glow", {{0, "#ffffff@0.45"}, {1, "#ffffff@0"}}, 50, 30, 60);
  auto face = s.Linear("face", {{0, "#fffdf6"}, {0.6, "#fdf0d2"}, {1, "#f2d6a4"}});
  auto edge = s.Linear("edge", {{0, "#e2a866"}, {1, "#b06a34"}});
  auto nest = s.Linear("nest", {{0, "#c98a4a"}, {1, "#8a5226"}});
  s.Rect(16, 16, 480, 480, 104, back, "stroke=\"#17707a\" stroke-width=\"8\"");
  s.Rect(16, 16, 480, 480, 104, glow);
  // The nest: its back rim behind the tiles, the woven bowl in front of them.
  s.Ellipse(256, 318, 196, 40, "#7a461f", "stroke=\"#5a3014\" stroke-width=\"6\"");
  Tile(s, 96, 186, 150, face, edge, "#ef4b3f", "#a52219");
  Tile(s, 266, 186, 150, face, edge, "#ffc93a", "#c98a00");
  // Drawn after the lower two, since its edge reaches down to y 211 and overlaps their tops at
  // 186.
  Tile(s, 181, 52, 150, face, edge, "#9b5de5", "#5d2a9c");
  s.Path("M60 318 C60 470 452 470 452 318 C400 350 112 350 60 318 Z", nest, "stroke=\"#5a3014\" stroke-width=\"8\"");
  // Twigs woven across the bowl.
  for (int i = 0; i < 4; ++i) {
    const double y = 356 + i * 24;
    // The inset grows with the square of i (18, 27, 54, 99), which shortens the lower twigs as the
    // bowl narrows.
    const double inset = 18 + i * i * 9;
    s.Stroke("M" + N(60 + inset) + " " + N(y - 8) + " C180 " + N(y + 22) + " 332 " + N(y + 22) + " " +
                 N(452 - inset) + " " + N(y - 8),
             "#f0c27c", 7, "opacity=\"0.6\" stroke-linecap=\"round\"");
  }
  s.Stroke("M70 322 C150 356 362 356 442 322", "#e8b36a", 8, "opacity=\"0.8\" stroke-linecap=\"round\"");
  return s.Save(dir + "/Sprite/app/icon.svg");
}
