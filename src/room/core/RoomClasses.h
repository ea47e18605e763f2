#pragma once
#include "platform/GameObject.h"
#include "room/core/RoomDef.h"

// The RoomClasses of a room whose named classes are Room, Unlock and Drag.
template <class Room, class Unlock, class Drag>
RoomClasses RoomClassesOf() {
  return {[](tn::GameObject* o) -> UnlockController* { return o->AddComponent<Unlock>(); },
          [](tn::GameObject* o) -> RoomController* { return o->AddComponent<Room>(); },
          [](tn::GameObject* o) -> RoomDraggable* { return o->AddComponent<Drag>(); }};
}
