#pragma once

namespace tn {

// One picture of a room scene as the art was drawn for it: the object's name under "Room/",
// the resource (a folder of looks "<folder>/0", "/1", ... when `looks` > 0), the centre and
// size in world units (100 px per unit, y up) and the order on the "Room" sorting layer.
// A worn piece also has an old picture ("<folder>/old") that a fresh room shows at its spot
// until the new one is placed.
struct RoomPiece {
  const char* name;
  const char* folder;
  float x, y;
  float w, h;
  int sortingOrder;
  int looks;
  bool worn = false;
};

// The piece named `name` in a table, or null.
template <unsigned long Count>
constexpr const RoomPiece* FindRoomPiece(const RoomPiece (&table)[Count], const char* name) {
  for (const RoomPiece& p : table) {
    const char* a = p.name;
    const char* b = name;
    while (*a && *a == *b) ++a, ++b;
    if (*a == *b) return &p;
  }
  return nullptr;
}

}  // namespace tn
