/*
 * Answers how far the player has got and what the coins can buy, from the saved done keys and the
 * room definitions. Nothing is cached but the room list, so each answer follows the current
 * preferences.
 */
#include "room/rooms/RoomProgress.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomDef.h"

namespace RoomProgress {

namespace {

bool IsDone(const std::string& key) { return tn::Engine::Get().prefs().GetInt(key, 0) == 1; }

}  // namespace

// ShippedRooms() repeats this list, so change both. The order matters: Unlocked looks at the room
// before.
const std::vector<const RoomDef*>& Rooms() {
  static const std::vector<const RoomDef*> rooms{&GuestRoomDef(), &WashroomDef(), &KitchenDef()};
  return rooms;
}

const RoomDef* Room(int sceneNumber) {
  for (const RoomDef* def : Rooms())
    if (def->sceneNumber == sceneNumber) return def;
  return nullptr;
}

// Matches by address; the first room, or a definition outside the list, counts as unlocked.
bool Unlocked(const RoomDef& def) {
  const std::vector<const RoomDef*>& rooms = Rooms();
  for (size_t i = 1; i < rooms.size(); ++i)
    if (rooms[i] == &def) return !rooms[i - 1]->doneKeys.empty() && IsDone(rooms[i - 1]->doneKeys.back());
  return true;
}

int Done(const RoomDef& def) {
  int done = 0;
  for (const std::string& key : def.doneKeys) done += IsDone(key) ? 1 : 0;
  return done;
}

int Tasks(const RoomDef& def) { return static_cast<int>(def.doneKeys.size()); }

// Finds the first gap, while Done counts them all: with only keys 0 and 2 set, Done gives 2 and
// this gives 1.
int NextTask(const RoomDef& def) {
  for (size_t c = 0; c < def.doneKeys.size(); ++c)
    if (!IsDone(def.doneKeys[c])) return static_cast<int>(c);
  return -1;
}

bool CanAfford(const RoomDef& def, int coins) {
  const int next = NextTask(def);
  if (next < 0 || !Unlocked(def)) return false;
  const int price = def.Price(next);
  return price >= 0 && coins >= price;
}

bool FirstTaskAffordable(int coins) {
  const RoomDef& first = *Rooms().front();
  return NextTask(first) == 0 && CanAfford(first, coins);
}

int AffordableRoom(int coins) {
  for (const RoomDef* def : Rooms())
    if (CanAfford(*def, coins)) return def->sceneNumber;
  return -1;
}

}  // namespace RoomProgress
