/*
 * Answers progress questions straight from the preference store: a task counts as done when its
 * key reads exactly 1, and nothing is cached, so an answer holds only for the moment of the call.
 * The list and order of rooms come from RoomRegistry. The coin checks build on one another, from
 * NextTask through CanAfford to the two room-level questions.
 */
#include "room/core/RoomProgress.h"

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomRegistry.h"

namespace RoomProgress {

namespace {

bool IsDone(const std::string& key) { return tn::Engine::Get().prefs().GetInt(key, 0) == 1; }

}  // namespace

const std::vector<const RoomDef*>& Rooms() { return RoomRegistry::Rooms(); }

const RoomDef* Room(int sceneNumber) { return RoomRegistry::BySceneNumber(sceneNumber); }

bool Unlocked(const RoomDef& def) { return def.lockKey.empty() || IsDone(def.lockKey); }

int Done(const RoomDef& def) {
  int done = 0;
  for (const std::string& key : def.doneKeys) done += IsDone(key) ? 1 : 0;
  return done;
}

int Tasks(const RoomDef& def) { return static_cast<int>(def.doneKeys.size()); }

int NextTask(const RoomDef& def) {
  for (size_t c = 0; c < def.doneKeys.size(); ++c)
    if (!IsDone(def.doneKeys[c])) return static_cast<int>(c);
  return -1;
}

bool CanAfford(const RoomDef& def, int coins) {
  const int next = NextTask(def);
  if (next < 0 || !Unlocked(def)) return false;
  const int price = def.Price(next);
  // A negative price means the task cannot be bought; without the first test a balance of 0 would
  // cover a price of -1.
  return price >= 0 && coins >= price;
}

bool FirstTaskAffordable(int coins) {
  if (Rooms().empty()) return false;
  const RoomDef& first = *Rooms().front();
  return NextTask(first) == 0 && CanAfford(first, coins);
}

int AffordableRoom(int coins) {
  for (const RoomDef* def : Rooms())
    if (CanAfford(*def, coins)) return def->sceneNumber;
  return -1;
}

}  // namespace RoomProgress
