/*
 * Builds the fixed parts of a room picture as SVG shapes, painting from back to front so that each
 * later shape covers the ones before it. The window, door, trim, shading, dirt and shine functions
 * append to a picture the caller owns, while WriteSurfaces and WriteBack create their own
 * pictures, save them and report success as a bool. Floor patterns are laid out in flat floor
 * pixels and reach the picture through a FloorSpace, which holds the perspective. The row helpers
 * and frame constants tie the wall, floor and overlay pictures to the same ceiling and floor
 * lines. Gradients are registered under string ids before the shapes that use them.
 */
#include "RoomShellKit.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace roomshell {

static std::string P(double x, double y) { return N(x) + " " + N(y); }

// Turns depth into a 0 to 1 fraction to find the row, then moves x from its place on the back edge
// to its place on that row. The row must come first because the sideways spread depends on it. The
// depth field must not be zero.
Pt2 FloorSpace::Map(double x, double d) const {
  double y = room::RoomPainter::DepthY(view, d / depth);
  return {room::RoomPainter::FanX(view, view.vx + (x - xCentre) * xScale, y), y};
}

// Hands over corners as back-edge picture x and depth fraction, not as points from Map.
// FloorPolygon applies the perspective itself, so mapping them first would project them twice.
std::string FloorSpace::Poly(const std::vector<Pt2>& pts) const {
  std::vector<std::pair<double, double>> corners;
  for (const Pt2& p : pts) corners.push_back({view.vx + (p.x - xCentre) * xScale, p.y / depth});
  return room::RoomPainter::FloorPolygon(view, corners);
}

// Paints the view first, then the frame over its edges, then sill and curtain. The id prefixes the
// gradient names, so two windows in one picture need different ids.
void Window(Svg& s, const std::string& id, double x, double y, double w, double h,
            const WindowLook& look) {
  // The frame is 7% of the width but at least 14 px: a 300 px window gets 21 px and a glass width
  // of 258, while anything under 200 px wide gets 14.
  const double f = std::max(14.0, w * 0.07);  // frame width
  const double gx = x + f, gy = y + f, gw = w - 2 * f, gh = h - 2 * f;
  // Recess shadow around the frame.
  s.Rect(x - 6, y - 2, w + 12, h + 14, 10, "#000000", "opacity=\"0.12\"");
  auto sky = s.Linear(id + "sky", {{0, look.skyTop}, {1, look.skyBottom}});
  s.Rect(gx, gy, gw, gh, 0, sky);
  // A sun glow in the upper left of the view.
  auto sun = s.Radial(id + "sun", {{0, "#fffbe6@0.95"}, {0.4, "#fff4c8@0.5"}, {1, "#fff4c8@0"}});
  s.Circle(gx + gw * 0.28, gy + gh * 0.26, std::min(gw, gh) * 0.3, sun);
  // Clouds kept inside the glass.
  auto cloud = [&](double cx, double cy, double k) {
    // The factor k shrinks the offsets along with the radii, so a smaller cloud keeps its shape.
    s.Ellipse(cx, cy, gw * 0.13 * k, gh * 0.035 * k, "#ffffff", "opacity=\"0.9\"");
    s.Circle(cx - gw * 0.04 * k, cy - gh * 0.025 * k, gh * 0.045 * k, "#ffffff", "opacity=\"0.9\"");
    s.Circle(cx + gw * 0.04 * k, cy - gh * 0.035 * k, gh * 0.055 * k, "#ffffff", "opacity=\"0.9\"");
  };
  cloud(gx + gw * 0.7, gy + gh * 0.22, 1.0);
  cloud(gx + gw * 0.3, gy + gh * 0.42, 0.7);
  // Far hills and round trees on the lower part of the view.
  double hy = gy + gh * 0.66;
  // The ridge runs left to right, then the path drops to the bottom corners of the glass, so the
  // fill covers everything below the hills.
  s.Path("M" + P(gx, hy) + "C" + P(gx + gw * 0.3, hy - gh * 0.14) + " " + P(gx + gw * 0.55, hy - gh * 0.02) +
             " " + P(gx + gw * 0.75, hy - gh * 0.1) + "C" + P(gx + gw * 0.88, hy - gh * 0.15) + " " +
             P(gx + gw, hy - gh * 0.08) + " " + P(gx + gw, hy - gh * 0.08) + "L" + P(gx + gw, gy + gh) +
             "L" + P(gx, gy + gh) + "Z",
         look.hills);
  for (int i = 0; i < 4; ++i) {
    // Trees stand at 0.14, 0.38, 0.62 and 0.86 of the glass width with radii alternating between
    // 0.08 and 0.105. The last crown ends at 0.965, inside the glass; nothing clips it, so larger
    // values could spill over the frame.
    double tx = gx + gw * (0.14 + i * 0.24), r = gw * (0.08 + 0.025 * (i % 2));
    double ty = gy + gh - r * 0.9;
    s.Rect(tx - r * 0.12, ty, r * 0.24, gy + gh - ty, 0, "#8a6a4a");
    s.Circle(tx, ty - r * 0.2, r, look.trees);
    s.Circle(tx - r * 0.3, ty - r * 0.5, r * 0.45, "#ffffff", "opacity=\"0.16\"");
  }
  // Drawn after the trees so that the frosting veils them, and before the sheen and bars so that
  // those stay crisp.
  if (look.frosted) {
    s.Rect(gx, gy + gh * 0.5, gw, gh * 0.5, 0, "#f4fbfc", "opacity=\"0.82\"");
    for (int i = 0; i < 6; ++i)
      s.Rect(gx + gw * (0.08 + i * 0.15), gy + gh * 0.56, gw * 0.07, gh * 0.38, gw * 0.035, "#ffffff",
             "opacity=\"0.45\"");
  }
  // Glass sheen.
  s.Path("M" + P(gx + gw * 0.08, gy + gh) + "L" + P(gx + gw * 0.38, gy) + "L" + P(gx + gw * 0.5, gy) + "L" +
             P(gx + gw * 0.2, gy + gh) + "Z",
         "#ffffff", "opacity=\"0.14\"");
  // Frame with glazing bars.
  std::string frameD = Shapes::RoundRect(x, y, w, h, 6) + Shapes::RoundRect(gx, gy, gw, gh, 2);
  // Both rectangles are in one path, and the even-odd rule leaves the inner one unfilled. With
  // plain filling the frame could cover the view.
  s.Path(frameD, look.frame, "fill-rule=\"evenodd\" stroke=\"" + look.frameDark + "\" stroke-width=\"4\"");
  double bar = f * 0.5;
  s.Rect(gx + gw / 2 - bar / 2, gy, bar, gh, 0, look.frame, "stroke=\"" + look.frameDark + "\" stroke-width=\"2.5\"");
  // The cross bar sits at 42% of the glass height, a little above the frosting, which starts at
  // 50%.
  s.Rect(gx, gy + gh * 0.42 - bar / 2, gw, bar, 0, look.frame, "stroke=\"" + look.frameDark + "\" stroke-width=\"2.5\"");
  s.Rect(x + 5, y + 4, w - 10, 5, 2.5, "#ffffff", "opacity=\"0.45\"");
  // Sill.
  s.Rect(x - f * 0.9, y + h - 4, w + f * 1.8, f * 0.9, 5, look.sill, "stroke=\"" + look.frameDark + "\" stroke-width=\"3.5\"");
  s.Rect(x - f * 0.9 + 6, y + h - 1, w + f * 1.8 - 12, 4, 2, "#ffffff", "opacity=\"0.5\"");
  s.Rect(x - f * 0.6, y + h - 4 + f * 0.9, w + f * 1.2, 8, 0, "#000000", "opacity=\"0.1\"");
  // An empty curtain colour ends the drawing here, whatever cafeCurtain says.
  if (look.curtain.empty()) return;
  const std::string line = "stroke=\"#000000\" stroke-opacity=\"0.19\" stroke-width=\"3\"";
  if (look.cafeCurtain) {
    // The cloth hangs from the middle of the glass and runs 0.3 of a frame width past its bottom
    // edge, overlapping the lower frame.
    double ry = gy + gh * 0.5, ch = gy + gh - ry + f * 0.3;
    s.Rect(x - 10, ry - 8, w + 20, 8, 4, "#c9a24a", "stroke=\"#8e6c24\" stroke-width=\"2\"");
    const int waves = 8;
    std::string d = "M" + P(x + 4, ry) + "L" + P(x + w - 4, ry) + "L" + P(x + w - 4, ry + ch);
    // The hem is walked from right to left because the path has just reached the bottom right
    // corner. With i = 8 the curve ends at 7/8 of the cloth width, and with i = 1 at its left
    // edge, where closing the path draws the left side.
    for (int i = waves; i > 0; --i) {
      double xm = x + 4 + (w - 8) * (i - 0.5) / waves, xl = x + 4 + (w - 8) * (i - 1) / waves;
      d += "Q" + P(xm, ry + ch + 10) + " " + P(xl, ry + ch);
    }
    s.Path(d + "Z", look.curtain, line);
    for (int i = 1; i < waves; ++i) {
      // Folds fall on the joints between the hem's waves, so both loops must use the same wave
      // count and span.
      double fx = x + 4 + (w - 8) * i / waves;
      s.Stroke("M" + P(fx, ry + 6) + "L" + P(fx, ry + ch - 4), "#000000", 3, "opacity=\"0.1\"");
    }
    s.Rect(x + 4, ry + 2, w - 8, 10, 0, "#ffffff", "opacity=\"0.2\"");
    return;
  }
  // Side drapes tied back, with a rod.
  double top = y - f * 1.2;
  // The rod reaches 2.2 frame widths past the window on both sides and the drapes start at 1.8,
  // which leaves a short end and its knob showing.
  s.Rect(x - f * 2.2, top - 8, w + f * 4.4, 9, 4.5, "#c9a24a", "stroke=\"#8e6c24\" stroke-width=\"2\"");
  s.Circle(x - f * 2.2, top - 3.5, 8, "#d8b45a", "stroke=\"#8e6c24\" stroke-width=\"2\"");
  s.Circle(x + w + f * 2.2, top - 3.5, 8, "#d8b45a", "stroke=\"#8e6c24\" stroke-width=\"2\"");
  for (int side = 0; side < 2; ++side) {
    // One outline serves both drapes: ox is the outer edge and sx points towards the window's
    // middle, so offsets multiplied by sx mirror themselves.
    double sx = side == 0 ? 1 : -1, ox = side == 0 ? x - f * 1.8 : x + w + f * 1.8;
    double inner = ox + sx * w * 0.26, tieY = y + h * 0.62, bottom = y + h + f * 1.3;
    // The drape is 0.26 of the window width at the rod, 0.09 at the tie and 0.15 at the foot. For
    // a 300 px window that is 78, 27 and 45 px.
    std::string d = "M" + P(ox, top) + "L" + P(inner, top) + "Q" + P(inner - sx * w * 0.02, tieY - h * 0.25) +
                    " " + P(ox + sx * w * 0.09, tieY) + "Q" + P(ox + sx * w * 0.14, tieY + h * 0.2) + " " +
                    P(ox + sx * w * 0.15, bottom) + "L" + P(ox, bottom) + "Z";
    s.Path(d, look.curtain, line);
    for (int i = 1; i <= 2; ++i) {
      double fx = ox + sx * w * 0.07 * i;
      s.Stroke("M" + P(fx, top + 10) + "Q" + P(fx + sx * 6, tieY - 20) + " " + P(ox + sx * w * 0.05 * i, tieY),
               "#000000", 3, "opacity=\"0.12\"");
    }
    // On the right side the band extends leftwards from ox, so the smaller x has to be picked as
    // the rectangle's left edge. Drawn last, the band covers the lower ends of the fold lines.
    s.Rect(std::min(ox, ox + sx * w * 0.12) - 2, tieY - 6, w * 0.12 + 4, 12, 6, "#c9a24a",
           "stroke=\"#8e6c24\" stroke-width=\"2\"");
  }
}

// Layers frame, leaf, panels and knob in that order. The id prefixes the gradient names and must
// differ between doors in one picture.
void Door(Svg& s, const std::string& id, double x, double y, double w, double h, const std::string& paint,
          const std::string& outline, const std::string& knob, bool glassTop) {
  const double f = w * 0.09;
  s.Rect(x - 6, y - 2, w + 12, h + 4, 6, "#000000", "opacity=\"0.12\"");
  std::string st = "stroke=\"" + outline + "\" stroke-width=\"4\"";
  s.Rect(x, y, w, h, 6, paint, st);
  auto leaf = s.Linear(id + "leaf", {{0, "#ffffff@0.18"}, {1, "#000000@0.08"}});
  // The frame is taken off both sides and the top but not the bottom, so the leaf reaches down to
  // y + h.
  double lx = x + f, ly = y + f, lw = w - 2 * f, lh = h - f;
  s.Rect(lx, ly, lw, lh, 3, paint, st);
  // The gradient is translucent, so it needs the solid paint beneath it; it lightens the top of
  // the leaf and darkens the foot.
  s.Rect(lx, ly, lw, lh, 3, leaf);
  double px = lx + lw * 0.14, pw = lw * 0.72;
  if (glassTop) {
    auto glass = s.Linear(id + "glass", {{0, "#e8f6fa"}, {1, "#b8dce6"}});
    s.Rect(px, ly + lh * 0.07, pw, lh * 0.36, 4, glass, "stroke=\"" + outline + "\" stroke-width=\"3\"");
    // The slanted sheen runs from 0.43 to 0.07 of the leaf height, exactly the glass panel's
    // bottom and top. Moving the panel means moving these too.
    s.Path("M" + P(px + pw * 0.15, ly + lh * 0.43) + "L" + P(px + pw * 0.55, ly + lh * 0.07) + "L" +
               P(px + pw * 0.72, ly + lh * 0.07) + "L" + P(px + pw * 0.32, ly + lh * 0.43) + "Z",
           "#ffffff", "opacity=\"0.35\"");
  } else {
    s.Rect(px, ly + lh * 0.07, pw, lh * 0.36, 4, "#000000", "opacity=\"0.07\" stroke=\"" + outline + "\" stroke-width=\"2.5\" stroke-opacity=\"0.5\"");
  }
  s.Rect(px, ly + lh * 0.52, pw, lh * 0.4, 4, "#000000", "opacity=\"0.07\" stroke=\"" + outline + "\" stroke-width=\"2.5\" stroke-opacity=\"0.5\"");
  // The knob's centre, at 0.49 of the leaf height, falls between the upper panel's end at 0.43 and
  // the lower panel's start at 0.52.
  double kx = lx + lw * 0.84, ky = ly + lh * 0.49;
  s.Rect(kx - 7, ky - 22, 14, 44, 7, knob, "stroke=\"#000000\" stroke-opacity=\"0.33\" stroke-width=\"2\"");
  s.Circle(kx, ky, 10, knob, "stroke=\"#000000\" stroke-opacity=\"0.4\" stroke-width=\"2.5\"");
  s.Circle(kx - 3, ky - 3, 3.5, "#ffffff", "opacity=\"0.7\"");
  s.Rect(x + 4, y + 4, w - 8, 5, 2.5, "#ffffff", "opacity=\"0.4\"");
}

void Skirting(Svg& s, double y, double w, const std::string& paint, const std::string& outline) {
  s.Rect(0, y + 2, w, 10, 0, "#000000", "opacity=\"0.12\"");
  // The board spans from 26 px above the floor line to 2 px below it, hiding the joint. Starting
  // at -4 with 8 px of extra width pushes the outline's short sides out of a picture of width w.
  s.Rect(-4, y - 26, w + 8, 28, 0, paint, "stroke=\"" + outline + "\" stroke-width=\"3\"");
  s.Rect(0, y - 22, w, 5, 0, "#ffffff", "opacity=\"0.45\"");
  s.Rect(0, y - 12, w, 3, 0, outline, "opacity=\"0.25\"");
}

void Cornice(Svg& s, double y, double w, const std::string& paint, const std::string& outline) {
  s.Rect(0, y + 24, w, 14, 0, "#000000", "opacity=\"0.1\"");
  // Hangs down from y, unlike the skirting, which stands mostly above its y. It covers the top 2
  // px of the shadow, so no gap shows between them.
  s.Rect(-4, y, w + 8, 26, 0, paint, "stroke=\"" + outline + "\" stroke-width=\"3\"");
  s.Rect(0, y + 14, w, 4, 0, outline, "opacity=\"0.22\"");
  s.Rect(0, y + 4, w, 5, 0, "#ffffff", "opacity=\"0.4\"");
}

// Uses fixed gradient ids, so it is meant for one call per picture.
void Ambient(Svg& s, double w, double h, double floorY, double lightX, double lightY) {
  auto top = s.Linear("ambTop", {{0, "#1a1020@0.22"}, {1, "#1a1020@0"}});
  s.Rect(0, 0, w, 220, 0, top);
  // The end point (100, 0) makes this gradient run sideways. The middle from 18% to 82% stays
  // clear, which is about columns 346 to 1574 in a 1920 px picture.
  auto side = s.Linear("ambSide", {{0, "#1a1020@0.16"}, {0.18, "#1a1020@0"}, {0.82, "#1a1020@0"},
                                   {1, "#1a1020@0.16"}},
                       0, 0, 100, 0);
  s.Rect(0, 0, w, h, 0, side);
  auto floorShade = s.Linear("ambFloor", {{0, "#1a1020@0.16"}, {0.3, "#1a1020@0"}, {1, "#1a1020@0.12"}});
  s.Rect(0, floorY, w, h - floorY, 0, floorShade);
  auto pool = s.Radial("ambLight", {{0, "#fff8e8@0.28"}, {1, "#fff8e8@0"}});
  Blob(s, pool, lightX, lightY, 760, 520);
}

void Blob(Svg& s, const std::string& fill, double cx, double cy, double rx, double ry) {
  // The scale turns a radius of 100 into rx and ry, so 760 by 520 becomes 7.6 by 5.2. The group
  // must be closed again, or later shapes would inherit the transform.
  s.Group("transform=\"translate(" + P(cx, cy) + ") scale(" + N(rx / 100) + " " + N(ry / 100) + ")\"");
  s.Circle(0, 0, 100, fill);
  s.End();
}

// Returns path data only; the caller paints it. Four curves join the tips, with control points
// just 0.088 of r from the centre on each axis, which pulls the sides inwards into a thin star.
std::string Sparkle(double cx, double cy, double r) {
  double k = r * 0.22;
  return "M" + P(cx, cy - r) + "Q" + P(cx + k * 0.4, cy - k * 0.4) + " " + P(cx + r, cy) + "Q" +
         P(cx + k * 0.4, cy + k * 0.4) + " " + P(cx, cy + r) + "Q" + P(cx - k * 0.4, cy + k * 0.4) + " " +
         P(cx - r, cy) + "Q" + P(cx - k * 0.4, cy - k * 0.4) + " " + P(cx, cy - r) + "Z";
}

FloorSpace RoomFloor() {
  // Eye height at y 1.0: the depth lines meet 3.2 units above the floor line.
  const double h = kH - Row(kFloorY);
  // The floor line is row 760, so the floor picture is 590 px high and its vanishing point lies
  // 320 px above its top edge. The default centre of 960 and scale of 1 fit this view: along the
  // back edge, floor x equals picture x.
  return FloorSpace{room::FloorView{0, kW, 0, h, kW / 2, Row(1.0) - Row(kFloorY)}, 1076};
}

// Taking the arrays by reference to exactly three entries makes the compiler reject a different
// count. Every entry is called, so none may be null.
bool WriteSurfaces(const std::string& root, const WallFn (&walls)[3], const FloorFn (&floors)[3]) {
  // The wall picture is 720 px high, from the ceiling line to 10 px below the floor line, where
  // the skirting hides its edge. The floor picture is 590 px high.
  const double wallH = Row(kWallBottomY) - Row(kCeilY), floorH = kH - Row(kFloorY);
  bool ok = true;
  for (int k = 0; k < 3; ++k) {
    std::string n = std::to_string(k);
    Svg wall(static_cast<int>(kW), static_cast<int>(wallH), kW, wallH);
    walls[k](wall, kW, wallH, 1.0);
    // The save stands to the right of the compound assignment, so it runs even after an earlier
    // failure. One bad file does not stop the others, but the final result is false.
    ok &= room::SavePicture(wall, root + "wall/" + n + ".svg");
    Svg ws(200, 200, 200, 200);
    walls[k](ws, 200, 200, 0.55);
    // The 4 px stroke is centred on a box inset by 2 px, so its outer edge meets the swatch's
    // border without being cut.
    ws.Rect(2, 2, 196, 196, 18, "none", "stroke=\"#ffffff\" stroke-width=\"4\" opacity=\"0.6\"");
    ok &= room::SavePicture(ws, root + "wall/swatch" + n + ".svg");
    Svg floor(static_cast<int>(kW), static_cast<int>(floorH), kW, floorH);
    floors[k](floor, RoomFloor(), kW, floorH);
    ok &= room::SavePicture(floor, root + "floor/" + n + ".svg");
    // The swatch sees the floor from straight above, so that its pattern reads.
    Svg fs(200, 200, 200, 200);
    // A vanishing point a million pixels up makes the depth lines practically parallel. Both axes
    // use 0.45 px per floor pixel, so a 100 by 100 tile shows as a 45 px square. Change the depth
    // divisor and the last value together, or tiles stretch.
    FloorSpace above{room::FloorView{0, 200, 0, 200, 100, -1e6}, 200 / 0.45, 900, 0.45};
    floors[k](fs, above, 200, 200);
    fs.Rect(2, 2, 196, 196, 18, "none", "stroke=\"#ffffff\" stroke-width=\"4\" opacity=\"0.6\"");
    ok &= room::SavePicture(fs, root + "floor/swatch" + n + ".svg");
  }
  return ok;
}

bool WriteBack(const std::string& file, const std::string& ceiling, const std::string& wallTop,
               const std::string& wallBottom, const std::string& floorBack, const std::string& floorFront) {
  Svg s(static_cast<int>(kW), static_cast<int>(kH), kW, kH);
  auto ceil = s.Linear("ceil", {{0, ceiling}, {1, "#ffffff"}});
  // The ceiling runs 10 px past its line and the wall is painted over the excess, so no gap can
  // open at the joint.
  s.Rect(0, 0, kW, Row(kCeilY) + 10, 0, ceil);
  auto wall = s.Linear("wall", {{0, wallTop}, {1, wallBottom}});
  s.Rect(0, Row(kCeilY), kW, Row(kFloorY) - Row(kCeilY), 0, wall);
  auto floor = s.Linear("floor", {{0, floorBack}, {1, floorFront}});
  s.Rect(0, Row(kFloorY), kW, kH - Row(kFloorY), 0, floor);
  return room::SavePicture(s, file);
}

// Positions are fixed picture pixels for the shared 1920 by 1350 frame, so the same dirt appears
// in each room. Wall marks come first and floor dirt last.
void Dirt(Svg& s) {
  s.Rect(0, 0, kW, kH, 0, "#6b5a3a", "opacity=\"0.14\"");
  // Soft water stains, some with a short run below.
  auto stain = s.Radial("stain", {{0, "#5e4a26@0.34"}, {0.6, "#6b5530@0.2"}, {1, "#6b5530@0"}});
  const double stains[][4] = {{260, 420, 150, 90}, {1180, 300, 120, 70}, {1560, 520, 170, 110},
                              {700, 640, 110, 60}, {1020, 760, 90, 50}, {90, 700, 80, 60}};
  int i = 0;
  for (const auto& st : stains) {
    Blob(s, stain, st[0], st[1], st[2], st[3]);
    // The counter goes up before the skip, so stains 0, 2 and 4 get runs and the others do not.
    if (i++ % 2) continue;
    for (int r = 0; r < 2; ++r) {
      // The second run is longer than the first. For the stain at (260, 420) they start at row
      // 447, at columns 222.5 and 282.5, with lengths 54 and 90.
      double x = st[0] - st[2] * 0.25 + r * st[2] * 0.4, top = st[1] + st[3] * 0.3, len = st[3] * (0.6 + 0.4 * r);
      s.Path("M" + P(x - 6, top) + "Q" + P(x - 3, top + len * 0.7) + " " + P(x, top + len) + "Q" + P(x + 3, top + len * 0.7) + " " +
                 P(x + 6, top) + "Z",
             "#6b5530", "opacity=\"0.22\"");
    }
  }
  for (int k = 0; k < 40; ++k) {
    // Large steps wrapped by fmod scatter the spots without a random source, so the output is
    // repeatable. For k = 5, x is 1985 wrapped to 65. Rows stay below 730 and radii reach at most
    // 11, which keeps the spots above the floor line at 760.
    double x = std::fmod(k * 379.0 + 90, kW), y = 90 + std::fmod(k * 211.0, 640);
    s.Circle(x, y, 3 + (k % 5) * 2, "#3f5a32", "opacity=\"0.2\"");
  }
  // Torn, curling patches.
  const double peels[][2] = {{480, 230}, {1400, 180}, {1720, 640}};
  for (const auto& p : peels) {
    s.Path("M" + P(p[0], p[1]) + "l60 -6 l14 40 l-8 36 l-34 14 l-30 -20 Z", "#9d8c6a", "opacity=\"0.55\"");
    // The curl starts at the patch's second corner, 60 right and 6 up, so it must follow if that
    // outline changes.
    s.Path("M" + P(p[0] + 60, p[1] - 6) + "q44 14 30 60 q-14 -4 -16 -20 Z", "#f2ead6",
           "stroke=\"#8a7a5a\" stroke-width=\"2.5\" stroke-linejoin=\"round\"");
  }
  // Cobwebs in the upper corners.
  auto web = [&](double cx, double cy, double sx) {
    std::string d;
    const double kPi = 3.14159265358979;
    for (int i = 0; i <= 5; ++i) {
      // Six spokes, 18 degrees apart, run from level to straight down. sx is 1 or -1 and flips the
      // web for the right corner.
      double a = i * kPi / 10;
      d += "M" + P(cx, cy) + "L" + P(cx + sx * 190 * std::cos(a), cy + 190 * std::sin(a));
    }
    for (int ring = 1; ring <= 4; ++ring) {
      double r = ring * 44;
      d += "M" + P(cx + sx * r, cy);
      for (int i = 1; i <= 5; ++i) {
        double a = i * kPi / 10, am = (i - 0.5) * kPi / 10;
        // Each control point lies midway between two spokes at 0.8 of the ring's radius, so the
        // threads sag towards the corner. The outermost ring, at 176 px, stays within the 190 px
        // spokes.
        d += "Q" + P(cx + sx * r * 0.8 * std::cos(am), cy + r * 0.8 * std::sin(am)) + " " +
             P(cx + sx * r * std::cos(a), cy + r * std::sin(a));
      }
    }
    s.Stroke(d, "#f8f8f8", 2.2, "opacity=\"0.75\"");
  };
  web(0, Row(kCeilY) + 12, 1);
  web(kW, Row(kCeilY) + 12, -1);
  // Dust in soft drifts, fluff balls and scuffs over the floor.
  double fy = Row(kFloorY);
  auto dust = s.Radial("dust", {{0, "#6b5a3a@0.32"}, {1, "#6b5a3a@0"}});
  const double drifts[][4] = {{300, 120, 340, 90}, {980, 90, 420, 80}, {1600, 140, 360, 100},
                              {640, 330, 420, 130}, {1320, 360, 460, 140}};
  // Rows in the drift and fluff tables count from the floor line, so fy is added when drawing.
  for (const auto& d : drifts) Blob(s, dust, d[0], fy + d[1], d[2], d[3]);
  const double fluff[][3] = {{180, 60, 16}, {860, 40, 12}, {1760, 70, 18}, {1500, 240, 14}, {420, 210, 13}};
  for (const auto& f : fluff) {
    // Five overlapping discs at steps of 1.3 radians go most of the way round a flattened ring,
    // giving a lumpy outline.
    for (int k = 0; k < 5; ++k)
      s.Circle(f[0] + std::cos(k * 1.3) * f[2] * 0.6, fy + f[1] + std::sin(k * 1.3) * f[2] * 0.35, f[2] * 0.6, "#9c9488", "opacity=\"0.7\"");
    s.Circle(f[0] - f[2] * 0.3, fy + f[1] - f[2] * 0.3, f[2] * 0.25, "#c8c0b4", "opacity=\"0.7\"");
  }
  for (int k = 0; k < 6; ++k) {
    double x = 500 + k * 170, y = fy + 420 + (k % 3) * 50;
    s.Stroke("M" + P(x, y) + "q40 -14 80 -4", "#4a3a22", 5, "opacity=\"0.22\"");
  }
  auto paper = [&](double x, double y, double r) {
    s.Path(Shapes::Polygon(x, y, r, 7, 10), "#f1ece0", "stroke=\"#9d927a\" stroke-width=\"3\"");
    s.Stroke("M" + P(x - r * 0.5, y - r * 0.2) + "L" + P(x + r * 0.3, y + r * 0.3) + "M" + P(x, y - r * 0.6) + "L" +
                 P(x - r * 0.2, y + r * 0.4),
             "#9d927a", 2.5);
  };
  paper(1320, fy + 120, 26);
  paper(1420, fy + 210, 20);
  paper(300, fy + 300, 30);
}

// Expects the frame's full height, since the beams end at its bottom edge. With no windows it
// still draws the sparkles and the floor gloss.
void Shine(Svg& s, const std::vector<Pt2>& windows) {
  auto beam = s.Linear("beam", {{0, "#fffbe6@0.42"}, {1, "#fffbe6@0"}}, 0, 0, 60, 100);
  for (const auto& w : windows) {
    // The beam is 300 px wide at the window and 750 px at the bottom, leaning right. A narrower
    // one inside it, from 80 to 220 px, adds a brighter core.
    s.Path("M" + P(w.x - 150, w.y) + "L" + P(w.x + 150, w.y) + "L" + P(w.x + 950, kH) + "L" + P(w.x + 200, kH) + "Z", beam);
    s.Path("M" + P(w.x + 30, w.y + 40) + "L" + P(w.x + 110, w.y + 40) + "L" + P(w.x + 640, kH) + "L" + P(w.x + 420, kH) + "Z", beam,
           "opacity=\"0.7\"");
  }
  const double sp[][3] = {{420, 300, 26}, {1260, 220, 20}, {1600, 560, 30}, {820, 700, 18},
                          {1120, 1000, 24}, {300, 980, 20}, {1500, 1120, 18}, {640, 480, 14}};
  for (const auto& p : sp) {
    // The faint disc goes under the star as a halo, 1.4 times its radius.
    s.Circle(p[0], p[1], p[2] * 1.4, "#ffffff", "opacity=\"0.25\"");
    s.Path(Sparkle(p[0], p[1], p[2]), "#ffffff", "opacity=\"0.95\"");
  }
  s.Ellipse(960, Row(kFloorY) + 200, 700, 70, "#ffffff", "opacity=\"0.12\"");
}

}  // namespace roomshell
