#pragma once
// Where every washroom picture sits in the world: centre and size in world units (the
// art is drawn at 100 px a unit, so this is also its native size) and its sorting order
// on the "Room" layer. Items keep one box for all three looks.
namespace tn::roomlayout {

struct Piece {
  const char* name;  // picture folder or file under Sprite/room/wash/
  float x, y;        // centre
  float w, h;        // size
  int order;
};

inline constexpr Piece kWash[] = {
    {"shell_back", 0.0f, -1.35f, 19.2f, 13.5f, 0},
    {"wall", 0.0f, 1.3f, 19.2f, 7.2f, 10},
    {"floor", 0.0f, -5.15f, 19.2f, 5.9f, 20},
    {"shell_front", 0.0f, 1.5f, 19.2f, 7.8f, 30},
    {"dirty", 0.0f, -1.35f, 19.2f, 13.5f, 40},
    {"clean", 0.0f, -1.35f, 19.2f, 13.5f, 40},
    {"mirror", 0.65f, 2.55f, 2.4f, 3.12f, 50},
    {"wallItem2", 4.5f, 3.75f, 2.16f, 1.68f, 51},
    {"wallItem3", -2.25f, 3.0f, 1.92f, 2.16f, 52},
    {"wallItem4", 6.4f, 2.2f, 1.92f, 2.64f, 53},
    {"roofLamp", 2.2f, 4.44f, 2.64f, 1.92f, 55},
    {"tub", -6.4f, -1.76f, 6.24f, 2.88f, 60},
    {"basin", 0.65f, -0.8f, 3.12f, 3.6f, 61},
    {"commode", 4.1f, 0.04f, 2.4f, 5.28f, 62},
    {"wallItem1", -2.25f, -0.2f, 1.92f, 4.8f, 63},
    {"sideTable", 6.35f, -2.8f, 1.92f, 2.4f, 65},
};

}  // namespace tn::roomlayout
