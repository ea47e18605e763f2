/*
 * Turns an item's template drawing into its aged picture. WriteWorn checks the proportions, opens
 * a leaning, sagging group, runs the template with the colours from Worn, then lays the listed
 * marks over it and saves. The marks share one random sequence and the item's transform, so they
 * lean with it.
 */
#include "RoomWear.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Shapes.h"

namespace roomwear {

namespace {

using room::Mix;

std::string P(double x, double y) { return N(x) + " " + N(y); }

// Three random ellipses go into one path, so the opacity applies once and overlaps don't darken;
// the fixed outline ties them together.
void Stain(Svg& s, double x, double y, double r, room::Jitter& j) {
  std::string d;
  for (int i = 0; i < 3; ++i)
    d += room::EllipsePath(x + j.Range(-r, r) * 0.4, y + j.Range(-r, r) * 0.3, r * j.Range(0.5, 1.0),
                           r * j.Range(0.35, 0.7));
  s.Path(d, "#5a4630", "opacity=\"0.32\"");
  s.Stroke(room::EllipsePath(x, y, r * 0.9, r * 0.6), "#4a3620", 2.5, "opacity=\"0.35\"");
}

void Patch(Svg& s, double x, double y, double r) {
  const std::string cloth = "#a99266";
  s.Group("transform=\"rotate(-9 " + P(x, y) + ")\"");
  s.Rect(x - r, y - r * 0.8, r * 2, r * 1.6, r * 0.15, cloth, "stroke=\"" + room::OutlineOf(cloth) + "\" stroke-width=\"3\"");
  std::string stitches;
  // Slanted stitches cross the top and bottom edges every 10 units. With r = 30, t runs -24, -14,
  // -4, 6, 16; at r = 5 or less there are none.
  for (double t = -r + 6; t < r - 4; t += 10) {
    stitches += "M" + P(x + t, y - r * 0.8 - 4) + "L" + P(x + t + 4, y - r * 0.8 + 5);
    stitches += "M" + P(x + t, y + r * 0.8 - 5) + "L" + P(x + t + 4, y + r * 0.8 + 4);
  }
  s.Stroke(stitches, "#4d3b24", 2.5);
  s.End();
}

void Crack(Svg& s, double x, double y, double r, room::Jitter& j) {
  std::string d = "M" + P(x - r, y - r * 0.6);
  double cx = x - r, cy = y - r * 0.6;
  // Five steps of 0.4r carry the line exactly from x - r to x + r, while the random drop mostly
  // pulls it downward.
  for (int i = 0; i < 5; ++i) {
    cx += r * 0.4;
    cy += r * j.Range(-0.1, 0.45);
    d += "L" + P(cx, cy);
  }
  d += "M" + P(x - r * 0.2, y - r * 0.2) + "L" + P(x - r * 0.05, y + r * 0.5);
  s.Stroke(d, "#2e2418", 3.5, "stroke-linejoin=\"round\" opacity=\"0.8\"");
  // The same path again, shifted by 2 units in faint white, reads as a lit edge beside the dark
  // gap.
  s.Stroke(d, "#ffffff", 1.2, "opacity=\"0.25\" transform=\"translate(2 2)\"");
}

void Rust(Svg& s, double x, double y, double r, room::Jitter& j) {
  std::string blot, drips;
  for (int i = 0; i < 4; ++i)
    blot += room::EllipsePath(x + j.Range(-r, r) * 0.6, y + j.Range(-r, r) * 0.3, r * j.Range(0.3, 0.6),
                              r * j.Range(0.2, 0.4));
  for (int i = 0; i < 3; ++i) {
    double dx = x + j.Range(-r, r) * 0.6;
    drips += "M" + P(dx, y) + "L" + P(dx + 1, y + r * j.Range(0.6, 1.3));
  }
  s.Path(blot, "#9c4a1e", "opacity=\"0.55\"");
  s.Stroke(drips, "#8a3f18", 4, "stroke-linecap=\"round\" opacity=\"0.5\"");
}

void Tape(Svg& s, double x, double y, double r) {
  const std::string grey = "#b9b4a8";
  s.Group("transform=\"rotate(24 " + P(x, y) + ")\"");
  s.Rect(x - r * 1.3, y - r * 0.32, r * 2.6, r * 0.64, 2, grey, "stroke=\"#77715f\" stroke-width=\"2\" opacity=\"0.95\"");
  s.Rect(x - r * 1.2, y - r * 0.22, r * 2.4, r * 0.12, 1, "#ffffff", "opacity=\"0.35\"");
  s.End();
}

}  // namespace

std::string Aged(const std::string& c) { return room::Darker(Mix(c, "#8f8270", 0.55), 0.08); }

room::Style Worn(const room::RoomBands& bands) {
  room::Style s = room::MakeStyle(bands, 0);
  s.name = "Worn";
  // The base colours must be aged before the outline is derived below, or the outline would match
  // the fresh primary.
  for (std::string* c : {&s.primary, &s.secondary, &s.accent, &s.wood, &s.metal}) *c = Aged(*c);
  s.light = Aged(s.light);
  s.worn = true;
  s.outline = room::OutlineOf(s.primary);
  s.trim = 0;
  return s;
}

bool WriteWorn(const std::string& dir, const tn::RoomPiece& piece, const room::RoomBands& bands, double dw, double dh,
               const room::LookDraw& draw, const Wear& wear) {
  // Pixels come from the piece's size and the viewBox from dw x dh, so their ratios must agree. A
  // 2 x 1 piece passes at 200 x 100 but fails at 210 x 100, before anything is written.
  if (std::fabs(piece.w / piece.h - dw / dh) > 0.01) {
    std::fprintf(stderr, "artgen: %s is laid out at %gx%g, not the shape it is drawn in\n", piece.name, piece.w, piece.h);
    return false;
  }
  Svg svg(static_cast<int>(std::lround(piece.w * 100)), static_cast<int>(std::lround(piece.h * 100)), dw, dh);
  room::RoomPainter p(svg);
  // Leaning about the middle of its foot and sunk in the middle, kept inside the box.
  const double k = 1 - wear.sag;
  // Leaning swings corners outward, so the drawing shrinks 1.2% per degree either way: a tilt of 5
  // gives 0.94, and a sag of 0.1 then makes the height 0.846.
  const double shrink = 1 - std::fabs(wear.tilt) * 0.012;
  svg.Group("transform=\"translate(" + P(dw / 2, dh) + ") rotate(" + N(wear.tilt) + ") scale(" + N(shrink) + " " +
            N(k * shrink) + ") translate(" + P(-dw / 2, -dh) + ")\"");
  draw(p, Worn(bands), dw, dh);
  // The seed depends only on the piece's size. Stains, cracks and rust draw from it in list order,
  // so inserting one changes those after it; patches and tape use none.
  room::Jitter j(static_cast<uint32_t>(piece.w * 1000 + piece.h * 10));
  const double unit = std::min(dw, dh);
  for (const Spot& s : wear.spots) {
    // In a 200 x 100 box, a spot at 0.5, 0.5 with r 0.2 lands at 100, 50 with radius 20.
    const double x = s.x * dw, y = s.y * dh, r = s.r * unit;
    switch (s.mark) {
      case Mark::Stain: Stain(svg, x, y, r, j); break;
      case Mark::Patch: Patch(svg, x, y, r); break;
      case Mark::Crack: Crack(svg, x, y, r, j); break;
      case Mark::Rust: Rust(svg, x, y, r, j); break;
      case Mark::Tape: Tape(svg, x, y, r); break;
    }
  }
  svg.End();
  return room::SavePicture(svg, dir + "/" + piece.folder + "/old.svg");
}

}  // namespace roomwear
