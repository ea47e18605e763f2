/*
 * Publishes the state of the room scene and of the Rooms button's dot as JSON for snapshots.
 * Register hands two writers to the SnapshotRegistry, one per key. Each writer reads the live
 * objects when it is called and adds nothing if its own object does not exist.
 */
#include "room/core/RoomSnapshot.h"

#include <nlohmann/json.hpp>

#include "platform/SnapshotRegistry.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDraggable.h"
#include "room/core/RoomPresenter.h"
#include "room/core/UnlockController.h"
#include "room/menu/RoomsDot.h"
#include "shell/GameManager1.h"

namespace {

nlohmann::json Names(const std::vector<tn::Ref<tn::GameObject>>& list) {
  nlohmann::json out = nlohmann::json::array();
  // An empty reference is written as null rather than skipped, so positions in the array still
  // match positions in the list.
  for (auto& r : list) out.push_back(r ? nlohmann::json(r->name()) : nlohmann::json());
  return out;
}

void Write(nlohmann::json& game) {
  RoomController* room = RoomController::active;
  if (!room) return;
  nlohmann::json r;
  r["scene"] = room->def.scene;
  r["taskNo"] = room->TaskCount();
  // The link itself may be unset and may also return null; either way the two lists below are
  // written as empty arrays, so their keys stay present.
  UnlockController* u = room->links.unlock ? room->links.unlock() : nullptr;
  r["lockButton"] = u ? Names(u->lockButton) : nlohmann::json::array();
  r["RemainingBtns"] = u ? Names(u->RemainingBtns) : nlohmann::json::array();
  r["test"] = room->test;
  r["btnSelectedNo"] = room->btnSelectedNo;
  r["gridNumber"] = room->gridNumber;
  r["is_coll"] = GameManager1::instance ? nlohmann::json(GameManager1::instance->is_coll) : nlohmann::json();
  r["gamePaused"] = GameManager1::gamePaused;
  r["roomCoin"] = CoinCollectionSystem::instance ? nlohmann::json(CoinCollectionSystem::instance->currentCoin)
                                                 : nlohmann::json();
  RoomDraggable* d = room->links.draggable ? room->links.draggable() : nullptr;
  r["draggable"] = d ? nlohmann::json(d->gameObject()->name()) : nlohmann::json();
  nlohmann::json numbers;
  // Categories count from 1 while itemNumbers counts from 0: category 3 reads itemNumbers[2] and
  // is stored under that item's numberField. With no items the value stays null.
  for (int c = 1; c <= room->def.N(); ++c)
    numbers[room->def.Item(c)->numberField] = room->itemNumbers[static_cast<size_t>(c - 1)];
  r["numbers"] = numbers;
  // What the room shows of its progress.
  if (RoomPresenter* p = RoomPresenter::instance) {
    r["taskBar"] = p->TaskBarText();
    r["pulsing"] = p->Pulsing();
    r["badgesShown"] = p->BadgesShown();
    r["celebrated"] = p->Celebrated();
    nlohmann::json old = nlohmann::json::array();
    // Pieces that are gone or hidden are left out, so the array names just the old pieces that are
    // switched on.
    for (auto& o : p->oldPieces)
      if (o && o->activeSelf()) old.push_back(o->name());
    r["oldPieces"] = old;
  }
  game["room"] = r;
}

// The tile game's Rooms button: whether its dot shows, for which room, and whether the
// one-time hand points at it.
void WriteDot(nlohmann::json& game) {
  RoomsDot* dot = RoomsDot::instance;
  if (!dot) return;
  game["roomsDot"] = {{"shown", dot->Shown()}, {"room", dot->Room()}, {"pointing", dot->Pointing()}};
}

}  // namespace

void RoomSnapshot::Register() {
  tn::SnapshotRegistry::Set("room", Write);
  tn::SnapshotRegistry::Set("roomsDot", WriteDot);
}
