#pragma once
// Where every kitchen picture sits in the world: centre and size in world units (the art
// is drawn at 100 px a unit, so this is also its native size) and its sorting order on the
// "Room" layer. Items keep one box for all three looks.
#include "room/RoomLayoutWash.h"

namespace tn::roomlayout {

inline constexpr Piece kKitchen[] = {
    {"shell_back", 0.0f, -1.35f, 19.2f, 13.5f, 0},
    {"wall", 0.0f, 1.3f, 19.2f, 7.2f, 10},
    {"floor", 0.0f, -5.15f, 19.2f, 5.9f, 20},
    {"shell_front", 0.0f, 1.5f, 19.2f, 7.8f, 30},
    {"dirty", 0.0f, -1.35f, 19.2f, 13.5f, 40},
    {"clean", 0.0f, -1.35f, 19.2f, 13.5f, 40},
    {"wallCabin1", -1.74f, 3.1f, 3.12f, 1.8f, 50},
    {"wallCabin2", -8.0f, 3.75f, 2.4f, 1.8f, 51},
    {"wallCabin3", 3.75f, 3.1f, 1.8f, 1.8f, 52},
    {"chimney", 1.44f, 3.22f, 2.76f, 3.36f, 53},
    {"utensils", -1.74f, 1.0f, 2.88f, 1.32f, 54},
    {"fridge", -8.0f, 0.04f, 2.4f, 5.28f, 60},
    {"basin", -5.1f, -1.04f, 3.36f, 3.12f, 61},
    {"drawer", -1.74f, -1.04f, 3.36f, 3.12f, 62},
    {"stove", 1.44f, -1.04f, 3.0f, 3.12f, 63},
    {"diningTable", 6.6f, -2.92f, 4.56f, 2.76f, 66},
};

}  // namespace tn::roomlayout
