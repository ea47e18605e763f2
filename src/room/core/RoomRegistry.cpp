/*
 * Keeps one list of room definitions, sorted by scene number with one entry per number, and
 * answers lookups by scanning it.
 */
#include "room/core/RoomRegistry.h"

#include <algorithm>

#include "room/core/RoomDef.h"

namespace {

std::vector<const RoomDef*>& List() {
  static std::vector<const RoomDef*> rooms;
  return rooms;
}

}  // namespace

void RoomRegistry::Add(const RoomDef& def) {
  auto& rooms = List();
  std::erase_if(rooms, [&](const RoomDef* r) { return r->sceneNumber == def.sceneNumber; });
  // The list holds the address, not a copy, so the definition must outlive its entry. Adding
  // number 2 to rooms 1, 2, 3 drops the old 2 first, then sorts the new one back into the middle.
  rooms.push_back(&def);
  std::stable_sort(rooms.begin(), rooms.end(),
                   [](const RoomDef* a, const RoomDef* b) { return a->sceneNumber < b->sceneNumber; });
}

const std::vector<const RoomDef*>& RoomRegistry::Rooms() { return List(); }

const RoomDef* RoomRegistry::ByScene(const std::string& scene) {
  for (const RoomDef* r : List())
    if (r->scene == scene) return r;
  return nullptr;
}

const RoomDef* RoomRegistry::BySceneNumber(int sceneNumber) {
  for (const RoomDef* r : List())
    if (r->sceneNumber == sceneNumber) return r;
  return nullptr;
}

void RoomRegistry::Clear() { List().clear(); }
