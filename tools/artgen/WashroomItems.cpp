// The washroom's furniture: three looks of every item, drawn at their on-screen size.
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

#include "RoomItemKit.h"
#include "RoomShellKit.h"
#include "WashroomArt.h"
#include "room/rooms/RoomLayoutWash.h"

using roomwear::Mark;

namespace {

using namespace roomitem;

// The washroom's palette bands: aqua, navy, porcelain white, wood and brass.
const room::RoomBands kBands = {
    {174, 4, 0.40, 0.52, 0.58, 0.70},  // primary: aqua
    {214, 4, 0.40, 0.50, 0.30, 0.40},  // secondary: navy
    {185, 6, 0.20, 0.35, 0.95, 0.985}, // accent: porcelain white
    {30, 4, 0.38, 0.50, 0.50, 0.62},   // wood
    {42, 3, 0.55, 0.68, 0.52, 0.62},   // metal: brass
};

// What each part of an item is painted with in a look: Classic leads with white porcelain
// and navy trim, Modern with navy and white, Cozy with aqua and a pale partner.
struct Look {
  // Colours are plain strings ready to hand to the painter. Fields may share a value: porcelain
  // equals main in look 0 and second in look 1, so parts drawn side by side in those two fields
  // are told apart only by their outlines there.
  std::string main, second, accent, metal, wood, porcelain;
};
// Index 0 and 1 have their own mapping and whatever else arrives falls into the third look. The
// braces fill Look by position and all six fields are strings, so two swapped entries would still
// compile and merely paint the wrong parts. The last field is s.accent in all three, which keeps
// the sanitary ware the same colour whatever the look.
Look LookOf(const Style& s) {
  switch (s.index) {
    case 0:
      return {s.accent, s.secondary, s.primary, s.metal, s.wood, s.accent};
    case 1:
      return {s.secondary, s.accent, s.primary, s.metal, s.wood, s.accent};
    default:
      return {s.primary, s.light, s.secondary, s.metal, s.wood, s.accent};
  }
}

// ---- basin -----------------------------------------------------------------------------------

void Tap(RoomPainter& p, double x, double y, const std::string& metal, bool tall) {
  // (x, y) is the foot of the pipe, which climbs 112 and then reaches 40 to the left. With the
  // vanity's call at (214, 136) the spout ends at (174, 24), above the vessel that spans x 64 to
  // 196.
  if (tall) {
    p.Line("M" + P(x, y) + "L" + P(x, y - 96) + "Q" + P(x, y - 112) + " " + P(x - 18, y - 112) + "L" + P(x - 40, y - 112),
           room::Darker(metal, 0.45), 13);
    // This is the same path again, 8 wide over 13, so 2.5 of the darker metal shows along both
    // sides as an outline. The two path strings have to stay identical, or the rim shifts off the
    // pipe.
    p.Line("M" + P(x, y) + "L" + P(x, y - 96) + "Q" + P(x, y - 112) + " " + P(x - 18, y - 112) + "L" + P(x - 40, y - 112),
           metal, 8);
    // The lever comes last so that it crosses in front of the finished pipe.
    p.Solid(RR(x - 8, y - 64, 26, 8, 4), metal, 3);
    return;
  }
  // The short tap is stacked from the base up, later pieces covering the joints of earlier ones.
  // The base reaches 2 below y, so callers pass a y close to the basin's top edge.
  p.Solid(RR(x - 16, y - 8, 32, 10, 4), metal, 3);
  p.Solid(RR(x - 7, y - 34, 14, 28, 5), metal, 3);
  // The spout points right, the opposite way to the tall tap, and ends 30 from the centre line.
  p.Solid("M" + P(x - 7, y - 34) + "Q" + P(x - 7, y - 44) + " " + P(x + 6, y - 44) + "L" + P(x + 30, y - 40) + "L" +
             P(x + 30, y - 32) + "L" + P(x + 6, y - 32) + "Z",
         metal, 3);
  p.Solid(RR(x - 22, y - 52, 32, 8, 4), metal, 3);
  p.Highlight(RR(x - 4, y - 30, 4, 20, 2), 0.6);
}

// Some coordinates follow W and H while others are literals, and the two only meet correctly at
// the 260 by 300 given in kItems. The pedestal's foot, for example, hangs on H but its column top
// is fixed at 150.
void Basin(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // pedestal
    p.ContactShadow(W / 2, H - 6, 62, 9);
    p.Solid("M" + P(96, H - 4) + "Q" + P(112, H - 22) + " " + P(114, H - 60) + "L" + P(118, 150) + "L" + P(142, 150) + "L" +
               P(146, H - 60) + "Q" + P(148, H - 22) + " " + P(164, H - 4) + "Z",
           l.porcelain);
    p.Highlight(RR(121, 160, 7, 110, 3.5), 0.7);
    // The bowl goes over the column: its underside dips to 200 at the centre, while the column and
    // its highlight begin at 150 and 160, so the join is hidden.
    p.Solid("M" + P(34, 128) + "L" + P(226, 128) + "Q" + P(222, 196) + " " + P(130, 200) + "Q" + P(38, 196) + " " + P(34, 128) + "Z",
           l.porcelain);
    p.Solid(RR(26, 116, 208, 24, 12), l.porcelain);
    Plain(p, RR(50, 121, 160, 8, 4), "#c9dcdc");
    // The trim line sags across the bowl's front, and has to follow the bowl or it would be
    // painted over.
    p.Line("M" + P(46, 150) + "Q" + P(130, 176) + " " + P(214, 150), l.second, 3);
    Tap(p, 130, 118, l.metal, false);
    p.Solid(Circ(88, 106, 8), l.metal, 3);
    p.Solid(Circ(172, 106, 8), l.metal, 3);
    return;
  }
  if (k == 1) {  // vanity with a vessel on top
    p.ContactShadow(W / 2, H - 6, 118, 10);
    p.Solid(RR(28, H - 18, 10, 16, 3), l.metal, 3);
    p.Solid(RR(W - 38, H - 18, 10, 16, 3), l.metal, 3);
    p.Solid(RR(18, 150, 224, 134, 10), l.main);
    // A strip 3 wide, from 128.5 to 131.5 at W = 260, reads as the gap between two doors. The
    // pulls that follow keep 12 clear of the centre on either side.
    Plain(p, "M" + P(W / 2 - 1.5, 158) + "L" + P(W / 2 + 1.5, 158) + "L" + P(W / 2 + 1.5, 276) + "L" + P(W / 2 - 1.5, 276) + "Z",
           room::Darker(l.main, 0.4));
    p.Solid(RR(W / 2 - 20, 184, 8, 60, 4), l.metal, 3);
    p.Solid(RR(W / 2 + 12, 184, 8, 60, 4), l.metal, 3);
    p.Highlight(RR(26, 156, 208, 10, 5), 0.18);
    // The counter runs from y 136 to 154 and the cabinet starts at 150, so the overlap of 4 hides
    // the cabinet's rounded top. It also sticks out 8 past the cabinet at both ends.
    p.Solid(RR(10, 136, 240, 18, 5), l.second);
    p.Highlight(RR(18, 138, 224, 5, 2.5), 0.6);
    // The vessel's flat bottom lies at 136, exactly the counter's top edge. Move one and the other
    // has to follow.
    p.Solid("M" + P(64, 136) + "Q" + P(66, 96) + " " + P(120, 94) + "L" + P(140, 94) + "Q" + P(194, 96) + " " + P(196, 136) + "Z",
           l.porcelain);
    Plain(p, RR(74, 92, 112, 10, 5), "#c9dcdc");
    p.Highlight("M" + P(78, 128) + "Q" + P(80, 108) + " " + P(104, 104) + "L" + P(100, 112) + "Q" + P(88, 116) + " " + P(86, 130) + "Z", 0.7);
    Tap(p, 214, 136, l.metal, true);
    return;
  }
  // wall-hung, with a brass bottle trap below
  p.ContactShadow(W / 2, H - 6, 50, 7);
  p.Solid("M" + P(120, 196) + "L" + P(140, 196) + "L" + P(140, 220) + "L" + P(120, 220) + "Z", l.metal, 3);
  p.Solid(RR(114, 218, 32, 40, 12), l.metal, 3);
  // The drain pipe gets its outline from a wider dark stroke under a narrower one with the same
  // path, as in Tap. Its far end at x 200 is then covered by the wall flange, which starts at 196.
  p.Line("M" + P(130, 258) + "L" + P(130, 276) + "Q" + P(130, 286) + " " + P(150, 286) + "L" + P(200, 286), room::Darker(l.metal, 0.45), 14);
  p.Line("M" + P(130, 258) + "L" + P(130, 276) + "Q" + P(130, 286) + " " + P(150, 286) + "L" + P(200, 286), l.metal, 9);
  p.Solid(RR(196, 276, 14, 20, 4), l.metal, 3);
  p.Highlight(RR(119, 224, 6, 26, 3), 0.5);
  // The basin body reaches down to 200 and is painted after the trap, whose pipe starts at 196, so
  // the pipe seems to come out from underneath.
  p.Solid("M" + P(40, 124) + "L" + P(220, 124) + "L" + P(214, 178) + "Q" + P(210, 200) + " " + P(186, 200) + "L" + P(74, 200) +
             "Q" + P(50, 200) + " " + P(46, 178) + "Z",
         l.main);
  p.Solid(RR(34, 112, 192, 22, 10), l.main);
  Plain(p, RR(56, 117, 148, 8, 4), room::Darker(l.main, 0.25));
  p.Highlight(RR(54, 140, 150, 8, 4), 0.35);
  // A towel bar across the front.
  p.Line("M" + P(50, 170) + "L" + P(210, 170), room::Darker(l.metal, 0.45), 9);
  p.Line("M" + P(50, 170) + "L" + P(210, 170), l.metal, 5);
  // The towel starts at 166 and is painted over the bar, whose centre is at 170, so it looks
  // folded over the front of it.
  p.Solid("M" + P(150, 166) + "L" + P(196, 166) + "L" + P(200, 236) + "Q" + P(176, 244) + " " + P(148, 236) + "Z", l.second, 3);
  Plain(p, RR(152, 214, 46, 6, 3), l.accent);
  Tap(p, 130, 114, l.metal, false);
}

// ---- mirror ------------------------------------------------------------------------------------

void Glass(RoomPainter& p, const std::string& d, double x, double y, double w, double h) {
  // The outline d alone shapes the glass. The box x, y, w, h serves only to place the streaks,
  // which are not clipped to d, so a caller has to pass a box that fits its outline.
  auto g = p.svg().Linear("glass", {{0, "#e9f6f8"}, {0.55, "#bfe0e6"}, {1, "#a6cfd8"}}, 0, 0, 40, 100);
  p.svg().Path(d, g);
  // Reflections kept to the middle, so they stay inside round and arched glass.
  auto streak = [&](double a, double b) {
    p.Highlight("M" + P(x + w * a, y + h * 0.85) + "L" + P(x + w * (a + 0.3), y + h * 0.15) + "L" + P(x + w * (b + 0.3), y + h * 0.15) +
                    "L" + P(x + w * b, y + h * 0.85) + "Z",
                0.26);
  };
  // Both streaks lean right by 0.3 of the width between 85% and 15% of the height. The wide one
  // runs from 0.22 to 0.34 at the bottom and so from 0.52 to 0.64 at the top; the narrow one never
  // passes 0.75 of the width.
  streak(0.22, 0.34);
  streak(0.4, 0.45);
}

void Mirror(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // oval in a painted frame with a brass bow
    p.WallShadow(Ell(W / 2, H / 2 + 8, 90, 118), 4, 6);
    // The box is the ellipse's own bounds: its centre is H / 2 + 8 and its half height 104, hence
    // the top at H / 2 - 96. The glass is 2 larger all round than the hole in the frame, so no gap
    // can show between them.
    Glass(p, Ell(W / 2, H / 2 + 8, 76, 104), W / 2 - 76, H / 2 - 96, 152, 208);
    // Two ellipses in one path make a ring. The even-odd rule leaves the inner one open; without
    // it the frame would be filled solid and cover the glass already painted.
    p.svg().Path(Ell(W / 2, H / 2 + 8, 90, 118) + Ell(W / 2, H / 2 + 8, 74, 102), p.Body(l.main),
                 "fill-rule=\"evenodd\" stroke=\"" + room::OutlineOf(l.main) + "\" stroke-width=\"5\"");
    p.Line(Ell(W / 2, H / 2 + 8, 80, 108), l.second, 4);
    p.Highlight(Ell(W / 2 - 40, H / 2 - 70, 18, 8), 0.5);
    p.Solid("M" + P(W / 2, 18) + "Q" + P(W / 2 - 34, 0) + " " + P(W / 2 - 30, 22) + "Q" + P(W / 2 - 26, 34) + " " + P(W / 2, 22) +
               "Q" + P(W / 2 + 26, 34) + " " + P(W / 2 + 30, 22) + "Q" + P(W / 2 + 34, 0) + " " + P(W / 2, 18) + "Z",
           l.metal, 3);
    // The knot sits where both loops of the bow meet and hides the point they share.
    p.Solid(Circ(W / 2, 20, 7), l.metal, 3);
    return;
  }
  if (k == 1) {  // rounded rectangle with a glowing rim
    auto halo = p.svg().Radial("halo", {{0.8, "#dffcff@0.9"}, {1, "#dffcff@0"}});
    // The glow is laid down before the panel. It reaches to 4 from the canvas edge while the panel
    // starts at 22, so about 18 of it stays visible at the left and right.
    roomshell::Blob(p.svg(), halo, W / 2, H / 2, W / 2 - 4, H / 2 - 4);
    p.WallShadow(RR(22, 18, W - 44, H - 36, 78), 4, 6);
    p.Solid(RR(22, 18, W - 44, H - 36, 78), l.main, 4);
    // Two strokes on one rectangle give the rim: 7 wide in near white, then 3 wide in aqua,
    // leaving 2 of the pale colour on both sides. The corner radii shrink with the inset, 78 at
    // 22, 70 at 30 and 64 for the glass at 36, which keeps the curves parallel.
    p.svg().Rect(30, 26, W - 60, H - 52, 70, "none", "stroke=\"#f4ffff\" stroke-width=\"7\"");
    p.svg().Rect(30, 26, W - 60, H - 52, 70, "none", "stroke=\"#9ff1f0\" stroke-width=\"3\" opacity=\"0.9\"");
    Glass(p, RR(36, 32, W - 72, H - 64, 64), 36, 32, W - 72, H - 64);
    p.Solid(Circ(W / 2, H - 46, 6), "#9ff1f0", 2);
    return;
  }
  // arch-topped in a heavy brass frame
  std::string outer = "M" + P(16, H - 10) + "L" + P(16, 96) + "A84 84 0 0 1 " + P(W - 16, 96) + "L" + P(W - 16, H - 10) + "Z";
  // Both arches are true half circles only at W = 200: the outer spans 168 with radius 84, the
  // inner 136 with radius 68. The radii are literals, so a new width needs new ones. The inner
  // arch tops out at 98 - 68 = 30, which is the y passed to Glass below.
  std::string inner = "M" + P(32, H - 26) + "L" + P(32, 98) + "A68 68 0 0 1 " + P(W - 32, 98) + "L" + P(W - 32, H - 26) + "Z";
  p.WallShadow(outer, 4, 5);
  p.Solid(outer, l.metal, 5);
  // This quarter band lies between radius 78 and 72 around (W / 2, 96), inside the frame's 84 to
  // 68. The second arc has the opposite sweep flag because it is travelled backwards.
  p.Highlight("M" + P(22, 96) + "A78 78 0 0 1 " + P(W / 2, 18) + "L" + P(W / 2, 24) + "A72 72 0 0 0 " + P(28, 96) + "Z", 0.45);
  Glass(p, inner, 32, 30, W - 64, H - 56);
  // The inner edge is stroked after the glass so that the fill does not cover half of the line.
  p.Line(inner, room::Darker(l.metal, 0.4), 3);
  p.Solid(RR(W / 2 - 50, H - 18, 100, 14, 6), l.wood, 3);
}

// ---- commode -------------------------------------------------------------------------------------

void Bowl(RoomPainter& p, double W, double H, const std::string& body, const std::string& seat, bool pedestal) {
  // Commode computes the same seatY for the parts it adds around the bowl, so the 128 has to
  // change in both places. At H = 440 the seat line is at 312.
  double seatY = H - 128;
  if (pedestal) {
    p.ContactShadow(W / 2, H - 6, 58, 9);
    // The foot begins at seatY + 26, well inside the bowl painted next, which reaches seatY + 66.
    // Its highlight starts under the bowl too, so only the lower part shows.
    p.Solid("M" + P(66, H - 4) + "Q" + P(72, H - 50) + " " + P(58, seatY + 26) + "L" + P(142, seatY + 26) + "Q" + P(128, H - 50) +
               " " + P(134, H - 4) + "Z",
           body);
    p.Highlight(RR(80, seatY + 40, 8, 70, 4), 0.6);
  }
  p.Solid("M" + P(30, seatY + 8) + "L" + P(170, seatY + 8) + "Q" + P(166, seatY + 62) + " " + P(112, seatY + 66) + "L" + P(88, seatY + 66) +
             "Q" + P(34, seatY + 62) + " " + P(30, seatY + 8) + "Z",
         body);
  // The seat spans seatY - 8 to seatY + 18 and covers the bowl's straight upper edge at seatY + 8.
  p.Solid(RR(24, seatY - 8, 152, 26, 13), seat);
  p.Highlight(RR(36, seatY - 4, 90, 6, 3), 0.55);
}

void Commode(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  // Cistern, plate and trim are measured from here, and the value must match the one inside Bowl.
  double seatY = H - 128;
  if (k == 0) {  // close-coupled: the cistern sits on the bowl
    p.Solid(RR(40, seatY - 118, 120, 104, 12), l.porcelain);
    // The lid overlaps the tank by 8 and is 8 wider on both sides, which hides the tank's rounded
    // top corners.
    p.Solid(RR(32, seatY - 130, 136, 20, 8), l.porcelain);
    p.Highlight(RR(46, seatY - 104, 8, 76, 4), 0.6);
    p.Solid(RR(128, seatY - 104, 26, 9, 4), l.metal, 3);
    p.Solid(Circ(132, seatY - 100, 7), l.metal, 3);
    Bowl(p, W, H, l.porcelain, l.porcelain, true);
    // The trim runs across the bowl's front, so it can only be added once Bowl has painted it.
    p.Line("M" + P(40, seatY + 20) + "Q" + P(100, seatY + 36) + " " + P(160, seatY + 20), l.second, 3);
    return;
  }
  if (k == 1) {  // wall-hung, with a flush plate on the wall
    p.Solid(RR(62, seatY - 150, 76, 52, 8), l.second, 3);
    // The two buttons mirror each other around x 100: 70 to 98 and 102 to 130, with 8 of plate
    // left at either end.
    p.Solid(RR(70, seatY - 142, 28, 36, 6), l.main, 3);
    p.Solid(RR(102, seatY - 142, 28, 36, 6), l.main, 3);
    // The shadow stays on the floor at H - 10 = 430 while the bowl ends at seatY + 84 = 396. That
    // gap of 34 is what makes the bowl read as hanging.
    p.ContactShadow(W / 2, H - 10, 52, 7);
    p.Solid(RR(78, seatY - 40, 44, 40, 6), l.second, 3);
    // This look draws its own bowl instead of calling Bowl: it is 18 deeper, slightly wider and
    // has no foot.
    p.Solid("M" + P(28, seatY + 8) + "L" + P(172, seatY + 8) + "Q" + P(170, seatY + 78) + " " + P(116, seatY + 84) + "L" + P(84, seatY + 84) +
               "Q" + P(30, seatY + 78) + " " + P(28, seatY + 8) + "Z",
           l.porcelain);
    p.Solid(RR(22, seatY - 8, 156, 24, 12), l.main);
    p.Highlight(RR(34, seatY - 4, 92, 6, 3), 0.35);
    p.Highlight(RR(46, seatY + 24, 10, 40, 5), 0.6);
    return;
  }
  // high cistern on brackets with a pull chain
  p.Solid(RR(96, 84, 12, seatY - 90, 6), l.metal, 3);
  p.Highlight(RR(99, 90, 3, seatY - 100, 1.5), 0.6);
  // Both brackets start at 62 and the tank, painted next, comes down to 70, so their flat tops
  // vanish behind it.
  p.Solid("M" + P(44, 62) + "L" + P(52, 96) + "L" + P(60, 62) + "Z", l.metal, 3);
  p.Solid("M" + P(140, 62) + "L" + P(148, 96) + "L" + P(156, 62) + "Z", l.metal, 3);
  p.Solid(RR(30, 10, 140, 60, 8), l.main);
  p.Solid(RR(24, 4, 152, 14, 6), l.wood, 3);
  p.Highlight(RR(40, 22, 120, 8, 4), 0.35);
  p.Solid(RR(150, 52, 34, 8, 4), l.metal, 3);
  std::string chain;
  // Fourteen links, from y 64 to 220. Each is 12 tall and the step is 12, so they just touch; the
  // last ends at 226, above the handle at 232. Collecting them in one path lets a single unfilled
  // stroke draw the whole chain.
  for (double y = 64; y < 230; y += 12) chain += Ell(180, y, 3, 6);
  p.svg().Path(chain, "none", "stroke=\"" + room::Darker(l.metal, 0.3) + "\" stroke-width=\"2.5\"");
  p.Solid("M" + P(172, 232) + "L" + P(188, 232) + "L" + P(192, 268) + "Q" + P(180, 276) + " " + P(168, 268) + "Z", l.porcelain, 3);
  // The bowl comes last so that the seat covers the foot of the flush pipe, which ends at seatY -
  // 6.
  Bowl(p, W, H, l.porcelain, l.wood, true);
}

// ---- towel rail ----------------------------------------------------------------------------------

void Towel(RoomPainter& p, double x, double y, double w, double h, const std::string& c, const std::string& stripe) {
  // (x, y) is the upper left corner. The hem is 2 wider on both sides and its curve sags by 4 in
  // the middle, half of the control point's 8.
  p.Solid("M" + P(x, y) + "L" + P(x + w, y) + "L" + P(x + w + 2, y + h) + "Q" + P(x + w / 2, y + h + 8) + " " + P(x - 2, y + h) + "Z", c, 3);
  // The stripes are measured from the hem, not from the top, so towels of different lengths look
  // alike at the bottom. A towel 150 long from y 116 gets them at 244 and 254. Heights under 22
  // would push the first stripe above the towel.
  Plain(p, RR(x + 2, y + h - 22, w - 4, 7, 3), stripe);
  Plain(p, RR(x + 2, y + h - 12, w - 4, 3, 1.5), stripe);
  p.Highlight(RR(x + 6, y + 6, 6, h * 0.6, 3), 0.35);
}

void WallItem1(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // a double brass rail with draped towels
    for (double y : {120.0, 160.0}) {
      p.Solid(RR(8, y - 10, 14, 20, 5), l.metal, 3);
      p.Solid(RR(W - 22, y - 10, 14, 20, 5), l.metal, 3);
      // The rail covers the inner part of both wall plates; the dark stroke beneath, 10 against 6,
      // leaves an outline of 2.
      p.Line("M" + P(14, y) + "L" + P(W - 14, y), room::Darker(l.metal, 0.45), 10);
      p.Line("M" + P(14, y) + "L" + P(W - 14, y), l.metal, 6);
    }
    // The towel starts 4 above the upper rail's centre at 120 and hangs to 266, passing in front
    // of the lower rail. The smaller one starts at 158 on the lower rail and must come second to
    // lie on top of it.
    Towel(p, 26, 116, 108, 150, l.porcelain, l.second);
    Towel(p, 50, 158, 80, 84, l.accent, l.porcelain);
    return;
  }
  if (k == 1) {  // a ladder leaning on the wall
    p.ContactShadow(W / 2, H - 6, 66, 8);
    p.Solid("M" + P(26, H - 4) + "L" + P(40, 40) + "L" + P(52, 40) + "L" + P(40, H - 4) + "Z", l.main, 3);
    p.Solid("M" + P(W - 26, H - 4) + "L" + P(W - 40, 40) + "L" + P(W - 52, 40) + "L" + P(W - 40, H - 4) + "Z", l.main, 3);
    for (int i = 0; i < 5; ++i) {
      // Rungs sit at y 80, 146, 212, 278 and 344. The inset shrinks as the posts spread: with H =
      // 400 it is about 42.7 at the top rung and 33.8 at the lowest, which keeps the rung ends
      // within the width of the posts.
      double y = 80 + i * 66, inset = 44 - (y - 40) * (12.0 / (H - 44));
      p.Solid(RR(inset, y - 5, W - inset * 2, 10, 5), l.main, 3);
    }
    // The towels start at 142 and 276, just above the centres of the second and fourth rungs at
    // 146 and 278. Changing the rung spacing means moving them as well.
    Towel(p, 40, 142, 80, 110, l.second, l.accent);
    Towel(p, 46, 276, 68, 62, l.accent, l.second);
    return;
  }
  // a plank of robe hooks with a robe
  p.WallShadow(RR(6, 58, W - 12, 28, 6));
  p.Solid(RR(6, 58, W - 12, 28, 6), l.wood, 3);
  Plain(p, RR(10, 62, W - 20, 5, 2.5), "#ffffff", 0.35);
  for (double x : {36.0, 80.0, 124.0}) {
    // A straight shank 10 wide that curls to the right, its tip 14 from the centre. The plank is
    // already painted, so the hook sits in front of it.
    p.Solid("M" + P(x - 5, 72) + "L" + P(x + 5, 72) + "L" + P(x + 5, 100) + "Q" + P(x + 5, 110) + " " + P(x + 14, 108) + "L" +
               P(x + 14, 114) + "Q" + P(x - 5, 120) + " " + P(x - 5, 100) + "Z",
           l.metal, 2.5);
  }
  // The robe on the middle hook.
  p.Solid("M" + P(80, 104) + "L" + P(112, 120) + "L" + P(138, 236) + "L" + P(118, 240) + "L" + P(114, 320) + "L" + P(46, 320) + "L" +
             P(42, 240) + "L" + P(22, 236) + "L" + P(48, 120) + "Z",
         l.main, 3.5);
  // The front panel is a slightly darker shade of the robe and runs down to 250. The belt at 210
  // to 222 follows and crosses it, and the loose end then hangs from the belt's lower edge.
  p.Solid("M" + P(66, 114) + "L" + P(80, 104) + "L" + P(94, 114) + "L" + P(86, 250) + "L" + P(74, 250) + "Z", room::Darker(l.main, 0.12), 3);
  p.Solid(RR(44, 210, 72, 12, 6), l.accent, 3);
  p.Solid("M" + P(70, 222) + "L" + P(62, 270) + "L" + P(72, 272) + "L" + P(78, 222) + "Z", l.accent, 2.5);
  p.Highlight(RR(52, 136, 8, 70, 4), 0.3);
  // This towel belongs to the right hook at x 124. Painted last, it passes in front of the robe's
  // sleeve, which reaches x 138.
  Towel(p, 116, 106, 34, 100, l.second, l.accent);
}

// ---- shelf ---------------------------------------------------------------------------------------

void WallItem2(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // glass shelf on brass brackets with apothecary jars
    p.Solid("M" + P(24, 104) + "L" + P(24, 132) + "L" + P(50, 108) + "Z", l.metal, 3);
    p.Solid("M" + P(W - 24, 104) + "L" + P(W - 24, 132) + "L" + P(W - 50, 108) + "Z", l.metal, 3);
    Bottle(p, 48, 100, 30, 46, l.porcelain, l.metal);
    Bottle(p, 86, 100, 24, 62, l.second, l.metal);
    p.Solid(Ell(128, 88, 22, 12) , l.porcelain, 3);
    p.Solid(RR(108, 84, 40, 16, 6), l.porcelain, 3);
    p.Solid(Ell(128, 82, 14, 6), "#f2d9c0", 2);
    // The shelf is painted after the brackets and the dish because it is slightly see-through: it
    // starts at 98, the dish ends at 100 and the brackets begin at 104, so their edges show
    // faintly through the glass.
    p.svg().Rect(12, 98, W - 24, 10, 3, "#cfeff2", "stroke=\"#7fb7bf\" stroke-width=\"3\" opacity=\"0.9\"");
    p.Highlight(RR(16, 100, W - 32, 3, 1.5), 0.8);
    return;
  }
  if (k == 1) {  // a floating box shelf with rolled towels
    p.ContactShadow(W / 2, 122, 78, 5);
    p.Solid(RR(12, 92, W - 24, 26, 4), l.main);
    p.Highlight(RR(16, 95, W - 32, 4, 2), 0.3);
    for (int i = 0; i < 3; ++i) {
      // Centres fall at 38, 68 and 98. With radius 16 and a step of 30 the rolls overlap by 2, so
      // they look packed together, and their undersides at 90 rest just above the shelf at 92.
      double cx = 38 + i * 30;
      p.Solid(Circ(cx, 74, 16), i == 1 ? l.accent : l.second, 3);
      p.Line(Circ(cx, 74, 8), room::Darker(i == 1 ? l.accent : l.second, 0.3), 2);
    }
    p.Solid(RR(130, 40, 26, 52, 10), l.second, 3);
    // Three twigs in one stroke, starting 2 inside the vase, which ends at the shelf's top edge,
    // 40 + 52 = 92.
    p.Line("M" + P(136, 42) + "L" + P(126, 6) + "M" + P(143, 42) + "L" + P(146, 0) + "M" + P(150, 42) + "L" + P(164, 10),
           room::Darker(l.wood, 0.3), 3);
    return;
  }
  // two wooden tiers on brass rods with a basket and a plant
  p.Solid(RR(14, 8, 8, 124, 4), l.metal, 2.5);
  p.Solid(RR(W - 22, 8, 8, 124, 4), l.metal, 2.5);
  // The tiers go over the rods, so the rods seem to run behind them. Their top edges, 56 and 118,
  // are the ground lines for the things placed on them.
  p.Solid(RR(8, 56, W - 16, 12, 4), l.wood, 3);
  p.Solid(RR(8, 118, W - 16, 12, 4), l.wood, 3);
  Plant(p, 54, 56, 26, l.main);
  Bottle(p, 124, 56, 22, 30, l.main, l.metal);
  p.Solid(RR(34, 84, 70, 34, 8), "#d6b27a", 3);
  // The weave lines are at 92, 99, 106 and 113 and stop 4 short of the basket's sides. The basket
  // itself ends at 118, on the lower tier.
  for (int i = 0; i < 4; ++i) p.Line("M" + P(38, 92 + i * 7) + "L" + P(100, 92 + i * 7), "#a9804a", 2);
  p.Solid(RR(118, 92, 34, 26, 6), l.second, 3);
}

// ---- cabinet -------------------------------------------------------------------------------------

void WallItem3(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // white panelled cabinet with a crown and a brass knob
    p.WallShadow(RR(8, 16, W - 16, H - 22, 6));
    p.Solid(RR(16, 28, W - 32, H - 40, 6), l.main);
    // Crown and plinth come after the body and overlap its top and bottom edges, which hides the
    // rounded corners there.
    p.Solid(RR(8, 16, W - 16, 18, 5), l.main);
    p.Solid(RR(12, H - 18, W - 24, 12, 4), l.main);
    p.svg().Rect(32, 46, W - 64, H - 82, 6, "none", "stroke=\"" + room::Darker(l.main, 0.3) + "\" stroke-width=\"3\"");
    // The second moulding is inset 8 more than the first on all four sides, so each inset of 8
    // takes 16 off both width and height.
    p.svg().Rect(40, 54, W - 80, H - 98, 4, "none", "stroke=\"" + l.second + "\" stroke-width=\"2\" opacity=\"0.6\"");
    p.Solid(Circ(W - 44, H / 2 + 6, 8), l.metal, 3);
    p.Highlight(RR(22, 34, 8, H - 60, 4), 0.5);
    return;
  }
  if (k == 1) {  // flat navy door with a long pull
    p.ContactShadow(W / 2, H - 8, 60, 5);
    p.WallShadow(RR(18, 18, W - 36, H - 34, 5));
    p.Solid(RR(18, 18, W - 36, H - 34, 5), l.main);
    Plain(p, RR(24, 24, W - 48, 6, 3), "#ffffff", 0.2);
    p.Solid(RR(W - 46, 50, 8, 70, 4), l.metal, 3);
    p.Solid(RR(18, H - 40, W - 36, 16, 3), l.second, 3);
    p.Solid(Ell(50, H - 46, 10, 4), "#9ff1f0", 2);
    return;
  }
  // round-topped wooden cabinet with a glass door and bottles inside
  std::string body = "M" + P(14, H - 10) + "L" + P(14, 64) + "A66 52 0 0 1 " + P(W - 14, 64) + "L" + P(W - 14, H - 10) + "Z";
  p.WallShadow(body);
  p.Solid(body, l.wood, 4);
  // The arc radii are literals that suit W = 160: the glass spans 96, twice 48, and the body spans
  // 132, twice 66. The door's top is therefore at 68 - 38 = 30 and the cabinet's at 64 - 52 = 12.
  std::string glass = "M" + P(32, H - 28) + "L" + P(32, 68) + "A48 38 0 0 1 " + P(W - 32, 68) + "L" + P(W - 32, H - 28) + "Z";
  // Layering gives the depth: pane first, then shelves and contents, then the glint and the door's
  // outline over everything. Filling the pane any later would wipe out the contents.
  p.svg().Path(glass, "#dff2f0");
  p.Solid(RR(40, 90, W - 80, 6, 3), l.wood, 2);
  Bottle(p, 58, 88, 16, 26, l.main, l.metal);
  Bottle(p, 84, 88, 14, 34, l.accent, l.metal);
  Bottle(p, 106, 88, 16, 22, l.second, l.metal);
  p.Solid(RR(40, 128, W - 80, 6, 3), l.wood, 2);
  // The two round pieces have different radii, so their centres differ as well: 116 + 10 and 114 +
  // 12 both end at 126, just above the shelf at 128.
  p.Solid(Circ(62, 116, 10), l.second, 2.5);
  p.Solid(Circ(96, 114, 12), l.main, 2.5);
  p.Highlight("M" + P(40, 150) + "L" + P(80, 70) + "L" + P(94, 70) + "L" + P(54, 150) + "Z", 0.3);
  p.Line(glass, room::Darker(l.wood, 0.4), 3);
  p.Solid(Circ(W - 42, H / 2 + 20, 6), l.metal, 2.5);
  p.Solid(RR(10, H - 16, W - 20, 12, 4), l.wood, 3);
}

// ---- print, hanging plant, clock -----------------------------------------------------------------

void WallItem4(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // a framed print of a sailing boat
    // Both wires end at y 70, 10 below the frame's top edge, and the frame painted after them
    // covers the ends.
    p.Line("M" + P(W / 2, 18) + "L" + P(30, 70) + "M" + P(W / 2, 18) + "L" + P(W - 30, 70), l.metal, 3);
    p.Solid(Circ(W / 2, 18, 6), l.metal, 2.5);
    p.WallShadow(RR(16, 60, W - 32, 150, 6));
    p.Solid(RR(16, 60, W - 32, 150, 6), l.second, 4);
    p.svg().Rect(28, 72, W - 56, 126, 2, "#fbfbf5");
    auto sea = p.svg().Linear("sea", {{0, "#cdeff0"}, {1, "#7fcfc9"}});
    p.svg().Rect(36, 80, W - 72, 110, 0, sea);
    // The water repeats the picture's edges as literals, 36, 124 and 190, which match the
    // rectangle above only for W = 160. Sails, hull and sun follow in that order, so the hull lies
    // over the waves.
    Plain(p, "M" + P(36, 160) + "Q" + P(60, 150) + " " + P(80, 160) + "Q" + P(100, 170) + " " + P(124, 158) + "L" + P(124, 190) +
               "L" + P(36, 190) + "Z",
           "#4f9fb0");
    Plain(p, "M" + P(78, 96) + "L" + P(78, 150) + "L" + P(108, 150) + "Z", "#ffffff");
    Plain(p, "M" + P(74, 104) + "L" + P(74, 150) + "L" + P(54, 150) + "Z", "#f6f0e0");
    Plain(p, "M" + P(52, 154) + "L" + P(110, 154) + "L" + P(100, 164) + "L" + P(60, 164) + "Z", l.second);
    p.Solid(Circ(110, 96, 8), "#ffd36a", 2);
    return;
  }
  if (k == 1) {  // a plant hanging in a macrame sling
    p.Solid(Circ(W / 2, 10, 7), l.metal, 2.5);
    p.Line("M" + P(W / 2, 14) + "L" + P(50, 130) + "M" + P(W / 2, 14) + "L" + P(W - 50, 130) + "M" + P(W / 2, 14) + "L" + P(W / 2, 130),
           "#e8dcc4", 4);
    p.Line("M" + P(58, 96) + "L" + P(W - 58, 96), "#e8dcc4", 4);
    for (int i = 0; i < 7; ++i) {
      // Seven leaves fan out from -170 to -8 degrees in steps of 27. SVG's y grows downwards, so
      // these negative angles put the tips above the centre: the first is near (19, 117), the last
      // near (141, 118).
      double a = (-170 + i * 27) * 3.14159 / 180;
      double tx = W / 2 + std::cos(a) * 62, ty = 124 + std::sin(a) * 40;
      // A leaf is two curves, out to the tip and back. Their control points are shifted to
      // opposite sides of the midpoint, and that difference gives the leaf its width.
      p.Solid("M" + P(W / 2, 126) + "Q" + P((W / 2 + tx) / 2 - 10, (126 + ty) / 2 - 8) + " " + P(tx, ty) + "Q" +
                 P((W / 2 + tx) / 2 + 6, (126 + ty) / 2 + 8) + " " + P(W / 2, 126) + "Z",
             kLeaf, 2.5);
    }
    // side takes only the values -1 and 1, mirroring four trailing leaves that move outwards by 4
    // and down by 16 at a time.
    for (int side = -1; side <= 1; side += 2)
      for (int j = 0; j < 4; ++j)
        p.Solid(Ell(W / 2 + side * (44 + j * 4), 160 + j * 16, 10, 6), "#5aa862", 2);
    // The pot follows the cords and leaves, so its rim at 128 hides the cord ends at 130 and the
    // body covers the inner part of the trailing leaves.
    p.Solid("M" + P(42, 128) + "L" + P(W - 42, 128) + "Q" + P(W - 46, 182) + " " + P(W / 2, 186) + "Q" + P(46, 182) + " " + P(42, 128) + "Z",
           l.main);
    p.Highlight(RR(54, 136, 10, 30, 5), 0.3);
    p.Line("M" + P(W / 2, 186) + "L" + P(W / 2, 214), "#e8dcc4", 4);
    return;
  }
  // a round clock with a brass rim
  double cx = W / 2, cy = H / 2 + 6;
  p.WallShadow(Circ(cx, cy, 72), 5, 7);
  p.Solid(Circ(cx, cy, 72), l.metal, 5);
  p.Solid(Circ(cx, cy, 60), l.second, 3);
  for (int i = 0; i < 12; ++i) {
    // The angle counts from twelve o'clock: sine for x and minus cosine for y make it run
    // clockwise. For i = 3 it is 90 degrees, which lands at the right, on three o'clock.
    double a = i * 30 * 3.14159 / 180;
    // The quarter-hour marks start further in, at 42 instead of 48, and are thicker. All marks end
    // at 54, inside the face's radius of 60.
    double r0 = i % 3 == 0 ? 42 : 48;
    p.Line("M" + P(cx + std::sin(a) * r0, cy - std::cos(a) * r0) + "L" + P(cx + std::sin(a) * 54, cy - std::cos(a) * 54), l.accent, i % 3 == 0 ? 5 : 3);
  }
  // The hour hand is thick and about 31 long, the minute hand thinner and about 44. The hub comes
  // after both and covers the point where they start.
  p.Line("M" + P(cx, cy) + "L" + P(cx + 22, cy - 22), l.accent, 6);
  p.Line("M" + P(cx, cy) + "L" + P(cx - 6, cy - 44), l.accent, 4);
  p.Solid(Circ(cx, cy, 6), l.metal, 2);
  p.Highlight("M" + P(cx - 48, cy - 10) + "A50 50 0 0 1 " + P(cx - 10, cy - 48) + "L" + P(cx - 8, cy - 40) + "A42 42 0 0 0 " + P(cx - 40, cy - 8) + "Z", 0.5);
}

// ---- tub -----------------------------------------------------------------------------------------

void ClawFoot(RoomPainter& p, double x, double y, const std::string& metal, double dir) {
  // dir must be 1 or -1 and decides which way the toe points: it lands at x + 26 * dir, the heel
  // at x - 18 * dir. Tub passes -1 for the left foot and 1 for the right, so the toes point
  // outwards.
  p.Solid("M" + P(x - 16, y) + "L" + P(x + 16, y) + "Q" + P(x + 14 * dir + 4, y + 26) + " " + P(x + 26 * dir, y + 38) + "L" +
              P(x - 18 * dir, y + 38) + "Q" + P(x - 14 * dir, y + 20) + " " + P(x - 16, y) + "Z",
          metal, 3);
  p.Highlight(Ell(x - 4, y + 12, 4, 8), 0.5);
}

void Tub(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // clawfoot with a roll top and a telephone mixer
    p.ContactShadow(W / 2, H - 8, 220, 12);
    ClawFoot(p, 100, H - 46, l.metal, -1);
    ClawFoot(p, W - 100, H - 46, l.metal, 1);
    // The feet start at H - 46 and the tub's underside is at H - 34, so painting the body second
    // hides their upper 12. The feet end at H - 8, level with the shadow.
    p.Solid("M" + P(22, 78) + "L" + P(W - 22, 78) + "Q" + P(W - 30, H - 40) + " " + P(W - 110, H - 34) + "L" + P(110, H - 34) + "Q" +
               P(30, H - 40) + " " + P(22, 78) + "Z",
           l.second, 5);
    p.Highlight("M" + P(48, 100) + "Q" + P(60, 160) + " " + P(110, 176) + "L" + P(110, 164) + "Q" + P(72, 150) + " " + P(62, 100) + "Z", 0.25);
    // The roll top, from 62 to 90, covers the body's straight edge at 78. The mixer's posts come
    // later and reach 4 into it, so they look mounted on the rim.
    p.Solid(RR(12, 62, W - 24, 28, 14), l.porcelain, 4);
    p.Highlight(RR(30, 66, W - 120, 6, 3), 0.8);
    // Telephone mixer at the left end.
    p.Solid(RR(58, 44, 10, 22, 3), l.metal, 3);
    p.Solid(RR(92, 44, 10, 22, 3), l.metal, 3);
    p.Solid(RR(52, 32, 56, 14, 7), l.metal, 3);
    p.Line("M" + P(66, 26) + "Q" + P(80, 6) + " " + P(100, 22), room::Darker(l.metal, 0.45), 10);
    p.Line("M" + P(66, 26) + "Q" + P(80, 6) + " " + P(100, 22), l.metal, 6);
    return;
  }
  if (k == 1) {  // built in and clad in small tiles
    p.ContactShadow(W / 2, H - 4, 250, 8);
    p.Solid(RR(6, 74, W - 12, H - 78, 4), l.accent, 4);
    std::string grout;
    // Lines every 36 counted from the panel's left edge: 42, 78 and so on up to 510 for W = 520.
    // The horizontal ones count from 92, the ledge's lower edge, giving 128, 164 and 200, so full
    // tiles are square.
    for (double x = 6 + 36; x < W - 6; x += 36) grout += "M" + P(x, 92) + "L" + P(x, H - 6);
    for (double y = 92 + 36; y < H - 6; y += 36) grout += "M" + P(8, y) + "L" + P(W - 8, y);
    // All joints go out as one path, so the opacity applies once and the crossings do not turn
    // brighter than the lines.
    p.svg().Stroke(grout, "#ffffff", 3, "opacity=\"0.8\"");
    p.Highlight(RR(12, 96, W - 24, 10, 5), 0.25);
    // The ledge hides the top of the tiled panel, which begins at 74. The tap and towels are
    // painted afterwards, as they stand on it.
    p.Solid(RR(0, 60, W, 32, 6), l.porcelain, 4);
    p.Highlight(RR(10, 64, W - 20, 6, 3), 0.8);
    p.Solid(RR(W - 96, 18, 60, 16, 8), l.main, 3);
    p.Solid(RR(W - 74, 30, 14, 30, 4), l.main, 3);
    p.Solid(RR(W - 130, 36, 60, 10, 5), l.main, 3);
    // Rolled towels on the ledge.
    p.Solid(Circ(60, 46, 16), l.porcelain, 3);
    p.Solid(Circ(94, 46, 16), l.main, 3);
    return;
  }
  // freestanding oval on a plinth, with a floor-standing brass tap
  p.ContactShadow(W / 2 - 20, H - 8, 210, 12);
  // The plinth runs from 140 to 340, centred on 240 like the tub and not on W / 2 = 260. The shift
  // of 20 leaves room for the floor tap on the right.
  p.Solid(RR(140, H - 30, W - 320, 24, 8), l.second, 3);
  p.Solid("M" + P(40, 70) + "Q" + P(230, 52) + " " + P(440, 70) + "Q" + P(440, H - 26) + " " + P(240, H - 24) + "Q" + P(40, H - 26) + " " +
             P(40, 70) + "Z",
         l.main, 5);
  p.Highlight("M" + P(70, 96) + "Q" + P(80, 170) + " " + P(160, 190) + "L" + P(160, 176) + "Q" + P(100, 160) + " " + P(88, 96) + "Z", 0.3);
  // The rim has the body's full width, 40 to 440, and covers its bowed upper edge. The water is a
  // smaller ellipse inside it, and bubbles and duck have to come after the water.
  p.Solid(Ell(240, 70, 200, 16), l.porcelain, 4);
  Plain(p, Ell(240, 72, 184, 8), "#cfeff2");
  // Bubbles and a duck.
  p.Solid(Circ(150, 58, 14), "#ffffff", 2);
  p.Solid(Circ(176, 54, 10), "#ffffff", 2);
  p.Solid(Circ(300, 58, 12), "#ffffff", 2);
  p.Solid(Ell(340, 52, 20, 13), "#ffd84a", 2.5);
  // The duck is built up in order: body, head, beak, then the eye on top.
  p.Solid(Circ(352, 38, 10), "#ffd84a", 2.5);
  p.Solid("M" + P(360, 38) + "L" + P(372, 40) + "L" + P(360, 44) + "Z", "#ff9a3a", 2);
  p.svg().Circle(354, 35, 2, "#2a2a2a");
  // Floor tap.
  p.ContactShadow(W - 40, H - 8, 22, 5);
  p.Solid(RR(W - 58, H - 16, 36, 10, 4), l.metal, 3);
  // The column ends at H - 14, inside the base that spans H - 16 to H - 6, so no gap shows at the
  // floor.
  p.Solid(RR(W - 46, 46, 12, H - 60, 5), l.metal, 3);
  // The spout bends left and ends at W - 84 = 436, just inside the tub's right edge at 440. Both
  // are literals or offsets of their own, so moving the tub means checking this reach.
  p.Line("M" + P(W - 40, 50) + "Q" + P(W - 40, 20) + " " + P(W - 70, 22) + "L" + P(W - 84, 30), room::Darker(l.metal, 0.45), 12);
  p.Line("M" + P(W - 40, 50) + "Q" + P(W - 40, 20) + " " + P(W - 70, 22) + "L" + P(W - 84, 30), l.metal, 7);
  p.Highlight(RR(W - 44, 60, 3, H - 90, 1.5), 0.6);
}

// ---- ceiling lamp ----------------------------------------------------------------------------------

void RoofLamp(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  auto glow = p.svg().Radial("glow", {{0, "#fff6d0@0.8"}, {1, "#fff6d0@0"}});
  if (k == 0) {  // enamel dome on a cord
    p.Solid(RR(W / 2 - 22, 30, 44, 10, 5), l.metal, 3);
    p.Line("M" + P(W / 2, 40) + "L" + P(W / 2, 84), "#3a3a3a", 3);
    // The glow is centred on the dome's lower edge at 134 and painted before the dome, which hides
    // the upper part and leaves the light below the lamp.
    roomshell::Blob(p.svg(), glow, W / 2, 134, 80, 34);
    p.Solid(RR(W / 2 - 10, 78, 20, 14, 4), l.metal, 3);
    p.Solid("M" + P(W / 2 - 74, 134) + "Q" + P(W / 2 - 70, 86) + " " + P(W / 2, 86) + "Q" + P(W / 2 + 70, 86) + " " + P(W / 2 + 74, 134) + "Z",
           l.second, 4);
    p.Highlight("M" + P(W / 2 - 56, 120) + "Q" + P(W / 2 - 50, 98) + " " + P(W / 2 - 20, 94) + "L" + P(W / 2 - 24, 102) + "Q" + P(W / 2 - 44, 106) +
                " " + P(W / 2 - 46, 122) + "Z",
            0.4);
    // The rim covers the dome's lower edge, and the bulb is painted after it so that it hangs out
    // in front.
    p.Solid(RR(W / 2 - 78, 130, 156, 8, 4), l.metal, 3);
    p.Solid(Ell(W / 2, 140, 16, 10), "#fff3c0", 2);
    return;
  }
  if (k == 1) {  // three opal globes on rods of different lengths
    p.Solid(RR(W / 2 - 70, 30, 140, 10, 5), l.metal, 3);
    const double xs[3] = {W / 2 - 56, W / 2, W / 2 + 56}, ys[3] = {96, 118, 88};
    for (int i = 0; i < 3; ++i) {
      // The rod ends at the globe's top, its centre minus 24. The collar covers that joint, and
      // the globe then covers the collar's lower end.
      p.Line("M" + P(xs[i], 40) + "L" + P(xs[i], ys[i] - 24), l.metal, 4);
      p.svg().Circle(xs[i], ys[i], 38, glow);
      p.Solid(RR(xs[i] - 8, ys[i] - 30, 16, 10, 3), l.metal, 2.5);
      // The index goes into the name so that the three gradients in one picture get separate
      // names: opal0, opal1 and opal2.
      auto opal = p.svg().Radial("opal" + std::to_string(i), {{0, "#ffffff"}, {0.7, "#f3fbfb"}, {1, "#cfe6e6"}}, 40, 35, 60);
      p.svg().Circle(xs[i], ys[i], 24, opal, "stroke=\"" + room::Darker(l.main, 0.2) + "\" stroke-width=\"3\"");
      p.Highlight(Ell(xs[i] - 8, ys[i] - 9, 7, 4), 0.9);
    }
    return;
  }
  // a bar of three spots
  p.Solid(RR(W / 2 - 10, 26, 20, 12, 4), l.metal, 3);
  p.Solid(RR(W / 2 - 4, 36, 8, 24, 3), l.metal, 2.5);
  p.Solid(RR(14, 56, W - 28, 14, 7), l.main, 3);
  // Positive angles turn clockwise in SVG, which swings the lower end to the left. So 18 on the
  // left and -18 on the right make the outer spots fan outwards while the middle one hangs
  // straight.
  const double xs[3] = {48, W / 2, W - 48}, ang[3] = {18, 0, -18};
  for (int i = 0; i < 3; ++i) {
    // The pivot is at y 70, the bar's lower edge. The stem starts at 66, so it still overlaps the
    // bar after turning.
    p.svg().Group("transform=\"rotate(" + N(ang[i]) + " " + N(xs[i]) + " 70)\"");
    p.Solid(RR(xs[i] - 3, 66, 6, 14, 2), l.metal, 2);
    p.Solid("M" + P(xs[i] - 18, 80) + "L" + P(xs[i] + 18, 80) + "L" + P(xs[i] + 22, 128) + "L" + P(xs[i] - 22, 128) + "Z", l.main, 3);
    p.Solid(RR(xs[i] - 24, 124, 48, 8, 4), l.metal, 2.5);
    p.svg().Ellipse(xs[i], 136, 18, 6, "#fff3c0", "opacity=\"0.9\"");
    // The group must be closed in each pass; otherwise the next spot would be turned by the
    // previous angle as well.
    p.svg().End();
  }
}

// ---- side table --------------------------------------------------------------------------------------

void SideTable(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // a turned three-legged stool with a folded towel
    p.ContactShadow(W / 2, H - 8, 58, 9);
    // The feet splay by a quarter of the leg's distance from the centre: for x 44, 80 and 116 they
    // move by -9, 0 and 9. The list needs 44.0, because W is a double and all its elements must
    // have one type.
    for (double x : {44.0, W / 2, W - 44})
      p.Solid("M" + P(x - 6, 100) + "L" + P(x + 6, 100) + "L" + P(x + (x - W / 2) * 0.25 + 5, H - 6) + "L" + P(x + (x - W / 2) * 0.25 - 5, H - 6) + "Z",
             l.wood, 3);
    p.Line("M" + P(44, 150) + "L" + P(W - 44, 150), room::Darker(l.wood, 0.45), 8);
    p.Line("M" + P(44, 150) + "L" + P(W - 44, 150), l.wood, 4);
    // A darker ellipse 6 lower than the seat gives it thickness, and both cover the flat tops of
    // the legs at 100.
    p.Solid(Ell(W / 2, 96, 64, 14), room::Darker(l.wood, 0.1), 3);
    p.Solid(Ell(W / 2, 90, 64, 14), l.wood, 3);
    p.Solid(RR(W / 2 - 44, 60, 88, 28, 8), l.porcelain, 3);
    Plain(p, RR(W / 2 - 44, 70, 88, 6, 3), l.second);
    p.Solid(RR(W / 2 - 36, 40, 72, 22, 8), l.accent, 3);
    return;
  }
  if (k == 1) {  // a three-tier rolling cart
    p.ContactShadow(W / 2, H - 8, 66, 8);
    p.Solid(RR(22, 30, 8, H - 48, 4), l.main, 2.5);
    p.Solid(RR(W - 30, 30, 8, H - 48, 4), l.main, 2.5);
    // The trays' top edges at 56, 110 and 164 carry the contents below: 44 + 12 = 56, 96 + 14 =
    // 110 and 136 + 28 = 164. A moved tray needs its contents moved too.
    for (double y : {56.0, 110.0, 164.0}) {
      p.Solid(RR(14, y, W - 28, 14, 4), l.main, 3);
      p.Highlight(RR(18, y + 2, W - 36, 3, 1.5), 0.3);
    }
    Bottle(p, 50, 56, 20, 24, l.second, l.metal);
    Bottle(p, 80, 56, 16, 32, l.accent, l.metal);
    p.Solid(Circ(112, 44, 12), l.second, 2.5);
    p.Solid(Circ(58, 96, 14), l.second, 3);
    p.Solid(Circ(88, 96, 14), l.accent, 3);
    p.Solid(RR(36, 136, 88, 28, 8), l.metal, 3);
    p.Solid(Circ(28, H - 12, 9), "#3a3a44", 2.5);
    p.Solid(Circ(W - 28, H - 12, 9), "#3a3a44", 2.5);
    return;
  }
  // a wicker hamper with a lid and a towel peeking out
  p.ContactShadow(W / 2, H - 8, 62, 9);
  std::string body = "M" + P(24, 70) + "L" + P(W - 24, 70) + "L" + P(W - 36, H - 8) + "L" + P(36, H - 8) + "Z";
  p.Solid(body, "#d8b27a", 4);
  std::string weave;
  // The factor 0.1 follows the slope of the sides, which come in 12 over a height of 122 at H =
  // 200. The rows thus keep about 4 clear of the edge: at y 180 a row starts at 39 and the side is
  // near 35.
  for (double y = 84; y < H - 12; y += 12) weave += "M" + P(28 + (y - 70) * 0.1, y) + "L" + P(W - 28 - (y - 70) * 0.1, y);
  p.svg().Stroke(weave, "#a9804a", 2.5);
  // The uprights lean towards the centre by a tenth of their distance from it: the one at x 40
  // ends at 44, the one at 112 near 109.
  for (double x = 40; x < W - 30; x += 18) p.Line("M" + P(x, 74) + "L" + P(x + (W / 2 - x) * 0.1, H - 12), "#c49a60", 2);
  // The towel goes between body and lid. The lid covers it from 54 down, so only the folds above
  // that peek out.
  p.Solid("M" + P(50, 70) + "Q" + P(60, 40) + " " + P(80, 52) + "Q" + P(96, 36) + " " + P(104, 70) + "Z", l.main, 3);
  p.Solid(RR(14, 54, W - 28, 22, 10), "#c99c60", 4);
  p.Solid(RR(W / 2 - 18, 42, 36, 14, 7), l.accent, 3);
  p.Solid(RR(30, H - 70, W - 60, 10, 5), l.main, 2.5);
}

// Each row is a name, its draw function and the width and height the drawing is laid out for. Many
// coordinates in the functions are literals that fit just these sizes, so a new size means going
// through the function as well. The worn pieces refer to their items by the same names.
const Item kItems[] = {{"basin", Basin, 260, 300},         {"mirror", Mirror, 200, 260},
                       {"commode", Commode, 200, 440},     {"wallItem1", WallItem1, 160, 400},
                       {"wallItem2", WallItem2, 180, 140}, {"wallItem3", WallItem3, 160, 180},
                       {"wallItem4", WallItem4, 160, 220}, {"tub", Tub, 520, 240},
                       {"roofLamp", RoofLamp, 220, 160},   {"sideTable", SideTable, 160, 200}};

// The old pieces a fresh washroom shows: a chipped basin, a cracked mirror, a stained
// commode and a rusty tub.
const roomwear::Wear kWear[] = {
    {"basin", -2, 0.0, {{Mark::Crack, 0.42, 0.33, 0.12}, {Mark::Rust, 0.5, 0.45, 0.1}, {Mark::Stain, 0.35, 0.7, 0.09}}},
    {"mirror", 4, 0.0, {{Mark::Crack, 0.45, 0.4, 0.3}, {Mark::Stain, 0.62, 0.7, 0.1}, {Mark::Tape, 0.3, 0.2, 0.12}}},
    {"commode", -1.5, 0.0, {{Mark::Stain, 0.5, 0.82, 0.1}, {Mark::Rust, 0.45, 0.66, 0.08}, {Mark::Crack, 0.55, 0.9, 0.08}}},
    {"tub", 0, 0.04, {{Mark::Rust, 0.22, 0.45, 0.16}, {Mark::Rust, 0.78, 0.5, 0.14}, {Mark::Stain, 0.5, 0.55, 0.14},
                       {Mark::Crack, 0.6, 0.7, 0.12}}},
};

}  // namespace

// The single & is deliberate in effect: unlike &&, it runs all three steps even when one fails, so
// the remaining pictures are still written and the result is true only if all succeeded. C++ does
// not fix the order in which the operands run, so no step may rely on another having finished.
bool WashroomArt::Write(const std::string& dir) {
  return WriteShell(dir) & WriteItems(dir, tn::kWashroomPieces, std::size(tn::kWashroomPieces), kItems, std::size(kItems), kBands) &
         WriteWornItems(dir, tn::kWashroomPieces, std::size(tn::kWashroomPieces), kItems, std::size(kItems), kBands, kWear,
                        std::size(kWear));
}
