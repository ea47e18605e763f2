#pragma once
#include <string>

#include "platform/Math.h"
#include "scenes/kit/KitLayout.h"

struct RoomDef;
namespace tn {
class GameObject;
}

// A room card's picture of the room as it stands: the room's own pictures (shell,
// cleaned or dirty walls, the chosen wallpaper, floor and items) drawn small, from the
// stored looks, laid out by the room's own table. Rooms without a table yet show an
// empty room.
namespace RoomThumbnail {

// The rooms of the selection, by scene number (2 guest room, 3 washroom, 4 kitchen).
struct RoomCard {
  int sceneNumber;
  const char* object;      // card object under "Rooms"
  const char* title;       // name on the card
  const char* donePrefix;  // task done keys are donePrefix + category (0..items)
  int items;               // N: categories 1..N are items
};
const RoomCard* Cards(int& count);

// The table of the room with that scene number; null for a room not built yet.
const RoomDef* DefOf(int sceneNumber);

// Items done: categories 1..N whose done key reads 1.
int ItemsDone(const RoomCard& card);

// Draws the room of that card under parent, filling a box of `width` at the room's
// shape (19.2 by 13.5); returns the picture's root.
tn::GameObject* Build(tn::GameObject* parent, const RoomCard& card, Kit::Place at, float width);

}  // namespace RoomThumbnail
