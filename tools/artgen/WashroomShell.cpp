// The washroom's fixed shell, its three wall looks and three floor looks, their swatches,
// and the dirty and clean overlays.
#include <cmath>
#include <string>

#include "RoomShellKit.h"
#include "Shapes.h"
#include "Svg.h"
#include "WashroomArt.h"

namespace {


using namespace roomshell;

const std::string kRoot = "/Sprite/room/wash/";

// ---- walls ------------------------------------------------------------------------------
// A wall picture spans y 4.9 … −2.3 (720 px), drawn into a w × h box so that a swatch can
// use the same code on a small square.

void SubwayWall(Svg& s, double w, double h, double scale) {
  // Aqua paint above, white metro tiles below a navy pencil trim.
  double dado = h * 0.52;
  auto paint = s.Linear("paint", {{0, "#9fdad6"}, {1, "#bfe8e3"}});
  s.Rect(0, 0, w, dado, 0, paint);
  for (double x = 30 * scale; x < w; x += 60 * scale)
    s.Rect(x, 0, 6 * scale, dado, 0, "#ffffff", "opacity=\"0.28\"");
  auto tile = s.Linear("tile", {{0, "#ffffff"}, {1, "#e4efef"}});
  s.Rect(0, dado, w, h - dado, 0, "#b9cfd2");
  double tw = 84 * scale, th = 38 * scale, g = 4 * scale;
  int row = 0;
  for (double y = dado + 14 * scale; y < h; y += th + g, ++row) {
    double shift = (row % 2) * (tw + g) / 2;
    for (double x = -tw + shift; x < w; x += tw + g) {
      s.Rect(x, y, tw, th, 5 * scale, tile);
      s.Rect(x + 5 * scale, y + 4 * scale, tw * 0.55, 5 * scale, 2.5 * scale, "#ffffff", "opacity=\"0.9\"");
    }
  }
  s.Rect(0, dado, w, 14 * scale, 0, "#2c4a78");
  s.Rect(0, dado + 2 * scale, w, 3 * scale, 0, "#ffffff", "opacity=\"0.35\"");
}

void SlabWall(Svg& s, double w, double h, double scale) {
  // Tall navy slabs stacked in line, with a pale band of the same tile above.
  auto slab = s.Linear("slab", {{0, "#3b5f8f"}, {1, "#2e4d78"}});
  auto slab2 = s.Linear("slab2", {{0, "#4a6d9b"}, {1, "#375985"}});
  s.Rect(0, 0, w, h, 0, "#1f3658");
  double tw = 150 * scale, th = 300 * scale, g = 5 * scale;
  int col = 0;
  for (double x = -20 * scale; x < w; x += tw + g, ++col) {
    int r = 0;
    for (double y = h - th; y > -th; y -= th + g, ++r) {
      s.Rect(x, y, tw, th, 3 * scale, (col + r) % 3 == 0 ? slab2 : slab);
      s.Path("M" + N(x + tw * 0.1) + " " + N(y + th) + "L" + N(x + tw * 0.55) + " " + N(y) + "L" + N(x + tw * 0.75) +
                 " " + N(y) + "L" + N(x + tw * 0.3) + " " + N(y + th) + "Z",
             "#ffffff", "opacity=\"0.06\"");
    }
  }
  // A white band with a brass line across the top.
  s.Rect(0, 0, w, h * 0.16, 0, "#eef6f6");
  s.Rect(0, h * 0.16, w, 6 * scale, 0, "#c9a24a");
}

void ScaleWall(Svg& s, double w, double h, double scale) {
  // Fish-scale tiles in aqua shades, white grout; a white beadboard wainscot below.
  s.Rect(0, 0, w, h, 0, "#ffffff");
  const char* shades[4] = {"#95d8d2", "#abe2dc", "#86cfca", "#c0ebe5"};
  double r = 36 * scale, step = r * 2 + 3 * scale;
  double wain = h * 0.62;
  // Bottom rows first: each row up covers the tops of the row below.
  int rows = static_cast<int>((wain + 2 * r) / (r * 0.9)) + 1;
  for (int row = rows; row >= 0; --row) {
    double y = -r + row * r * 0.9;
    double shift = (row % 2) * step / 2;
    for (double x = -step + shift; x < w + step; x += step) {
      int k = static_cast<int>(std::fabs(std::sin(x * 12.9898 + y * 78.233) * 43758.5453)) % 4;
      s.Path("M" + N(x - r) + " " + N(y) + "Q" + N(x - r) + " " + N(y + r * 1.3) + " " + N(x) + " " +
                 N(y + r * 1.5) + "Q" + N(x + r) + " " + N(y + r * 1.3) + " " + N(x + r) + " " + N(y) + "Z",
             shades[k], "stroke=\"#ffffff\" stroke-width=\"" + N(3 * scale) + "\"");
    }
  }
  // Wainscot: white boards with a rail.
  s.Rect(0, wain, w, h - wain, 0, "#f7fbfa");
  for (double x = 0; x < w; x += 40 * scale) s.Rect(x, wain, 3 * scale, h - wain, 0, "#c8dcdc");
  s.Rect(0, wain - 8 * scale, w, 20 * scale, 0, "#ffffff", "stroke=\"#b8cfcf\" stroke-width=\"" + N(3 * scale) + "\"");
  s.Rect(0, wain + 12 * scale, w, 8 * scale, 0, "#000000", "opacity=\"0.06\"");
}

using WallFn = void (*)(Svg&, double, double, double);
const WallFn kWalls[3] = {SubwayWall, SlabWall, ScaleWall};

// ---- floors ------------------------------------------------------------------------------
// A floor picture spans y −2.2 … −8.1 (590 px).

void Checker(Svg& s, const FloorSpace& v, double w, double h) {
  s.Rect(0, 0, w, h, 0, "#f4f7f7");
  double t = 80, zMax = v.depth + t;
  std::string dark;
  for (int zi = 0; zi * t < zMax; ++zi)
    for (int xi = -17; xi <= 40; ++xi) {
      if ((xi + zi) % 2 == 0) continue;
      double X = xi * t, Z = zi * t;
      dark += v.Poly({{X, Z}, {X + t, Z}, {X + t, Z + t}, {X, Z + t}});
    }
  s.Path(dark, "#3f5f8e");
  // Grout lines and a sheen.
  for (int xi = -17; xi <= 41; ++xi) {
    Pt2 a = v.Map(xi * t, 0), b = v.Map(xi * t, zMax);
    s.Stroke("M" + N(a.x) + " " + N(a.y) + "L" + N(b.x) + " " + N(b.y), "#9fb3c4", 1.5);
  }
}

void Concrete(Svg& s, const FloorSpace& v, double w, double h) {
  auto base = s.Linear("conc", {{0, "#c9d6d8"}, {1, "#b4c4c7"}});
  s.Rect(0, 0, w, h, 0, base);
  double t = 200, zMax = v.depth + t;
  int n = 0;
  for (int zi = 0; zi * t < zMax; ++zi)
    for (int xi = -5; xi <= 9; ++xi) {
      double X = xi * t + (zi % 2) * t / 2, Z = zi * t;
      std::string d = v.Poly({{X + 4, Z + 4}, {X + t - 4, Z + 4}, {X + t - 4, Z + t - 4}, {X + 4, Z + t - 4}});
      if (d.empty()) continue;
      const char* tones[3] = {"#d3dee0", "#c6d3d6", "#dbe4e5"};
      s.Path(d, tones[(n++ * 7 + zi) % 3], "stroke=\"#a3b4b8\" stroke-width=\"3\"");
    }
}

void Hexes(Svg& s, const FloorSpace& v, double w, double h) {
  // White hexagons with scattered aqua rosettes: the grid splits into seven-hexagon
  // flowers, and some flowers are coloured.
  s.Rect(0, 0, w, h, 0, "#cfe3e2");
  const double r = 44, dx = r * std::sqrt(3.0), dz = r * 1.5, zMax = v.depth + r * 2;
  // Offsets from a flower's centre, indexed by (q + 3 r) mod 7 of the hexagon.
  const int off[7][2] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {0, -1}, {1, -1}, {-1, 0}};
  std::string white, petal, heart;
  for (int row = 0; row * dz < zMax; ++row)
    for (int col = -22; col <= 46; ++col) {
      double cx = col * dx + (row % 2) * dx / 2, cz = row * dz;
      std::vector<Pt2> pts;
      for (int k = 0; k < 6; ++k) {
        double a = (30 + 60 * k) * 3.14159265358979 / 180;
        pts.push_back({cx + (r - 3) * std::cos(a), cz + (r - 3) * std::sin(a)});
      }
      std::string d = v.Poly(pts);
      if (d.empty()) continue;
      int q = col - (row - (row & 1)) / 2, rr = row;
      int m = ((q + 3 * rr) % 7 + 7) % 7;
      int fq = q - off[m][0], fr = rr - off[m][1];
      // Flower centres lie on the lattice a (1, 2) + b (3, -1); colour one in four, never two
      // side by side.
      int a = (fq + 3 * fr) / 7, b = (2 * fq - fr) / 7;
      bool coloured = a % 2 == 0 && b % 2 == 0;
      if (!coloured) white += d;
      else if (m == 0) heart += d;
      else petal += d;
    }
  s.Path(white, "#fbfdfd");
  s.Path(petal, "#a9e0dc");
  s.Path(heart, "#4fb3ad");
}

const FloorFn kFloors[3] = {Checker, Concrete, Hexes};

// ---- shell ---------------------------------------------------------------------------------

roomshell::WindowLook WindowDress() {
  roomshell::WindowLook l;
  l.frame = "#ffffff";
  l.frameDark = "#8aa7b0";
  l.sill = "#f4f8f8";
  l.skyTop = "#8fd3f4";
  l.skyBottom = "#dff4fb";
  l.hills = "#9fd39a";
  l.trees = "#6dbb73";
  l.curtain = "#f4fbfb";
  l.cafeCurtain = true;
  l.frosted = true;
  return l;
}

bool ShellFront(const std::string& dir) {
  // Drawn over wall and floor: from y 5.4 down to the floor line plus the skirting shadow.
  const double h = Row(kFloorY) + 20;
  Svg s(static_cast<int>(kW), static_cast<int>(h), kW, h);
  roomshell::Window(s, "win", Col(-6.4) - 160, Row(3.95), 320, 320, WindowDress());
  roomshell::Door(s, "door", Col(7.7), Row(3.3), 200, Row(kFloorY) - Row(3.3) + 2, "#ffffff", "#8aa7b0",
                  "#d8b45a", true);
  roomshell::Skirting(s, Row(kFloorY), kW, "#ffffff", "#9db7be");
  roomshell::Cornice(s, Row(kCeilY) - 14, kW, "#ffffff", "#a9c2c8");
  roomshell::Ambient(s, kW, h, Row(kFloorY), Col(-6.4), Row(2.0));
  return room::SavePicture(s, dir + kRoot + "shell_front.svg");
}

bool Dirty(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  Dirt(s);
  // A puddle and a toppled bottle.
  double fy = Row(kFloorY);
  s.Ellipse(560, fy + 160, 200, 40, "#a9d4e0", "opacity=\"0.55\"");
  s.Ellipse(540, fy + 154, 120, 16, "#ffffff", "opacity=\"0.4\"");
  s.Group("transform=\"translate(1100 " + N(fy + 300) + ") rotate(-70)\"");
  s.Rect(-16, -50, 32, 80, 10, "#7fc6c2", "stroke=\"#3f7d7a\" stroke-width=\"3\"");
  s.Rect(-8, -66, 16, 18, 4, "#2c4a78");
  s.End();
  return room::SavePicture(s, dir + kRoot + "dirty.svg");
}

bool Clean(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  Shine(s, {{Col(-6.4), Row(3.95)}});
  return room::SavePicture(s, dir + kRoot + "clean.svg");
}

}  // namespace

bool WashroomArt::WriteShell(const std::string& dir) {
  bool ok = WriteBack(dir + kRoot + "shell_back.svg", "#e6f0f0", "#d7ece9", "#c4e0dc", "#b7c9cc", "#d7e2e3");
  ok &= ShellFront(dir) & Dirty(dir) & Clean(dir);
  return ok & WriteSurfaces(dir + kRoot, kWalls, kFloors);
}
