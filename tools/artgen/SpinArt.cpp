#include "SpinArt.h"

#include <cmath>

#include "Shapes.h"
#include "Svg.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Pt(double x, double y) { return N(x) + " " + N(y); }

// A slice of a disc from angle a0 to a1 (degrees, clockwise from east in picture
// space), its arc drawn as short straight steps so any rasteriser reads it.
std::string Wedge(double cx, double cy, double r, double a0, double a1) {
  std::string d = "M" + Pt(cx, cy);
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    double a = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
    d += "L" + Pt(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return d + "Z";
}

// Eight slots whose borders lie 22.5 degrees either side of each slot's middle, so a
// slot's middle faces straight up when the wheel stands at a multiple of 45 degrees.
bool Wheel(const std::string& dir) {
  Svg s(640, 640, 640, 640);
  const double c = 320;
  const char* faces[8][2] = {{"#ff7a6b", "#e8443a"}, {"#ffe07a", "#ffb62e"}, {"#7fe0ff", "#2f9be8"},
                             {"#b6f27a", "#52c23a"}, {"#ff9ed0", "#e8569a"}, {"#ffe07a", "#ffb62e"},
                             {"#c7a6ff", "#8a5ae8"}, {"#ffc27a", "#ff8a2e"}};
  s.Circle(c, c + 10, 314, "#2a1206", "opacity=\"0.28\"");
  auto rim = s.Radial("rim", {{0.8, "#fff0a0"}, {0.92, "#ffc21f"}, {1, "#c07000"}});
  s.Circle(c, c, 310, rim, "stroke=\"#8a4a00\" stroke-width=\"6\"");
  for (int k = 0; k < 8; ++k) {
    double mid = -90 + 45.0 * k;
    auto face = s.Radial("slot" + std::to_string(k), {{0, faces[k][0]}, {1, faces[k][1]}}, 50, 50, 50);
    s.Path(Wedge(c, c, 268, mid - 22.5, mid + 22.5), face, "stroke=\"#fff6d8\" stroke-width=\"5\" stroke-linejoin=\"round\"");
  }
  // A soft shine over the upper half.
  s.Ellipse(c, c - 120, 220, 120, "#ffffff", "opacity=\"0.12\"");
  // Bulbs on the rim, one on each border and one in each slot's middle.
  for (int i = 0; i < 16; ++i) {
    double a = (-90 + 22.5 * i) * kPi / 180.0;
    double x = c + 289 * std::cos(a), y = c + 289 * std::sin(a);
    s.Circle(x, y, 11, i % 2 ? "#fffbe8" : "#ffe680", "stroke=\"#b86a00\" stroke-width=\"3\"");
  }
  auto hub = s.Radial("hub", {{0, "#fff6a8"}, {0.6, "#ffd23a"}, {1, "#e08a00"}}, 40, 35, 65);
  s.Circle(c, c, 58, "#8a4a00");
  s.Circle(c, c, 52, hub, "stroke=\"#fff1b0\" stroke-width=\"4\"");
  s.Path(Shapes::Star(c, c + 2, 30, 13), "#fff6d0", "stroke=\"#c07a00\" stroke-width=\"3\" stroke-linejoin=\"round\"");
  return s.Save(dir + "/Sprite/ui/spin_wheel.svg");
}

// A red drop pointing down onto the wheel, with a gold cap.
bool Pointer(const std::string& dir) {
  Svg s(128, 160, 100, 125);
  auto red = s.Linear("red", {{0, "#ff8a78"}, {1, "#c8261e"}});
  s.Path("M50 120L16 52Q14 14 50 10Q86 14 84 52Z", "#2a1206", "opacity=\"0.25\" transform=\"translate(0 4)\"");
  s.Path("M50 118L16 50Q14 12 50 8Q86 12 84 50Z", red, "stroke=\"#7e1d1a\" stroke-width=\"4\" stroke-linejoin=\"round\"");
  auto gold = s.Radial("gold", {{0, "#fff6a8"}, {0.6, "#ffd23a"}, {1, "#f5a300"}}, 40, 35, 65);
  s.Circle(50, 42, 17, gold, "stroke=\"#b86a00\" stroke-width=\"3\"");
  s.Ellipse(38, 26, 9, 5, "#ffffff", "opacity=\"0.6\" transform=\"rotate(-30 38 26)\"");
  return s.Save(dir + "/Sprite/ui/spin_pointer.svg");
}

}  // namespace

bool SpinArt::Write(const std::string& dir) {
  bool ok = Wheel(dir);
  ok &= Pointer(dir);
  return ok;
}
