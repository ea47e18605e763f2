/*
 * Draws the game's portrait backdrops as SVG pictures, each on a fresh canvas painted from the
 * back forwards, starting with the sky gradient. Gradients are made first, and the handles they
 * return serve as fills. Chapter backdrops share one routine, PlayChapter, and differ by a table
 * row of colours plus a motif function. Scattered shapes get their places from fixed steps wrapped
 * by fmod, so each run gives the same picture. Functions that save a file return whether it
 * worked, and Write combines those results.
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

// Many paths below spell out 1080 and 1920 themselves, so a new size needs those strings changed
// as well.
constexpr int kW = 1080;
constexpr int kH = 1920;

bool Play(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffd6a0"}, {0.5, "#ffbf8c"}, {1, "#f7a07e"}});
  auto light = s.Radial("light", {{0, "#fff6e0@0.75"}, {1, "#fff6e0@0"}}, 50, 50, 50);
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Ellipse(540, 640, 760, 760, light);
  TilePattern(s, kW, kH, "#ffffff", 0.13);
  // A warm footer band behind the booster buttons.
  auto foot = s.Linear("foot", {{0, "#e9855f@0"}, {1, "#d9684a@0.55"}});
  s.Rect(0, 1500, kW, 420, 0, foot);
  return s.Save(dir + "/Sprite/bg/play.svg");
}

// Both ridges are closed along the bottom edge, and the nearer one is painted second, over the far
// one. With baseY 1480 the far ridge runs from y 1480 to 1390 and the near one from 1640 to 1590.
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

struct CloudAt {
  double x, y, k, opacity;
};

// The menu's scenery; the splash draws it too, with its clouds clear of its title.
bool Menu(const std::string& dir, const std::string& file, const CloudAt (&clouds)[3]) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#8fd8f0"}, {0.45, "#ffe2b8"}, {1, "#ffc08a"}});
  auto sun = s.Radial("sun", {{0, "#fffbe8@1"}, {0.3, "#fff0b0@0.8"}, {1, "#ffe08a@0"}});
  auto far = s.Linear("far", {{0, "#ffb27a"}, {1, "#f08f62"}});
  auto near = s.Linear("near", {{0, "#f7926a"}, {1, "#d96848"}});
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Circle(760, 420, 420, sun);
  s.Path(Shapes::Rays(760, 420, 900, 18, 0.4), "#ffffff", "opacity=\"0.12\"");
  for (const CloudAt& c : clouds) Cloud(s, c.x, c.y, c.k, c.opacity);
  TilePattern(s, kW, kH, "#ffffff", 0.06);
  Hills(s, 1480, far, near);
  LooseTile(s, 170, 1640, 130, -14, "#ff5e5e");
  LooseTile(s, 900, 1560, 110, 12, "#ffd23a");
  LooseTile(s, 760, 1760, 120, -6, "#7bd44c");
  return s.Save(dir + "/Sprite/bg/" + file + ".svg");
}

bool Loading(const std::string& dir) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", {{0, "#ffcf96"}, {0.55, "#ffa77e"}, {1, "#f27d6b"}});
  auto halo = s.Radial("halo", {{0, "#fffbe8@1"}, {0.4, "#fff0c0@0.6"}, {1, "#ffe0a0@0"}});
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Path(Shapes::Rays(540, 820, 1200, 20, 0.45), "#ffffff", "opacity=\"0.1\"");
  s.Circle(540, 820, 520, halo);
  TilePattern(s, kW, kH, "#ffffff", 0.07);
  // A little pile of tiles as the title picture.
  LooseTile(s, 420, 900, 200, -10, "#ff5e5e");
  LooseTile(s, 660, 900, 200, 9, "#ffd23a");
  LooseTile(s, 540, 740, 210, 0, "#7bd44c");
  Cloud(s, 200, 1500, 1.0, 0.5);
  Cloud(s, 900, 1620, 0.8, 0.45);
  return s.Save(dir + "/Sprite/bg/loading.svg");
}

// A chapter's Play background: its own colours and a motif kept to the edges, so the
// board in the middle stays calm. `motif` draws over the sky, before the footer band.
struct ChapterLook {
  const char* file;
  Svg::Stops sky;
  // A bare colour: PlayChapter appends the @ suffixes itself, so it must not carry one.
  const char* light;
  const char* pattern;
  Svg::Stops foot;
  void (*motif)(Svg&);
};

void Sprinkles(Svg& s) {
  const char* colours[] = {"#ff7eb6", "#7ed6ff", "#fff07a", "#b48cff", "#ffffff"};
  for (int i = 0; i < 46; ++i) {
    // Steps of 263 and 437 wrap at the canvas edges and scatter the pieces. Piece 5 gets x 1315 -
    // 1080 = 235 and y 2245 - 1920 = 325, above the calm middle, and is drawn; piece 2 lands at
    // 526, 934 and is skipped.
    const double x = std::fmod(i * 263.0, kW), y = std::fmod(i * 437.0 + 60, kH);
    if (y > 380 && y < 1440 && x > 120 && x < 960) continue;
    // The pivot is the middle of the 16 x 46 bar; a plain rotate would swing it about the canvas
    // origin.
    s.Rect(x, y, 16, 46, 8, colours[i % 5], "opacity=\"0.55\" transform=\"rotate(" + N(i * 37.0) + " " + N(x + 8) + " " + N(y + 23) + ")\"");
  }
}

void Flowers(Svg& s) {
  s.Path("M0 1560 C260 1470 520 1520 760 1480 C900 1460 1000 1470 1080 1500 L1080 1920 L0 1920 Z", "#7cc86a", "opacity=\"0.5\"");
  const char* petals[] = {"#ffffff", "#ffd8f0", "#fff2a8"};
  for (int i = 0; i < 14; ++i) {
    // Odd flowers go to a strip at the top, even ones to the meadow: flower 1 stands at 237, 193
    // and flower 2 at 434, 1702.
    const double x = 40 + std::fmod(i * 197.0, 1000), y = i % 2 ? 140 + std::fmod(i * 53.0, 200) : 1560 + std::fmod(i * 71.0, 300);
    for (int k = 0; k < 5; ++k) {
      const double a = k * 72 * 3.14159265 / 180;
      s.Circle(x + 16 * std::cos(a), y + 16 * std::sin(a), 13, petals[i % 3], "opacity=\"0.7\"");
    }
    s.Circle(x, y, 9, "#ffb84a", "opacity=\"0.8\"");
  }
}

void Waves(Svg& s) {
  for (int k = 0; k < 4; ++k) {
    const double y = 1500 + k * 110;
    std::string d = "M0 " + N(y);
    // One pass moves 180 to the right: a crest of 90 and, through the mirrored control point of t,
    // a trough of 90. Six passes reach 1080 exactly, so the closing line drops straight down the
    // right edge.
    for (int x = 0; x < kW; x += 180) d += " q45 -36 90 0 t90 0";
    d += " L1080 1920 L0 1920 Z";
    s.Path(d, "#ffffff", "opacity=\"" + N(0.1 + 0.04 * k) + "\"");
  }
  for (int i = 0; i < 22; ++i) {
    const double x = std::fmod(i * 311.0, kW), y = std::fmod(i * 173.0, 360) + (i % 2 ? 0 : 1120);
    if (x > 140 && x < 940) continue;
    s.Circle(x, y, 10 + (i % 4) * 6, "#ffffff", "opacity=\"0.25\"");
  }
}

void Confetti(Svg& s) {
  const char* colours[] = {"#ff6b6b", "#4ecdc4", "#ffe66d", "#a06cd5", "#ffffff"};
  for (int i = 0; i < 40; ++i) {
    const double x = std::fmod(i * 229.0, kW), y = std::fmod(i * 389.0, kH);
    if (y > 360 && y < 1440 && x > 110 && x < 970) continue;
    if (i % 3 == 0)
      s.Path(Shapes::Star(x, y, 26, 11), colours[i % 5], "opacity=\"0.5\"");
    else
      s.Rect(x, y, 30, 30, 6, colours[i % 5], "opacity=\"0.45\" transform=\"rotate(" + N(i * 29.0) + " " + N(x + 15) + " " + N(y + 15) + ")\"");
  }
}

void Stars(Svg& s) {
  for (int i = 0; i < 60; ++i) {
    const double x = std::fmod(i * 157.0 + 20, kW), y = std::fmod(i * 281.0, kH);
    if (y > 360 && y < 1440 && x > 110 && x < 970) continue;
    s.Path(Shapes::Star(x, y, 8 + (i % 3) * 5, 3 + (i % 3) * 2, 4, 0), "#fffbe0", "opacity=\"0.7\"");
  }
  s.Circle(880, 190, 70, "#fff7d0", "opacity=\"0.85\"");
  // A disc in a night-sky tone, shifted right and up, covers most of the moon and leaves a
  // crescent at the lower left. On a pale sky it would show as a dark disc.
  s.Circle(910, 170, 64, "#43407a");
  Cloud(s, 160, 1700, 1.1, 0.25);
  Cloud(s, 920, 1790, 0.9, 0.2);
}

void Roads(Svg& s) {
  s.Path("M0 1590 C300 1540 700 1620 1080 1560 L1080 1920 L0 1920 Z", "#5f6b78", "opacity=\"0.35\"");
  for (int x = 20; x < kW; x += 150) s.Rect(x, 1700, 80, 14, 7, "#ffffff", "opacity=\"0.45\"");
  for (int i = 0; i < 7; ++i) {
    // The height cancels out of the lower edge, 320 - h + h + 40 = 360, so the blocks share a
    // ground line. Block 1 has h 147 and its top at 173.
    const double x = 40 + i * 160, h = 80 + std::fmod(i * 67.0, 120);
    s.Rect(x, 320 - h, 110, h + 40, 10, "#ffffff", "opacity=\"0.12\"");
  }
  Cloud(s, 200, 120, 0.8, 0.45);
  Cloud(s, 860, 230, 0.7, 0.4);
}

bool PlayChapter(const std::string& dir, const ChapterLook& c) {
  Svg s(kW, kH, kW, kH);
  auto sky = s.Linear("sky", c.sky);
  auto light = s.Radial("light", {{0, std::string(c.light) + "@0.6"}, {1, std::string(c.light) + "@0"}}, 50, 50, 50);
  s.Rect(0, 0, kW, kH, 0, sky);
  s.Ellipse(540, 640, 760, 760, light);
  TilePattern(s, kW, kH, c.pattern, 0.1);
  c.motif(s);
  auto foot = s.Linear("foot", c.foot);
  s.Rect(0, 1500, kW, 420, 0, foot);
  return s.Save(dir + "/Sprite/bg/" + c.file + ".svg");
}

bool Chapters(const std::string& dir) {
  const ChapterLook looks[] = {
      {"play_sweets", {{0, "#ffd3e8"}, {0.5, "#ffbcd9"}, {1, "#f79ac2"}}, "#fff0f7", "#ffffff",
       {{0, "#e0679e@0"}, {1, "#c8508a@0.5"}}, Sprinkles},
      {"play_garden", {{0, "#c9f0c0"}, {0.5, "#a9e39c"}, {1, "#86cf7c"}}, "#f4ffe8", "#ffffff",
       {{0, "#4f9e4a@0"}, {1, "#3d8a3d@0.5"}}, Flowers},
      {"play_ocean", {{0, "#a8e6ff"}, {0.5, "#6cc8f0"}, {1, "#3d9fd8"}}, "#e8fbff", "#ffffff",
       {{0, "#1f6fb0@0"}, {1, "#19598f@0.55"}}, Waves},
      {"play_toys", {{0, "#ffe9a8"}, {0.5, "#ffd27a"}, {1, "#f5b55a"}}, "#fffbe6", "#ffffff",
       {{0, "#d98a2e@0"}, {1, "#c4731d@0.5"}}, Confetti},
      {"play_sky", {{0, "#3b3f8f"}, {0.5, "#5a56a8"}, {1, "#8a6cc0"}}, "#c9c2ff", "#ffffff",
       {{0, "#2a2a66@0"}, {1, "#22225a@0.6"}}, Stars},
      {"play_wheels", {{0, "#d6e4ef"}, {0.5, "#b8cde0"}, {1, "#98b3cc"}}, "#f5fbff", "#ffffff",
       {{0, "#4a6684@0"}, {1, "#3b5570@0.5"}}, Roads},
  };
  bool ok = true;
  // &= still calls PlayChapter after a failure, so one bad file does not keep the others from
  // being written.
  for (const ChapterLook& c : looks) ok &= PlayChapter(dir, c);
  return ok;
}

}  // namespace

bool BackgroundArt::Write(const std::string& dir) {
  const CloudAt menu[3] = {{220, 300, 1.2, 0.85}, {880, 720, 0.9, 0.7}, {420, 980, 0.7, 0.55}};
  // The splash's title stands across y 610..810: no cloud there.
  const CloudAt splash[3] = {{220, 300, 1.2, 0.85}, {880, 200, 0.8, 0.7}, {780, 1090, 0.7, 0.55}};
  // Single & evaluates both sides, where && would stop at the first failure. The language leaves
  // the order of the calls open, which does no harm as each fills its own canvas and file.
  return Play(dir) & Chapters(dir) & Menu(dir, "menu", menu) & Menu(dir, "splash", splash) & Loading(dir);
}
