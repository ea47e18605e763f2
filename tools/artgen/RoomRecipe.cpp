/*
 * Turns a drawing template into three SVG pictures of one room item. WriteLooks checks the item's
 * shape against its layout entry, then for each look builds a Style from the room's colour bands,
 * lets the template draw through a fresh RoomPainter, and hands the result to SavePicture. Colours
 * travel as hex strings and are shifted in HSL, so shades and outlines derive from one base
 * colour. A painter remembers which gradients its document holds, so it must not outlive or change
 * that document. The floor helpers all rest on DepthY for height and FanX for sideways position.
 */
#include "RoomRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Shapes.h"

namespace room {

namespace {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

std::string P(double x, double y) { return N(x) + " " + N(y); }

}  // namespace

// ---- colour ----

Hsl ToHsl(const std::string& hex) {
  unsigned r = 0, g = 0, b = 0;
  // A string shorter than "#rrggbb" leaves the channels at zero and so reads as black.
  if (hex.size() >= 7) std::sscanf(hex.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
  double R = r / 255.0, G = g / 255.0, B = b / 255.0;
  double mx = std::max({R, G, B}), mn = std::min({R, G, B});
  Hsl c;
  c.l = (mx + mn) / 2;
  double d = mx - mn;
  // Greys have no hue; returning here with h and s at 0 also avoids dividing by zero below.
  if (d < 1e-9) return c;
  c.s = c.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == R) {
    // Between red and blue the quotient is negative, so 6 is added to keep the hue positive:
    // #ff0080 gives about -0.5, then 5.5, then 330 degrees.
    c.h = (G - B) / d + (G < B ? 6 : 0);
  } else if (mx == G) {
    c.h = (B - R) / d + 2;
  } else {
    c.h = (R - G) / d + 4;
  }
  c.h *= 60;
  return c;
}

static double HueToRgb(double p, double q, double t) {
  // The caller shifts the hue by a third of a turn either way, so one wrap is enough to bring t
  // back into 0..1.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

std::string ToHex(const Hsl& c) {
  // The double fmod brings negative hues into range too, so callers may add offsets freely: -15
  // becomes 345 and 370 becomes 10.
  double h = std::fmod(std::fmod(c.h, 360) + 360, 360) / 360;
  double s = Clamp01(c.s), l = Clamp01(c.l);
  double r, g, b;
  if (s < 1e-9) {
    r = g = b = l;
  } else {
    double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    double p = 2 * l - q;
    r = HueToRgb(p, q, h + 1.0 / 3);
    g = HueToRgb(p, q, h);
    b = HueToRgb(p, q, h - 1.0 / 3);
  }
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(std::lround(r * 255)),
                static_cast<int>(std::lround(g * 255)), static_cast<int>(std::lround(b * 255)));
  return buf;
}

std::string Darker(const std::string& hex, double amount) {
  Hsl c = ToHsl(hex);
  // Scales rather than subtracts: lightness 0.6 with amount 0.1 becomes 0.54, and black stays
  // black.
  c.l *= 1 - amount;
  return ToHex(c);
}

std::string Lighter(const std::string& hex, double amount) {
  Hsl c = ToHsl(hex);
  // Covers a share of the distance left to white: lightness 0.6 with amount 0.35 becomes 0.74.
  c.l += (1 - c.l) * amount;
  return ToHex(c);
}

std::string Mix(const std::string& a, const std::string& b, double t) {
  unsigned ar = 0, ag = 0, ab = 0, br = 0, bg = 0, bb = 0;
  if (a.size() >= 7) std::sscanf(a.c_str() + 1, "%02x%02x%02x", &ar, &ag, &ab);
  if (b.size() >= 7) std::sscanf(b.c_str() + 1, "%02x%02x%02x", &br, &bg, &bb);
  // The cast to double comes before the subtraction because unsigned values would wrap when b's
  // channel is the lower one: 200 and 100 at t = 0.5 give 150. Keep t within 0..1, as nothing
  // clamps the result.
  auto m = [t](unsigned x, unsigned y) { return static_cast<int>(std::lround(x + (double(y) - x) * t)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", m(ar, br), m(ag, bg), m(ab, bb));
  return buf;
}

std::string OutlineOf(const std::string& hex) {
  Hsl c = ToHsl(hex);
  // The floor of 0.14 keeps outlines of dark fills from sinking into black. A fill of lightness
  // 0.6 and saturation 0.5 gets 0.3 and 0.655. A grey has hue 0, so the added 0.08 gives its
  // outline a faint red tint.
  c.l = std::max(0.14, c.l * 0.5);
  c.s = std::min(1.0, c.s * 1.15 + 0.08);
  return ToHex(c);
}

// ---- palette bands and looks ----

std::string PickInBand(const Band& b, int k) {
  // The remainder of a negative k is negative in C++, so 3 is added before the second modulo: -1
  // becomes 2.
  k = ((k % 3) + 3) % 3;
  // Classic sits in the middle of each band, Modern cooler, paler and quieter, Cozy warmer,
  // deeper and richer.
  static const double hueT[3] = {0, 1, -1};
  static const double satT[3] = {0.6, 0.15, 0.9};
  static const double litT[3] = {0.45, 0.8, 0.3};
  Hsl c;
  // The hue may leave 0..360 here, since ToHex wraps it. Saturation and lightness are interpolated
  // inside the band: 0.2 to 0.6 in look 1 gives 0.2 + 0.4 * 0.15 = 0.26.
  c.h = b.hue + b.hueSpread * hueT[k];
  c.s = b.sLo + (b.sHi - b.sLo) * satT[k];
  c.l = b.lLo + (b.lHi - b.lLo) * litT[k];
  return ToHex(c);
}

Style MakeStyle(const RoomBands& bands, int k) {
  // Normalised here as well as in PickInBand, because k also indexes names and selects the shape
  // knobs.
  k = ((k % 3) + 3) % 3;
  static const char* names[3] = {"Classic", "Modern", "Cozy"};
  Style s;
  s.index = k;
  s.name = names[k];
  s.primary = PickInBand(bands.primary, k);
  s.secondary = PickInBand(bands.secondary, k);
  s.accent = PickInBand(bands.accent, k);
  s.wood = PickInBand(bands.wood, k);
  s.metal = PickInBand(bands.metal, k);
  s.outline = OutlineOf(s.primary);
  Hsl light = ToHsl(s.secondary);
  // Only the hue and a capped saturation come from the secondary colour; lightness is fixed at
  // 0.90, 0.88 and 0.86 for looks 0 to 2, so the neutral stays pale in a dark room.
  light.l = 0.9 - 0.02 * k;
  light.s = std::min(light.s, 0.45);
  s.light = ToHex(light);
  switch (k) {
    case 0:
      s.corner = 18, s.legs = Legs::Turned, s.arm = Arm::Rolled, s.trim = 2, s.cushions = 2;
      break;
    case 1:
      s.corner = 8, s.legs = Legs::Tapered, s.arm = Arm::Track, s.trim = 0, s.cushions = 1;
      break;
    default:
      s.corner = 40, s.legs = Legs::Bun, s.arm = Arm::Curved, s.trim = 1, s.cushions = 3;
      break;
  }
  return s;
}

// ---- scatter ----

double Jitter::Range(double lo, double hi) {
  // Unsigned overflow wraps modulo 2^32, which the generator relies on. The low 8 bits, the least
  // random ones, are dropped, leaving u in 0..1 without reaching 1. Each call advances the state,
  // so adding a call in a template moves whatever is scattered after it.
  state_ = state_ * 1664525u + 1013904223u;
  double u = (state_ >> 8) / double(1u << 24);
  return lo + (hi - lo) * u;
}

// ---- path helpers ----

std::string Quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                 double y3) {
  return "M" + P(x0, y0) + "L" + P(x1, y1) + "L" + P(x2, y2) + "L" + P(x3, y3) + "Z";
}

// Uses two half arcs because an SVG arc whose start and end coincide draws nothing.
std::string EllipsePath(double cx, double cy, double rx, double ry) {
  return "M" + P(cx - rx, cy) + "A" + N(rx) + " " + N(ry) + " 0 1 0 " + P(cx + rx, cy) + "A" +
         N(rx) + " " + N(ry) + " 0 1 0 " + P(cx - rx, cy) + "Z";
}

bool WriteLooks(const std::string& dir, const tn::RoomPiece* table, size_t count, const char* item, double dw,
                double dh, const RoomBands& bands, const LookDraw& draw) {
  const tn::RoomPiece* piece = nullptr;
  // The search runs to the end, so with duplicate names the last entry wins.
  for (size_t i = 0; i < count; ++i)
    if (std::string(table[i].name) == item) piece = &table[i];
  if (!piece) {
    std::fprintf(stderr, "artgen: no layout for %s\n", item);
    return false;
  }
  // Compares aspect ratios, so that scaling the design box to the layout size does not stretch the
  // art. A 2 x 1 piece accepts a 200 x 100 box but refuses 200 x 99, whose ratio is 2.02.
  if (std::fabs(piece->w / piece->h - dw / dh) > 0.01) {
    std::fprintf(stderr, "artgen: %s is laid out at %gx%g, not the shape it is drawn in\n", piece->folder,
                 piece->w, piece->h);
    return false;
  }
  bool ok = true;
  for (int k = 0; k < 3; ++k) {
    Svg svg(static_cast<int>(std::lround(piece->w * 100)), static_cast<int>(std::lround(piece->h * 100)), dw, dh);
    // The painter must be new for each look: its list of declared gradients describes one Svg, and
    // a reused one would refer to gradients the new document lacks.
    RoomPainter p(svg);
    draw(p, MakeStyle(bands, k), dw, dh);
    ok &= SavePicture(svg, dir + "/" + piece->folder + "/" + std::to_string(k) + ".svg");
  }
  return ok;
}

bool SavePicture(const Svg& svg, const std::string& file) {
  std::string text = svg.Text();
  int elements = 0;
  // Counts opening tags, so groups weigh as much as shapes. Writing i + 1 < size keeps an empty
  // text from underflowing the unsigned size.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '<' && text[i + 1] != '/') ++elements;
  if (elements > kMaxElements) {
    std::fprintf(stderr, "artgen: %s has %d elements (at most %d)\n", file.c_str(), elements,
                 kMaxElements);
    return false;
  }
  return svg.Save(file);
}

// The same steps as the table version, for a caller that already holds the layout entry; keep the
// two in step when changing either.
bool WriteLooks(const std::string& dir, const tn::RoomPiece& piece, const RoomBands& bands,
                double designW, double designH, const LookDraw& draw) {
  if (std::fabs(piece.w / piece.h - designW / designH) > 0.01) {
    std::fprintf(stderr, "artgen: %s is laid out at %gx%g, not the shape it is drawn in\n", piece.name,
                 piece.w, piece.h);
    return false;
  }
  int pw = static_cast<int>(std::lround(piece.w * 100)), ph = static_cast<int>(std::lround(piece.h * 100));
  bool ok = true;
  for (int k = 0; k < 3; ++k) {
    Svg svg(pw, ph, designW, designH);
    RoomPainter p(svg);
    draw(p, MakeStyle(bands, k), designW, designH);
    ok &= SavePicture(svg, dir + "/" + piece.folder + "/" + std::to_string(k) + ".svg");
  }
  return ok;
}

// ---- painter ----

std::string RoomPainter::Body(const std::string& base) {
  // The id comes from the colour itself, "#6dbb73" giving "b6dbb73", so equal strings share one
  // gradient. The base needs its leading '#'. Templates that declare their own gradients should
  // avoid ids of this form.
  std::string id = "b" + base.substr(1);
  std::string url = "url(#" + id + ")";
  if (std::find(declared_.begin(), declared_.end(), id) != declared_.end()) return url;
  declared_.push_back(id);
  // Lit from the top left: the gradient runs a little across as it goes down.
  return svg_.Linear(id, {{0, base}, {1, Darker(base, kShade)}}, 0, 0, 22, 100);
}

void RoomPainter::Solid(const std::string& d, const std::string& base, double outline) {
  svg_.Path(d, Body(base),
            "stroke=\"" + OutlineOf(base) + "\" stroke-width=\"" + N(outline) +
                "\" stroke-linejoin=\"round\"");
}

void RoomPainter::Flat(const std::string& d, const std::string& base, double outline) {
  if (outline <= 0) {
    svg_.Path(d, base);
    return;
  }
  svg_.Path(d, base,
            "stroke=\"" + OutlineOf(base) + "\" stroke-width=\"" + N(outline) +
                "\" stroke-linejoin=\"round\"");
}

void RoomPainter::Box(double x, double y, double w, double h, double r, const std::string& base) {
  // Limits the radius to half the shorter side: a 100 x 40 box asked for 30 gets 20.
  r = std::min({r, w / 2, h / 2});
  Solid(Shapes::RoundRect(x, y, w, h, r), base);
  TopHighlight(x, y, w, h, r);
}

void RoomPainter::TopHighlight(double x, double y, double w, double h, double r) {
  double inset = std::max(5.0, std::min(w, h) * 0.06);
  double hh = std::min(h * 0.28, 40.0);
  // Boxes lower than about 11 px or too narrow for the inset get no highlight, as it would be a
  // mere speck.
  if (w - 2 * inset < 6 || hh < 3) return;
  double rr = std::min(std::max(r - inset, hh / 2), (w - 2 * inset) / 2);
  // The radius ends up as half the band's shorter side, giving round ends. A 200 x 100 box gets a
  // 188 x 28 band with radius 14.
  Highlight(Shapes::RoundRect(x + inset, y + inset * 0.8, w - 2 * inset, hh, std::min(rr, hh / 2)));
}

void RoomPainter::Oval(double cx, double cy, double rx, double ry, const std::string& base) {
  Solid(EllipsePath(cx, cy, rx, ry), base);
  Highlight(EllipsePath(cx - rx * 0.28, cy - ry * 0.42, rx * 0.42, ry * 0.26));
}

void RoomPainter::Highlight(const std::string& d, double opacity) {
  svg_.Path(d, "#ffffff", "opacity=\"" + N(opacity) + "\"");
}

void RoomPainter::ContactShadow(double cx, double cy, double rx, double ry) {
  svg_.Ellipse(cx, cy, rx, ry, "#000000", "opacity=\"" + N(kShadow) + "\"");
}

void RoomPainter::WallShadow(const std::string& d, double dx, double dy) {
  // The offset and opacity sit on a group so that d can be reused unchanged.
  svg_.Group("transform=\"translate(" + N(dx) + " " + N(dy) + ")\" opacity=\"0.14\"");
  svg_.Path(d, "#000000");
  svg_.End();
}

void RoomPainter::Line(const std::string& d, const std::string& colour, double width,
                       double opacity) {
  svg_.Stroke(d, colour, width, opacity < 1 ? "opacity=\"" + N(opacity) + "\"" : "");
}

void RoomPainter::Leg(Legs type, double x, double top, double bottom, double w,
                      const std::string& colour) {
  double h = bottom - top;
  switch (type) {
    case Legs::Turned: {
      // A turned leg: collar, bulb, slim neck, small foot.
      double hw = w / 2;
      // Traced down the right side and mirrored up the left; heights are shares of h and widths
      // shares of hw, so the profile fits any leg size.
      std::string d = "M" + P(x - hw, top) + "L" + P(x + hw, top) + "L" + P(x + hw, top + h * 0.14) +
                      "C" + P(x + hw * 1.25, top + h * 0.3) + " " + P(x + hw * 0.9, top + h * 0.5) + " " +
                      P(x + hw * 0.42, top + h * 0.62) + "L" + P(x + hw * 0.36, top + h * 0.86) + "C" +
                      P(x + hw * 0.7, top + h * 0.9) + " " + P(x + hw * 0.7, bottom) + " " +
                      P(x + hw * 0.4, bottom) + "L" + P(x - hw * 0.4, bottom) + "C" +
                      P(x - hw * 0.7, bottom) + " " + P(x - hw * 0.7, top + h * 0.9) + " " +
                      P(x - hw * 0.36, top + h * 0.86) + "L" + P(x - hw * 0.42, top + h * 0.62) + "C" +
                      P(x - hw * 0.9, top + h * 0.5) + " " + P(x - hw * 1.25, top + h * 0.3) + " " +
                      P(x - hw, top + h * 0.14) + "Z";
      Solid(d, colour, 3);
      break;
    }
    case Legs::Tapered: {
      double hw = w / 2;
      Solid(Quad(x - hw, top, x + hw, top, x + hw * 0.45, bottom, x - hw * 0.45, bottom), colour, 3);
      break;
    }
    case Legs::Hairpin: {
      double spread = w * 0.9;
      std::string d = "M" + P(x - spread, top) + "L" + P(x, bottom) + "L" + P(x + spread, top);
      // The wider dark stroke goes first and leaves a 1.75 px rim on each side of the coloured
      // one.
      Line(d, OutlineOf(colour), 7);
      Line(d, colour, 3.5);
      break;
    }
    case Legs::Bun: {
      // Measured up from the floor, so a leg shorter than 12 px rises above top and needs the body
      // drawn over it.
      double ry = std::max(h / 2, 6.0);
      Oval(x, bottom - ry, w * 0.75, ry, colour);
      break;
    }
    case Legs::Straight:
      Box(x - w / 2, top, w, h, std::min(4.0, w / 3), colour);
      break;
  }
}

void RoomPainter::Cushion(double x, double y, double w, double h, const std::string& colour,
                          int trim, double corner) {
  // This offsets the curve's control point, and the edge moves out by half of it: a 100 x 60
  // cushion has b = 4.2 and bulges 2.1 px beyond its box.
  double b = std::min(w, h) * 0.07;  // how much the sides bulge
  double c = std::min(corner, std::min(w, h) * 0.3);
  std::string d = "M" + P(x + c, y) + "Q" + P(x + w / 2, y - b) + " " + P(x + w - c, y) + "Q" +
                  P(x + w, y) + " " + P(x + w, y + c) + "Q" + P(x + w + b, y + h / 2) + " " +
                  P(x + w, y + h - c) + "Q" + P(x + w, y + h) + " " + P(x + w - c, y + h) + "Q" +
                  P(x + w / 2, y + h + b) + " " + P(x + c, y + h) + "Q" + P(x, y + h) + " " +
                  P(x, y + h - c) + "Q" + P(x - b, y + h / 2) + " " + P(x, y + c) + "Q" + P(x, y) +
                  " " + P(x + c, y) + "Z";
  Solid(d, colour);
  if (trim == 1) {
    // The seam lies 6 px inside, so its corner radius shrinks by 6 to run parallel to the edge.
    Line(Shapes::RoundRect(x + 6, y + 6, w - 12, h - 12, std::max(2.0, c - 6)), Lighter(colour, 0.35),
         2.5, 0.8);
  }
  if (trim == 2) {
    Svg& s = svg_;
    s.Circle(x + w / 2, y + h / 2, std::max(3.0, std::min(w, h) * 0.05), Darker(colour, 0.3));
    Line("M" + P(x + w * 0.3, y + h * 0.35) + "Q" + P(x + w * 0.42, y + h * 0.48) + " " +
             P(x + w / 2, y + h / 2),
         Darker(colour, 0.18), 2.5, 0.7);
  }
  Highlight(EllipsePath(x + w * 0.34, y + h * 0.26, w * 0.22, h * 0.12), 0.32);
}

void RoomPainter::Frame(double x, double y, double w, double h, double fw,
                        const std::string& colour, double corner) {
  std::string outer = Shapes::RoundRect(x, y, w, h, corner);
  double ic = std::max(0.0, corner - fw);
  std::string inner = Shapes::RoundRect(x + fw, y + fw, w - 2 * fw, h - 2 * fw, ic);
  // Both outlines run in the same direction, so the even-odd rule is what cuts the opening out.
  svg_.Path(outer + inner, Body(colour),
            "fill-rule=\"evenodd\" stroke=\"" + OutlineOf(colour) + "\" stroke-width=\"" +
                N(kOutline) + "\" stroke-linejoin=\"round\"");
  // Bevel: light along the top, shade inside the opening.
  // Both stay clear of the rounded corners.
  double in = std::max(fw * 0.3, corner * 0.7);
  Highlight(Shapes::RoundRect(x + in, y + fw * 0.2, w - 2 * in, fw * 0.35, fw * 0.17), 0.35);
  // This strip lies over the opening, so the caller should paint the contents before calling Frame
  // or they will hide it.
  svg_.Path(Shapes::RoundRect(x + fw + ic, y + fw, w - 2 * fw - 2 * ic, 6, 3), "#000000",
            "opacity=\"0.12\"");
}

void RoomPainter::Motifs(const Area& a, double stepX, double stepY, double shift, double margin,
                         const std::function<std::string(double, double, int, int)>& motif,
                         const std::string& fill, double opacity) {
  std::string d;
  int row = 0;
  // Both steps must be above zero or these loops never end.
  for (double y = a.y; y <= a.y + a.h + margin; y += stepY, ++row) {
    double off = (row % 2) * shift * stepX;
    int col = 0;
    // Starts one step early so that shifted rows reach the left edge. With step 40, shift 0.5 and
    // margin 20, odd rows begin at -20, while even rows skip -40 and begin at 0. Skipped places
    // still count in col.
    for (double x = a.x + off - stepX; x <= a.x + a.w + margin; x += stepX, ++col) {
      if (x < a.x - margin || y < a.y - margin) continue;
      d += motif(x, y, col, row);
    }
  }
  if (d.empty()) return;
  svg_.Path(d, fill, opacity < 1 ? "opacity=\"" + N(opacity) + "\"" : "");
}

void RoomPainter::Stripes(const Area& a, double period, double width, const std::string& fill,
                          double opacity) {
  std::string d;
  for (double x = a.x; x < a.x + a.w; x += period) {
    // Cuts the last stripe at the area's edge: width 100, period 30 and stripe 20 end with one of
    // 10.
    double w = std::min(width, a.x + a.w - x);
    d += "M" + P(x, a.y) + "h" + N(w) + "v" + N(a.h) + "h" + N(-w) + "Z";
  }
  svg_.Path(d, fill, opacity < 1 ? "opacity=\"" + N(opacity) + "\"" : "");
}

double RoomPainter::FanX(const FloorView& f, double x0, double y) {
  // Similar triangles from the vanishing point: x0 itself at y = top, twice as far from vx at
  // twice the distance below vy. The point must not lie level with the back edge.
  return f.vx + (x0 - f.vx) * (y - f.vy) / (f.top - f.vy);
}

double RoomPainter::RowY(const FloorView& f, int j, int rows) { return DepthY(f, double(j) / rows); }

double RoomPainter::DepthY(const FloorView& f, double t) {
  double sBottom = (f.bottom - f.vy) / (f.top - f.vy);
  // Equal depth steps are equal steps in the inverse of the scale. With vy 0, top 100 and bottom
  // 300, t = 0.5 gives 1 / 1.5 and y = 150, a quarter of the way down. The minimum keeps t far
  // beyond the front edge from dividing by zero or flipping sign.
  double inv = std::max(0.02, 1 - t * (1 - 1 / sBottom));
  return f.vy + (f.top - f.vy) / inv;
}

std::string RoomPainter::FloorPolygon(const FloorView& f, const std::vector<std::pair<double, double>>& corners) {
  std::string d;
  double minX = 1e18, maxX = -1e18, minY = 1e18, maxY = -1e18;
  for (size_t i = 0; i < corners.size(); ++i) {
    // The height must come first, as FanX needs it. Straight edges stay straight in perspective,
    // so converting the corners is enough.
    double y = DepthY(f, corners[i].second), x = FanX(f, corners[i].first, y);
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    d += (i == 0 ? "M" : "L") + P(x, y);
  }
  // A polygon that straddles the picture's edge is returned whole, not cut.
  if (d.empty() || maxX < f.left || minX > f.right || maxY < f.top || minY > f.bottom) return "";
  return d + "Z";
}

void RoomPainter::FloorCells(const FloorView& f, int cols, int rows,
                             const std::function<void(int, int, const std::string&)>& cell) {
  double cw = (f.right - f.left) / cols;
  double sBottom = (f.bottom - f.vy) / (f.top - f.vy);
  // Depth lines spread toward the front, so the back edge's columns cover the picture; when
  // they narrow instead, add the columns whose lines reach the front corners.
  double xl = f.vx + (f.left - f.vx) / sBottom;
  double xr = f.vx + (f.right - f.vx) / sBottom;
  int i0 = 0, i1 = cols;
  // Below 1 when the vanishing point lies under the front edge. Columns then run past 0..cols - 1,
  // so a cell callback must accept a negative i, for which i % 2 can be -1.
  if (sBottom < 1) {
    i0 = static_cast<int>(std::floor((xl - f.left) / cw)) - 1;
    i1 = static_cast<int>(std::ceil((xr - f.left) / cw)) + 1;
  }
  for (int j = 0; j < rows; ++j) {
    double y0 = RowY(f, j, rows), y1 = RowY(f, j + 1, rows);
    for (int i = i0; i < i1; ++i) {
      double a = f.left + i * cw, b = a + cw;
      double ax0 = FanX(f, a, y0), bx0 = FanX(f, b, y0), ax1 = FanX(f, a, y1), bx1 = FanX(f, b, y1);
      // Skips cells wholly beside the picture, with 1 px of slack, to save elements.
      if (std::max(bx0, bx1) < f.left - 1 || std::min(ax0, ax1) > f.right + 1) continue;
      cell(i, j, Quad(ax0, y0, bx0, y0, bx1, y1, ax1, y1));
    }
  }
}

}  // namespace room
