#include "BackgroundArt.h"

#include <cmath>

#include "Shapes.h"
#include "Svg.h"

namespace {

constexpr int kW = 1080;
constexpr int kH = 1920;

// Soft diagonal rows of little tiles and dots, faint over the gradient.
void TilePattern(Svg& s, const std::string& colour, double opacity) {
  s.Group("fill=\"" + colour + "\" opacity=\"" + N(opacity) + "\"");
  const double step = 180;
  for (int row = 0; row * step * 0.5 < kH + step; ++row) {
    double y = row * step * 0.5;
    double shift = (row % 2) * step * 0.5;
    for (double x = -step + shift; x < kW + step; x += step) {
      if ((row / 2) % 2 == 0) {
        s.Raw("<rect x=\"" + N(x - 30) + "\" y=\"" + N(y - 30) +
              "\" width=\"60\" height=\"60\" rx=\"16\" ry=\"16\" transform=\"rotate(45 " + N(x) + " " +
              N(y) + ")\"/>\n");
      } else {
        s.Raw("<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"14\"/>\n");
      }
    }
  }
  s.End();
}

void Cloud(Svg& s, double x, double y, double k, double opacity) {
  s.Group("fill=\"#ffffff\" opacity=\"" + N(opacity) + "\"");
  s.Raw("<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(110 * k) + "\" ry=\"" + N(40 * k) + "\"/>\n");
  s.Raw("<circle cx=\"" + N(x - 40 * k) + "\" cy=\"" + N(y - 25 * k) + "\" r=\"" + N(45 * k) + "\"/>\n");
  s.Raw("<circle cx=\"" + N(x + 30 * k) + "\" cy=\"" + N(y - 40 * k) + "\" r=\"" + N(58 * k) + "\"/>\n");
  s.End();
}

bool Play(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffd6a0"}, {0.5, "#ffbf8c"}, {1, "#f7a07e"}});
  auto light = s.Radial("light", {{0, "#fff6e0@0.75"}, {1, "#fff6e0@0"}}, 50, 50, 50);
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Ellipse(540, 640, 760, 760, light);
  TilePattern(s, "#ffffff", 0.13);
  // A warm footer band behind the booster buttons.
  auto foot = s.Linear("foot", {{0, "#e9855f@0"}, {1, "#d9684a@0.55"}});
  s.Rect(0, 1500, kW, 420, 0, foot);
  return s.Save(dir + "/Sprite/bg/play.svg");
}

void Hills(Svg& s, double baseY, const std::string& far, const std::string& near) {
  s.Path("M0 " + N(baseY) + " C220 " + N(baseY - 140) + " 420 " + N(baseY - 120) + " 600 " +
             N(baseY - 40) + " C760 " + N(baseY + 30) + " 920 " + N(baseY - 150) + " 1080 " +
             N(baseY - 90) + " L1080 1920 L0 1920 Z",
         far);
  s.Path("M0 " + N(baseY + 160) + " C240 " + N(baseY + 40) + " 520 " + N(baseY + 80) + " 700 " +
             N(baseY + 150) + " C860 " + N(baseY + 210) + " 980 " + N(baseY + 90) + " 1080 " +
             N(baseY + 110) + " L1080 1920 L0 1920 Z",
         near);
}

// A small tile lying in the scenery, tilted.
void LooseTile(Svg& s, double x, double y, double size, double angle, const std::string& dot) {
  s.Group("transform=\"translate(" + N(x) + " " + N(y) + ") rotate(" + N(angle) + ") scale(" +
          N(size / 100) + ")\"");
  s.Rect(-48, -44, 96, 96, 18, "#c27e44", "stroke=\"#8e5227\" stroke-width=\"3\"");
  s.Rect(-48, -48, 96, 88, 18, "#fff6e2", "stroke=\"#a8693a\" stroke-width=\"3\"");
  s.Circle(0, -4, 22, dot);
  s.Ellipse(-8, -14, 8, 5, "#ffffff", "opacity=\"0.6\"");
  s.End();
}

bool Menu(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#8fd8f0"}, {0.45, "#ffe2b8"}, {1, "#ffc08a"}});
  auto sun = s.Radial("sun", {{0, "#fffbe8@1"}, {0.3, "#fff0b0@0.8"}, {1, "#ffe08a@0"}});
  auto far = s.Linear("far", {{0, "#ffb27a"}, {1, "#f08f62"}});
  auto near = s.Linear("near", {{0, "#f7926a"}, {1, "#d96848"}});
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Circle(760, 420, 420, sun);
  s.Path(Shapes::Rays(760, 420, 900, 18, 0.4), "#ffffff", "opacity=\"0.12\"");
  Cloud(s, 220, 300, 1.2, 0.85);
  Cloud(s, 880, 720, 0.9, 0.7);
  Cloud(s, 420, 980, 0.7, 0.55);
  TilePattern(s, "#ffffff", 0.06);
  Hills(s, 1480, far, near);
  LooseTile(s, 170, 1640, 130, -14, "#ff5e5e");
  LooseTile(s, 900, 1560, 110, 12, "#ffd23a");
  LooseTile(s, 760, 1760, 120, -6, "#7bd44c");
  return s.Save(dir + "/Sprite/bg/menu.svg");
}

bool Loading(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffcf96"}, {0.55, "#ffa77e"}, {1, "#f27d6b"}});
  auto halo = s.Radial("halo", {{0, "#fffbe8@1"}, {0.4, "#fff0c0@0.6"}, {1, "#ffe0a0@0"}});
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Path(Shapes::Rays(540, 820, 1200, 20, 0.45), "#ffffff", "opacity=\"0.1\"");
  s.Circle(540, 820, 520, halo);
  TilePattern(s, "#ffffff", 0.07);
  // A little pile of tiles as the title picture.
  LooseTile(s, 420, 900, 200, -10, "#ff5e5e");
  LooseTile(s, 660, 900, 200, 9, "#ffd23a");
  LooseTile(s, 540, 740, 210, 0, "#7bd44c");
  Cloud(s, 200, 1500, 1.0, 0.5);
  Cloud(s, 900, 1620, 0.8, 0.45);
  return s.Save(dir + "/Sprite/bg/loading.svg");
}

}  // namespace

bool BackgroundArt::Write(const std::string& dir) { return Play(dir) & Menu(dir) & Loading(dir); }
