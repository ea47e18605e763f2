/*
 * Draws the guest room's furniture in three looks per item, plus worn versions of five items. Each
 * item function picks a branch by the style's index and paints from back to front, mostly at fixed
 * coordinates that suit the box size Write gives for that item. Looks finds the room piece by name
 * and hands the function to WriteLooks together with the palette from Bands. Write does the room
 * shell first, then the items, then passes five of the same functions to WriteWornItems, and
 * returns false if one of these steps failed.
 */
#include "GuestRoomArt.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>

#include "GuestShellArt.h"
#include "RoomItemKit.h"
#include "Shapes.h"
#include "room/rooms/RoomLayoutGuest.h"

using room::Area;
using room::Legs;
using room::Quad;
using room::RoomPainter;
using room::Style;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string P(double x, double y) { return N(x) + " " + N(y); }

std::string Ell(double cx, double cy, double rx, double ry) { return room::EllipsePath(cx, cy, rx, ry); }

// A plant green per look; plants stay natural whatever the palette.
std::string Leaf(const Style& s) {
  // The index must be 0, 1 or 2: the table has no fourth entry and the range is not checked here.
  static const char* greens[3] = {"#5a9a58", "#3f9470", "#6f9b4a"};
  return greens[s.index];
}

// Draws the three looks of a guest room item from its template.
bool Looks(const std::string& dir, const char* item, double dw, double dh, const room::LookDraw& draw) {
  // The item name must be spelled as in kGuestRoomPieces, odd spellings included. A name that is
  // not found gives a null piece, and && returns false before it is dereferenced.
  const tn::RoomPiece* piece = tn::FindRoomPiece(tn::kGuestRoomPieces, item);
  return piece && room::WriteLooks(dir, *piece, GuestRoomArt::Bands(), dw, dh, draw);
}

// Dots over an ellipse, for bouclé and woven textures.
std::string DotsIn(double cx, double cy, double rx, double ry, double step, double r) {
  // Every second row starts half a step further right, which staggers the dots. The step must be
  // above zero, or the loops never end.
  std::string d;
  int row = 0;
  for (double y = cy - ry + step / 2; y < cy + ry; y += step, ++row)
    for (double x = cx - rx + (row % 2) * step / 2; x < cx + rx; x += step) {
      // u and v are offsets in units of the radii, so a sum of squares of 1 is the rim. The limit
      // of 0.8 keeps dot centres within about 0.89 of each radius: on a sofa arm with rx 40 that
      // is 35.8, and a dot of radius 2.2 still ends inside.
      double u = (x - cx) / rx, v = (y - cy) / ry;
      if (u * u + v * v < 0.8) d += Shapes::CirclePath(x, y, r);
    }
  return d;
}

// ---- sofa: rolled-arm tufted, mid-century on tapered legs, curved bouclé ----
// Every sofa keeps its seat top near y 142 and its arms outside x 50..430, so any
// cushions look sits on any sofa.

void Sofa(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  p.ContactShadow(w / 2, h - 10, w / 2 - 12, 11);
  if (s.index == 0) {
    std::string fab = s.primary;
    // Legs come before the upholstery: they start at y 200, and the rail painted later reaches
    // down to 212 and hides their tops.
    p.Leg(Legs::Turned, 52, 200, 246, 24, s.wood);
    p.Leg(Legs::Turned, 428, 200, 246, 24, s.wood);
    p.Box(36, 20, 408, 132, 44, room::Darker(fab, 0.06));
    // Tufting: a diamond grid of buttons with little creases.
    std::string buttons, creases;
    // The middle row moves by 25, half the button spacing, to make diamonds. Rows 0 and 2 have
    // buttons at x 70, 120 and so on up to 370, row 1 from 95 up to 395.
    for (int r = 0; r < 3; ++r)
      for (double x = 70 + (r % 2) * 25; x < 420; x += 50) {
        double y = 48 + r * 32;
        buttons += Shapes::CirclePath(x, y, 4);
        creases += "M" + P(x - 10, y - 8) + "L" + P(x, y) + "L" + P(x + 10, y - 8);
      }
    p.Line(creases, room::Darker(fab, 0.22), 2.5, 0.7);
    svg.Path(buttons, room::Darker(fab, 0.3));
    p.Box(54, 126, 372, 52, 18, fab);
    p.Box(28, 168, 424, 44, 14, room::Darker(fab, 0.1));
    p.Line("M40 206 H440", room::Lighter(fab, 0.3), 2.5, 0.6);
    // This look's arms are painted last, over the ends of back and seat. With w 480 they start at
    // 4 and 404 and, being 72 wide, leave 4 free on both sides; the scroll rings shift 10
    // outwards.
    for (int side = 0; side < 2; ++side) {
      double x = side == 0 ? 4 : w - 76;
      p.Box(x, 90, 72, 124, 22, fab);
      p.Oval(x + 36, 96, 40, 26, room::Lighter(fab, 0.05));
      svg.Path(Shapes::CirclePath(x + 36 + (side == 0 ? -10 : 10), 96, 9), "none",
               "stroke=\"" + room::Darker(fab, 0.25) + "\" stroke-width=\"3\"");
    }
  } else if (s.index == 1) {
    std::string fab = s.accent;
    // Splayed tapered legs.
    p.Solid(Quad(54, 196, 74, 196, 52, 246, 42, 246), s.wood, 3);
    p.Solid(Quad(406, 196, 426, 196, 438, 246, 428, 246), s.wood, 3);
    p.Solid(Quad(200, 196, 214, 196, 210, 236, 202, 236), s.wood, 3);
    p.Box(46, 38, 192, 112, 12, fab);
    p.Box(242, 38, 192, 112, 12, fab);
    p.Box(22, 136, 436, 62, 10, room::Darker(fab, 0.08));
    // The seat cushions overlap both the backs and the base, so they must follow them; the arms
    // then cover the outer cushion edges.
    p.Box(48, 120, 190, 40, 10, room::Lighter(fab, 0.06));
    p.Box(242, 120, 190, 40, 10, room::Lighter(fab, 0.06));
    p.Box(14, 74, 40, 126, 10, fab);
    p.Box(426, 74, 40, 126, 10, fab);
    p.Box(26, 192, 428, 10, 4, s.wood);
  } else {
    std::string fab = s.light;
    p.Leg(Legs::Bun, 70, 214, 246, 30, s.wood);
    p.Leg(Legs::Bun, 410, 214, 246, 30, s.wood);
    std::string back = "M30 170 C30 60 120 22 240 22 C360 22 450 60 450 170 Z";
    p.Solid(back, room::Darker(fab, 0.05));
    svg.Path(DotsIn(240, 100, 190, 70, 18, 2.4), room::Darker(fab, 0.14), "opacity=\"0.8\"");
    p.Highlight("M90 60 C140 36 200 30 240 30 C200 40 140 52 100 74 Z", 0.4);
    p.Solid(Shapes::RoundRect(24, 150, 432, 66, 33), room::Darker(fab, 0.08));
    p.Solid(Shapes::RoundRect(64, 124, 352, 48, 24), fab);
    p.Highlight(Shapes::RoundRect(84, 130, 200, 12, 6), 0.35);
    for (int side = 0; side < 2; ++side) {
      double cx = side == 0 ? 50 : w - 50;
      p.Oval(cx, 162, 48, 56, fab);
      svg.Path(DotsIn(cx, 164, 40, 48, 16, 2.2), room::Darker(fab, 0.14), "opacity=\"0.8\"");
    }
    svg.Path(DotsIn(240, 184, 200, 26, 18, 2.2), room::Darker(fab, 0.16), "opacity=\"0.7\"");
  }
}

// ---- cushions: a tufted square pair, a bolster and a square, pom-pom trio ----

void Cussions(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  if (s.index == 0) {
    // w and h are not read here; everything is placed for the 380 x 120 box given in Write. The
    // outer cushions turn about their own middles: 20 + 96 / 2 = 68 for the left one, 264 + 48 =
    // 312 for the right one. Each Group needs its End, or the tilt would carry over to what
    // follows.
    svg.Group("transform=\"rotate(-8 68 70)\"");
    p.Cushion(20, 24, 96, 90, s.accent, 2, 22);
    svg.End();
    svg.Group("transform=\"rotate(8 312 70)\"");
    p.Cushion(264, 24, 96, 90, s.accent, 2, 22);
    svg.End();
    svg.Group("transform=\"rotate(-4 120 80)\"");
    p.Cushion(92, 50, 70, 64, room::Lighter(s.primary, 0.45), 1, 16);
    svg.End();
  } else if (s.index == 1) {
    // Bolster: a cylinder on its side with end caps and bands.
    p.Solid(Shapes::RoundRect(22, 68, 150, 46, 23), s.light);
    p.Line("M62 70 V112 M97 70 V112 M132 70 V112", s.primary, 6, 0.85);
    p.Oval(26, 91, 10, 22, room::Darker(s.light, 0.08));
    p.Highlight(Shapes::RoundRect(40, 74, 110, 9, 4), 0.4);
    // Square with a diagonal colour split.
    svg.Group("transform=\"rotate(5 316 68)\"");
    p.Cushion(266, 20, 100, 94, s.light, 0, 14);
    svg.Path("M270 110 L362 26 L362 108 Q316 116 270 110 Z", s.primary, "opacity=\"0.9\"");
    svg.End();
  } else {
    // Hangs a row of balls 4 below a cushion's lower edge. t goes from 0 to 1 by 0.2, which makes
    // six balls; the limit of 1.001 keeps rounding from dropping the last. For the left cushion
    // they run from x 22 to 110 at y 114. It is called inside the cushion's group so that the
    // balls tilt too.
    auto pompoms = [&](double x, double y, double w2, double h2, const std::string& c) {
      std::string d;
      for (double t = 0; t <= 1.001; t += 0.2) d += Shapes::CirclePath(x + w2 * t, y + h2 + 4, 5);
      svg.Path(d, c, "stroke=\"" + room::OutlineOf(c) + "\" stroke-width=\"2\"");
    };
    svg.Group("transform=\"rotate(-7 66 70)\"");
    p.Cushion(18, 28, 96, 82, s.accent, 1, 34);
    pompoms(22, 28, 88, 82, s.light);
    svg.End();
    svg.Group("transform=\"rotate(7 314 70)\"");
    p.Cushion(266, 28, 96, 82, s.primary, 1, 34);
    pompoms(270, 28, 88, 82, s.light);
    svg.End();
    p.Oval(130, 90, 34, 26, s.light);
    p.Line(Ell(130, 90, 22, 15), room::Darker(s.light, 0.15), 2.5, 0.8);
  }
}

// ---- side chair: wingback, shell on hairpin legs, rattan ----

void SideChair(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  p.ContactShadow(w / 2, h - 8, w / 2 - 14, 9);
  if (s.index == 0) {
    std::string fab = s.accent;
    p.Leg(Legs::Turned, 40, 210, 254, 22, s.wood);
    p.Leg(Legs::Turned, 180, 210, 254, 22, s.wood);
    // Back with wings flaring at the top.
    p.Solid("M42 150 L42 70 C30 52 28 30 46 18 C80 4 140 4 174 18 C192 30 190 52 178 70 L178 150 Z",
            room::Darker(fab, 0.06));
    p.Highlight("M52 30 C80 16 140 16 168 28 C140 22 80 22 56 40 Z", 0.4);
    std::string buttons;
    for (double x = 80; x <= 140; x += 30) buttons += Shapes::CirclePath(x, 60, 3.5) + Shapes::CirclePath(x, 100, 3.5);
    svg.Path(buttons, room::Darker(fab, 0.3));
    p.Box(50, 136, 120, 44, 14, fab);
    p.Box(22, 170, 176, 44, 14, room::Darker(fab, 0.1));
    for (int side = 0; side < 2; ++side) {
      double x = side == 0 ? 8 : w - 58;
      p.Box(x, 108, 50, 106, 18, fab);
      p.Oval(x + 25, 112, 28, 18, room::Lighter(fab, 0.05));
    }
  } else if (s.index == 1) {
    std::string shell = s.primary;
    p.Leg(Legs::Hairpin, 62, 186, 254, 18, "#3a3a40");
    p.Leg(Legs::Hairpin, 158, 186, 254, 18, "#3a3a40");
    p.Solid("M24 96 C20 40 64 18 110 18 C156 18 200 40 196 96 C194 150 176 192 110 194 C44 192 26 150 24 96 Z",
            shell);
    p.Solid("M44 120 C60 104 160 104 176 120 C176 156 160 178 110 180 C60 178 44 156 44 120 Z",
            room::Darker(shell, 0.12), 3);
    p.Highlight("M44 60 C56 36 86 28 110 28 C90 34 66 44 54 70 Z", 0.45);
    p.Cushion(62, 120, 96, 40, s.light, 0, 16);
  } else {
    std::string cane = "#d9b27a";
    // Fan back woven from cane.
    p.Solid(Ell(110, 92, 104, 86), cane);
    std::string weave;
    // Eleven spokes, 18 degrees apart, sweep from pi to two pi. As y grows downwards, that is the
    // upper half: spoke 5 points straight up, from 110, 160 to 110, 10.
    for (int i = 0; i < 11; ++i) {
      double a = kPi + i * kPi / 10;
      weave += "M" + P(110, 160) + "L" + P(110 + 100 * std::cos(a), 92 + 82 * std::sin(a));
    }
    for (double r = 30; r < 100; r += 16) weave += "M" + P(110 - r, 160 - r * 0.2) + "Q" + P(110, 160 - r * 1.7) + " " + P(110 + r, 160 - r * 0.2);
    p.Line(weave, room::Darker(cane, 0.22), 2.5, 0.8);
    p.Line(Ell(110, 92, 98, 80), room::Darker(cane, 0.1), 8, 1);
    // Drum base.
    p.Solid(Quad(62, 186, 158, 186, 172, 252, 48, 252), cane);
    std::string base;
    for (double y = 196; y < 250; y += 12) base += "M" + P(58 - (y - 186) * 0.2, y) + "H" + N(162 + (y - 186) * 0.2);
    p.Line(base, room::Darker(cane, 0.22), 2.5, 0.8);
    p.Cushion(34, 150, 152, 42, s.primary, 1, 20);
  }
}

// ---- coffee table: round wood, glass and metal, trunk ----

void Table(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  p.ContactShadow(w / 2, h - 6, w / 2 - 10, 8);
  if (s.index == 0) {
    p.Leg(Legs::Turned, 52, 52, 114, 22, s.wood);
    p.Leg(Legs::Turned, 228, 52, 114, 22, s.wood);
    p.Leg(Legs::Turned, 140, 56, 110, 20, room::Darker(s.wood, 0.12));
    p.Solid("M10 38 L10 52 C10 66 270 66 270 52 L270 38 Z", room::Darker(s.wood, 0.12));
    p.Oval(140, 38, 130, 24, s.wood);
    p.Line(Ell(140, 38, 112, 18), room::Lighter(s.wood, 0.2), 2, 0.6);
  } else if (s.index == 1) {
    const std::string steel = "#3a3a40";
    std::string frame = "M30 50 V112 M250 50 V112 M30 96 H250 M40 50 V112 M240 50 V112";
    // The same path is stroked twice: the pale stroke, 6 wide, shows 1.5 on both sides of the dark
    // one, 3 wide. The lamps get their outlines in this way too.
    p.Line(frame, room::Lighter(steel, 0.1), 6);
    p.Line(frame, steel, 3);
    svg.Path(Quad(36, 22, 244, 22, 272, 50, 8, 50), "#bfe6ee",
             "opacity=\"0.7\" stroke=\"#6aa8b8\" stroke-width=\"3\" stroke-linejoin=\"round\"");
    svg.Rect(8, 50, 264, 7, 3, "#8cc8d6", "opacity=\"0.9\"");
    p.Highlight(Quad(70, 25, 110, 25, 90, 47, 48, 47), 0.55);
    p.Box(100, 80, 80, 16, 4, s.accent);
    p.Box(110, 70, 60, 12, 4, room::Lighter(s.primary, 0.2));
  } else {
    std::string wood = room::Darker(s.wood, 0.05);
    p.Box(18, 34, 244, 80, 10, wood);
    p.Line("M22 64 H258 M22 88 H258", room::Darker(wood, 0.25), 2.5, 0.7);
    p.Box(14, 22, 252, 30, 10, room::Lighter(wood, 0.08));
    std::string metal = s.metal;
    p.Box(64, 22, 14, 92, 3, metal);
    p.Box(202, 22, 14, 92, 3, metal);
    p.Box(126, 44, 28, 26, 6, metal);
    svg.Circle(140, 60, 4, room::Darker(metal, 0.5));
  }
}

// ---- side lamp: drum shade, arc, tripod ----

void Glow(RoomPainter& p, double cx, double cy, double rx, double ry) {
  // Both lamp items call this once per look, ahead of the lamp's own parts, so the light stays
  // behind them.
  auto g = p.svg().Radial("lampglow", {{0, "#fff3c4@0.7"}, {1, "#fff3c4@0"}});
  p.svg().Ellipse(cx, cy, rx, ry, g);
}

// w and h are not read: the coordinates are fixed for the 200 x 400 box in Write, and the
// parameters are there because all items share one signature.
void SideLamp(RoomPainter& p, const Style& s, double w, double h) {
  if (s.index == 0) {
    p.ContactShadow(100, 390, 56, 8);
    Glow(p, 100, 150, 90, 40);
    p.Oval(100, 384, 46, 11, s.metal);
    p.Box(95, 120, 10, 262, 4, s.metal);
    p.Oval(100, 250, 13, 18, s.metal);
    p.Oval(100, 330, 11, 14, s.metal);
    p.Solid("M44 30 L156 30 L166 134 L34 134 Z", s.light);
    p.Line("M40 82 H160", room::Darker(s.light, 0.1), 3, 0.6);
    p.Box(40, 26, 120, 10, 4, s.accent);
    p.Box(30, 128, 140, 10, 4, s.accent);
    p.Highlight("M54 40 L74 40 L66 124 L46 124 Z", 0.35);
  } else if (s.index == 1) {
    const std::string steel = "#3a3a40";
    p.ContactShadow(48, 392, 40, 7);
    Glow(p, 156, 170, 60, 44);
    std::string arc = "M40 364 C36 150 70 40 156 74";
    p.Line(arc, room::Lighter(steel, 0.25), 9);
    p.Line(arc, steel, 5);
    p.Solid("M120 132 C120 94 192 94 192 132 Z", s.primary);
    p.Box(116, 128, 80, 8, 4, room::Darker(s.primary, 0.15));
    p.svg().Circle(156, 140, 9, "#fff6d0");
    p.Box(10, 360, 64, 34, 8, "#e8e4de");
    p.Box(152, 70, 8, 26, 3, steel);
  } else {
    p.ContactShadow(100, 390, 74, 8);
    Glow(p, 100, 200, 90, 40);
    // The three legs are one path so that the whole outline lies under the whole colour. Stroked
    // leg by leg, a later outline would cut across an earlier leg at the joint. The shade, which
    // reaches down to y 176, then hides the joint at 170.
    std::string legs = "M100 170 L34 390 M100 170 L166 390 M100 170 L104 392";
    p.Line(legs, room::OutlineOf(s.wood), 13);
    p.Line(legs, s.wood, 8);
    p.Solid("M58 60 L142 60 L168 176 L32 176 Z", s.light);
    p.Line("M50 100 H150 M44 130 H156", room::Darker(s.light, 0.12), 3, 0.6);
    p.Box(52, 54, 96, 10, 5, s.primary);
    p.Box(28, 170, 144, 10, 5, s.primary);
    p.Highlight("M66 68 L84 68 L72 168 L52 168 Z", 0.35);
  }
}

// ---- floor vase: pampas urn, monstera pot, cactus ----

void FloorWase(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  p.ContactShadow(w / 2, h - 6, 46, 7);
  if (s.index == 0) {
    // Pampas plumes fanning out of the urn.
    const double plumes[][3] = {{-36, 34, -24}, {-14, 14, -8}, {8, 8, 6}, {30, 24, 20}, {44, 52, 30}};
    // Each row holds a sideways offset from x 70, a y for the plume and its tilt. The first row
    // gives tx 34 and ty 34: the stem bends from 70, 150 to 34, 74, and the plume is an oval about
    // 34, 54, turned by -24 about that point. The oval is painted second and covers the stem's
    // end.
    for (const auto& pl : plumes) {
      double tx = 70 + pl[0], ty = pl[1];
      p.Line("M" + P(70, 150) + "Q" + P(70 + pl[0] * 0.3, 90) + " " + P(tx, ty + 40), "#a8895c", 3);
      svg.Group("transform=\"rotate(" + N(pl[2]) + " " + N(tx) + " " + N(ty + 20) + ")\"");
      p.Solid(Ell(tx, ty + 20, 13, 34), "#ead6b0", 3);
      p.Line("M" + P(tx, ty - 6) + "V" + N(ty + 48), "#c9ad80", 2, 0.8);
      svg.End();
    }
    p.Solid("M50 132 C50 122 90 122 90 132 L88 146 C120 164 122 206 100 230 L40 230 C18 206 20 164 52 146 Z",
            s.light);
    p.Box(46, 126, 48, 12, 5, s.metal);
    p.Line("M32 186 C50 192 90 192 108 186", s.metal, 5);
    p.Highlight("M44 160 C36 176 36 200 46 218 L54 216 C46 200 46 178 52 162 Z", 0.45);
  } else if (s.index == 1) {
    std::string green = Leaf(s);
    // Draws one heart-shaped leaf about x, y with its tip at y + r and its notch at y - 0.7 r,
    // turned by ang degrees. For 36, 76 and r 26 the tip is at y 102 and the notch at 57.8 before
    // the turn. The veins sit in the same group and turn with it.
    auto leaf = [&](double x, double y, double r, double ang) {
      svg.Group("transform=\"rotate(" + N(ang) + " " + N(x) + " " + N(y) + ")\"");
      std::string d = "M" + P(x, y + r) + "C" + P(x - r * 1.3, y + r * 0.2) + " " + P(x - r * 0.9, y - r * 1.1) + " " +
                      P(x, y - r * 0.7) + "C" + P(x + r * 0.9, y - r * 1.1) + " " + P(x + r * 1.3, y + r * 0.2) + " " +
                      P(x, y + r) + "Z";
      p.Solid(d, green, 3);
      p.Line("M" + P(x, y + r) + "L" + P(x, y - r * 0.6) + "M" + P(x - r * 0.6, y - r * 0.1) + "L" + P(x - r * 0.2, y) +
                 "M" + P(x + r * 0.6, y - r * 0.1) + "L" + P(x + r * 0.2, y),
             room::Lighter(green, 0.4), 2.5, 0.8);
      svg.End();
    };
    // Stems first: the leaves cover their upper ends, and the pot, from y 160 down, covers their
    // common root at 170.
    p.Line("M70 170 Q50 110 36 80 M70 170 Q74 90 72 40 M70 170 Q92 120 108 92", room::Darker(green, 0.1), 4);
    leaf(36, 76, 26, -30);
    leaf(108, 88, 24, 28);
    leaf(72, 40, 28, 4);
    leaf(46, 128, 20, -50);
    leaf(98, 136, 18, 50);
    p.Box(30, 160, 80, 74, 10, s.light);
    p.Line("M34 180 H106", s.primary, 6, 0.9);
  } else {
    std::string green = Leaf(s);
    std::string cactus = "M62 176 L62 44 C62 30 82 30 82 44 L82 176 Z";
    // The arms end at x 62 and 82, the sides of the trunk, which is painted after them and so
    // covers the seams.
    p.Solid("M62 120 L42 120 C32 120 30 112 30 104 L30 74 C30 64 44 64 44 74 L44 106 L62 106 Z", green, 3);
    p.Solid("M82 100 L98 100 L98 66 C98 56 112 56 112 66 L112 104 C112 112 106 114 98 114 L82 114 Z", green, 3);
    p.Solid(cactus, green);
    p.Line("M72 40 V170 M67 50 V170 M77 50 V170", room::Darker(green, 0.2), 2, 0.6);
    svg.Path(Shapes::Star(72, 30, 9, 4, 6), s.accent, "stroke=\"" + room::OutlineOf(s.accent) + "\" stroke-width=\"2\"");
    std::string terra = room::Mix(s.accent, "#c0623f", 0.65);
    p.Solid("M34 176 L106 176 L98 234 L42 234 Z", terra);
    p.Box(28, 166, 84, 20, 6, room::Lighter(terra, 0.08));
  }
}

// ---- wall art: landscape in a gilt frame, triptych, sun mirror ----

void WallArt(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  if (s.index == 0) {
    svg.Rect(22, 22, 272, 174, 10, "#2a1a0e", "opacity=\"0.16\"");
    auto sky = svg.Linear("artsky", {{0, "#9fd4ea"}, {1, "#fdebc8"}});
    svg.Rect(30, 30, 240, 140, 0, sky);
    svg.Circle(206, 70, 16, "#fff2c0");
    svg.Path("M30 130 C80 96 120 104 160 122 C200 100 240 96 270 110 V170 H30 Z", room::Lighter(s.primary, 0.2));
    svg.Path("M30 150 C90 130 170 136 270 146 V170 H30 Z", room::Mix(Leaf(s), s.accent, 0.3));
    svg.Path(Shapes::CirclePath(84, 118, 16) + Shapes::CirclePath(98, 110, 12), Leaf(s));
    svg.Rect(88, 124, 6, 20, 2, s.wood);
    p.Frame(12, 12, 276, 176, 20, s.metal, 6);
    std::string beads;
    for (double x = 30; x < 280; x += 20) beads += Shapes::CirclePath(x, 22, 2.6) + Shapes::CirclePath(x, 178, 2.6);
    svg.Path(beads, room::Lighter(s.metal, 0.4), "opacity=\"0.8\"");
  } else if (s.index == 1) {
    const std::string paper = "#f6f2ea";
    for (int i = 0; i < 3; ++i) {
      double x = 14 + i * 94;
      svg.Rect(x + 6, 20, 84, 172, 4, "#2a1a0e", "opacity=\"0.16\"");
      p.Box(x, 14, 84, 172, 4, room::Darker(s.wood, 0.05));
      svg.Rect(x + 8, 22, 68, 156, 2, paper);
    }
    // One composition running across the three panels.
    svg.Path("M22 178 V120 A90 90 0 0 1 202 120 V178 Z", s.primary, "opacity=\"0.9\"");
    // An arch in paper colour laid on the larger one turns it into a band 38 wide (60 - 22). It
    // has to come before the small accent arch, which it would otherwise partly hide.
    svg.Path("M60 178 V130 A52 52 0 0 1 164 130 V178 Z", paper);
    svg.Circle(214, 70, 36, s.accent);
    svg.Path("M116 178 V150 A30 30 0 0 1 176 150 V178 Z", room::Lighter(s.accent, 0.25));
    // Re-cut the gaps between the panels.
    p.Line("M102 22 V178 M196 22 V178", room::Darker(s.wood, 0.05), 12);
  } else {
    std::string rays, balls;
    // Twenty-four rays, 15 degrees apart. Even ones reach 96 and carry a ball, odd ones stop at
    // 84. They start at 56, inside the disc of radius 60 that is painted later, so their inner
    // ends stay hidden. Ray 0 runs from 206, 100 to 246, 100.
    for (int i = 0; i < 24; ++i) {
      double a = i * kPi / 12;
      double r = i % 2 ? 84 : 96;
      rays += "M" + P(150 + 56 * std::cos(a), 100 + 56 * std::sin(a)) + "L" + P(150 + r * std::cos(a), 100 + r * std::sin(a));
      if (i % 2 == 0) balls += Shapes::CirclePath(150 + r * std::cos(a), 100 + r * std::sin(a), 5);
    }
    std::string gold = s.metal;
    p.Line(rays, room::OutlineOf(gold), 9);
    p.Line(rays, gold, 5);
    svg.Path(balls, gold, "stroke=\"" + room::OutlineOf(gold) + "\" stroke-width=\"2\"");
    p.Oval(150, 100, 60, 60, gold);
    auto glass = svg.Linear("mirror", {{0, "#e4f4f8"}, {1, "#a9cfd8"}}, 0, 0, 60, 100);
    svg.Circle(150, 100, 48, glass, "stroke=\"" + room::Darker(gold, 0.2) + "\" stroke-width=\"3\"");
    svg.Path("M118 84 L150 52 L162 56 L124 96 Z M130 112 L170 72 L176 80 L136 120 Z", "#ffffff", "opacity=\"0.5\"");
  }
}

// ---- ceiling lamp: chandelier, dome pendant, paper lantern ----

void RoofLamp(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  if (s.index == 0) {
    std::string gold = s.metal;
    Glow(p, 100, 140, 100, 60);
    p.Line("M100 0 V70", room::OutlineOf(gold), 5);
    p.Line("M100 0 V70", gold, 2.5);
    std::string arms;
    const double tips[] = {22, 58, 142, 178};
    // The tips mirror each other about x 100 (22 + 178 = 200). Each arm dips and rises to y 126,
    // inside the cup that the loop below paints from 118 to 128.
    for (double tx : tips) arms += "M100 116 C" + P(100, 150) + " " + P(tx, 150) + " " + P(tx, 126);
    p.Line(arms, room::OutlineOf(gold), 9);
    p.Line(arms, gold, 5);
    p.Oval(100, 118, 22, 30, gold);
    p.Oval(100, 80, 10, 12, gold);
    for (double tx : tips) {
      p.Box(tx - 12, 118, 24, 10, 4, gold);
      p.Box(tx - 5, 94, 10, 26, 3, "#fbf4e6");
      svg.Path("M" + P(tx, 76) + "C" + P(tx + 7, 86) + " " + P(tx + 5, 92) + " " + P(tx, 93) + "C" + P(tx - 5, 92) + " " +
                   P(tx - 7, 86) + " " + P(tx, 76) + "Z",
               "#ffcf4a", "stroke=\"#f08a1c\" stroke-width=\"2\"");
    }
    std::string drops;
    for (double x = 44; x <= 156; x += 28) drops += "M" + P(x, 150) + "L" + P(x + 5, 160) + "L" + P(x, 172) + "L" + P(x - 5, 160) + "Z";
    svg.Path(drops, "#e8f6fb", "stroke=\"#9cc4d0\" stroke-width=\"2\"");
  } else if (s.index == 1) {
    Glow(p, 100, 210, 90, 30);
    p.Line("M100 0 V112", "#3a3a40", 3);
    p.Box(92, 104, 16, 14, 4, s.metal);
    p.Solid("M26 196 C26 140 58 114 100 114 C142 114 174 140 174 196 Z", s.primary);
    p.Box(22, 190, 156, 10, 5, room::Darker(s.primary, 0.15));
    p.Highlight("M46 180 C48 150 66 132 88 126 C72 140 60 160 58 182 Z", 0.35);
    svg.Ellipse(100, 200, 36, 8, "#fff6d0");
  } else {
    Glow(p, 100, 150, 100, 80);
    p.Line("M100 0 V70", "#6b5440", 3);
    p.Box(84, 66, 32, 14, 4, s.wood);
    p.Solid(Shapes::CirclePath(100, 148, 72), "#fbf3e2");
    std::string ribs;
    // Seven ribs from y 96 to 192 follow the ball of radius 72 about y 148. At y 96, dy is 52 / 72
    // = 0.72 and rx comes to 49.8, so the rib spans 50.2 to 149.8. The clamp to zero matters once
    // a rib lies outside the ball, where the root would be NaN.
    for (double y = 96; y < 208; y += 16) {
      double dy = std::fabs(y - 148) / 72;
      double rx = 72 * std::sqrt(std::max(0.0, 1 - dy * dy));
      ribs += "M" + P(100 - rx, y) + "Q" + P(100, y + 8) + " " + P(100 + rx, y);
    }
    p.Line(ribs, "#e0cfae", 2.5, 0.9);
    auto warm = p.svg().Radial("lantern", {{0, "#fff0b8@0.7"}, {1, "#fff0b8@0"}});
    svg.Circle(100, 152, 60, warm);
    p.Box(86, 216, 28, 10, 4, s.wood);
    p.Highlight(Ell(74, 116, 24, 14), 0.4);
  }
}

// ---- rug: braided oval, geometric rectangle, round fringe ----

void Rug(RoomPainter& p, const Style& s, double w, double h) {
  Svg& svg = p.svg();
  double cx = w / 2, cy = h / 2;
  if (s.index == 0) {
    const std::string rings[] = {s.primary, s.light, s.accent, room::Lighter(s.primary, 0.25), s.light, s.accent,
                                 s.primary};
    double rx = w / 2 - 6, ry = h / 2 - 6;
    svg.Ellipse(cx, cy + 5, rx, ry, "#000000", "opacity=\"0.12\"");
    // From the outside in, each smaller oval covers the middle of the one before and leaves a band
    // of it. The radii shrink by 0.135 of the full size per step, so at w 640 rx goes from 314 to
    // 59.7. The loop count has to match the seven colours. Just the outermost oval gets an
    // outline.
    for (int i = 0; i < 7; ++i) {
      double t = i * 0.135;
      p.Flat(Ell(cx, cy, rx * (1 - t), ry * (1 - t)), rings[i], i == 0 ? 3 : 0);
    }
    // Braid ticks around each ring.
    std::string ticks;
    for (int i = 0; i < 6; ++i) {
      // 0.07 is about half of the 0.135 step, so the ticks sit in the middle of the bands; the
      // innermost disc gets none.
      double t = 0.07 + i * 0.135;
      for (int a = 0; a < 48; ++a) {
        double ang = a * kPi / 24;
        double x = cx + rx * (1 - t) * std::cos(ang), y = cy + ry * (1 - t) * std::sin(ang);
        ticks += "M" + P(x - 4, y - 2) + "L" + P(x + 4, y + 2);
      }
    }
    p.Line(ticks, "#ffffff", 2, 0.3);
  } else if (s.index == 1) {
    room::FloorView f{40, w - 40, 16, h - 12, cx, -640};
    // The upper corners use left and right as they are, while the lower ones go through FanX to
    // follow the slant of the floor.
    double xl = RoomPainter::FanX(f, f.left, f.bottom), xr = RoomPainter::FanX(f, f.right, f.bottom);
    svg.Path(Quad(f.left, f.top + 6, f.right, f.top + 6, xr, f.bottom + 6, xl, f.bottom + 6), "#000000", "opacity=\"0.12\"");
    p.Flat(Quad(f.left, f.top, f.right, f.top, xr, f.bottom, xl, f.bottom), room::Darker(s.secondary, 0.3), 3);
    // The field inside the border. It keeps the last two values of the outer view so that both fan
    // out alike.
    room::FloorView in{f.left + 26, f.right - 26, f.top + 14, f.bottom - 16, cx, -640};
    std::string a, b, dia;
    p.FloorCells(in, 8, 4, [&](int i, int j, const std::string& quad) {
      // Drops columns outside 0 to 7, so the field stays within its border.
      if (i < 0 || i >= 8) return;
      ((i + j) % 2 ? a : b) += quad;
      // Finds the middles of the cell's four sides and joins them to a diamond, with each corner
      // drawn in by 3. The side points are fanned at half height, ym, because the cell's edges
      // slant. Widths are taken before fanning: at w 640 a cell has (574 - 66) / 8 = 63.5.
      double y0 = RoomPainter::RowY(in, j, 4), y1 = RoomPainter::RowY(in, j + 1, 4), ym = (y0 + y1) / 2;
      double cw = (in.right - in.left) / 8, x0 = in.left + i * cw;
      double mt = RoomPainter::FanX(in, x0 + cw / 2, y0), mb = RoomPainter::FanX(in, x0 + cw / 2, y1);
      double ml = RoomPainter::FanX(in, x0, ym), mr = RoomPainter::FanX(in, x0 + cw, ym);
      dia += Quad(mt, y0 + 3, mr - 3, ym, mb, y1 - 3, ml + 3, ym);
    });
    svg.Path(a, s.light);
    svg.Path(b, room::Lighter(s.secondary, 0.2));
    svg.Path(dia, s.primary, "opacity=\"0.85\"");
  } else {
    std::string fringe;
    double rx = w / 2 - 24, ry = h / 2 - 14;
    // Ninety threads, 4 degrees apart. They start on the rug's edge and reach 16 by 9 further, at
    // w 640 to 312 of the 320 half-width, so they stay inside the drawing.
    for (int a = 0; a < 90; ++a) {
      double ang = a * kPi / 45;
      double c = std::cos(ang), sn = std::sin(ang);
      fringe += "M" + P(cx + rx * c, cy + ry * sn) + "L" + P(cx + (rx + 16) * c, cy + (ry + 9) * sn);
    }
    svg.Ellipse(cx, cy + 5, rx + 8, ry + 6, "#000000", "opacity=\"0.12\"");
    p.Line(fringe, s.light, 3);
    p.Flat(Ell(cx, cy, rx, ry), s.primary, 3);
    p.Flat(Ell(cx, cy, rx * 0.82, ry * 0.82), s.light, 0);
    p.Flat(Ell(cx, cy, rx * 0.64, ry * 0.64), s.accent, 0);
    p.Flat(Ell(cx, cy, rx * 0.44, ry * 0.44), s.light, 0);
    p.Flat(Ell(cx, cy, rx * 0.24, ry * 0.24), s.accent, 0);
    std::string dots;
    // The spots lie at 0.73, midway between the ovals of 0.82 and 0.64, on the light band.
    for (int a = 0; a < 28; ++a) {
      double ang = a * kPi / 14;
      dots += Ell(cx + rx * 0.73 * std::cos(ang), cy + ry * 0.73 * std::sin(ang), 7, 3.5);
    }
    svg.Path(dots, s.accent);
  }
}

}  // namespace

// Built at the first call and kept for the rest of the run, so the reference stays valid. The
// looks and the worn items read the same values, which keeps their palettes in step.
const room::RoomBands& GuestRoomArt::Bands() {
  // Teal, warm cream, mustard, walnut and brass.
  static const room::RoomBands bands{
      {178, 14, 0.38, 0.58, 0.32, 0.56},
      {38, 8, 0.40, 0.60, 0.72, 0.90},
      {40, -6, 0.55, 0.75, 0.48, 0.62},
      {26, 6, 0.38, 0.55, 0.28, 0.58},
      {40, 6, 0.15, 0.55, 0.35, 0.62},
  };
  return bands;
}

bool GuestRoomArt::Write(const std::string& dir) {
  bool ok = GuestShellArt::Write(dir);
  // &= runs each call even after a failure, so the remaining items are still attempted and the
  // result stays false. The sizes belong to the fixed coordinates in the draw functions, so a new
  // size means a new layout there.
  ok &= Looks(dir, "rug", 640, 220, Rug);
  ok &= Looks(dir, "sofa", 480, 250, Sofa);
  ok &= Looks(dir, "sideChair", 220, 260, SideChair);
  ok &= Looks(dir, "table", 280, 120, Table);
  ok &= Looks(dir, "sideLamp", 200, 400, SideLamp);
  ok &= Looks(dir, "floorWase", 140, 240, FloorWase);
  ok &= Looks(dir, "wallArt", 300, 200, WallArt);
  ok &= Looks(dir, "roofLamp", 200, 230, RoofLamp);
  ok &= Looks(dir, "cussions", 380, 120, Cussions);
  // The old pieces a fresh guest room shows: a sagging patched sofa, a stained chair, a
  // cracked table, a stained rug and a leaning taped lamp.
  using roomwear::Mark;
  // The sizes repeat those in the Looks calls above, since the same functions draw these items;
  // change both together.
  const roomitem::Item old[] = {{"sofa", Sofa, 480, 250},        {"sideChair", SideChair, 220, 260},
                                {"table", Table, 280, 120},      {"rug", Rug, 640, 220},
                                {"sideLamp", SideLamp, 200, 400}};
  const roomwear::Wear wear[] = {
      {"sofa", -1.5, 0.06, {{Mark::Patch, 0.3, 0.3, 0.1}, {Mark::Stain, 0.66, 0.58, 0.11}, {Mark::Tape, 0.08, 0.55, 0.1},
                             {Mark::Crack, 0.6, 0.22, 0.1}}},
      {"sideChair", 2.5, 0.03, {{Mark::Stain, 0.5, 0.35, 0.14}, {Mark::Patch, 0.45, 0.62, 0.1}}},
      {"table", -2, 0.0, {{Mark::Crack, 0.5, 0.22, 0.2}, {Mark::Stain, 0.3, 0.2, 0.12}}},
      {"rug", 0, 0.0, {{Mark::Stain, 0.3, 0.5, 0.16}, {Mark::Stain, 0.68, 0.42, 0.12}, {Mark::Patch, 0.52, 0.6, 0.1}}},
      {"sideLamp", 5, 0.0, {{Mark::Tape, 0.5, 0.55, 0.1}, {Mark::Stain, 0.5, 0.14, 0.12}}},
  };
  ok &= roomitem::WriteWornItems(dir, tn::kGuestRoomPieces, std::size(tn::kGuestRoomPieces), old, std::size(old),
                                 Bands(), wear, std::size(wear));
  return ok;
}
