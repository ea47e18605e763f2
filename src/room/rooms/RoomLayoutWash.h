#pragma once
#include "room/core/RoomPiece.h"

namespace tn {

// Where every picture of the washroom stands. The art (tools/artgen) is drawn for exactly
// these boxes at 100 px per world unit, so a piece shown at `w` x `h` is at its native size;
// an item keeps one box for all three looks. Move a piece here and regenerate the art.
//
// The room covers x -9.6..9.6 and y -8.1..5.4: the ceiling above y 4.9, the back wall down
// to the skirting at y -2.2, the floor below. The mirror, the shelf (wallItem2), the cabinet
// (wallItem3), wallItem4 and the ceiling lamp are the high ones, seen with the camera at y 0;
// the basin, the commode, the towel rail (wallItem1), the tub and the side table stand
// within y -4.0..2.7, seen at both camera heights and above the variant strip.
inline constexpr RoomPiece kWashroomPieces[] = {
    // name, folder, x, y, w, h, order, looks
    {"ShellBack", "Sprite/room/wash/shell_back", 0.0f, -1.35f, 19.2f, 13.5f, 0, 0},
    {"wall", "Sprite/room/wash/wall", 0.0f, 1.3f, 19.2f, 7.2f, 10, 3},
    {"floor", "Sprite/room/wash/floor", 0.0f, -5.15f, 19.2f, 5.9f, 20, 3},
    {"ShellFront", "Sprite/room/wash/shell_front", 0.0f, 1.5f, 19.2f, 7.8f, 30, 0},
    {"dirtyWall", "Sprite/room/wash/dirty", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"cleanWall", "Sprite/room/wash/clean", 0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"mirror", "Sprite/room/wash/mirror", 0.65f, 1.64f, 2.4f, 3.12f, 50, 3, true},
    {"wallItem2", "Sprite/room/wash/wallItem2", 4.5f, 2.85f, 2.16f, 1.68f, 51, 3},
    {"wallItem3", "Sprite/room/wash/wallItem3", -2.25f, 3.0f, 1.92f, 2.16f, 52, 3},
    {"wallItem4", "Sprite/room/wash/wallItem4", 6.4f, 2.2f, 1.92f, 2.64f, 53, 3},
    {"roofLamp", "Sprite/room/wash/roofLamp", -0.44f, 4.8f, 1.65f, 1.2f, 55, 3},
    {"tub", "Sprite/room/wash/tub", -6.4f, -1.76f, 6.24f, 2.88f, 60, 3, true},
    {"basin", "Sprite/room/wash/basin", 0.65f, -0.8f, 3.12f, 3.6f, 61, 3, true},
    {"commode", "Sprite/room/wash/commode", 4.1f, 0.04f, 2.4f, 5.28f, 62, 3, true},
    {"wallItem1", "Sprite/room/wash/wallItem1", -2.25f, -0.2f, 1.92f, 4.8f, 63, 3},
    {"sideTable", "Sprite/room/wash/sideTable", 6.35f, -2.8f, 1.92f, 2.4f, 65, 3},
};

}  // namespace tn
