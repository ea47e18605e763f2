#pragma once
// Drawing helpers the room item templates share.
#include <cmath>
#include <cstdio>
#include <string>

#include "Shapes.h"
#include "Svg.h"
#include "room/RoomLayoutWash.h"

namespace roomitem {

// ---- temporary pen (to be replaced by the shared room recipe) ----
inline std::string Shade(const std::string& hex, double amount) {
  unsigned r = 0, g = 0, b = 0;
  std::sscanf(hex.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
  auto f = [&](unsigned c) {
    double v = amount >= 0 ? c + (255 - c) * amount : c * (1 + amount);
    return static_cast<unsigned>(std::lround(std::fmin(255, std::fmax(0, v))));
  };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", f(r), f(g), f(b));
  return buf;
}

struct Pen {
  Svg& s;
  int n = 0;
  void Part(const std::string& d, const std::string& base, double line = 4) {
    auto fill = s.Linear("p" + std::to_string(n++), {{0, Shade(base, 0.12)}, {1, Shade(base, -0.1)}});
    s.Path(d, fill, "stroke=\"" + Shade(base, -0.45) + "\" stroke-width=\"" + N(line) + "\" stroke-linejoin=\"round\"");
  }
  void Flat(const std::string& d, const std::string& colour, double opacity = 1) {
    s.Path(d, colour, opacity < 1 ? "opacity=\"" + N(opacity) + "\"" : "");
  }
  void Line(const std::string& d, const std::string& colour, double w) { s.Stroke(d, colour, w); }
  void Gloss(const std::string& d, double opacity = 0.3) { Flat(d, "#ffffff", opacity); }
  void Shadow(double cx, double cy, double rx, double ry) { s.Ellipse(cx, cy, rx, ry, "#000000", "opacity=\"0.18\""); }
};
// ---- end of temporary pen ----

inline std::string P(double x, double y) { return N(x) + " " + N(y); }
inline std::string RR(double x, double y, double w, double h, double r) { return Shapes::RoundRect(x, y, w, h, r); }
inline std::string Circ(double cx, double cy, double r) { return Shapes::CirclePath(cx, cy, r); }
inline std::string Ell(double cx, double cy, double rx, double ry) {
  return "M" + P(cx - rx, cy) + "A" + N(rx) + " " + N(ry) + " 0 1 0 " + P(cx + rx, cy) + "A" + N(rx) + " " + N(ry) +
         " 0 1 0 " + P(cx - rx, cy) + "Z";
}


// A bottle standing on `bottom`, with a cap and a label.
void Bottle(Pen& p, double x, double bottom, double w, double h, const std::string& c, const std::string& cap);
// A small potted plant standing on `bottom`.
void Plant(Pen& p, double x, double bottom, double r, const std::string& pot);


// Draws look k of an item into its design box of W × H.
using Template = void (*)(Pen&, int k, double W, double H);
// Each template draws in its own design box; the picture is that box scaled to the size
// the room layout gives the item, so the layout holds the one true on-screen size.
struct ItemArt {
  const char* name;
  Template draw;
  double designW, designH;
};
// Writes <root><name>/<k>.svg for every item and k = 0..2, each at its layout size; false
// (with a message) when a file fails or an item's layout is missing or of another shape.
bool WriteItems(const std::string& root, const ItemArt* items, size_t count, const tn::roomlayout::Piece* layout,
                size_t pieces);

}  // namespace roomitem
