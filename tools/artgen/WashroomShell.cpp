// The washroom's fixed shell, its three wall looks and three floor looks, their swatches,
// and the dirty and clean overlays.
#include <cmath>
#include <string>

#include "RoomShellKit.h"
#include "Shapes.h"
#include "Svg.h"
#include "WashroomArt.h"

namespace {

using roomshell::FloorView;
using roomshell::Pt2;

// World frame of the room pictures: 100 px a unit; the shell covers y 5.4 … −8.1.
constexpr double kW = 1920, kH = 1350;
constexpr double kTopY = 5.4;
constexpr double kCeilY = 4.9, kFloorY = -2.2, kWallBottomY = -2.3;
double Row(double worldY) { return (kTopY - worldY) * 100; }

const std::string kRoot = "/Sprite/room/wash/";

bool Save(const Svg& s, const std::string& dir, const std::string& name) { return s.Save(dir + kRoot + name + ".svg"); }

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
  const char* shades[4] = {"#7fd0cb", "#9adcd6", "#6cc4c0", "#b3e6e0"};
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

FloorView View() { return FloorView{960, Row(1.0) - Row(kFloorY), 0, 1660}; }

void Checker(Svg& s, const FloorView& v, double w, double h) {
  s.Rect(0, 0, w, h, 0, "#f4f7f7");
  double t = 96, zMax = v.DepthAt(h) + t;
  std::string dark;
  for (int zi = 0; zi * t < zMax; ++zi)
    for (int xi = -14; xi <= 33; ++xi) {
      if ((xi + zi) % 2 == 0) continue;
      double X = xi * t, Z = zi * t;
      dark += v.Poly({{X, Z}, {X + t, Z}, {X + t, Z + t}, {X, Z + t}}, w, h);
    }
  s.Path(dark, "#2c4a78");
  // Grout lines and a sheen.
  for (int xi = -14; xi <= 34; ++xi) {
    Pt2 a = v.Map(xi * t, 0), b = v.Map(xi * t, zMax);
    s.Stroke("M" + N(a.x) + " " + N(a.y) + "L" + N(b.x) + " " + N(b.y), "#9fb3c4", 1.5);
  }
}

void Concrete(Svg& s, const FloorView& v, double w, double h) {
  auto base = s.Linear("conc", {{0, "#c9d6d8"}, {1, "#b4c4c7"}});
  s.Rect(0, 0, w, h, 0, base);
  double t = 200, zMax = v.DepthAt(h) + t;
  int n = 0;
  for (int zi = 0; zi * t < zMax; ++zi)
    for (int xi = -5; xi <= 9; ++xi) {
      double X = xi * t + (zi % 2) * t / 2, Z = zi * t;
      std::string d = v.Poly({{X + 4, Z + 4}, {X + t - 4, Z + 4}, {X + t - 4, Z + t - 4}, {X + 4, Z + t - 4}}, w, h);
      if (d.empty()) continue;
      const char* tones[3] = {"#d3dee0", "#c6d3d6", "#dbe4e5"};
      s.Path(d, tones[(n++ * 7 + zi) % 3], "stroke=\"#a3b4b8\" stroke-width=\"3\"");
    }
}

void Hexes(Svg& s, const FloorView& v, double w, double h) {
  s.Rect(0, 0, w, h, 0, "#cfe3e2");
  double r = 44, zMax = v.DepthAt(h) + r * 2;
  double dx = r * std::sqrt(3.0), dz = r * 1.5;
  std::string white, aqua;
  for (int zi = 0; zi * dz < zMax; ++zi)
    for (int xi = -22; xi <= 46; ++xi) {
      double cx = xi * dx + (zi % 2) * dx / 2, cz = zi * dz;
      std::vector<Pt2> pts;
      for (int k = 0; k < 6; ++k) {
        double a = (30 + 60 * k) * 3.14159265358979 / 180;
        pts.push_back({cx + (r - 3) * std::cos(a), cz + (r - 3) * std::sin(a)});
      }
      std::string d = v.Poly(pts, w, h);
      if (d.empty()) continue;
      // Rosettes: a hexagon and its six neighbours in aqua on a sparse lattice.
      int u = ((xi % 5) + 5) % 5, q = zi % 4;
      bool rose = (u == 2 && q == 1);
      ((rose ? aqua : white)) += d;
    }
  s.Path(white, "#fbfdfd");
  s.Path(aqua, "#6cc4c0");
}

using FloorFn = void (*)(Svg&, const FloorView&, double, double);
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

bool ShellBack(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  auto ceil = s.Linear("ceil", {{0, "#e6f0f0"}, {1, "#f6fafa"}});
  s.Rect(0, 0, kW, Row(kCeilY) + 10, 0, ceil);
  auto wall = s.Linear("wall", {{0, "#d7ece9"}, {1, "#c4e0dc"}});
  s.Rect(0, Row(kCeilY), kW, Row(kFloorY) - Row(kCeilY), 0, wall);
  auto floor = s.Linear("floor", {{0, "#b7c9cc"}, {1, "#d7e2e3"}});
  s.Rect(0, Row(kFloorY), kW, kH - Row(kFloorY), 0, floor);
  return Save(s, dir, "shell_back");
}

bool ShellFront(const std::string& dir) {
  // Drawn over wall and floor: from y 5.4 down to the floor line plus the skirting shadow.
  const double h = Row(kFloorY) + 20;
  Svg s(static_cast<int>(kW), static_cast<int>(h), kW, h);
  roomshell::Window(s, "win", (-6.4 + 9.6) * 100 - 160, Row(3.95), 320, 320, WindowDress());
  roomshell::Door(s, "door", (7.7 + 9.6) * 100, Row(3.3), 200, Row(kFloorY) - Row(3.3) + 2, "#ffffff", "#8aa7b0",
                  "#d8b45a", true);
  roomshell::Skirting(s, Row(kFloorY), kW, "#ffffff", "#9db7be");
  roomshell::Cornice(s, Row(kCeilY) - 14, kW, "#ffffff", "#a9c2c8");
  roomshell::Ambient(s, kW, h, Row(kFloorY), (-6.4 + 9.6) * 100, Row(2.0));
  return Save(s, dir, "shell_front");
}

bool Dirty(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  // Grime washed over the whole room.
  s.Rect(0, 0, kW, kH, 0, "#6b5a3a", "opacity=\"0.16\"");
  // Water stains and mould spots on the wall.
  const double stains[][4] = {{260, 420, 150, 90}, {1180, 300, 120, 70}, {1560, 520, 170, 110},
                              {700, 640, 110, 60}, {1020, 760, 90, 50}};
  for (const auto& st : stains) {
    s.Ellipse(st[0], st[1], st[2], st[3], "#7a6236", "opacity=\"0.22\"");
    s.Ellipse(st[0] + 8, st[1] + 6, st[2] * 0.65, st[3] * 0.6, "#5e4a26", "opacity=\"0.18\"");
    s.Path("M" + N(st[0] - st[2] * 0.3) + " " + N(st[1] + st[3] * 0.7) + "L" + N(st[0] - st[2] * 0.32) + " " +
               N(st[1] + st[3] * 2.2) + "L" + N(st[0] - st[2] * 0.24) + " " + N(st[1] + st[3] * 0.7) + "Z",
           "#6b5530", "opacity=\"0.2\"");
  }
  for (int i = 0; i < 40; ++i) {
    double x = std::fmod(i * 379.0 + 90, kW), y = 90 + std::fmod(i * 211.0, 640);
    s.Circle(x, y, 4 + (i % 5) * 2, "#3f5a32", "opacity=\"0.22\"");
  }
  // Peeling patches with curled edges.
  const double peels[][2] = {{480, 230}, {1400, 180}, {1720, 700}};
  for (const auto& p : peels) {
    s.Path("M" + N(p[0]) + " " + N(p[1]) + "l70 -10 l20 60 l-30 40 l-60 -6 Z", "#b8a888", "opacity=\"0.8\"");
    s.Path("M" + N(p[0] + 70) + " " + N(p[1] - 10) + "q40 10 30 50 l-10 10 Z", "#f2ead6",
           "stroke=\"#8a7a5a\" stroke-width=\"2\"");
  }
  // Cobwebs in the upper corners.
  auto web = [&](double cx, double cy, double sx, double sy) {
    std::string d;
    for (int i = 0; i <= 5; ++i) {
      double a = i * 3.14159265 / 10;
      d += "M" + N(cx) + " " + N(cy) + "L" + N(cx + sx * 190 * std::cos(a)) + " " + N(cy + sy * 190 * std::sin(a));
    }
    for (int ring = 1; ring <= 4; ++ring) {
      double r = ring * 44;
      d += "M" + N(cx + sx * r) + " " + N(cy);
      for (int i = 1; i <= 5; ++i) {
        double a = i * 3.14159265 / 10, am = (i - 0.5) * 3.14159265 / 10;
        d += "Q" + N(cx + sx * r * 0.8 * std::cos(am)) + " " + N(cy + sy * r * 0.8 * std::sin(am)) + " " +
             N(cx + sx * r * std::cos(a)) + " " + N(cy + sy * r * std::sin(a));
      }
    }
    s.Stroke(d, "#f8f8f8", 2.2, "opacity=\"0.75\"");
  };
  web(0, Row(kCeilY) + 12, 1, 1);
  web(kW, Row(kCeilY) + 12, -1, 1);
  // Dust, a puddle and litter on the floor.
  double fy = Row(kFloorY);
  s.Ellipse(960, fy + 260, 900, 210, "#7a6a48", "opacity=\"0.18\"");
  s.Ellipse(560, fy + 160, 200, 40, "#a9d4e0", "opacity=\"0.55\"");
  s.Ellipse(540, fy + 154, 120, 16, "#ffffff", "opacity=\"0.4\"");
  auto paper = [&](double x, double y, double r) {
    s.Path(Shapes::Polygon(x, y, r, 7, 10), "#f1ece0", "stroke=\"#9d927a\" stroke-width=\"3\"");
    s.Stroke("M" + N(x - r * 0.5) + " " + N(y - r * 0.2) + "L" + N(x + r * 0.3) + " " + N(y + r * 0.3) + "M" +
                 N(x) + " " + N(y - r * 0.6) + "L" + N(x - r * 0.2) + " " + N(y + r * 0.4),
             "#9d927a", 2.5);
  };
  paper(1320, fy + 120, 26);
  paper(1420, fy + 210, 20);
  paper(300, fy + 300, 30);
  // A toppled bottle and a muddy footprint trail.
  s.Group("transform=\"translate(1100 " + N(fy + 300) + ") rotate(-70)\"");
  s.Rect(-16, -50, 32, 80, 10, "#7fc6c2", "stroke=\"#3f7d7a\" stroke-width=\"3\"");
  s.Rect(-8, -66, 16, 18, 4, "#2c4a78");
  s.End();
  for (int i = 0; i < 5; ++i)
    s.Ellipse(700 + i * 120, fy + 360 + (i % 2) * 40, 22, 12, "#6b5530", "opacity=\"0.35\"");
  return Save(s, dir, "dirty");
}

bool Clean(const std::string& dir) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  // Sunbeams from the window down across the floor.
  auto beam = s.Linear("beam", {{0, "#fffbe6@0.45"}, {1, "#fffbe6@0"}}, 0, 0, 60, 100);
  double wx = (-6.4 + 9.6) * 100, wy = Row(3.95);
  s.Path("M" + N(wx - 150) + " " + N(wy) + "L" + N(wx + 150) + " " + N(wy) + "L" + N(wx + 950) + " " + N(kH) + "L" +
             N(wx + 200) + " " + N(kH) + "Z",
         beam);
  s.Path("M" + N(wx + 30) + " " + N(wy + 40) + "L" + N(wx + 110) + " " + N(wy + 40) + "L" + N(wx + 640) + " " +
             N(kH) + "L" + N(wx + 420) + " " + N(kH) + "Z",
         beam, "opacity=\"0.7\"");
  // Sparkles on tiles and fittings.
  const double sp[][3] = {{420, 300, 26}, {1260, 220, 20}, {1600, 560, 30}, {820, 700, 18},
                          {1120, 1000, 24}, {300, 980, 20}, {1500, 1120, 18}, {640, 480, 14}};
  for (const auto& p : sp) {
    s.Circle(p[0], p[1], p[2] * 1.4, "#ffffff", "opacity=\"0.25\"");
    s.Path(roomshell::Sparkle(p[0], p[1], p[2]), "#ffffff", "opacity=\"0.95\"");
  }
  // A soft shine on the floor.
  s.Ellipse(960, Row(kFloorY) + 200, 700, 70, "#ffffff", "opacity=\"0.12\"");
  return Save(s, dir, "clean");
}

}  // namespace

bool WashroomArt::WriteShell(const std::string& dir) {
  bool ok = ShellBack(dir) & ShellFront(dir) & Dirty(dir) & Clean(dir);
  const double wallH = Row(kWallBottomY) - Row(kCeilY);
  const double floorH = kH - Row(kFloorY);
  for (int k = 0; k < 3; ++k) {
    Svg wall(static_cast<int>(kW), static_cast<int>(wallH), kW, wallH);
    kWalls[k](wall, kW, wallH, 1.0);
    ok &= Save(wall, dir, "wall/" + std::to_string(k));
    Svg ws(200, 200, 200, 200);
    kWalls[k](ws, 200, 200, 0.9);
    ws.Rect(2, 2, 196, 196, 18, "none", "stroke=\"#ffffff\" stroke-width=\"4\" opacity=\"0.6\"");
    ok &= Save(ws, dir, "wall/swatch" + std::to_string(k));
    Svg floor(static_cast<int>(kW), static_cast<int>(floorH), kW, floorH);
    kFloors[k](floor, View(), kW, floorH);
    ok &= Save(floor, dir, "floor/" + std::to_string(k));
    // The swatch shows the floor from a higher eye, so its pattern reads.
    Svg fs(200, 200, 200, 200);
    FloorView close{100, -420, 0, 900};
    kFloors[k](fs, close, 200, 200);
    ok &= Save(fs, dir, "floor/swatch" + std::to_string(k));
  }
  return ok;
}
