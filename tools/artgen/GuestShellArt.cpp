/*
 * Draws the guest room itself, without furniture, as SVG files: a back and a front shell, a dirty
 * and a clean overlay, and three looks of wall and floor with a swatch for each. Write at the
 * bottom runs the picture functions; each builds its own Svg and RoomPainter and ends in
 * SavePicture, so they share constants but no state. Shells and overlays use full-room pixel
 * coordinates, which keeps window, door and floor line in register across the four pictures. Wall
 * and floor looks take their size from the layout table instead. WallPattern and FloorPattern
 * serve both the full looks and the swatches, told apart by scale and area.
 */
#include "GuestShellArt.h"

#include <algorithm>
#include <cmath>

#include "GuestRoomArt.h"
#include "RoomRecipe.h"
#include "Shapes.h"
#include "room/rooms/RoomLayoutGuest.h"

using room::Area;
using room::FloorView;
using room::Quad;
using room::RoomPainter;
using room::Style;

namespace {

// The room picture is 1920 x 1350: ceiling above y 55, wall down to 715, floor below.
constexpr double kW = 1920, kH = 1350;
// The wall is 660 pixels high between these two. Door, skirting, plaster, screed and floor dust
// are placed from kFloorLine, but cracks, stains and litter in Dirty are plain numbers and have to
// be moved by hand if it changes.
constexpr double kCeiling = 55, kFloorLine = 715;
// Door and window openings in room pixels.
constexpr double kDoorL = 96, kDoorR = 284, kDoorT = 290;
// The opening is 348 wide and 334 high. Window, the curtains, the grime in Dirty and the sunbeam
// in Clean are all placed from these edges.
constexpr double kWinL = 1366, kWinR = 1714, kWinT = 186, kWinB = 520;

// Starts with a slash because it is appended straight to `dir`, and ends with one because file
// names follow directly.
const std::string kDir = "/Sprite/room/guest/";

// One coordinate pair for SVG path data. Where two pairs follow each other in one command, the
// caller has to put the space between them.
std::string P(double x, double y) { return N(x) + " " + N(y); }

// ---- wall looks, drawn into any area (the wall itself or a swatch) ----

std::string WallBase(const Style& s) {
  // WallPattern derives its tints from this same colour, so fill and motif stay matched. Any index
  // other than 0 or 1 falls to the third look.
  switch (s.index) {
    case 0: return room::Mix(s.primary, s.light, 0.62);
    case 1: return room::Mix(s.secondary, "#c9c4bd", 0.45);
    default: return room::Mix(s.accent, s.light, 0.72);
  }
}

// A small damask-like motif: a diamond with four buds.
std::string Fleur(double x, double y, double k) {
  // At k = 1, r is 16: the diamond is 32 wide and 51.2 high, and the buds, centred 24 out with a
  // radius of 4.48, bring the whole motif to about 57 wide. The point (x, y) is its centre.
  double r = 16 * k;
  return "M" + P(x, y - r * 1.6) + "Q" + P(x + r * 0.5, y - r * 0.5) + " " + P(x + r, y) + "Q" +
         P(x + r * 0.5, y + r * 0.5) + " " + P(x, y + r * 1.6) + "Q" + P(x - r * 0.5, y + r * 0.5) + " " +
         P(x - r, y) + "Q" + P(x - r * 0.5, y - r * 0.5) + " " + P(x, y - r * 1.6) + "Z" +
         Shapes::CirclePath(x - r * 1.5, y - r * 1.1, r * 0.28) +
         Shapes::CirclePath(x + r * 1.5, y - r * 1.1, r * 0.28) +
         Shapes::CirclePath(x - r * 1.5, y + r * 1.1, r * 0.28) +
         Shapes::CirclePath(x + r * 1.5, y + r * 1.1, r * 0.28);
}

// A five-petal flower.
std::string Flower(double x, double y, double k) {
  std::string d;
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees so that the first petal points up, as y grows downward in SVG. Petals
    // of radius 6 * k sit 7 * k from the centre, so neighbours overlap and a small gap stays in
    // the middle; WallPattern covers it with a disc of 3.5 * k.
    double a = (-90 + i * 72) * 3.14159265 / 180;
    d += Shapes::CirclePath(x + std::cos(a) * 7 * k, y + std::sin(a) * 7 * k, 6 * k);
  }
  return d;
}

// Draws wall look `s` over area `a` at scale k; motif centres keep `margin` inside the area
// (negative) or may spill past it (positive).
void WallPattern(RoomPainter& p, const Style& s, const Area& a, double k, bool wainscot,
                 double margin) {
  // Adds only the pattern. The caller has to fill the area with WallBase first, or the partly
  // transparent motifs and stripes have no ground beneath them.
  Svg& svg = p.svg();
  std::string base = WallBase(s);
  if (s.index == 0) {
    double railY = wainscot ? a.y + a.h * 0.66 : a.y + a.h + 100;
    Area top{a.x, a.y, a.w, railY - a.y};
    // The 42 * k added to y is half of the 84 * k handed to Motifs.
    p.Motifs(top, 96 * k, 84 * k, 0.5, margin,
             [k](double x, double y, int, int) { return Fleur(x, y + 42 * k, k); },
             room::Lighter(base, 0.55), 0.75);
    if (wainscot) {
      // Panelled lower wall under a chair rail.
      std::string panel = room::Mix(base, s.light, 0.5);
      // Comes after the motifs, so it lies over any that spill below the rail.
      svg.Rect(a.x, railY, a.w, a.y + a.h - railY, 0, p.Body(panel));
      std::string frames;
      // Frames are 200 wide and 240 apart, and one that would not fit whole is left out. For an
      // area 1920 wide starting at 0, x runs from 30 to 1710: eight frames, the last ending at
      // 1910.
      for (double x = a.x + 30; x + 200 < a.x + a.w; x += 240)
        frames += Shapes::RoundRect(x, railY + 34, 200, a.y + a.h - railY - 64, 6);
      svg.Path(frames, "none", "stroke=\"" + room::Darker(panel, 0.16) + "\" stroke-width=\"5\"");
      std::string lit;
      // Uses the same start, limit and step as the frame loop, so each highlight falls on a frame;
      // change both together. The 192 is the frame width less 4 at either end.
      for (double x = a.x + 30; x + 200 < a.x + a.w; x += 240)
        lit += "M" + P(x + 4, railY + 37) + "h192";
      svg.Path(lit, "none", "stroke=\"#ffffff\" stroke-width=\"3\" opacity=\"0.6\"");
      // Drawn last to cover the join between paper and panel. It reaches 10 past the area on both
      // sides, so on the full wall its ends fall outside the picture.
      p.Box(a.x - 10, railY - 10, a.w + 20, 22, 6, room::Lighter(panel, 0.3));
    }
  } else if (s.index == 1) {
    // Broad tone-on-tone stripes with a fine pin line.
    p.Stripes(a, 120 * k, 60 * k, room::Lighter(base, 0.28), 0.7);
    // Same 120 * k as the broad stripes, so the pin lines keep step with them across the wall; the
    // area is merely moved right by 88 * k.
    p.Stripes(Area{a.x + 88 * k, a.y, a.w, a.h}, 120 * k, 3 * k, room::Darker(base, 0.12), 0.6);
  } else {
    // Three passes lay down petals, flower centres and leaves, one colour each. Area, steps and
    // margin have to be the same in all three, or the centres drift off their flowers.
    p.Motifs(a, 90 * k, 78 * k, 0.5, margin,
             [k](double x, double y, int, int) { return Flower(x, y + 39 * k, k); },
             room::Lighter(base, 0.5), 0.85);
    p.Motifs(a, 90 * k, 78 * k, 0.5, margin,
             [k](double x, double y, int, int) { return Shapes::CirclePath(x, y + 39 * k, 3.5 * k); },
             room::Darker(s.accent, 0.1), 0.8);
    p.Motifs(a, 90 * k, 78 * k, 0.5, margin,
             [k](double x, double y, int, int) {
               // Half of the 90 * k step to the side, which puts the leaf midway between two
               // flowers of a row.
               return room::EllipsePath(x + 45 * k, y + 39 * k, 6 * k, 3 * k);
             },
             room::Mix(s.primary, base, 0.4), 0.6);
  }
}

// ---- floor looks ----

// A stable pseudo-random tone step for plank (i, j).
int Tone(int i, int j) {
  // Works in unsigned, where overflow wraps by definition and a negative index is harmless; the
  // remainder is therefore 0, 1 or 2 and fits the three-entry tables. Tone(0, 0) is 0, Tone(1, 0)
  // is 1 and Tone(0, 1) is 2, and they stay so from run to run.
  unsigned h = (static_cast<unsigned>(i) * 73856093u) ^ (static_cast<unsigned>(j) * 19349663u);
  return static_cast<int>((h >> 4) % 3);
}

// Draws floor look `s` over view `f`; k scales the number of boards or tiles across.
void FloorPattern(RoomPainter& p, const Style& s, const FloorView& f, double k) {
  Svg& svg = p.svg();
  // Rounds to the nearest whole number but keeps at least two cells, so a small sample still shows
  // a pattern. At the swatch scale of 0.4, 34 columns become 14 and 8 tiles become 3.
  auto count = [k](int n) { return std::max(2, static_cast<int>(std::lround(n * k))); };
  if (s.index == 0) {
    // Walnut planks: narrow boards running away from the viewer, ends staggered.
    const int cols = count(34), rows = count(30);
    std::string tones[3] = {s.wood, room::Lighter(s.wood, 0.05), room::Darker(s.wood, 0.05)};
    std::string paths[3], seams;
    // Which of five rows a column's boards start from: 0, 2, 4, 1, 3 and then again. Neighbouring
    // columns thus have no board end in the same row. Adding 5 before the second remainder keeps
    // the result from 0 to 4 for a negative column too.
    auto offset = [](int i) { return ((i * 2) % 5 + 5) % 5; };
    p.FloorCells(f, cols, rows, [&](int i, int j, const std::string& quad) {
      // A board is five rows long, and the division gives its number, so all its cells get one
      // tone. Column 1 has offset 2: rows 0 to 2 belong to board 0, rows 3 to 7 to board 1. Cells
      // are gathered by tone so that the whole floor needs three paths.
      paths[Tone(i, (j + offset(i)) / 5)] += quad;
    });
    for (int t = 0; t < 3; ++t) svg.Path(paths[t], tones[t]);
    double cw = (f.right - f.left) / cols;
    // A second walk over the same cells, once the fills are down, so that the seams lie on top of
    // them.
    p.FloorCells(f, cols, rows, [&](int i, int j, const std::string&) {
      double a = f.left + i * cw;
      double y0 = RoomPainter::RowY(f, j, rows), y1 = RoomPainter::RowY(f, j + 1, rows);
      seams += "M" + P(RoomPainter::FanX(f, a, y0), y0) + "L" + P(RoomPainter::FanX(f, a, y1), y1);
      // True in exactly the rows where the board number above goes up, so the cross seam meets the
      // change of tone. Column 1 gets one at rows 3, 8, 13 and so on.
      if ((j + offset(i)) % 5 == 0)
        seams += "M" + P(RoomPainter::FanX(f, a, y0), y0) + "L" + P(RoomPainter::FanX(f, a + cw, y0), y0);
    });
    svg.Path(seams, "none", "stroke=\"" + room::Darker(s.wood, 0.35) + "\" stroke-width=\"2.5\"");
  } else if (s.index == 1) {
    // Large pale stone tiles.
    std::string base = room::Mix(s.secondary, "#d6d2cc", 0.55);
    std::string a, b;
    // Neighbouring tiles differ in the parity of i + j, which gives the checker. The light outline
    // on both sets stands in for grout.
    p.FloorCells(f, count(8), count(5), [&](int i, int j, const std::string& quad) {
      ((i + j) % 2 ? a : b) += quad;
    });
    svg.Path(a, base, "stroke=\"" + room::Lighter(base, 0.6) + "\" stroke-width=\"" + N(4) + "\"");
    svg.Path(b, room::Darker(base, 0.05), "stroke=\"" + room::Lighter(base, 0.6) + "\" stroke-width=\"" + N(4) + "\"");
  } else {
    // Terracotta and cream checks.
    std::string terra = room::Mix(s.accent, "#c0623f", 0.6);
    std::string a, b;
    // The same split by parity, without outlines, so the checks meet edge to edge.
    p.FloorCells(f, count(12), count(8), [&](int i, int j, const std::string& quad) {
      (((i + j) % 2 + 2) % 2 ? a : b) += quad;
    });
    svg.Path(a, terra);
    svg.Path(b, room::Lighter(s.light, 0.2));
  }
}

// ---- pictures ----

bool WallLook(const std::string& dir, int k) {
  const tn::RoomPiece* piece = tn::FindRoomPiece(tn::kGuestRoomPieces, "wall");
  // One layout unit is 100 picture pixels. The table must hold a piece named "wall", since its
  // size is read straight away.
  double w = piece->w * 100, h = piece->h * 100;
  Svg svg(static_cast<int>(w), static_cast<int>(h), w, h);
  RoomPainter p(svg);
  Style s = room::MakeStyle(GuestRoomArt::Bands(), k);
  svg.Rect(0, 0, w, h, 0, p.Body(WallBase(s)));
  // The margin of 60 lets motifs run over the edges, so the paper looks cut by the wall rather
  // than ending in a bare border.
  WallPattern(p, s, Area{0, 0, w, h}, 1, true, 60);
  // Soft shade under the cornice and near the floor.
  // Each band only where it shades: whole-picture layers are what rasterising costs.
  auto top = svg.Linear("shadetop", {{0, "#000000@0.14"}, {1, "#000000@0"}});
  auto bottom = svg.Linear("shadebottom", {{0, "#000000@0"}, {1, "#000000@0.1"}});
  // Both gradients reach zero opacity at the inner edge of their band, so the shade ends without a
  // visible line.
  svg.Rect(0, 0, w, h * 0.12, 0, top);
  svg.Rect(0, h * 0.9, w, h * 0.1, 0, bottom);
  return room::SavePicture(svg, dir + kDir + "wall/" + std::to_string(k) + ".svg");
}

bool FloorLook(const std::string& dir, int k) {
  const tn::RoomPiece* piece = tn::FindRoomPiece(tn::kGuestRoomPieces, "floor");
  double w = piece->w * 100, h = piece->h * 100;
  Svg svg(static_cast<int>(w), static_cast<int>(h), w, h);
  RoomPainter p(svg);
  Style s = room::MakeStyle(GuestRoomArt::Bands(), k);
  // The last two values set the point the boards run toward: the middle of the width, 1300 above
  // the picture. A point further up makes them more nearly parallel, as in Swatch.
  FloorPattern(p, s, FloorView{0, w, 0, h, w / 2, -1300}, 1);
  // Light from the window side, shade where the floor meets the wall.
  auto sheen = svg.Radial("sheen", {{0, "#fff6e0@0.22"}, {1, "#fff6e0@0"}}, 50, 50, 50);
  svg.Ellipse(w * 0.62, h * 0.45, w * 0.45, h * 0.5, sheen);
  auto back = svg.Linear("back", {{0, "#2a1a0e@0.32"}, {1, "#2a1a0e@0"}});
  svg.Rect(0, 0, w, h * 0.16, 0, back);
  return room::SavePicture(svg, dir + kDir + "floor/" + std::to_string(k) + ".svg");
}

// A square sample for the variant buttons, framed in the room UI style.
bool Swatch(const std::string& dir, const std::string& what, int k) {
  // `what` is both the folder name and the choice of pattern; anything but "wall" draws a floor.
  const double n = 200;
  Svg svg(200, 200, n, n);
  RoomPainter p(svg);
  Style s = room::MakeStyle(GuestRoomArt::Bands(), k);
  // The sample stays inside the frame's rounded outer edge; the frame hides its rim.
  if (what == "wall") {
    svg.Rect(8, 8, n - 16, n - 16, 26, p.Body(WallBase(s)));
    // Half scale with no wainscot, whose 200-pixel frames would not fit in an area 168 wide. The
    // negative margin keeps motif centres away from the rim.
    WallPattern(p, s, Area{16, 16, n - 32, n - 32}, 0.5, false, -8);
  } else {
    // With the meeting point 20000 above, the columns narrow by less than one percent over the
    // sample and look upright.
    FloorPattern(p, s, FloorView{12, n - 12, 12, n - 12, n / 2, -20000}, 0.4);
  }
  // Has to come last, as it covers the outer edge of the pattern.
  p.Frame(2, 2, n - 4, n - 4, 14, "#fff4e0", 30);
  return room::SavePicture(svg, dir + kDir + what + "/swatch" + std::to_string(k) + ".svg");
}

bool ShellBack(const std::string& dir) {
  Svg svg(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  RoomPainter p(svg);
  auto ceiling = svg.Linear("ceiling", {{0, "#efe4d2"}, {1, "#e2d4bd"}});
  // Runs 10 below the ceiling line so that the plaster, drawn over it, leaves no gap at the join.
  svg.Rect(0, 0, kW, kCeiling + 10, 0, ceiling);
  // Bare plaster wall.
  auto plaster = svg.Linear("plaster", {{0, "#e9dcc6"}, {1, "#d9c8ad"}});
  svg.Rect(0, kCeiling, kW, kFloorLine - kCeiling, 0, plaster);
  // The fixed seed puts the blots in the same places on each run.
  room::Jitter j(7);
  std::string blots;
  for (int i = 0; i < 26; ++i)
    blots += room::EllipsePath(j.Range(0, kW), j.Range(kCeiling + 20, kFloorLine - 20), j.Range(30, 110),
                               j.Range(14, 50));
  // All blots share one path, so the opacity applies once and overlaps do not turn darker.
  svg.Path(blots, "#c9b394", "opacity=\"0.16\"");
  // Bare screed floor with old board lines.
  // The shade where the floor meets the wall is part of the screed's gradient: one layer less
  // to rasterise over the whole floor.
  auto screed = svg.Linear("screed", {{0, room::Mix("#a89478", "#2a1a0e", 0.35)},
                                      {0.2, room::Mix("#a89478", "#bca98c", 0.2)},
                                      {1, "#bca98c"}});
  // Follows the blots on purpose: they can reach down to y 745, and the screed covers what hangs
  // below the floor line at 715.
  svg.Rect(0, kFloorLine, kW, kH - kFloorLine, 0, screed);
  FloorView f{0, kW, kFloorLine, kH, kW / 2, kFloorLine - 900};
  std::string lines;
  // A single row gives long lines running away from the viewer, with no cross joints between.
  p.FloorCells(f, 12, 1, [&](int, int, const std::string& quad) { lines += quad; });
  svg.Path(lines, "none", "stroke=\"#8f7b60\" stroke-width=\"3\" opacity=\"0.5\"");
  return room::SavePicture(svg, dir + kDir + "shell_back.svg");
}

// The architrave is one outline that climbs the outer edge and returns along the opening, leaving
// the middle free for the leaf. It is 22 wide, so it spans x 74 to 306, and the skirting in
// ShellFront stops at those same two edges.
void Door(RoomPainter& p) {
  Svg& svg = p.svg();
  const std::string trim = "#f7efe1", leaf = "#efe3cf";
  // Architrave round the opening, then the leaf with four raised panels.
  p.Solid("M" + P(kDoorL - 22, kFloorLine) + "V" + N(kDoorT - 22) + "H" + N(kDoorR + 22) + "V" +
              N(kFloorLine) + "H" + N(kDoorR) + "V" + N(kDoorT) + "H" + N(kDoorL) + "V" + N(kFloorLine) + "Z",
          trim);
  // Reaches 4 below the floor line, to y 719, level with the bottom of the skirting board.
  p.Solid(Shapes::RoundRect(kDoorL, kDoorT, kDoorR - kDoorL, kFloorLine - kDoorT + 4, 2), leaf);
  // The 54 is three gaps of 18: left, middle and right. With an opening of 188 each panel is 67
  // wide, and they start at x 114 and 199.
  double pw = (kDoorR - kDoorL - 54) / 2;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      // The upper row spans y 312 to 482 and the lower one 512 to 702, which leaves 30 between
      // them.
      double x = kDoorL + 18 + c * (pw + 18), y = kDoorT + 22 + r * 200, h = r == 0 ? 170 : 190;
      p.Box(x, y, pw, h, 8, room::Darker(leaf, 0.04));
      svg.Rect(x + 10, y + 10, pw - 20, h - 20, 5, "none",
               "stroke=\"" + room::Darker(leaf, 0.14) + "\" stroke-width=\"3\"");
    }
  // Brass handle.
  p.Oval(kDoorR - 26, 520, 11, 11, "#d9a94a");
  p.Box(kDoorR - 34, 506, 16, 44, 8, "#d9a94a");
}

// Painted from back to front: view, glass sheen, frame, bars, sill. No clip is set, so whatever is
// added to the view has to stay inside the opening or under the 22-wide frame.
void Window(RoomPainter& p) {
  Svg& svg = p.svg();
  const std::string trim = "#f8f1e4";
  // The view: sky, sun, clouds, hills and a tree.
  auto sky = svg.Linear("sky", {{0, "#8fd3f0"}, {0.7, "#cdeefa"}, {1, "#fff0d2"}});
  svg.Rect(kWinL, kWinT, kWinR - kWinL, kWinB - kWinT, 0, sky);
  svg.Circle(kWinL + 260, kWinT + 70, 30, "#fff6c8", "opacity=\"0.95\"");
  svg.Circle(kWinL + 260, kWinT + 70, 48, "#fff6c8", "opacity=\"0.35\"");
  svg.Path(room::EllipsePath(kWinL + 90, kWinT + 90, 50, 16) + Shapes::CirclePath(kWinL + 76, kWinT + 80, 22) +
               Shapes::CirclePath(kWinL + 104, kWinT + 74, 26),
           "#ffffff", "opacity=\"0.9\"");
  svg.Path("M" + P(kWinL, kWinB - 90) + "C" + P(kWinL + 90, kWinB - 150) + " " + P(kWinL + 200, kWinB - 130) + " " +
               P(kWinR, kWinB - 110) + "V" + N(kWinB) + "H" + N(kWinL) + "Z",
           "#9fd08a");
  // The nearer hill covers the foot of the farther one, and both close along the window's lower
  // edge.
  svg.Path("M" + P(kWinL, kWinB - 50) + "C" + P(kWinL + 120, kWinB - 90) + " " + P(kWinL + 240, kWinB - 40) + " " +
               P(kWinR, kWinB - 70) + "V" + N(kWinB) + "H" + N(kWinL) + "Z",
           "#74b866");
  svg.Rect(kWinL + 70, kWinB - 120, 12, 60, 3, "#8a5a36");
  svg.Path(Shapes::CirclePath(kWinL + 76, kWinB - 140, 34) + Shapes::CirclePath(kWinL + 54, kWinB - 118, 24) +
               Shapes::CirclePath(kWinL + 100, kWinB - 116, 26),
           "#5aa457");
  // Glass sheen.
  svg.Path(Quad(kWinL + 30, kWinT, kWinL + 90, kWinT, kWinL, kWinT + 110, kWinL, kWinT + 50), "#ffffff",
           "opacity=\"0.3\"");
  // Frame, muntins and sill.
  std::string outer = Shapes::RoundRect(kWinL - 22, kWinT - 22, kWinR - kWinL + 44, kWinB - kWinT + 44, 6);
  std::string inner = Shapes::RoundRect(kWinL, kWinT, kWinR - kWinL, kWinB - kWinT, 2);
  // The even-odd rule turns the inner rectangle into a hole. Without it the frame colour could
  // fill the opening and hide the view. The stroke follows both edges.
  svg.Path(outer + inner, p.Body(trim),
           "fill-rule=\"evenodd\" stroke=\"" + room::OutlineOf(trim) + "\" stroke-width=\"4\"");
  // The crossbar sits at 42 percent of the height, y 326.28, a little above the middle. Both bars
  // are 14 thick, hence the 7 taken off to centre them.
  double mx = (kWinL + kWinR) / 2, my = kWinT + (kWinB - kWinT) * 0.42;
  p.Solid(Shapes::RoundRect(mx - 7, kWinT, 14, kWinB - kWinT, 3), trim, 3);
  p.Solid(Shapes::RoundRect(kWinL, my - 7, kWinR - kWinL, 14, 3), trim, 3);
  // Starts 8 above the frame's lower edge at y 542, so that it overlaps the frame, and sticks out
  // 18 past it on both sides.
  p.Box(kWinL - 40, kWinB + 14, kWinR - kWinL + 80, 26, 8, trim);
  svg.Rect(kWinL - 30, kWinB + 40, kWinR - kWinL + 60, 10, 4, "#000000", "opacity=\"0.1\"");
}

void Curtain(RoomPainter& p, double x, double w, bool left) {
  Svg& svg = p.svg();
  const std::string cloth = "#f1e3c6";
  double top = 150, bottom = 650, tie = 430;
  // `in` is the edge toward the window and `out` the one toward the wall, so one path serves both
  // curtains. The left one, at x 1256 and 120 wide, has in = 1376 and out = 1256.
  double in = left ? x + w : x, out = left ? x : x + w;
  // The cloth is drawn back by 45 percent of its width at the tie: the left curtain's inner edge
  // goes from 1376 to 1322.
  double pinch = left ? in - w * 0.45 : in + w * 0.45;
  std::string d = "M" + P(out, top) + "L" + P(in, top) + "C" + P(in, top + 140) + " " + P(pinch, tie - 60) + " " +
                  P(pinch, tie) + "C" + P(pinch, tie + 60) + " " + P(in + (left ? 10 : -10), bottom - 80) + " " +
                  P(in + (left ? 14 : -14), bottom) + "L" + P(out, bottom) + "Z";
  p.Solid(d, cloth);
  // Folds.
  std::string folds;
  // Three folds at the quarter points, each holding its share of the width where the cloth
  // narrows. On the left curtain the first goes from 1286 at the top to 1272.5 at the tie. It
  // breaks off there and resumes 16 lower, around the tie-back.
  for (int i = 1; i < 4; ++i) {
    double fx = out + (in - out) * i / 4.0;
    folds += "M" + P(fx, top + 8) + "C" + P(fx, tie - 80) + " " + P(out + (pinch - out) * i / 4.0, tie - 20) + " " +
             P(out + (pinch - out) * i / 4.0, tie) + "M" + P(out + (pinch - out) * i / 4.0, tie + 16) + "L" +
             P(fx + (left ? 6 : -6), bottom - 6);
  }
  svg.Path(folds, "none", "stroke=\"" + room::Darker(cloth, 0.14) + "\" stroke-width=\"4\" opacity=\"0.8\"");
  // The same folds moved 6 to the right, as a lit edge beside each dark line.
  svg.Path(folds, "none", "stroke=\"#ffffff\" stroke-width=\"2\" opacity=\"0.5\" transform=\"translate(6 0)\"");
  // Tie-back.
  p.Box(pinch - (left ? 10 : 30), tie - 12, 40, 22, 10, "#d9a94a");
}

bool ShellFront(const std::string& dir) {
  Svg svg(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  RoomPainter p(svg);
  const std::string trim = "#f8f1e4";
  // Cornice with its shadow on the wall.
  svg.Rect(0, kCeiling + 14, kW, 16, 0, "#3a2414", "opacity=\"0.12\"");
  p.Box(-10, kCeiling - 14, kW + 20, 30, 6, trim);
  // A darker strip from y 65 to 71, exactly along the cornice's lower edge.
  svg.Rect(0, kCeiling + 10, kW, 6, 0, room::Darker(trim, 0.12));
  // Ceiling rose over the pendant.
  const tn::RoomPiece* lamp = tn::FindRoomPiece(tn::kGuestRoomPieces, "roofLamp");
  // Adding 9.6, half the room's 19.2 units, moves the lamp's x from a room-centred origin to the
  // left edge. A lamp at x = 0 gets its rose at 960.
  double roseX = (lamp->x + 9.6) * 100;
  p.Oval(roseX, kCeiling - 20, 46, 12, trim);
  Door(p);
  Window(p);
  // Curtain rod, then the curtains.
  p.Box(kWinL - 120, 136, kWinR - kWinL + 240, 14, 7, "#c99a45");
  p.Oval(kWinL - 124, 143, 14, 14, "#c99a45");
  p.Oval(kWinR + 124, 143, 14, 14, "#c99a45");
  Curtain(p, kWinL - 110, 120, true);
  Curtain(p, kWinR - 10, 120, false);
  // Skirting board along the floor line, broken by the door.
  auto skirt = [&](double x0, double x1) {
    svg.Rect(x0, kFloorLine - 34, x1 - x0, 8, 0, "#3a2414", "opacity=\"0.1\"");
    p.Box(x0, kFloorLine - 28, x1 - x0, 32, 4, trim);
  };
  // The outer ends lie 10 beyond the picture, so no end cap shows at the room's sides.
  skirt(-10, kDoorL - 22);
  skirt(kDoorR + 22, kW + 10);
  return room::SavePicture(svg, dir + kDir + "shell_front.svg");
}

// A cobweb in a top corner, spreading toward `sx` (+1 to the right).
std::string Cobweb(double x, double y, double r, int sx) {
  std::string d;
  const int spokes = 6;
  for (int i = 0; i <= spokes; ++i) {
    // Seven spokes, 15 degrees apart, from level to straight down. `sx` affects x alone, so -1
    // mirrors the web for the right-hand corner.
    double a = (i * 90.0 / spokes) * 3.14159265 / 180;
    d += "M" + P(x, y) + "L" + P(x + sx * r * std::cos(a), y + r * std::sin(a));
  }
  // Rings at 25, 47, 69 and 91 percent of r; the next would be past the spoke ends. For r = 170
  // they are 42.5, 79.9, 117.3 and 154.7.
  for (double rr = r * 0.25; rr < r; rr += r * 0.22) {
    for (int i = 0; i < spokes; ++i) {
      double a0 = (i * 90.0 / spokes) * 3.14159265 / 180, a1 = ((i + 1) * 90.0 / spokes) * 3.14159265 / 180;
      double am = (a0 + a1) / 2;
      // The control point lies at 85 percent of the ring's radius, so the thread sags toward the
      // corner between two spokes.
      d += "M" + P(x + sx * rr * std::cos(a0), y + rr * std::sin(a0)) + "Q" +
           P(x + sx * rr * 0.85 * std::cos(am), y + rr * 0.85 * std::sin(am)) + " " +
           P(x + sx * rr * std::cos(a1), y + rr * std::sin(a1));
    }
  }
  return d;
}

bool Dirty(const std::string& dir) {
  Svg svg(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  RoomPainter p(svg);
  // One generator feeds stains, dust, dust bunnies and paper in turn. An extra draw early on
  // shifts everything placed after it.
  room::Jitter j(11);
  // A dingy cast over everything.
  svg.Rect(0, 0, kW, kH, 0, "#5a4630", "opacity=\"0.12\"");
  // Damp stains: clusters of blots, darker at the rim.
  const double stains[][3] = {{520, 150, 1.2}, {980, 400, 0.9}, {1240, 110, 1.0}, {1820, 420, 1.1}, {420, 560, 0.8}};
  // Each entry is x, y and a scale that applies to both spread and blot size.
  for (const auto& st : stains) {
    std::string blot;
    for (int i = 0; i < 5; ++i)
      blot += room::EllipsePath(st[0] + j.Range(-40, 40) * st[2], st[1] + j.Range(-24, 24) * st[2],
                                j.Range(40, 70) * st[2], j.Range(26, 46) * st[2]);
    svg.Path(blot, "#7a5a36", "opacity=\"0.09\"");
    // The rim sits below the centre of the stain: for the first one, scaled by 1.2, at y 186 with
    // radii 84 and 26.4.
    svg.Path(room::EllipsePath(st[0], st[1] + 30 * st[2], 70 * st[2], 22 * st[2]), "none",
             "stroke=\"#6a4a2a\" stroke-width=\"4\" opacity=\"0.16\"");
  }
  // Grimy window glass with wiped streaks.
  svg.Rect(kWinL, kWinT, kWinR - kWinL, kWinB - kWinT, 0, "#8a7a60", "opacity=\"0.28\"");
  std::string smears;
  for (int i = 0; i < 5; ++i) {
    // The last streak starts at 296 of the 348 width and bends 30 further, so all five stay on the
    // glass.
    double x = kWinL + 40 + i * 64;
    smears += "M" + P(x, kWinT + 30) + "Q" + P(x + 30, kWinT + 140) + " " + P(x + 8, kWinB - 30);
  }
  svg.Path(smears, "none", "stroke=\"#6e5e46\" stroke-width=\"14\" stroke-linecap=\"round\" opacity=\"0.14\"");
  // Cracks.
  std::string cracks = "M720 60 L736 110 L722 150 L748 196 L740 240 M736 110 L770 130"
                       " M1580 600 L1560 640 L1576 680 L1552 712 M1160 470 L1190 500 L1180 540 L1210 570";
  svg.Path(cracks, "none", "stroke=\"#5e4a36\" stroke-width=\"3.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.7\"");
  // Peeling plaster patches with their curled edge.
  const double peels[][2] = {{860, 240}, {1130, 600}, {360, 380}};
  for (const auto& pe : peels) {
    double x = pe[0], y = pe[1];
    std::string d = "M" + P(x, y) + "L" + P(x + 70, y - 14) + "L" + P(x + 96, y + 20) + "L" + P(x + 64, y + 60) + "L" +
                    P(x + 14, y + 48) + "Z";
    svg.Path(d, "#c8b08e", "stroke=\"#8f7552\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    // The curl reuses two corners of the patch, so it stays attached along that edge.
    p.Solid("M" + P(x + 70, y - 14) + "L" + P(x + 96, y + 20) + "Q" + P(x + 110, y - 6) + " " + P(x + 70, y - 14) + "Z",
            "#f2e6d0", 3);
  }
  // Cobwebs in the top corners.
  svg.Path(Cobweb(0, kCeiling, 170, 1) + Cobweb(kW, kCeiling, 150, -1), "none",
           "stroke=\"#ffffff\" stroke-width=\"2.5\" opacity=\"0.7\"");
  // Dust on the floor.
  std::string dust;
  // Centres lie between y 755 and 1290 and half-heights stay within 28, so the dust keeps clear of
  // the wall and the lower edge.
  for (int i = 0; i < 22; ++i)
    dust += room::EllipsePath(j.Range(60, kW - 60), j.Range(kFloorLine + 40, kH - 60), j.Range(40, 120), j.Range(10, 28));
  svg.Path(dust, "#8c7c68", "opacity=\"0.22\"");
  // Dust bunnies.
  for (int i = 0; i < 7; ++i) {
    double x = j.Range(200, kW - 200), y = j.Range(kFloorLine + 60, kH - 120);
    std::string bunny;
    for (int b = 0; b < 5; ++b) bunny += Shapes::CirclePath(x + j.Range(-16, 16), y + j.Range(-8, 8), j.Range(8, 14));
    svg.Path(bunny, "#b7ab9c", "opacity=\"0.9\" stroke=\"#8f8374\" stroke-width=\"2\"");
  }
  // Litter: a cardboard box, crumpled paper, a newspaper sheet, a tipped-over can.
  // The box stands in front of the side chair's spot, not on it.
  const double bx = -40, by = 60;
  // Shadow first, then the faces over it. `bx` and `by` go into every coordinate of the box, so
  // changing these two moves it whole.
  p.ContactShadow(1480 + bx, 1012 + by, 130, 18);
  p.Solid(Quad(1370 + bx, 860 + by, 1580 + bx, 860 + by, 1590 + bx, 1010 + by, 1362 + bx, 1010 + by), "#c89460");
  p.Solid(Quad(1370 + bx, 860 + by, 1580 + bx, 860 + by, 1620 + bx, 820 + by, 1410 + bx, 820 + by), "#d8a874");
  p.Solid(Quad(1370 + bx, 860 + by, 1410 + bx, 820 + by, 1340 + bx, 780 + by, 1300 + bx, 830 + by), "#b8844f");
  svg.Rect(1450 + bx, 860 + by, 40, 150, 0, "#e6cf9a", "opacity=\"0.8\"");
  const double papers[][2] = {{430, 1000}, {760, 880}, {1080, 1120}, {1760, 940}, {250, 820}};
  for (const auto& pa : papers) {
    double x = pa[0], y = pa[1];
    p.ContactShadow(x, y + 22, 34, 7);
    p.Solid(Shapes::Polygon(x, y, 30, 7, j.Range(0, 60)), "#f4f0e6", 3);
    svg.Path("M" + P(x - 14, y - 6) + "L" + P(x + 4, y + 4) + "L" + P(x + 16, y - 10), "none",
             "stroke=\"#b9b0a0\" stroke-width=\"2.5\"");
  }
  p.Solid(Quad(560, 1180, 820, 1150, 860, 1260, 580, 1300), "#ebe3d2", 3);
  // The print lines are fixed coordinates that follow the sheet's tilt; they have to move along
  // with it.
  svg.Path("M600 1200 L800 1178 M606 1222 L740 1207 M612 1246 L820 1224 M618 1270 L700 1262", "none",
           "stroke=\"#a59c8c\" stroke-width=\"5\" opacity=\"0.7\"");
  p.ContactShadow(1240, 930, 50, 10);
  p.Solid(Shapes::RoundRect(1196, 892, 86, 38, 12), "#d35a4a", 3);
  // The can's end: centred on the body's right edge at x 1282, its radius of 19 being half the
  // body's height.
  p.Oval(1282, 911, 9, 19, "#c9cfd6");
  return room::SavePicture(svg, dir + kDir + "dirty.svg");
}

std::string Sparkle(double x, double y, double r) {
  // Four points joined by curves whose control points lie close to the centre, which pulls the
  // sides inward. For r = 24 they are 3.36 off it on both axes.
  return "M" + P(x, y - r) + "Q" + P(x + r * 0.14, y - r * 0.14) + " " + P(x + r, y) + "Q" +
         P(x + r * 0.14, y + r * 0.14) + " " + P(x, y + r) + "Q" + P(x - r * 0.14, y + r * 0.14) + " " +
         P(x - r, y) + "Q" + P(x - r * 0.14, y - r * 0.14) + " " + P(x, y - r) + "Z";
}

bool Clean(const std::string& dir) {
  Svg svg(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  // A sunbeam from the window onto the floor, and the window's light patch.
  auto beam = svg.Linear("beam", {{0, "#fff4c8@0.34"}, {1, "#fff4c8@0"}}, 80, 0, 30, 100);
  svg.Path(Quad(kWinL, kWinT, kWinR, kWinT + 40, 1380, 1200, 620, 1200), beam);
  auto patch = svg.Radial("patch", {{0, "#fff6d8@0.32"}, {1, "#fff6d8@0"}});
  // Placed inside the beam, which spans roughly x 767 to 1448 at this height.
  svg.Ellipse(1080, 1000, 360, 110, patch);
  auto glow = svg.Radial("glow", {{0, "#fffbe8@0.5"}, {1, "#fffbe8@0"}});
  // Larger than the opening on purpose, so the light spills over the frame and curtains.
  svg.Ellipse((kWinL + kWinR) / 2, (kWinT + kWinB) / 2, 300, 240, glow);
  // Sparkles on the fresh wall and floor.
  const double sparkles[][3] = {{420, 200, 24}, {1220, 180, 20}, {1820, 300, 18}, {300, 900, 22},
                                {1600, 1080, 18}};
  std::string d, halo;
  for (const auto& s : sparkles) {
    d += Sparkle(s[0], s[1], s[2]);
    halo += Shapes::CirclePath(s[0], s[1], s[2] * 0.55);
  }
  // Halos go under the stars, as two paths with one opacity each.
  svg.Path(halo, "#fff8d0", "opacity=\"0.45\"");
  svg.Path(d, "#ffffff", "opacity=\"0.85\"");
  return room::SavePicture(svg, dir + kDir + "clean.svg");
}

}  // namespace

bool GuestShellArt::Write(const std::string& dir) {
  // Uses & rather than &&, so the remaining pictures are still written after one fails. The order
  // of the calls does not matter, as each makes its own file. Together with the loop this comes to
  // 16 files.
  bool ok = ShellBack(dir) & ShellFront(dir) & Dirty(dir) & Clean(dir);
  for (int k = 0; k < 3; ++k) {
    ok &= WallLook(dir, k);
    ok &= FloorLook(dir, k);
    ok &= Swatch(dir, "wall", k);
    ok &= Swatch(dir, "floor", k);
  }
  return ok;
}
