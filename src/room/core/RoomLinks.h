#pragma once

class RoomController;
class UnlockController;
class RoomDraggable;

// How one room's classes find each other: each returns that class's current instance
// (null when its scene object is gone).
struct RoomLinks {
  RoomController* (*room)() = nullptr;
  UnlockController* (*unlock)() = nullptr;
  RoomDraggable* (*draggable)() = nullptr;
};

// Sets a class's static instance to self, or clears it when it still points to self.
template <class T>
void SetStaticInstance(T*& slot, T* self, bool on) {
  if (on) slot = self;
  else if (slot == self) slot = nullptr;
}
