/*
 * Draws small props as path data through the room painter and writes item pictures from tables.
 * Each prop is layered back to front, so later shapes cover earlier ones. Both writers go through
 * their whole table even after a failure and return false if any entry failed.
 */
#include "RoomItemKit.h"

#include <cmath>
#include <cstdio>

namespace roomitem {

void Plain(RoomPainter& p, const std::string& d, const std::string& colour, double opacity) {
  p.svg().Path(d, colour, opacity < 1 ? "opacity=\"" + N(opacity) + "\"" : "");
}

void Bottle(RoomPainter& p, double x, double bottom, double w, double h, const std::string& c, const std::string& cap) {
  p.Solid(RR(x - w / 2, bottom - h, w, h, w * 0.3), c, 3);
  // The cap is 16 tall but starts 14 above the body, so it overlaps the shoulder by 2 and leaves
  // no gap.
  p.Solid(RR(x - w * 0.22, bottom - h - 14, w * 0.44, 16, 3), cap, 2.5);
  Plain(p, RR(x - w / 2 + 3, bottom - h * 0.6, w - 6, h * 0.3, 2), "#ffffff", 0.6);
  p.Highlight(RR(x - w / 2 + 4, bottom - h + 6, 4, h * 0.5, 2), 0.6);
}

void Plant(RoomPainter& p, double x, double bottom, double r, const std::string& pot) {
  for (int i = 0; i < 5; ++i) {
    // Five leaves fan from -150 to -30 degrees in steps of 30; y grows downward, so negative
    // angles point up.
    double a = (-150 + i * 30) * 3.14159 / 180;
    double tx = x + std::cos(a) * r * 1.3, ty = bottom - r * 0.6 + std::sin(a) * r * 1.3;
    p.Solid("M" + P(x, bottom - r * 0.5) + "Q" + P((x + tx) / 2 - 8, (bottom + ty) / 2 - 10) + " " + P(tx, ty) + "Q" +
               P((x + tx) / 2 + 8, (bottom + ty) / 2 + 6) + " " + P(x, bottom - r * 0.5) + "Z",
           kLeaf, 2.5);
  }
  // Drawn after the leaves so the pot, whose rim is at 0.7 r, hides their shared root at 0.5 r.
  p.Solid("M" + P(x - r * 0.6, bottom - r * 0.7) + "L" + P(x + r * 0.6, bottom - r * 0.7) + "L" + P(x + r * 0.45, bottom) + "L" +
             P(x - r * 0.45, bottom) + "Z",
         pot, 3);
}

bool WriteItems(const std::string& dir, const tn::RoomPiece* layout, size_t pieces, const Item* items, size_t count,
                const room::RoomBands& bands) {
  bool ok = true;
  for (size_t i = 0; i < count; ++i)
    ok &= room::WriteLooks(dir, layout, pieces, items[i].name, items[i].designW, items[i].designH, bands, items[i].draw);
  return ok;
}

bool WriteWornItems(const std::string& dir, const tn::RoomPiece* layout, size_t pieces, const Item* items, size_t count,
                    const room::RoomBands& bands, const roomwear::Wear* wear, size_t wearCount) {
  bool ok = true;
  for (size_t w = 0; w < wearCount; ++w) {
    const Item* item = nullptr;
    // Names are compared as text, not as pointers; without a break, the last duplicate wins.
    for (size_t i = 0; i < count; ++i)
      if (std::string(items[i].name) == wear[w].item) item = &items[i];
    const tn::RoomPiece* piece = nullptr;
    for (size_t i = 0; i < pieces; ++i)
      if (std::string(layout[i].name) == wear[w].item) piece = &layout[i];
    if (!item || !piece) {
      std::fprintf(stderr, "artgen: no item %s to wear out\n", wear[w].item);
      ok = false;
      continue;
    }
    ok &= roomwear::WriteWorn(dir, *piece, bands, item->designW, item->designH, item->draw, wear[w]);
  }
  return ok;
}

}  // namespace roomitem
