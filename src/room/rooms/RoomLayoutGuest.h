#pragma once
#include "room/core/RoomPiece.h"

namespace tn {

// Where every picture of the guest room stands. The art (tools/artgen) is drawn for exactly
// these boxes at 100 px per world unit, so a piece shown at `w` × `h` is at its native size
// and the looks of an item line up with each other (the cushions fit every sofa's seat).
// Move a piece here and regenerate the art together.
//
// The room covers x -9.6..9.6 and y -8.1..5.4: the ceiling above y 4.85, the back wall down
// to the skirting at y -1.75, the floor below. Wall-mounted and hanging items (wall art, the
// ceiling lamp) sit high and are seen with the camera at y 0; floor items lie within
// y -5.23..2.1, so they are seen at both camera heights and above the variant strip.
// The cushions sit on the sofa's seat: keep them 0.5 above the sofa's centre, same x.
inline constexpr RoomPiece kGuestRoomPieces[] = {
    // name          folder                              x      y       w     h     order looks
    {"ShellBack",  "Sprite/room/guest/shell_back",   0.0f, -1.35f, 19.2f, 13.5f,  0, 0},
    {"wall",       "Sprite/room/guest/wall",         0.0f,  1.55f, 19.2f,  6.6f, 10, 3},
    {"floor",      "Sprite/room/guest/floor",        0.0f, -4.925f, 19.2f, 6.35f, 20, 3},
    {"ShellFront", "Sprite/room/guest/shell_front",  0.0f, -1.35f, 19.2f, 13.5f, 30, 0},
    {"dirtyWall",  "Sprite/room/guest/dirty",        0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"cleanWall",  "Sprite/room/guest/clean",        0.0f, -1.35f, 19.2f, 13.5f, 40, 0},
    {"wallArt",    "Sprite/room/guest/wallArt",     -1.0f,  1.55f,  3.75f, 2.5f,  52, 3},
    {"roofLamp",   "Sprite/room/guest/roofLamp",    -1.0f,  4.106f, 2.25f, 2.5875f, 55, 3},
    {"rug",        "Sprite/room/guest/rug",         -1.0f, -3.85f,  8.0f,  2.75f, 60, 3, true},
    {"sideLamp",   "Sprite/room/guest/sideLamp",    -5.2f, -0.4f,   2.5f,  5.0f,  62, 3, true},
    {"sofa",       "Sprite/room/guest/sofa",        -1.0f, -1.54f,  6.0f,  3.125f, 64, 3, true},
    {"cussions",   "Sprite/room/guest/cussions",    -1.0f, -1.04f,  4.75f, 1.5f,  65, 3},
    {"sideChair",  "Sprite/room/guest/sideChair",    4.4f, -1.575f, 2.75f, 3.25f, 66, 3, true},
    {"floorWase",  "Sprite/room/guest/floorWase",    7.5f, -1.4f,   1.75f, 3.0f,  67, 3},
    {"table",      "Sprite/room/guest/table",       -1.0f, -3.75f,  3.5f,  1.5f,  70, 3, true},
};

}  // namespace tn
