/*
 * Composes three portrait backgrounds from gradients, clouds, a tile pattern and loose tiles. Each
 * function fills the page with an opaque sky, adds light and pattern, puts the nearer things on
 * top and saves its own file. They share the page size but no drawing, so one can change without
 * touching the others.
 */
#include "BackgroundArt.h"

#include <cmath>

#include "Scenery.h"
#include "Shapes.h"
#include "Svg.h"

namespace {

using Scenery::Cloud;
using Scenery::LooseTile;
using Scenery::TilePattern;

constexpr int kW = 1080;
constexpr int kH = 1920;

bool Play(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffd6a0"}, {0.5, "#ffbf8c"}, {1, "#f7a07e"}});
  auto light = s.Radial("light", {{0, "#fff6e0@0.75"}, {1, "#fff6e0@0"}}, 50, 50, 50);
  s.Rect(0, 0, kW, kH, 0, sky);
  // Wider than the page (x from -220 to 1300), so the light fades out past the sides without a
  // visible rim.
  s.Ellipse(540, 640, 760, 760, light);
  TilePattern(s, kW, kH, "#ffffff", 0.13);
  // A warm footer band behind the booster buttons.
  auto foot = s.Linear("foot", {{0, "#e9855f@0"}, {1, "#d9684a@0.55"}});
  // Ends exactly at the page bottom (1500 + 420 = 1920) and starts fully transparent, so no line
  // shows at its top.
  s.Rect(0, 1500, kW, 420, 0, foot);
  return s.Save(dir + "/Sprite/bg/play.svg");
}

// Draws the far ridge first and the near one over it, starting 160 lower on the left: a baseY of
// 1480 gives 1480 and 1640. Both shapes run down to the page bottom, so no sky shows under them.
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
  // After the clouds, so the pattern tints them too, and before the hills, which hide it.
  TilePattern(s, kW, kH, "#ffffff", 0.06);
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
  // Over the rays here, so the halo softens the point where they meet; in Menu the rays lie over
  // the sun.
  s.Circle(540, 820, 520, halo);
  TilePattern(s, kW, kH, "#ffffff", 0.07);
  // A little pile of tiles as the title picture.
  LooseTile(s, 420, 900, 200, -10, "#ff5e5e");
  LooseTile(s, 660, 900, 200, 9, "#ffd23a");
  // Midway between the other two (420 and 660) and drawn last, so it rests in front of them.
  LooseTile(s, 540, 740, 210, 0, "#7bd44c");
  Cloud(s, 200, 1500, 1.0, 0.5);
  Cloud(s, 900, 1620, 0.8, 0.45);
  return s.Save(dir + "/Sprite/bg/loading.svg");
}

}  // namespace

// A single & runs all three even when one fails, where && would skip the rest. Their order does
// not matter, as each writes its own file.
bool BackgroundArt::Write(const std::string& dir) { return Play(dir) & Menu(dir) & Loading(dir); }
