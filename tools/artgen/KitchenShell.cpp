// The kitchen's fixed shell, its three wall looks and three floor looks, their swatches,
// and the dirty and clean overlays.
#include <cmath>
#include <string>

#include "KitchenArt.h"
#include "RoomShellKit.h"
#include "Shapes.h"
#include "Svg.h"

namespace {

using namespace roomshell;

// Paths are built as dir + kRoot + file name with nothing added between, so both slashes here
// matter and dir should not end in one.
const std::string kRoot = "/Sprite/room/kitchen/";

// A steady pseudo-random value in 0..1 for a cell, so patterns vary without randomness.
double Hash(double a, double b) {
  // The same pair always gives the same fraction, so repeated runs draw the same picture. Taking
  // away the floor keeps negative values in range too: -2.3 becomes 0.7.
  double v = std::sin(a * 12.9898 + b * 78.233) * 43758.5453;
  return v - std::floor(v);
}

// ---- walls (y 4.9 … −2.3; the backsplash band lies between the counter and the cabinets) ----

double Band(double h, double worldY) { return h * (kCeilY - worldY) / (kCeilY - kWallBottomY); }

// Sizes are multiplied by scale, so one function can draw the wall at different sizes. Later calls
// paint over earlier ones: paint, sprigs, grout, tiles, then the trim.
void SageWall(Svg& s, double w, double h, double scale) {
  // Sage paint with a small sprig print, cream square tiles on the backsplash band.
  auto paint = s.Linear("paint", {{0, "#b9cfae"}, {1, "#a9c29d"}});
  s.Rect(0, 0, w, h, 0, paint);
  std::string sprigs;
  double step = 90 * scale;
  int row = 0;
  // Odd rows start half a step in, which staggers the sprigs.
  for (double y = step * 0.4; y < h; y += step * 0.8, ++row)
    for (double x = (row % 2) * step / 2; x < w + step; x += step) {
      sprigs += "M" + N(x) + " " + N(y + 12 * scale) + "L" + N(x) + " " + N(y - 12 * scale);
      sprigs += Shapes::CirclePath(x - 6 * scale, y - 4 * scale, 4 * scale) + Shapes::CirclePath(x + 6 * scale, y - 8 * scale, 4 * scale);
    }
  // One path holds all the sprigs, so the opacity applies to them as a whole and a stem crossing a
  // leaf looks no denser. The stroke is what makes the stems visible, as a bare line has no area
  // to fill.
  s.Path(sprigs, "#ffffff", "opacity=\"0.35\" stroke=\"#ffffff\" stroke-width=\"" + N(2 * scale) + "\"");
  // At full scale the band follows world heights: with a ceiling of 4.9 and a bottom of -2.3,
  // height 2.0 lands at 2.9 / 7.2, about 40% down, and -0.7 at about 78%. Below scale 1 it runs
  // from 30% to the bottom edge instead.
  double top = scale < 1 ? h * 0.3 : Band(h, 2.0), bottom = scale < 1 ? h : Band(h, -0.7);
  s.Rect(0, top, w, bottom - top, 0, "#d9d2bf");
  double t = 46 * scale, g = 4 * scale;
  auto tile = s.Linear("tile", {{0, "#fffaf0"}, {1, "#efe6d2"}});
  // The first row starts below the terracotta trim, and the last is cut to the space left so that
  // it cannot spill past the band.
  for (double y = top + 8 * scale; y < bottom; y += t + g)
    for (double x = 2 * scale; x < w; x += t + g) s.Rect(x, y, t, std::min(t, bottom - y), 4 * scale, tile);
  s.Rect(0, top, w, 8 * scale, 0, "#c8664a");
  s.Rect(0, top + 2 * scale, w, 2 * scale, 0, "#ffffff", "opacity=\"0.4\"");
}

void WhiteWall(Svg& s, double w, double h, double scale) {
  // Greige panels, long white gloss tiles across the backsplash and a butter stripe.
  s.Rect(0, 0, w, h, 0, "#ddd6c6");
  for (double x = 0; x < w; x += 160 * scale) s.Rect(x, 0, 3 * scale, h, 0, "#c9c0ad");
  double top = scale < 1 ? h * 0.25 : Band(h, 2.0), bottom = scale < 1 ? h : Band(h, -0.7);
  s.Rect(0, top, w, bottom - top, 0, "#cfd6d6");
  double tw = 200 * scale, th = 48 * scale, g = 4 * scale;
  auto gloss = s.Linear("gloss", {{0, "#ffffff"}, {1, "#e6eceb"}});
  int row = 0;
  // Odd rows start half a tile left of the edge, at -100 for scale 1, to give a running bond
  // without a gap on the left.
  for (double y = top + g; y < bottom; y += th + g, ++row)
    for (double x = -(row % 2) * tw / 2; x < w; x += tw + g) {
      s.Rect(x, y, tw, std::min(th, bottom - y), 3 * scale, gloss);
      s.Rect(x + 8 * scale, y + 6 * scale, tw * 0.4, 4 * scale, 2 * scale, "#ffffff", "opacity=\"0.9\"");
    }
  s.Rect(0, top - 14 * scale, w, 10 * scale, 0, "#f2cf6b");
}

void BrickWall(Svg& s, double w, double h, double scale) {
  // Whitewashed brick with warm terracotta showing through.
  s.Rect(0, 0, w, h, 0, "#e9ddd0");
  double bw = 96 * scale, bh = 36 * scale, g = 6 * scale;
  const char* tones[4] = {"#f4ece2", "#efe2d4", "#e8c9b4", "#f7f1e8"};
  // Bricks are gathered by tone, so the whole wall needs four path elements rather than one per
  // brick.
  std::string rows[4];
  int row = 0;
  for (double y = 0; y < h; y += bh + g, ++row)
    for (double x = -(row % 2) * bw / 2; x < w; x += bw + g) {
      // The key is the pixel position, so another scale gives another tone pattern. The % 4 keeps
      // the index valid even if rounding lifts the hash to exactly 1.
      int k = static_cast<int>(Hash(x, y) * 4) % 4;
      rows[k] += Shapes::RoundRect(x, y, bw, bh, 6 * scale);
    }
  for (int k = 0; k < 4; ++k) s.Path(rows[k], tones[k]);
  // Terracotta peeking through the wash in a few places.
  for (int i = 0; i < 14; ++i) {
    // The second argument serves as a channel number, giving each patch unrelated x and y values.
    double x = Hash(i, 1) * w, y = Hash(i, 2) * h;
    s.Ellipse(x, y, 30 * scale, 10 * scale, "#c8664a", "opacity=\"0.18\"");
  }
}

const WallFn kWalls[3] = {SageWall, WhiteWall, BrickWall};

// ---- floors (y −2.2 … −8.1) ------------------------------------------------------------------

void Diamonds(Svg& s, const FloorSpace& v, double w, double h) {
  // Cream and terracotta squares laid on the diagonal: cells of a grid turned by 45 degrees.
  s.Rect(0, 0, w, h, 0, "#f3e9d6");
  const double t = 72, zMax = v.depth + 2 * t;
  // Turns grid corners into floor points: (0,0) gives (960,0), (1,0) gives (1032,72), (0,1) gives
  // (888,72) and (1,1) gives (960,144). Each cell is thus a diamond 2t across and 2t deep.
  auto at = [&](double u, double q) { return Pt2{960 + (u - q) * t, (u + q) * t}; };
  std::string dark, light;
  for (int u = -40; u <= 60; ++u)
    for (int q = -60; q <= 40; ++q) {
      Pt2 c = at(u + 0.5, q + 0.5);
      // The test uses the cell's centre. A diamond reaches t from it, so one centred nearer than
      // -t lies wholly in front of the floor.
      if (c.y < -t || c.y > zMax || c.x < -2400 || c.x > 4400) continue;
      std::string d = v.Poly({at(u, q), at(u + 1, q), at(u + 1, q + 1), at(u, q + 1)});
      ((u + q) % 2 == 0 ? dark : light) += d;
    }
  s.Path(dark, "#dc947a", "stroke=\"#f3e9d6\" stroke-width=\"2\"");
  s.Path(light, "#f6eddc", "stroke=\"#e2d2b8\" stroke-width=\"2\"");
}

void Planks(Svg& s, const FloorSpace& v, double w, double h) {
  // Wide pale oak boards running into the room.
  s.Rect(0, 0, w, h, 0, "#d9b98c");
  double bw = 90, zMax = v.depth + 400;
  const char* tones[4] = {"#e6c99c", "#dcbb8a", "#e9cfa6", "#d2b07e"};
  std::string boards[4];
  for (int xi = -24; xi <= 46; ++xi) {
    double X = xi * bw;
    // Each column starts at its own offset of up to 500 before the front edge, so the end joints
    // do not line up.
    double z = -Hash(xi, 3) * 500;
    int n = 0;
    while (z < zMax) {
      // Lengths run from 380 to about 700. They must stay above zero or the loop would never reach
      // zMax.
      double len = 380 + Hash(xi, n) * 320;
      int k = static_cast<int>(Hash(xi * 7, n * 3) * 4) % 4;
      // The inset of 3 on every side leaves 6 units of base colour between neighbouring boards.
      boards[k] += v.Poly({{X + 3, std::max(0.0, z) + 3}, {X + bw - 3, std::max(0.0, z) + 3}, {X + bw - 3, z + len - 3}, {X + 3, z + len - 3}});
      z += len;
      ++n;
    }
  }
  for (int k = 0; k < 4; ++k) s.Path(boards[k], tones[k]);
}

void Quarry(Svg& s, const FloorSpace& v, double w, double h) {
  // Square terracotta quarry tiles in shaded tones.
  s.Rect(0, 0, w, h, 0, "#a8543c");
  double t = 130, zMax = v.depth + t;
  const char* tones[4] = {"#c8664a", "#d07652", "#bd5d42", "#d88a66"};
  std::string tiles[4];
  for (int zi = 0; zi * t < zMax; ++zi)
    for (int xi = -10; xi <= 24; ++xi) {
      double X = xi * t, Z = zi * t;
      int k = static_cast<int>(Hash(xi, zi) * 4) % 4;
      // A 130 pitch less 5 on each side leaves a 120 face, with 10 units of the dark base showing
      // as grout.
      tiles[k] += v.Poly({{X + 5, Z + 5}, {X + t - 5, Z + 5}, {X + t - 5, Z + t - 5}, {X + 5, Z + t - 5}});
    }
  for (int k = 0; k < 4; ++k) s.Path(tiles[k], tones[k]);
}

const FloorFn kFloors[3] = {Diamonds, Planks, Quarry};

// ---- shell -----------------------------------------------------------------------------------

WindowLook Dress(bool drapes) {
  WindowLook l;
  l.frame = "#fbf8f0";
  l.frameDark = "#a39a84";
  l.sill = "#f6f1e4";
  l.skyTop = "#8fd3f4";
  l.skyBottom = "#e4f6fb";
  l.hills = "#a7d38f";
  l.trees = "#74b85e";
  // The flag sets both the colour and the curtain type: the sink window gets the paler café
  // curtain, the nook the deeper yellow without it.
  l.curtain = drapes ? "#f2cf6b" : "#f7e3a1";
  l.cafeCurtain = !drapes;
  return l;
}

bool ShellFront(const std::string& dir) {
  // The canvas stops 20 pixels below the floor line instead of using the full kH.
  const double h = Row(kFloorY) + 20;
  Svg s(static_cast<int>(kW), static_cast<int>(h), kW, h);
  // Subtracting 140, half the width, centres the window on world x -5.1. Row gives its top edge.
  Window(s, "sink", Col(-5.1) - 140, Row(3.75), 280, 260, Dress(false));
  Window(s, "nook", Col(6.8) - 140, Row(3.7), 280, 300, Dress(true));
  Skirting(s, Row(kFloorY), kW, "#fbf8f0", "#b5ab93");
  Cornice(s, Row(kCeilY) - 14, kW, "#fbf8f0", "#b5ab93");
  Ambient(s, kW, h, Row(kFloorY), Col(-5.1), Row(2.0));
  return room::SavePicture(s, dir + kRoot + "shell_front.svg");
}

bool Dirty(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  Dirt(s);
  // Grease splashes, crumbs, a banana peel and a tipped pan.
  double fy = Row(kFloorY);
  // Channels 5 to 7 here and 8 to 10 for the crumbs keep the two scatters from repeating each
  // other's pattern.
  for (int i = 0; i < 18; ++i)
    s.Circle(Col(-4) + Hash(i, 5) * 700, Row(0.3) + Hash(i, 6) * 160, 5 + Hash(i, 7) * 9, "#8a6a2a", "opacity=\"0.3\"");
  for (int i = 0; i < 30; ++i)
    s.Circle(500 + Hash(i, 8) * 900, fy + 80 + Hash(i, 9) * 380, 3 + Hash(i, 10) * 4, "#c9a060", "opacity=\"0.8\"");
  // The peel is drawn around its own origin, so this transform alone places and turns it. The
  // matching End keeps the pan out of this transform.
  s.Group("transform=\"translate(760 " + N(fy + 230) + ") rotate(20)\"");
  s.Path("M0 0 Q-30 -10 -50 18 Q-20 6 0 10 Q20 6 50 22 Q30 -8 0 0 Z", "#f2d04a", "stroke=\"#9a7a1a\" stroke-width=\"3\"");
  s.Path("M-4 0 Q0 -20 6 -26 L10 -22 Q4 -14 4 0 Z", "#d8b038", "stroke=\"#9a7a1a\" stroke-width=\"2.5\"");
  s.End();
  s.Group("transform=\"translate(1240 " + N(fy + 330) + ") rotate(-12)\"");
  s.Ellipse(0, 0, 60, 20, "#5a5a62", "stroke=\"#2e2e34\" stroke-width=\"4\"");
  // The handle starts at 56, inside the pan's radius of 60, so no gap shows at the join.
  s.Rect(56, -8, 90, 16, 8, "#3a3a40");
  s.End();
  return room::SavePicture(s, dir + kRoot + "dirty.svg");
}

bool Clean(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  // These points repeat the window centre columns and top edges from ShellFront, so move them
  // together.
  Shine(s, {{Col(-5.1), Row(3.75)}, {Col(6.8), Row(3.7)}});
  return room::SavePicture(s, dir + kRoot + "clean.svg");
}

}  // namespace

bool KitchenArt::WriteShell(const std::string& dir) {
  bool ok = WriteBack(dir + kRoot + "shell_back.svg", "#f2ede2", "#ece4d2", "#e2d7c0", "#c9a98a", "#e0c8aa");
  // The single & does not short-circuit: every picture is attempted even after a failure, and one
  // failure still makes the result false. The operands have no fixed order, so these writers must
  // not depend on each other.
  ok &= ShellFront(dir) & Dirty(dir) & Clean(dir);
  return ok & WriteSurfaces(dir + kRoot, kWalls, kFloors);
}
