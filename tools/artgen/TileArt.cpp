/*
 * Paints the tile, its shadow, the seven-place bar and a single place, each saved as its own SVG.
 * Every picture starts from a fresh Svg, so the gradient name well can be used twice without
 * clashing. Shapes are layered from back to front, and Place gives the bar and the single slot the
 * same look.
 */
#include "TileArt.h"

#include "Shapes.h"
#include "Svg.h"

static bool Tile(const std::string& dir) {
  Svg s(128, 128, 100, 100);
  auto edge = s.Linear("edge", {{0, "#e2a866"}, {1, "#b8733a"}});
  auto face = s.Linear("face", {{0, "#fffdf6"}, {0.55, "#fdf3dc"}, {1, "#f4dcb0"}});
  auto gloss = s.Linear("gloss", {{0, "#ffffff@0.9"}, {1, "#ffffff@0"}});
  // Darker bottom edge shows the tile's thickness.
  s.Rect(2.5, 4, 95, 93.5, 17, edge, "stroke=\"#8e5227\" stroke-width=\"2.5\"");
  // The face ends at 89.5 and the edge below it at 97.5, leaving an 8-unit lip visible.
  s.Rect(2.5, 2.5, 95, 87, 17, face, "stroke=\"#a8693a\" stroke-width=\"2.5\"");
  // Bevel: a light rim inside and a soft shade along the lower face.
  s.Rect(7, 6.5, 86, 79, 13, "none", "stroke=\"#ffffff\" stroke-width=\"2.2\" stroke-opacity=\"0.9\"");
  s.Rect(8, 70, 84, 15, 10, "#e8c892", "opacity=\"0.35\"");
  // The gradient's opacity multiplies with this one, so the gloss starts at 0.72 and fades to
  // nothing.
  s.Rect(12, 8.5, 76, 22, 11, gloss, "opacity=\"0.8\"");
  return s.Save(dir + "/Sprite/tile/bg.svg");
}

static bool TileShadow(const std::string& dir) {
  Svg s(128, 128, 100, 100);
  // Matches the tile's outer bounds: its edge at 2.5 less half the 2.5 stroke gives 1.25.
  s.Rect(1.25, 1.25, 97.5, 97.5, 18, "#1f130b", "opacity=\"0.5\"");
  return s.Save(dir + "/Sprite/tile/shadow.svg");
}

// One recessed place, drawn at (x, y) in units of the slot bar picture.
static void Place(Svg& s, const std::string& well, double x, double y, double w, double h) {
  s.Rect(x, y, w, h, 16, well);
  s.Rect(x, y, w, h, 16, "none", "stroke=\"#5c2f12\" stroke-width=\"2\" stroke-opacity=\"0.5\"");
  s.Rect(x + 6, y + h - 12, w - 12, 6, 3, "#ffffff", "opacity=\"0.16\"");
}

static bool SlotBar(const std::string& dir) {
  Svg s(860, 150, 860, 150);
  auto rim = s.Linear("rim", {{0, "#c98247"}, {1, "#8c4c22"}});
  auto tray = s.Linear("tray", {{0, "#f3b96f"}, {1, "#d98c48"}});
  auto well = s.Linear("well", {{0, "#9c5a2c"}, {0.35, "#b8743f"}, {1, "#c98850"}});
  s.Rect(3, 7, 854, 140, 34, rim, "stroke=\"#6d3816\" stroke-width=\"4\"");
  s.Rect(3, 3, 854, 134, 34, tray, "stroke=\"#6d3816\" stroke-width=\"4\"");
  s.Rect(16, 8, 828, 22, 11, "#ffffff", "opacity=\"0.25\"");
  // Places are 110 wide with 8.3 between them; the last runs from 725.8 to 835.8.
  for (int i = 0; i < 7; ++i) Place(s, well, 16 + i * 118.3, 14, 110, 114);
  return s.Save(dir + "/Sprite/ui/slotbar.svg");
}

static bool Slot(const std::string& dir) {
  Svg s(120, 124, 120, 124);
  auto well = s.Linear("well", {{0, "#9c5a2c"}, {0.35, "#b8743f"}, {1, "#c98850"}});
  Place(s, well, 3, 3, 114, 118);
  return s.Save(dir + "/Sprite/ui/slot.svg");
}

bool TileArt::Write(const std::string& dir) {
  // The single & runs all four even when one fails, so one bad file does not stop the others.
  return Tile(dir) & TileShadow(dir) & SlotBar(dir) & Slot(dir);
}
