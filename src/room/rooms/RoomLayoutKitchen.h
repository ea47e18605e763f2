#pragma once
#include "room/core/RoomPiece.h"

namespace tn {

// Where every picture of the kitchen stands. The art (tools/artgen) is drawn for exactly
// these boxes at 100 px per world unit, so a piece shown at `w` x `h` is at its native size;
// an item keeps one box for all three looks. Move a piece here and regenerate the art.
//
// The room covers x -9.6..9.6 and y -8.1..5.4: the ceiling above y 4.9, the back wall down
// to the skirting at y -2.2, the floor below. The fridge, the wall cabinets, the hood
// (chimney) and the utensils rail are the high ones, seen with the camera at y 0; the sink
// (basin), the drawers, the stove and the dining table stand within y -4.3..0.8, seen at
// both camera heights and above the variant strip. The counter run (basin, drawer, stove)
// shares one worktop height, y -0.56.
inline constexpr RoomPiece kKitchenPieces[] = {
    // name, folder, x, y, w, h, order, looks
    {"ShellBack", "Sprite/room/kitchen/shell_back", 0.0f, -1.35f, 19.2f, 13.5f, 0, 0},
    {"wall", "Sprite/room/kitchen/wall", 0.0f, 1.3f, 19.2f, 7.2f, 10, 3},
    {"floor", "Sprite/room/kitchen/floor", 0.0f, -5.15f, 19.2f, 5.9f, 20, 3},
    {"ShellFront", "Sprite/room/kitchen/shell_front", 0.0f, 1.5f, 19.2f, 7.8f, 30, 0},
    {"dirtyWall", "Sprite/room/kitchen/dirty", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"cleanWall", "Sprite/room/kitchen/clean", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"wallCabin1", "Sprite/room/kitchen/wallCabin1", 1.26f, 2.35f, 3.12f, 1.8f, 50, 3},
    {"wallCabin2", "Sprite/room/kitchen/wallCabin2", -8.0f, 3.14f, 1.2f, 0.9f, 51, 3},
    {"wallCabin3", "Sprite/room/kitchen/wallCabin3", 3.95f, 2.85f, 1.8f, 1.8f, 52, 3},
    {"chimney", "Sprite/room/kitchen/chimney", -1.92f, 3.22f, 2.76f, 3.36f, 53, 3},
    {"utensils", "Sprite/room/kitchen/utensils", 1.26f, 0.85f, 2.88f, 1.32f, 54, 3},
    {"fridge", "Sprite/room/kitchen/fridge", -8.0f, 0.04f, 2.4f, 5.28f, 60, 3, true},
    {"basin", "Sprite/room/kitchen/basin", -5.1f, -1.04f, 3.36f, 3.12f, 61, 3, true},
    {"drawer", "Sprite/room/kitchen/drawer", 1.26f, -1.04f, 3.36f, 3.12f, 62, 3, true},
    {"stove", "Sprite/room/kitchen/stove", -1.92f, -1.04f, 3.0f, 3.12f, 63, 3, true},
    {"diningTable", "Sprite/room/kitchen/diningTable", 6.6f, -2.92f, 4.56f, 2.76f, 66, 3, true},
};

}  // namespace tn
