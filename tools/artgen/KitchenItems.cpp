// The kitchen's furniture: three looks of every item, drawn at their on-screen size.
#include <algorithm>
#include <iterator>
#include <string>

#include "KitchenArt.h"
#include "RoomItemKit.h"
#include "room/rooms/RoomLayoutKitchen.h"

using roomwear::Mark;

namespace {

using namespace roomitem;

// The kitchen's palette bands: sage, terracotta, butter, wood and a metal that runs from
// brass (Classic) to copper (Cozy); Modern takes steel and charcoal from extra bands.
const room::RoomBands kBands = {
    {105, 8, 0.18, 0.30, 0.55, 0.68},  // primary: sage
    {15, 4, 0.42, 0.55, 0.52, 0.62},   // secondary: terracotta
    {45, 4, 0.75, 0.85, 0.68, 0.78},   // accent: butter
    {30, 4, 0.40, 0.52, 0.50, 0.64},   // wood
    {36, 12, 0.20, 0.70, 0.52, 0.72},  // metal: brass to copper
};
// Steel and charcoal are picked by LookOf's Modern case alone, both at position 1. They stay
// outside kBands, so the colours that arrive through Style do not draw on them.
const room::Band kSteel = {205, 4, 0.08, 0.14, 0.70, 0.80};
const room::Band kCharcoal = {220, 4, 0.06, 0.10, 0.24, 0.30};
// LookOf picks from this band at the look's own index, so the three looks get three slightly
// different whites.
const room::Band kWhite = {42, 4, 0.30, 0.50, 0.955, 0.98};

// What each part of an item is painted with in a look: Classic leads with sage and white,
// Modern with white gloss, charcoal and steel, Cozy with terracotta, butter and copper.
struct Look {
  // LookOf fills these by position, and they share one type, so swapping two of them still
  // compiles and merely paints parts in the wrong colour. Keep this order and the three braced
  // lists in LookOf in step.
  std::string main, second, accent, metal, wood, white;
};
// Turns a Style into colours by role, so an item asks for "main" or "metal" without knowing which
// band it came from. An index other than 0 or 1 takes the Cozy colours, which matches the item
// functions: their last, unguarded section is the Cozy drawing.
Look LookOf(const Style& s) {
  std::string white = room::PickInBand(kWhite, s.index);
  // The mix has to come before the switch, because white also fills other roles: second in Classic
  // and main in Modern. Mixed later, those parts would stay bright on a worn piece.
  if (s.worn) white = room::Mix(white, "#b9a67a", 0.4);
  switch (s.index) {
    case 0:
      // Classic leaves s.accent out, so butter has no role here. The retro stove, which needs it,
      // picks it from the band itself.
      return {s.primary, white, s.secondary, s.metal, s.wood, white};
    case 1:
      // Modern leaves s.secondary, s.accent and s.metal unused: white takes the lead, the one
      // colour accent is s.primary, and steel replaces the brass-to-copper metal.
      return {white, room::PickInBand(kCharcoal, 1), s.primary, room::PickInBand(kSteel, 1), s.wood, white};
    default:
      return {s.secondary, s.accent, s.primary, s.metal, s.wood, white};
  }
}

// ---- shared parts of the counter run -----------------------------------------------------------

// Worktop at y 84..100 and toe kick; the body between is the caller's.
void Worktop(RoomPainter& p, double W, const std::string& top) {
  // The slab spans y 84 to 102 and overlaps the carcass, which starts at 98, so it is drawn after
  // the body to hide that edge. Things standing on the counter end at y 84.
  p.Solid(RR(2, 84, W - 4, 18, 4), top);
  p.Highlight(RR(8, 86, W - 16, 5, 2.5), 0.5);
}

// Draws the cupboard body that the fronts are then laid on, so it has to come first. The toe kick
// (244 to 258) goes down before the body (98 to 248), which hides its top 4 units. These heights
// are literals that suit H = 260; H itself moves just the shadow.
void Carcass(RoomPainter& p, double W, double H, const std::string& body) {
  p.ContactShadow(W / 2, H - 5, W / 2 - 6, 8);
  p.Solid(RR(10, 244, W - 20, 14, 3), room::Darker(body, 0.35), 3);
  p.Solid(RR(6, 98, W - 12, 150, 4), body);
}

// A shaker door or drawer front: frame with an inset panel.
void Shaker(RoomPainter& p, double x, double y, double w, double h, const std::string& c) {
  // The panel is inset by 9 on each side, so w and h must be greater than 18. The smallest front
  // in use, a drawer 36 high, keeps a panel 18 high.
  p.Solid(RR(x, y, w, h, 4), c, 3);
  p.svg().Rect(x + 9, y + 9, w - 18, h - 18, 3, room::Darker(c, 0.08), "stroke=\"" + room::Darker(c, 0.35) + "\" stroke-width=\"2.5\"");
  p.Highlight(RR(x + 4, y + 3, w - 8, 4, 2), 0.4);
}

// A flat gloss front with a reflection streak.
void Flat(RoomPainter& p, double x, double y, double w, double h, const std::string& c) {
  p.Solid(RR(x, y, w, h, 3), c, 3);
  // A slanted band given in fractions of the width: 15% to 30% along the bottom edge, 45% to 60%
  // along the top. It therefore stays inside the front at any size.
  p.Highlight("M" + P(x + w * 0.15, y + h) + "L" + P(x + w * 0.45, y) + "L" + P(x + w * 0.6, y) + "L" + P(x + w * 0.3, y + h) + "Z", 0.25);
}

// A plank front with grain lines.
void Plank(RoomPainter& p, double x, double y, double w, double h, const std::string& c) {
  p.Solid(RR(x, y, w, h, 4), c, 3);
  std::string grain;
  // Lines start 8 below the top, repeat every 9 and stop 4 short of the bottom: a front 36 high
  // gets three, at 8, 17 and 26. They are gathered into one path and stroked once. A front of 12
  // or less gets none.
  for (double gy = y + 8; gy < y + h - 4; gy += 9)
    grain += "M" + P(x + 6, gy) + "Q" + P(x + w * 0.4, gy - 3) + " " + P(x + w - 6, gy + 1);
  p.svg().Stroke(grain, room::Darker(c, 0.25), 1.6, "opacity=\"0.7\"");
}

// x and y are the centre. The glint sits up and to the left, as if lit from there.
void Knob(RoomPainter& p, double x, double y, const std::string& metal) {
  p.Solid(Circ(x, y, 6), metal, 2.5);
  p.Highlight(Circ(x - 2, y - 2, 2), 0.8);
}

// x and y mark where the bar starts along its length and its middle across it. To centre one, the
// caller subtracts half the length: Drawer passes W / 2 - 50 for a bar of 100.
void BarPull(RoomPainter& p, double x, double y, double len, bool vertical, const std::string& metal) {
  p.Solid(vertical ? RR(x - 3, y, 6, len, 3) : RR(x, y - 3, len, 6, 3), metal, 2.5);
}

// x is the middle of a pull 28 wide that reaches from y - 3 to y + 7. The flat top and curved
// lower edge give the half-cup shape.
void CupPull(RoomPainter& p, double x, double y, const std::string& metal) {
  p.Solid("M" + P(x - 14, y - 3) + "L" + P(x + 14, y - 3) + "Q" + P(x + 12, y + 7) + " " + P(x, y + 7) + "Q" + P(x - 12, y + 7) + " " +
             P(x - 14, y - 3) + "Z",
         metal, 2.5);
}

// x is the foot of the tap, not the spout. The neck rises to y 16 and bends 44 to the left, ending
// at y 38, so callers pass an x right of the middle: W / 2 + 10 puts the outlet at W / 2 - 34.
// With bridge it gets a crossbar and two valves, otherwise a single side lever.
void GooseneckTap(RoomPainter& p, double x, const std::string& metal, bool bridge) {
  std::string neck = "M" + P(x, 86) + "L" + P(x, 40) + "Q" + P(x, 16) + " " + P(x - 24, 16) + "Q" + P(x - 44, 16) + " " + P(x - 44, 38);
  // The same path is stroked twice, dark at 12 and then metal at 7, which leaves a dark rim of 2.5
  // along both sides. The wide stroke must come first or it would cover the metal.
  p.Line(neck, room::Darker(metal, 0.45), 12);
  p.Line(neck, metal, 7);
  p.Solid(RR(x - 12, 78, 24, 8, 3), metal, 2.5);
  if (bridge) {
    p.Line("M" + P(x - 26, 62) + "L" + P(x + 26, 62), room::Darker(metal, 0.45), 9);
    p.Line("M" + P(x - 26, 62) + "L" + P(x + 26, 62), metal, 5);
    for (double hx : {x - 26, x + 26}) {
      p.Solid(RR(hx - 4, 58, 8, 28, 3), metal, 2.5);
      p.Solid("M" + P(hx - 10, 52) + "L" + P(hx + 10, 52) + "L" + P(hx + 6, 58) + "L" + P(hx - 6, 58) + "Z", metal, 2.5);
    }
  } else {
    p.Solid(RR(x + 4, 46, 16, 6, 3), metal, 2.5);
  }
}

// ---- basin with counter ------------------------------------------------------------------------

void Basin(RoomPainter& p, const Style& st, double W, double H) {
  // Like the other item functions, this one returns at the end of looks 0 and 1 and lets the rest
  // fall through to the Cozy drawing. Parts are painted back to front, so the order of calls
  // decides what covers what.
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // farmhouse: an apron-front sink set into sage cupboards
    Carcass(p, W, H, l.main);
    // The doors start at y 154 to leave room for the apron, which ends at 152. At W = 280 they
    // span x 16 to 136 and 144 to 264, and the knobs at 126 and 154 sit 10 in from the inner
    // edges.
    Shaker(p, 16, 154, (W - 40) / 2, 86, l.main);
    Shaker(p, W / 2 + 4, 154, (W - 40) / 2, 86, l.main);
    Knob(p, W / 2 - 14, 170, l.metal);
    Knob(p, W / 2 + 14, 170, l.metal);
    Worktop(p, W, l.wood);
    // Drawn after the worktop so that its front cuts through the slab's edge and hangs over the
    // cupboard, which is what makes it an apron sink rather than an inset one.
    p.Solid(RR(54, 90, W - 108, 62, 8), l.white, 4);
    p.Highlight(RR(62, 96, W - 124, 8, 4), 0.8);
    p.Line("M" + P(62, 140) + "L" + P(W - 62, 140), room::Darker(l.white, 0.25), 3);
    GooseneckTap(p, W / 2 + 10, l.metal, true);
    // A tea towel over the apron.
    p.Solid("M" + P(W - 92, 96) + "L" + P(W - 64, 96) + "L" + P(W - 62, 176) + "Q" + P(W - 78, 182) + " " + P(W - 94, 176) + "Z", l.accent, 3);
    Plain(p, RR(W - 92, 150, 28, 5, 2), l.white);
    return;
  }
  if (k == 1) {  // steel: an inset steel bowl under a tall pull-down tap
    Carcass(p, W, H, l.main);
    Flat(p, 14, 106, (W - 36) / 2, 134, l.main);
    Flat(p, W / 2 + 4, 106, (W - 36) / 2, 134, l.main);
    BarPull(p, W / 2 - 20, 114, 60, true, l.metal);
    BarPull(p, W / 2 + 20, 114, 60, true, l.metal);
    Worktop(p, W, l.second);
    // Just a thin strip of the inset bowl shows. It comes after the worktop because it crosses the
    // slab's lower edge at y 102.
    p.Solid(RR(60, 100, W - 120, 10, 3), l.metal, 2.5);
    // The neck climbs at W / 2 + 40, crosses to the left near the top and drops to y 30. The spray
    // head drawn afterwards begins at y 28, so it hides the open end of the stroke.
    std::string neck = "M" + P(W / 2 + 40, 86) + "L" + P(W / 2 + 40, 10) + "Q" + P(W / 2 + 40, 4) + " " + P(W / 2 + 32, 4) + "L" + P(W / 2 + 2, 6) +
                       "L" + P(W / 2 + 2, 30);
    p.Line(neck, room::Darker(l.metal, 0.45), 12);
    p.Line(neck, l.metal, 7);
    p.Solid(RR(W / 2 - 4, 28, 12, 16, 4), l.metal, 2.5);
    p.Solid(RR(W / 2 + 30, 78, 20, 8, 3), l.metal, 2.5);
    // Soap and a glass.
    p.Solid(RR(40, 50, 22, 34, 7), l.accent, 2.5);
    p.Solid(RR(46, 40, 10, 12, 3), l.metal, 2);
    p.Solid(RR(72, 56, 20, 28, 4), "#dff0f2", 2);
    return;
  }
  // composite: a stone-coloured sink in terracotta cupboards, copper tap
  Carcass(p, W, H, l.main);
  Plank(p, 16, 110, (W - 40) / 2, 130, l.main);
  Plank(p, W / 2 + 4, 110, (W - 40) / 2, 130, l.main);
  CupPull(p, W / 2 - 22, 124, l.metal);
  CupPull(p, W / 2 + 22, 124, l.metal);
  Worktop(p, W, l.wood);
  // The sink's rim crosses the front of the slab, from y 96 to 108, so it too has to follow
  // Worktop.
  p.Solid(RR(56, 96, W - 112, 12, 4), "#5d5650", 2.5);
  GooseneckTap(p, W / 2 + 10, l.metal, false);
  p.Solid(RR(W / 2 + 2, 70, 8, 14, 2), l.metal, 2);
  // A potted herb and a dish brush.
  Plant(p, 44, 84, 22, l.second);
  p.Solid(RR(W - 54, 52, 10, 32, 4), l.wood, 2.5);
  p.Solid(RR(W - 60, 42, 22, 14, 5), l.second, 2.5);
}

// ---- drawer base units -----------------------------------------------------------------------------

void Drawer(RoomPainter& p, const Style& st, double W, double H) {
  // The three looks share the same carcass here, so it is painted before the branches. The worktop
  // waits until the fronts are done.
  const Look l = LookOf(st);
  const int k = st.index;
  Carcass(p, W, H, l.main);
  // Two columns with a gap of 8 and side margins of 14. At W = 280 a column is 122 wide, so they
  // span 14 to 136 and 144 to 266.
  double colW = (W - 36) / 2;
  if (k == 0) {  // shaker drawers with cup pulls
    for (int c = 0; c < 2; ++c) {
      double x = 14 + c * (colW + 8);
      // Tops and heights belong together by index: 106 to 142, 146 to 190 and 194 to 242. That
      // leaves gaps of 4 and keeps the lowest front inside the carcass, which ends at 248.
      const double ys[3] = {106, 146, 194}, hs[3] = {36, 44, 48};
      for (int r = 0; r < 3; ++r) {
        Shaker(p, x, ys[r], colW, hs[r], l.main);
        CupPull(p, x + colW / 2, ys[r] + 14, l.metal);
      }
    }
    Worktop(p, W, l.wood);
    // A bread board and a jar of spoons.
    p.Solid(RR(30, 44, 90, 40, 10), l.wood, 3);
    p.Solid(Circ(40, 54, 5), room::Darker(l.wood, 0.3), 2);
    p.Solid(RR(W - 80, 40, 34, 44, 8), l.white, 3);
    p.Line("M" + P(W - 70, 42) + "L" + P(W - 76, 10) + "M" + P(W - 60, 42) + "L" + P(W - 58, 6) + "M" + P(W - 52, 42) + "L" + P(W - 42, 14),
           l.wood, 5);
    return;
  }
  if (k == 1) {  // handleless gloss drawers with a steel rail
    // One wide column with gaps of 6 instead of 4, but the same start (106) and end (242) as the
    // other looks, so the fronts line up with the carcass in the same way.
    const double ys[3] = {106, 152, 200}, hs[3] = {40, 42, 42};
    for (int r = 0; r < 3; ++r) {
      Flat(p, 14, ys[r], W - 28, hs[r], l.main);
      BarPull(p, W / 2 - 50, ys[r] + 10, 100, false, l.metal);
    }
    Worktop(p, W, l.second);
    // A steel kettle.
    p.Solid("M" + P(70, 84) + "L" + P(74, 46) + "Q" + P(96, 34) + " " + P(118, 46) + "L" + P(122, 84) + "Z", l.metal, 3);
    p.Solid("M" + P(74, 48) + "Q" + P(64, 54) + " " + P(56, 40), room::Darker(l.metal, 0.4), 2);
    p.Line("M" + P(78, 44) + "Q" + P(96, 16) + " " + P(114, 44), l.second, 6);
    p.Highlight(RR(80, 52, 6, 24, 3), 0.6);
    p.Solid(RR(170, 64, 60, 20, 6), l.accent, 3);
    p.Solid(Circ(188, 58, 9), l.second, 2);
    return;
  }
  // wooden drawers with round knobs and crocks on top
  for (int c = 0; c < 2; ++c) {
    double x = 14 + c * (colW + 8);
    const double ys[3] = {106, 146, 194}, hs[3] = {36, 44, 48};
    for (int r = 0; r < 3; ++r) {
      Plank(p, x, ys[r], colW, hs[r], l.wood);
      // The knob goes to the middle of the drawer, so it follows the three different heights,
      // unlike the cup pulls above, which hang a fixed 14 below the top edge.
      Knob(p, x + colW / 2, ys[r] + hs[r] / 2, l.second);
    }
  }
  // The drawer fronts already use l.wood, so the top is lightened to stand out from them.
  Worktop(p, W, room::Lighter(l.wood, 0.15));
  p.Solid(RR(30, 40, 46, 44, 12), l.main, 3);
  p.Solid(RR(36, 32, 34, 10, 4), l.second, 2.5);
  p.Solid(RR(86, 52, 36, 32, 10), l.second, 3);
  p.Solid(RR(90, 46, 28, 8, 3), l.main, 2.5);
  Plant(p, W - 60, 84, 26, l.main);
}

// ---- stove -----------------------------------------------------------------------------------------

void OvenWindow(RoomPainter& p, double x, double y, double w, double h, const std::string& frame) {
  // The pane goes down first, then its reflection, then the frame as an unfilled outline. With the
  // frame last, neither the pane nor the streak can paint over the metal edge.
  p.Solid(RR(x, y, w, h, 8), "#3a3330", 3);
  p.Highlight("M" + P(x + w * 0.12, y + h - 4) + "L" + P(x + w * 0.42, y + 4) + "L" + P(x + w * 0.56, y + 4) + "L" + P(x + w * 0.26, y + h - 4) + "Z", 0.22);
  p.svg().Rect(x, y, w, h, 8, "none", "stroke=\"" + frame + "\" stroke-width=\"3\"");
}

// The retro and gas ranges stand free and draw their own shadow, base and body. The induction look
// is built in and uses Carcass and Worktop, so a change to those two affects this one look of the
// stove.
void Stove(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // retro range in butter enamel with a backguard and chrome trim
    // The range is butter although Classic's Look holds no butter, so the colour is taken straight
    // from the accent band. PickInBand is not told about st.worn, which is why the ageing is
    // applied separately on the next line.
    std::string enamel = room::PickInBand(kBands.accent, 0);
    if (st.worn) enamel = roomwear::Aged(enamel);
    p.ContactShadow(W / 2, H - 5, W / 2 - 10, 8);
    p.Solid(RR(22, H - 22, 14, 18, 4), l.metal, 2.5);
    p.Solid(RR(W - 36, H - 22, 14, 18, 4), l.metal, 2.5);
    // Backguard, hob slab and oven body overlap by a few units (24 to 86, 84 to 104, 100 to 246),
    // and the later one covers the joint. Reordering them would expose the rounded lower corners
    // of the part behind.
    p.Solid(RR(8, 24, W - 16, 62, 18), enamel, 4);
    p.Solid(Circ(W / 2, 50, 16), l.white, 3);
    p.Line("M" + P(W / 2, 50) + "L" + P(W / 2, 40) + "M" + P(W / 2, 50) + "L" + P(W / 2 + 8, 54), "#4a4440", 2.5);
    // 38 and 70 are written as doubles because the elements of a braced list in a range-for must
    // share one type, and W is a double. At W = 250 the dials sit at 38, 70, 180 and 212, two on
    // either side of the clock.
    for (double x : {38.0, 70.0, W - 70, W - 38}) p.Solid(Circ(x, 54, 9), l.white, 3);
    p.Solid(RR(4, 84, W - 8, 20, 6), "#e8e6e0", 3);
    p.Solid(RR(8, 100, W - 16, 146, 18), enamel, 4);
    OvenWindow(p, 40, 132, W - 80, 66, l.metal);
    p.Solid(RR(36, 114, W - 72, 10, 5), l.metal, 3);
    p.Solid(RR(22, 212, W - 44, 22, 8), room::Darker(enamel, 0.06), 3);
    p.Highlight(RR(16, 104, 10, 100, 5), 0.4);
    return;
  }
  if (k == 1) {  // induction hob over a built-in oven
    Carcass(p, W, H, l.main);
    p.Solid(RR(16, 108, W - 32, 130, 6), l.second, 3);
    p.Solid(RR(22, 114, W - 44, 22, 4), room::Darker(l.second, 0.2), 2);
    p.svg().Rect(W / 2 - 24, 120, 48, 10, 3, "#7fe0d0", "opacity=\"0.85\"");
    OvenWindow(p, 30, 146, W - 60, 78, l.metal);
    p.Solid(RR(40, 140, W - 80, 8, 4), l.metal, 2.5);
    Worktop(p, W, l.second);
    // The glass hob spans y 78 to 88, across the worktop's top edge at 84, so it must follow
    // Worktop. The glows at y 82 lie on it, and the pan ends at 78, on its upper edge.
    p.Solid(RR(16, 78, W - 32, 10, 3), room::Darker(l.second, 0.3), 2.5);
    p.svg().Ellipse(70, 82, 30, 3, "#ff8a5a", "opacity=\"0.7\"");
    p.svg().Ellipse(W - 70, 82, 30, 3, "#ff8a5a", "opacity=\"0.4\"");
    // A pan on the hob.
    p.Solid(RR(40, 56, 64, 22, 6), l.second, 3);
    p.Solid(RR(100, 62, 44, 8, 4), l.second, 2.5);
    return;
  }
  // black gas range with brass knobs, grates, flames and a copper kettle
  const std::string iron = "#33302e";
  p.ContactShadow(W / 2, H - 5, W / 2 - 8, 8);
  p.Solid(RR(14, H - 16, W - 28, 12, 3), room::Darker(iron, 0.2), 3);
  p.Solid(RR(6, 96, W - 12, 152, 8), iron, 4);
  // Spreads four knobs evenly between equal margins of 36: at W = 250 they land at 36, 95.3, 154.7
  // and 214.
  for (int i = 0; i < 4; ++i) p.Solid(Circ(36 + i * (W - 72) / 3.0, 116, 9), l.metal, 3);
  OvenWindow(p, 34, 140, W - 68, 70, l.metal);
  p.Solid(RR(30, 216, W - 60, 10, 5), l.metal, 3);
  p.Highlight(RR(12, 102, 8, 130, 4), 0.18);
  p.Solid(RR(2, 86, W - 4, 14, 4), room::Lighter(iron, 0.1), 3);
  p.Line("M" + P(20, 80) + "L" + P(W / 2 - 10, 80) + "M" + P(W / 2 + 10, 80) + "L" + P(W - 20, 80), room::Lighter(iron, 0.15), 6);
  // The burners sit at 66 and W - 66. The kettle is centred on the right one and painted later,
  // down to y 80, so of that flame just the foot between 80 and 84 stays visible.
  for (double fx : {66.0, W - 66}) {
    p.svg().Path("M" + P(fx - 14, 84) + "Q" + P(fx - 12, 70) + " " + P(fx - 6, 76) + "Q" + P(fx, 62) + " " + P(fx + 6, 76) + "Q" +
                 P(fx + 12, 70) + " " + P(fx + 14, 84) + "Z",
             "#6fb4ff", "opacity=\"0.9\"");
  }
  // Copper kettle on the right burner.
  p.Solid("M" + P(W - 102, 80) + "Q" + P(W - 104, 44) + " " + P(W - 66, 42) + "Q" + P(W - 28, 44) + " " + P(W - 30, 80) + "Z", l.metal, 3);
  p.Line("M" + P(W - 96, 50) + "Q" + P(W - 66, 12) + " " + P(W - 36, 50), room::Darker(l.metal, 0.4), 5);
  p.Solid("M" + P(W - 102, 62) + "L" + P(W - 122, 46) + "L" + P(W - 118, 42) + "L" + P(W - 98, 54) + "Z", l.metal, 2.5);
  p.Highlight(RR(W - 90, 50, 6, 20, 3), 0.6);
}

// ---- utensils rail -------------------------------------------------------------------------------

void Rail(RoomPainter& p, double W, double y, const std::string& metal) {
  // The end brackets cover x 10 to 24 and their mirror image. The rail starts at 14, so its ends
  // lie within the brackets.
  p.Solid(RR(10, y - 9, 14, 18, 5), metal, 2.5);
  p.Solid(RR(W - 24, y - 9, 14, 18, 5), metal, 2.5);
  p.Line("M" + P(14, y) + "L" + P(W - 14, y), room::Darker(metal, 0.45), 9);
  p.Line("M" + P(14, y) + "L" + P(W - 14, y), metal, 5);
}

// An S-shaped hook from y - 4 down to y + 18. For the brass rail y is 22, so the hook ends at 40
// and the tools, which start at 38 and are drawn later, cover its tip.
void Hook(RoomPainter& p, double x, double y, const std::string& metal) {
  p.Line("M" + P(x, y - 4) + "Q" + P(x + 6, y + 2) + " " + P(x, y + 8) + "Q" + P(x - 6, y + 14) + " " + P(x, y + 18), room::Darker(metal, 0.3), 3);
}

void Utensils(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // brass rail of ladles, a whisk and a tea towel
    Rail(p, W, 20, l.metal);
    // These are also the centre lines of the four tools below, whose positions are written out
    // again as literals: the ladle handle at 40, 8 wide, is centred on 44. Move a hook and its
    // tool has to move with it.
    const double xs[4] = {44, 82, 120, 158};
    for (double x : xs) Hook(p, x, 22, l.metal);
    p.Solid(RR(40, 38, 8, 44, 4), l.wood, 2.5);
    p.Solid(Ell(44, 88, 14, 10), l.metal, 3);
    p.Solid(RR(78, 38, 8, 40, 4), l.wood, 2.5);
    p.Solid(RR(72, 76, 20, 26, 4), l.white, 3);
    p.Line("M" + P(120, 38) + "L" + P(120, 56), l.metal, 4);
    // Two nested ellipses in a single unfilled path form the whisk's wires. Solid would fill them
    // and turn the whisk into a paddle.
    p.svg().Path(Ell(120, 78, 11, 22) + Ell(120, 78, 5, 22), "none", "stroke=\"" + room::Darker(l.metal, 0.3) + "\" stroke-width=\"2.5\"");
    p.Solid(RR(154, 38, 8, 40, 4), l.wood, 2.5);
    p.Solid(Ell(158, 86, 12, 8), l.metal, 3);
    p.Solid("M" + P(184, 18) + "L" + P(218, 18) + "L" + P(220, 96) + "Q" + P(201, 102) + " " + P(182, 96) + "Z", l.main, 3);
    Plain(p, RR(184, 70, 34, 6, 3), l.accent);
    Plain(p, RR(184, 80, 34, 3, 1.5), l.accent);
    return;
  }
  if (k == 1) {  // a magnetic steel strip of knives
    p.WallShadow(RR(16, 16, W - 32, 22, 6));
    p.Solid(RR(16, 16, W - 32, 22, 6), l.second, 3);
    p.Highlight(RR(22, 19, W - 44, 4, 2), 0.3);
    // Parallel arrays: entry i of xs places a knife and entry i of lens gives its blade length.
    // The loop count of 6 must match both.
    const double xs[6] = {42, 72, 102, 134, 166, 196}, lens[6] = {58, 76, 66, 84, 52, 70};
    for (int i = 0; i < 6; ++i) {
      double x = xs[i];
      p.Solid(RR(x - 6, 8, 12, 30, 4), i % 2 ? l.second : l.wood, 2.5);
      // The right edge runs the full length and the left one stops 22 sooner, so the blade tapers
      // to a point on the right. For a length of 58 from y 38, the edges end at 96 and 74.
      p.Solid("M" + P(x - 6, 38) + "L" + P(x + 7, 38) + "L" + P(x + 7, 38 + lens[i]) + "Q" + P(x - 4, 38 + lens[i] - 6) + " " + P(x - 6, 38 + lens[i] - 22) + "Z",
             l.metal, 2.5);
      p.Highlight(RR(x + 2, 42, 3, lens[i] - 14, 1.5), 0.6);
    }
    return;
  }
  // a wooden rail of hanging copper pans
  p.Solid(RR(6, 10, W - 12, 18, 6), l.wood, 3);
  p.Highlight(RR(10, 12, W - 20, 4, 2), 0.3);
  const double xs[3] = {54, 124, 192}, rs[3] = {30, 36, 26};
  for (int i = 0; i < 3; ++i) {
    Hook(p, xs[i], 28, "#555555");
    // Adding the radius keeps the top of each pan at y 62 whatever its size: a radius of 30 gives
    // a centre at 92. The handle reaches down to 68, so the pan drawn over it hides its lower end.
    double cy = 50 + rs[i] + 12;
    p.Solid(RR(xs[i] - 5, 44, 10, 24, 4), l.metal, 2.5);
    p.Solid(Circ(xs[i], cy, rs[i]), l.metal, 3.5);
    // The lighter disc is 8 smaller than the pan, which leaves a rim of that width, so a radius
    // has to be greater than 8.
    p.Solid(Circ(xs[i], cy, rs[i] - 8), room::Lighter(l.metal, 0.18), 2);
    p.Highlight(Ell(xs[i] - rs[i] * 0.35, cy - rs[i] * 0.35, rs[i] * 0.25, rs[i] * 0.15), 0.6);
  }
}

// ---- fridge --------------------------------------------------------------------------------------

void Fridge(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // retro rounded in sage with a chrome lever handle
    p.ContactShadow(W / 2, H - 6, 86, 10);
    p.Solid(RR(30, H - 22, 14, 18, 4), l.metal, 2.5);
    p.Solid(RR(W - 44, H - 22, 14, 18, 4), l.metal, 2.5);
    // A path instead of a rounded rectangle, because the top arches across the whole width while
    // the bottom corners stay square. The body ends at H - 18 and is painted after the feet, which
    // start at H - 22, so they appear tucked under it.
    p.Solid("M" + P(14, H - 18) + "L" + P(14, 80) + "Q" + P(14, 12) + " " + P(W / 2, 12) + "Q" + P(W - 14, 12) + " " + P(W - 14, 80) + "L" +
               P(W - 14, H - 18) + "Z",
           l.main, 5);
    // This line divides the freezer door from the main door. The handles at 70 to 116 and 150 to
    // 230 lie on either side of it and must move if it does.
    p.Line("M" + P(18, 130) + "L" + P(W - 18, 130), room::Darker(l.main, 0.45), 4);
    p.Solid(RR(W - 44, 70, 14, 46, 7), l.metal, 3);
    p.Solid(RR(W - 44, 150, 14, 80, 7), l.metal, 3);
    p.Solid(RR(W / 2 - 28, 100, 56, 12, 6), l.metal, 2.5);
    p.Highlight("M" + P(30, H - 40) + "L" + P(30, 80) + "Q" + P(30, 34) + " " + P(64, 26) + "L" + P(66, 36) + "Q" + P(42, 44) + " " + P(42, 80) + "L" + P(42, H - 40) + "Z", 0.35);
    return;
  }
  if (k == 1) {  // steel double doors with long bars and a water dispenser
    p.ContactShadow(W / 2, H - 6, 96, 10);
    p.Solid(RR(4, 8, W - 8, H - 16, 8), l.metal, 4);
    p.Line("M" + P(W / 2, 12) + "L" + P(W / 2, H - 12), room::Darker(l.metal, 0.45), 3);
    p.Line("M" + P(8, H - 70) + "L" + P(W - 8, H - 70), room::Darker(l.metal, 0.45), 3);
    // The bars sit on a body painted in the same steel, so they are lightened to stay visible.
    BarPull(p, W / 2 - 14, 60, 200, true, room::Lighter(l.metal, 0.3));
    BarPull(p, W / 2 + 14, 60, 200, true, room::Lighter(l.metal, 0.3));
    p.Solid(RR(28, 110, 50, 70, 6), l.second, 3);
    p.svg().Rect(36, 118, 34, 8, 2, "#7fe0d0", "opacity=\"0.9\"");
    p.Solid(RR(44, 140, 18, 26, 3), room::Darker(l.second, 0.2), 2);
    BarPull(p, 60, H - 52, 80, false, room::Lighter(l.metal, 0.3));
    // Faint slanted streaks at a fixed spacing of 26: at W = 200 there are seven, from x 16 to
    // 172, and the last one still ends inside the door. Painted last, they run over the handles
    // and the dispenser too.
    for (double x = 16; x < W - 10; x += 26)
      p.Highlight("M" + P(x, H - 80) + "L" + P(x + 10, 16) + "L" + P(x + 13, 16) + "L" + P(x + 3, H - 80) + "Z", 0.12);
    return;
  }
  // pastel butter two-door with magnets, a note and a fruit bowl on top
  const std::string pastel = room::PickInBand(kBands.accent, 1);
  p.ContactShadow(W / 2, H - 6, 80, 10);
  p.Solid(RR(18, 70, W - 36, H - 78, 22), pastel, 5);
  p.Line("M" + P(22, 200) + "L" + P(W - 22, 200), room::Darker(pastel, 0.45), 4);
  p.Solid(RR(32, 150, 12, 40, 6), l.wood, 3);
  p.Solid(RR(32, 212, 12, 60, 6), l.wood, 3);
  p.Solid(RR(W / 2 - 20, 230, 50, 60, 3), l.white, 2.5);
  // Four lines of writing at y 246 to 276, within the note's 230 to 290. The magnet comes after
  // the note so that it overlaps the top edge and seems to hold it.
  for (int i = 0; i < 4; ++i) p.Line("M" + P(W / 2 - 12, 246 + i * 10) + "L" + P(W / 2 + 22, 246 + i * 10), "#c8b8a0", 2);
  p.Solid(Circ(W / 2 + 4, 232, 6), l.main, 2);
  p.Solid(Circ(W - 50, 110, 10), l.accent, 2.5);
  p.Solid(Shapes::Star(W - 70, 150, 12, 5), l.main, 2.5);
  p.Solid(Shapes::Heart(W - 48, 300, 20, 18), l.main, 2.5);
  p.Highlight(RR(26, 84, 10, 100, 5), 0.4);
  // Fruit bowl on top.
  p.Solid(Circ(W / 2 - 18, 52, 12), l.main, 2.5);
  p.Solid(Circ(W / 2 + 4, 48, 13), "#f2a33a", 2.5);
  p.Solid(Circ(W / 2 + 24, 54, 11), l.accent, 2.5);
  // The bowl follows the fruit so that its front hides their lower halves. Its base at y 72
  // overlaps the fridge's top at 70, so it does not float.
  p.Solid("M" + P(W / 2 - 44, 56) + "L" + P(W / 2 + 44, 56) + "Q" + P(W / 2 + 38, 72) + " " + P(W / 2, 72) + "Q" + P(W / 2 - 38, 72) + " " + P(W / 2 - 44, 56) + "Z",
         l.wood, 3);
}

// ---- wall cabinets: one template, three widths ----------------------------------------------------

void Plates(RoomPainter& p, double x, double bottom, const std::string& c, const std::string& rim) {
  // Plates, Cup and Jar take the height of the surface they stand on and build upwards from it,
  // with y growing downwards. Here the centre is 18 above bottom and the vertical radius is 18, so
  // the plate just touches the shelf.
  p.Solid(Ell(x, bottom - 18, 16, 18), c, 2.5);
  p.Line(Ell(x, bottom - 18, 10, 12), rim, 2);
}

// x is the middle of the body, which reaches 9 to either side. The handle bulges to about x +
// 12.5, so a cup needs more room on its right.
void Cup(RoomPainter& p, double x, double bottom, const std::string& c) {
  p.Solid(RR(x - 9, bottom - 16, 18, 16, 4), c, 2.5);
  p.Line("M" + P(x + 9, bottom - 12) + "Q" + P(x + 16, bottom - 8) + " " + P(x + 9, bottom - 4), room::Darker(c, 0.4), 2.5);
}

// h is the body alone. The lid rises 7 above it, so a jar of 30 takes 37 in total. The label is
// sized from h and scales with the jar.
void Jar(RoomPainter& p, double x, double bottom, double h, const std::string& c, const std::string& lid) {
  p.Solid(RR(x - 12, bottom - h, 24, h, 6), c, 2.5);
  p.Solid(RR(x - 13, bottom - h - 7, 26, 9, 3), lid, 2);
  Plain(p, RR(x - 8, bottom - h * 0.6, 16, h * 0.25, 2), "#ffffff", 0.6);
}

void WallCabin(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  // The widths in kItems give three doors at 260, two at 200 and one at 150.
  int doors = W > 220 ? 3 : (W > 160 ? 2 : 1);
  // Takes off margins of 12 at both sides and gaps of 6 between doors, then shares out the rest:
  // about 74.7 at W = 260, 85 at 200 and 126 at 150. The last door thus ends at W - 12.
  double dw = (W - 24 - (doors - 1) * 6) / doors;
  if (k == 0) {  // glazed doors showing china, with a crown
    p.WallShadow(RR(4, 6, W - 8, H - 12, 4));
    p.Solid(RR(8, 12, W - 16, H - 20, 4), l.main);
    for (int d = 0; d < doors; ++d) {
      double x = 12 + d * (dw + 6);
      p.Solid(RR(x, 26, dw, H - 44, 4), l.main, 3);
      p.svg().Rect(x + 10, 36, dw - 20, H - 64, 3, "#eef5ec");
      p.Line("M" + P(x + 10, 36 + (H - 64) / 2) + "L" + P(x + dw - 10, 36 + (H - 64) / 2), room::Darker(l.main, 0.3), 3);
      // The shelf halves the pane: at H = 150 it lies at y 79. China on it stands at 77, and the
      // lower row stands at 120, just above the pane's end at 122.
      double shelf = 36 + (H - 64) / 2;
      Plates(p, x + dw / 2 - 8, shelf - 2, l.white, l.accent);
      Cup(p, x + dw / 2 + 14, shelf - 2, l.accent);
      Cup(p, x + dw / 2 - 10, 36 + H - 66, l.white);
      Jar(p, x + dw / 2 + 14, 36 + H - 66, 22, l.second, l.metal);
      // The glare is painted after the china so that the china looks as if it is behind glass. The
      // frame comes last and tidies the edges of the pane, the shelf line and the glare.
      p.Highlight("M" + P(x + 14, 36 + H - 64) + "L" + P(x + dw * 0.55, 36) + "L" + P(x + dw * 0.7, 36) + "L" + P(x + 26, 36 + H - 64) + "Z", 0.3);
      p.svg().Rect(x + 10, 36, dw - 20, H - 64, 3, "none", "stroke=\"" + room::Darker(l.main, 0.4) + "\" stroke-width=\"3\"");
      // Even doors carry the knob on their right edge and odd ones on their left, so on a two-door
      // cabinet the knobs meet in the middle.
      Knob(p, d % 2 == 0 ? x + dw - 8 : x + 8, H / 2 + 6, l.metal);
    }
    p.Solid(RR(2, 4, W - 4, 14, 4), l.main);
    p.Solid(RR(6, H - 14, W - 12, 10, 3), l.main, 3);
    return;
  }
  if (k == 1) {  // flat gloss doors with a light strip below
    // The light fades from 0.9 opacity to nothing over the bottom 14 units, starting exactly where
    // the metal rail drawn below ends, at H - 14.
    auto glow = p.svg().Linear("under", {{0, "#fff6d0@0.9"}, {1, "#fff6d0@0"}});
    p.svg().Rect(10, H - 14, W - 20, 14, 0, glow);
    p.WallShadow(RR(10, 14, W - 20, H - 30, 3));
    for (int d = 0; d < doors; ++d) {
      double x = 12 + d * (dw + 6);
      Flat(p, x, 16, dw, H - 34, l.main);
      p.Solid(RR(x + 8, H - 30, dw - 16, 6, 3), l.second, 2);
    }
    p.Solid(RR(4, 8, W - 8, 10, 3), l.second, 2.5);
    p.Solid(RR(6, H - 20, W - 12, 6, 3), l.metal, 2);
    return;
  }
  // open wooden shelves on brackets with jars, plates and a trailing plant
  for (double y : {70.0, H - 16}) {
    // The brackets and the things on the shelves are painted before the two boards at the end,
    // which then cover the bracket tops.
    p.Solid("M" + P(20, y) + "L" + P(20, y + 16) + "L" + P(36, y) + "Z", l.metal, 2.5);
    p.Solid("M" + P(W - 20, y) + "L" + P(W - 20, y + 16) + "L" + P(W - 36, y) + "Z", l.metal, 2.5);
  }
  double x = 24;
  int i = 0;
  // The spacing is fixed, so a wider cabinet gets more pieces instead of stretched ones: three at
  // W = 150, four at 200 and six at 260. The remainder of i cycles through jar, plates and cup.
  while (x < W - 30) {
    if (i % 3 == 0) Jar(p, x + 10, 66, 30, l.white, l.main);
    if (i % 3 == 1) Plates(p, x + 10, 66, l.second, l.main);
    if (i % 3 == 2) Cup(p, x + 8, 66, l.main);
    x += 38;
    ++i;
  }
  // Both counters restart for the lower shelf. Its spacing is 44, since the plants need more room;
  // W = 150 gives plant, jar, plant.
  x = 30;
  i = 0;
  while (x < W - 30) {
    if (i % 2 == 0) Plant(p, x + 12, H - 20, 20, l.main);
    if (i % 2 == 1) Jar(p, x + 10, H - 20, 24, l.second, l.wood);
    x += 44;
    ++i;
  }
  // The boards start at y 64 and H - 22, while the pieces stand at 66 and H - 20. Drawn last, the
  // boards hide those 2 units, so nothing seems to hover.
  p.Solid(RR(6, 64, W - 12, 12, 4), l.wood, 3);
  p.Solid(RR(6, H - 22, W - 12, 12, 4), l.wood, 3);
  // Leaves step 5 right and 10 down from (28, 84) to (48, 124). They follow the boards so that the
  // vine hangs in front of the shelf.
  for (int j = 0; j < 5; ++j) p.Solid(Ell(28 + j * 5, 84 + j * 10, 7, 5), "#5aa862", 2);
}

// ---- chimney hood -----------------------------------------------------------------------------------

void Chimney(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  // Made before the branches because the three looks fill their cone of light with it. The cones
  // start at the hood's lower edge and widen down to H, where the gradient has faded out.
  auto lamp = p.svg().Linear("lamp", {{0, "#fff6d0@0.55"}, {1, "#fff6d0@0"}});
  if (k == 0) {  // a sage pyramid with a mantel shelf and a brass rail
    // A single silhouette of stack, pyramid and rim casts the shadow, so the parts do not throw
    // shadows on one another.
    p.WallShadow("M" + P(W / 2 - 36, 0) + "L" + P(W / 2 + 36, 0) + "L" + P(W / 2 + 40, 146) + "L" + P(W - 10, 248) + "L" + P(W - 2, 266) + "L" +
                 P(2, 266) + "L" + P(10, 248) + "L" + P(W / 2 - 40, 146) + "Z");
    p.Solid(RR(W / 2 - 36, 0, 72, 150, 2), l.main);
    p.Solid("M" + P(W / 2 - 40, 146) + "L" + P(W / 2 + 40, 146) + "L" + P(W - 10, 248) + "L" + P(10, 248) + "Z", l.main);
    p.Solid(RR(2, 244, W - 4, 22, 4), l.second);
    p.Line("M" + P(14, 256) + "L" + P(W - 14, 256), l.metal, 4);
    // The mantel spans y 136 to 150 and hides the joint where stack and pyramid overlap at 146 to
    // 150. The jars use its top edge, 136, as their base.
    p.Solid(RR(W / 2 - 56, 136, 112, 14, 4), l.wood);
    Jar(p, W / 2 - 26, 136, 22, l.white, l.accent);
    Jar(p, W / 2 + 4, 136, 30, l.accent, l.metal);
    p.svg().Path("M" + P(24, 266) + "L" + P(W - 24, 266) + "L" + P(W - 4, H) + "L" + P(4, H) + "Z", lamp);
    p.Highlight("M" + P(W / 2 - 34, 152) + "L" + P(W / 2 - 20, 152) + "L" + P(40, 244) + "L" + P(22, 244) + "Z", 0.3);
    return;
  }
  if (k == 1) {  // steel chimney with a curved glass canopy
    p.WallShadow(RR(W / 2 - 24, 0, 48, 236, 2) + RR(W / 2 - 70, 196, 140, 50, 6));
    p.Solid(RR(W / 2 - 24, 0, 48, 200, 2), l.metal);
    p.Highlight(RR(W / 2 - 18, 0, 8, 196, 4), 0.4);
    p.Solid(RR(W / 2 - 60, 196, 120, 40, 6), l.metal);
    // The canopy's edges are quadratic curves, which rise just halfway to their control point:
    // from 236 with a control at 170, the top edge peaks at 203. The glass is translucent, so the
    // steel box painted before it shows through.
    p.svg().Path("M" + P(8, 236) + "Q" + P(W / 2, 170) + " " + P(W - 8, 236) + "L" + P(W - 8, 250) + "Q" + P(W / 2, 196) + " " + P(8, 250) + "Z",
             "#cfe8ea", "opacity=\"0.75\" stroke=\"#8fb7bd\" stroke-width=\"3\"");
    p.Solid(RR(W / 2 - 70, 232, 140, 14, 4), l.second);
    p.svg().Rect(W / 2 - 14, 222, 28, 6, 3, "#7fe0d0");
    p.svg().Path("M" + P(W / 2 - 60, 246) + "L" + P(W / 2 + 60, 246) + "L" + P(W / 2 + 90, H) + "L" + P(W / 2 - 90, H) + "Z", lamp);
    return;
  }
  // a boxed plaster hood in terracotta with a wooden beam
  p.WallShadow(RR(24, 0, W - 48, 180, 4) + RR(4, 176, W - 8, 76, 6));
  p.Solid(RR(24, 0, W - 48, 180, 4), l.main);
  // Each part of the hood overlaps the one before it: the stack ends at 180 and this box starts at
  // 176, runs to 238 and is crossed by the beam from 226. The beam's lower edge at 252 is where
  // the light begins.
  p.Solid(RR(10, 176, W - 20, 62, 6), l.main);
  p.Solid(RR(4, 226, W - 8, 26, 4), l.wood);
  std::string grain = "M" + P(12, 236) + "Q" + P(W / 2, 232) + " " + P(W - 12, 238) + "M" + P(16, 244) + "Q" + P(W / 2, 242) + " " + P(W - 16, 246);
  p.svg().Stroke(grain, room::Darker(l.wood, 0.3), 2);
  p.Solid(RR(W / 2 - 40, 120, 80, 40, 6), l.second, 3);
  for (int i = 0; i < 3; ++i) p.Line("M" + P(W / 2 - 28, 130 + i * 10) + "L" + P(W / 2 + 28, 130 + i * 10), room::Darker(l.second, 0.3), 3);
  p.Highlight(RR(30, 6, 10, 160, 5), 0.25);
  p.svg().Path("M" + P(20, 252) + "L" + P(W - 20, 252) + "L" + P(W, H) + "L" + P(0, H) + "Z", lamp);
}

// ---- dining table -------------------------------------------------------------------------------------

void SpindleChair(RoomPainter& p, double x, double W, double H, const std::string& paint, double dir) {
  // Back posts and spindles, then the seat and legs; dir turns it to face the table.
  double back = x - dir * 28;
  // The back post lies 28 behind the seat's centre, on the side away from dir. With dir = 1 the
  // chair faces right.
  p.Solid(RR(back - 6, 40, 12, 130, 5), paint, 3);
  for (int i = 0; i < 3; ++i) p.Solid(RR(back + dir * (10 + i * 12) - 3, 56, 6, 80, 3), paint, 2);
  // A rectangle needs its left edge, which is the post when dir is 1 and the far end when it is
  // -1, hence the min. On a table 380 wide, the rails come out at 24 to 96 and 284 to 356, exact
  // mirror images.
  p.Solid(RR(std::min(back, back + dir * 52) - 10, 34, 72, 14, 6), paint, 3);
  p.Solid(RR(x - 34, 134, 68, 14, 5), room::Darker(paint, 0.08), 3);
  p.Solid(RR(x - 30, 146, 8, H - 152, 4), paint, 2.5);
  p.Solid(RR(x + 22, 146, 8, H - 152, 4), paint, 2.5);
}

// In all three looks the chairs are painted before the table, so the top covers what is behind it.
// The Modern bench follows the table because it stands in front.
void DiningTable(RoomPainter& p, const Style& st, double W, double H) {
  const Look l = LookOf(st);
  const int k = st.index;
  if (k == 0) {  // round pedestal table with two spindle chairs
    p.ContactShadow(W / 2, H - 8, W / 2 - 20, 14);
    SpindleChair(p, 62, W, H, l.main, 1);
    SpindleChair(p, W - 62, W, H, l.main, -1);
    p.Solid("M" + P(W / 2 - 12, 110) + "L" + P(W / 2 + 12, 110) + "L" + P(W / 2 + 16, 196) + "L" + P(W / 2 - 16, 196) + "Z", l.wood, 3);
    p.Solid("M" + P(W / 2 - 60, H - 10) + "Q" + P(W / 2, 184) + " " + P(W / 2 + 60, H - 10) + "Z", l.wood, 3);
    // Two ellipses 4 units apart make the top look thick: the lower one shows as the edge and the
    // lighter one above it is the surface.
    p.Solid(Ell(W / 2, 104, 120, 16), l.wood, 4);
    p.Solid(Ell(W / 2, 100, 120, 14), room::Lighter(l.wood, 0.1), 3);
    // A jug of flowers.
    p.Solid(RR(W / 2 - 16, 60, 32, 40, 10), l.white, 3);
    // Five blooms 11 apart, with the odd ones raised by 12 so the bunch does not form a straight
    // row.
    for (int i = 0; i < 5; ++i) p.Solid(Circ(W / 2 - 22 + i * 11, 50 - (i % 2) * 12, 8), i % 2 ? l.accent : "#f2cf6b", 2);
    p.Highlight(Ell(W / 2 - 40, 96, 30, 4), 0.5);
    return;
  }
  if (k == 1) {  // a long table with two chairs behind and a bench in front
    p.ContactShadow(W / 2, H - 8, W / 2 - 6, 14);
    for (double cx : {W / 2 - 80, W / 2 + 80}) {
      p.Solid(RR(cx - 40, 22, 80, 30, 12), l.accent, 3);
      p.Solid(RR(cx - 36, 46, 8, 40, 3), l.second, 2.5);
      p.Solid(RR(cx + 28, 46, 8, 40, 3), l.second, 2.5);
    }
    p.Solid(RR(30, 96, 12, 124, 4), l.second, 3);
    p.Solid(RR(W - 42, 96, 12, 124, 4), l.second, 3);
    p.Solid(RR(10, 84, W - 20, 18, 5), l.wood, 4);
    p.Highlight(RR(16, 86, W - 32, 4, 2), 0.5);
    // The bench legs reach H - 8, a little lower than the table's legs, which end at 220 when H is
    // 230. That places the bench nearer to the viewer.
    p.Solid(RR(96, 150, 8, H - 158, 3), l.second, 2.5);
    p.Solid(RR(W - 104, 150, 8, H - 158, 3), l.second, 2.5);
    p.Solid(RR(80, 140, W - 160, 16, 5), l.wood, 3.5);
    p.Solid(RR(110, 124, 70, 16, 7), l.accent, 3);
    p.Solid(RR(W - 180, 124, 70, 16, 7), "#f2cf6b", 3);
    // A bowl of lemons and a glass carafe.
    p.Solid("M" + P(W / 2 - 50, 66) + "L" + P(W / 2 + 10, 66) + "Q" + P(W / 2 + 4, 84) + " " + P(W / 2 - 20, 84) + "Q" + P(W / 2 - 44, 84) + " " + P(W / 2 - 50, 66) + "Z",
           l.white, 3);
    for (int i = 0; i < 3; ++i) p.Solid(Ell(W / 2 - 36 + i * 16, 62 - (i % 2) * 6, 9, 7), "#f2cf6b", 2);
    p.svg().Path("M" + P(W / 2 + 40, 84) + "L" + P(W / 2 + 40, 56) + "L" + P(W / 2 + 46, 44) + "L" + P(W / 2 + 58, 44) + "L" + P(W / 2 + 64, 56) + "L" + P(W / 2 + 64, 84) + "Z",
             "#dff0f2", "opacity=\"0.85\" stroke=\"#8fb7bd\" stroke-width=\"2.5\"");
    return;
  }
  // a bistro set: small round table on an iron stem and two bentwood chairs
  const std::string iron = "#3a3432";
  p.ContactShadow(W / 2, H - 8, W / 2 - 40, 12);
  for (double cx : {86.0, W - 86}) {
    // The side of the table decides the direction, so both chairs have their backs on the outside:
    // at W = 380, bx is 60 for the left chair and 320 for the right.
    double dir = cx < W / 2 ? 1 : -1;
    double bx = cx - dir * 26;
    p.svg().Path("M" + P(bx, 150) + "L" + P(bx, 70) + "Q" + P(bx, 40) + " " + P(bx + dir * 30, 40) + "Q" + P(bx + dir * 56, 40) + " " + P(bx + dir * 56, 70),
             "none", "stroke=\"" + room::Darker(l.wood, 0.45) + "\" stroke-width=\"12\" stroke-linecap=\"round\"");
    p.svg().Path("M" + P(bx, 150) + "L" + P(bx, 70) + "Q" + P(bx, 40) + " " + P(bx + dir * 30, 40) + "Q" + P(bx + dir * 56, 40) + " " + P(bx + dir * 56, 70),
             "none", "stroke=\"" + l.wood + "\" stroke-width=\"7\" stroke-linecap=\"round\"");
    p.Solid(Ell(cx, 144, 40, 10), l.main, 3);
    p.Line("M" + P(cx - 30, 150) + "L" + P(cx - 36, H - 8) + "M" + P(cx + 30, 150) + "L" + P(cx + 36, H - 8), room::Darker(l.wood, 0.45), 8);
    p.Line("M" + P(cx - 30, 150) + "L" + P(cx - 36, H - 8) + "M" + P(cx + 30, 150) + "L" + P(cx + 36, H - 8), l.wood, 4);
    p.svg().Path(Ell(cx, 196, 30, 6), "none", "stroke=\"" + l.wood + "\" stroke-width=\"4\"");
  }
  // The stem starts at y 110, inside the tabletop's ellipse, and ends inside the foot. Both are
  // painted later and hide its ends.
  p.Line("M" + P(W / 2, 110) + "L" + P(W / 2, H - 14), iron, 8);
  p.Solid("M" + P(W / 2 - 44, H - 6) + "Q" + P(W / 2, H - 34) + " " + P(W / 2 + 44, H - 6) + "Z", iron, 3);
  p.Solid(Ell(W / 2, 108, 66, 12), l.second, 4);
  for (int i = 0; i < 6; ++i) p.svg().Rect(W / 2 - 54 + i * 18, 104, 12, 6, 2, i % 2 ? l.main : l.accent, "opacity=\"0.8\"");
  // A teapot and a cup.
  p.Solid(Ell(W / 2 - 8, 84, 22, 18), l.accent, 3);
  p.Solid(RR(W / 2 - 14, 62, 12, 8, 3), l.accent, 2);
  p.Solid("M" + P(W / 2 + 12, 84) + "L" + P(W / 2 + 30, 72) + "L" + P(W / 2 + 32, 76) + "L" + P(W / 2 + 14, 92) + "Z", l.accent, 2);
  // The cup's base is at y 102, level with the bottom of the teapot (84 + 18), so both stand on
  // the same line of the tabletop.
  Cup(p, W / 2 + 40, 102, l.white);
}

// Name, painter, width and height. Many y positions in the painters are literals, so a new height
// here does not rescale a piece; the counter units in particular expect 260. kWear below uses the
// same names, so a rename belongs in both tables.
const Item kItems[] = {{"basin", Basin, 280, 260},          {"drawer", Drawer, 280, 260},
                       {"stove", Stove, 250, 260},          {"utensils", Utensils, 240, 110},
                       {"fridge", Fridge, 200, 440},        {"wallCabin1", WallCabin, 260, 150},
                       {"wallCabin2", WallCabin, 200, 150}, {"wallCabin3", WallCabin, 150, 150},
                       {"chimney", Chimney, 230, 280},      {"diningTable", DiningTable, 380, 230}};

// The old pieces a fresh kitchen shows: a stained sink, cracked drawers, a broken rusty
// stove, a taped-up fridge and a wobbly table.
const roomwear::Wear kWear[] = {
    {"basin", 0, 0.0, {{Mark::Rust, 0.5, 0.3, 0.1}, {Mark::Stain, 0.3, 0.65, 0.12}, {Mark::Crack, 0.7, 0.7, 0.12}}},
    {"drawer", 0, 0.0, {{Mark::Crack, 0.35, 0.5, 0.14}, {Mark::Patch, 0.72, 0.72, 0.09}, {Mark::Stain, 0.6, 0.3, 0.1}}},
    {"stove", -2.5, 0.0, {{Mark::Rust, 0.3, 0.35, 0.14}, {Mark::Stain, 0.6, 0.65, 0.14}, {Mark::Crack, 0.5, 0.5, 0.14},
                         {Mark::Tape, 0.75, 0.3, 0.1}}},
    {"fridge", 1.5, 0.0, {{Mark::Tape, 0.5, 0.35, 0.2}, {Mark::Rust, 0.3, 0.8, 0.16}, {Mark::Stain, 0.65, 0.6, 0.14}}},
    {"diningTable", 3, 0.02, {{Mark::Crack, 0.5, 0.3, 0.14}, {Mark::Stain, 0.35, 0.28, 0.1}, {Mark::Tape, 0.2, 0.7, 0.1}}},
};

}  // namespace

// The single & is deliberate in effect: unlike &&, it runs all three writers even if one returns
// false, and the result is true only if all succeeded. The language does not fix the order in
// which they run, so none may depend on another's output.
bool KitchenArt::Write(const std::string& dir) {
  return WriteShell(dir) & WriteItems(dir, tn::kKitchenPieces, std::size(tn::kKitchenPieces), kItems, std::size(kItems), kBands) &
         WriteWornItems(dir, tn::kKitchenPieces, std::size(tn::kKitchenPieces), kItems, std::size(kItems), kBands, kWear,
                        std::size(kWear));
}
