#pragma once
// Small drawing helpers the washroom and kitchen item templates share, on top of the room
// recipe's painter.
#include <string>

#include "RoomRecipe.h"
#include "RoomWear.h"
#include "Shapes.h"

namespace roomitem {

using room::RoomPainter;
using room::Style;

inline std::string P(double x, double y) { return N(x) + " " + N(y); }
inline std::string RR(double x, double y, double w, double h, double r) { return Shapes::RoundRect(x, y, w, h, r); }
inline std::string Circ(double cx, double cy, double r) { return Shapes::CirclePath(cx, cy, r); }
inline std::string Ell(double cx, double cy, double rx, double ry) { return room::EllipsePath(cx, cy, rx, ry); }

// A plain fill without outline (labels, inner shading, glass tints).
void Plain(RoomPainter& p, const std::string& d, const std::string& colour, double opacity = 1);
// A bottle standing on `bottom`, with a cap and a label.
void Bottle(RoomPainter& p, double x, double bottom, double w, double h, const std::string& c, const std::string& cap);
// A small potted plant standing on `bottom`.
void Plant(RoomPainter& p, double x, double bottom, double r, const std::string& pot);
// One item of a room: its layout name, its template and the box the template draws in.
struct Item {
  const char* name;
  room::LookDraw draw;
  double designW, designH;
};
// Writes the three looks of every item at the sizes the room's layout gives them.
bool WriteItems(const std::string& dir, const tn::RoomPiece* layout, size_t pieces, const Item* items, size_t count,
                const room::RoomBands& bands);

// Writes the worn old piece of every item `wear` names, from the item's own template.
bool WriteWornItems(const std::string& dir, const tn::RoomPiece* layout, size_t pieces, const Item* items, size_t count,
                    const room::RoomBands& bands, const roomwear::Wear* wear, size_t wearCount);

// A green that stays natural whatever the palette.
inline const char* kLeaf = "#6dbb73";

}  // namespace roomitem
