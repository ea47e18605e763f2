#pragma once
#include "scenes/kit/KitLayout.h"

struct RoomDef;
namespace tn {
class GameObject;
}

// A room card's picture of the room as it stands: the room's own pictures (its
// thumbnail layers, the cleaned or dirty wall, and every item in its current look)
// drawn small, from the stored progress, laid out by the room's definition.
namespace RoomThumbnail {

// Draws the room under parent, filling a box of `width` at the room's shape (19.2 by
// 13.5); returns the picture's root. `fresh` draws it as it was before its first task.
tn::GameObject* Build(tn::GameObject* parent, const RoomDef& def, Kit::Place at, float width, bool fresh = false);

}  // namespace RoomThumbnail
