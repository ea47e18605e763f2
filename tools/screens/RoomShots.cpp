/*
 * Builds the list of room pictures, each made of a scene, the stored progress it starts on and an
 * optional action for later. Progress makes one room's saved state and With layers such states, so
 * a room can be shown with the earlier ones finished. The room actions run after the list is built
 * and a scene is up, so they look up the active controller at that moment and do nothing if there
 * is none.
 */
#include "RoomShots.h"

#include "platform/tween/DOVirtual.h"
#include "room/core/RoomController.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomDraggable.h"
#include "room/core/UnlockController.h"
#include "room/rooms/ShippedRooms.h"
#include "shell/Config.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace RoomShots {

namespace {

using Prefs = std::map<std::string, int>;

RoomController* Room() { return RoomController::active; }

// Tasks 0 .. done-1 paid; the items among them wear `look` (-1: a mix of looks).
Prefs Progress(const RoomDef& d, int done, int look) {
  Prefs p{{"coin", 100}, {d.taskKey, done}};
  // Task numbers run from 0 to N() inclusive, so a finished room is asked for with done = N() + 1.
  for (int c = 0; c < done && c <= d.N(); ++c) {
    p[d.doneKeys[static_cast<size_t>(c)]] = 1;
    const RoomItemDef* item = d.Item(c);
    if (!item) continue;
    p[item->flagKey] = 1;
    // The mix cycles 1, 2, 0: task 0 gives 1 % 3 = 1, task 1 gives 8 % 3 = 2, task 2 gives 15 % 3
    // = 0.
    p[item->indexKey] = look >= 0 ? look : (c * 7 + 1) % 3;
  }
  return p;
}

// On a shared key `more` wins, so {"coin", 10} replaces the 100 that Progress puts in.
Prefs With(Prefs p, const Prefs& more) {
  for (const auto& [k, v] : more) p[k] = v;
  return p;
}

// Opens task c's card and, once it has opened, lifts its piece onto the spot and lets go
// there, as a finger would.
void Drop(int c) {
  RoomController* r = Room();
  if (!r || c < 0 || c >= static_cast<int>(r->frontDragPoUps.size())) return;
  r->FrontButtonsPressed(c);
  tn::GameObject* popup = r->frontDragPoUps[static_cast<size_t>(c)].get();
  tn::GameObject* piece = popup ? popup->Find(std::to_string(c)) : nullptr;
  tn::GameObject* spot = popup ? popup->Find("Target") : nullptr;
  if (!piece || !spot) return;
  // Both objects are tested again inside the callback, because half a second of frames runs before
  // it.
  tn::DOVirtual::DelayedCall(0.5f, [drag = tn::Ref<tn::GameObject>(piece), to = tn::Ref<tn::GameObject>(spot)] {
    RoomDraggable* d = drag ? drag->GetComponent<RoomDraggable>() : nullptr;
    if (!d || !to) return;
    // The move comes between press and release, so the piece is let go at the target's x and y.
    d->OnMouseDown();
    const tn::Vec3 at = to->transform().position();
    drag->transform().SetPosition({at.x, at.y, 0});
    d->OnMouseUp();
  });
}

}  // namespace

std::vector<Shot> Shots() {
  std::vector<Shot> out;
  const std::vector<const RoomDef*> rooms = ShippedRooms();
  for (size_t i = 0; i < rooms.size(); ++i) {
    const RoomDef& d = *rooms[i];
    const std::string name = d.cardTitle.empty() ? d.scene : d.cardTitle;
    // Each room opens once the one before is finished.
    Prefs open;
    for (size_t j = 0; j < i; ++j) open = With(open, Progress(*rooms[j], rooms[j]->N() + 1, -1));
    // With N() = 7 this is 3: tasks 0 to 2 are paid and Drop(3) opens the next one.
    const int mid = d.N() / 2;
    out.push_back({name + ": fresh", d.scene, With(open, {{"coin", 100}}), nullptr, 1.5, 0});
    out.push_back({name + ": cleaned", d.scene, With(open, Progress(d, 1, 0)), nullptr, 1.5, 0});
    out.push_back({name + ": mid-task, a look to pick", d.scene, With(open, Progress(d, mid, -1)), [mid] { Drop(mid); },
                   1.5, 2.7});
    for (int k = 0; k < 3; ++k)
      out.push_back({name + ": " + (k == 0 ? "Classic" : k == 1 ? "Modern" : "Cozy"), d.scene,
                     With(open, Progress(d, d.N() + 1, k)), nullptr, 1.5, 0});
    out.push_back({name + ": mixed looks", d.scene, With(open, Progress(d, d.N() + 1, -1)), nullptr, 1.5, 0});
  }
  const RoomDef& guest = *rooms.front();
  const int last = guest.N();
  // Expects tasks 0 to N() - 1 to be paid. The piece is released at 0.5 s, then look 1 is picked
  // and confirmed at 2.5 s, so waits of 3.9 and 6.0 show the room 1.4 and 3.5 s after the tick.
  auto finish = [last] {
    Drop(last);
    tn::DOVirtual::DelayedCall(2.5f, [last] {
      if (RoomController* r = Room()) {
        r->VariantPressed(last, 1);
        r->TickButtonPressed();
      }
    });
  };
  out.push_back({"Room complete!", guest.scene, Progress(guest, last, -1), finish, 1.5, 3.9});
  out.push_back({"Before and after", guest.scene, Progress(guest, last, -1), finish, 1.5, 6.0});
  // Ten coins against the floor's fifty.
  out.push_back({"A refused payment", guest.scene, With(Progress(guest, 2, -1), {{"coin", 10}}), [] { Drop(2); }, 1.5,
                 1.9});
  Prefs finished;
  // All rooms but the last are complete; the last one has only its first four tasks paid.
  for (size_t j = 0; j + 1 < rooms.size(); ++j) finished = With(finished, Progress(*rooms[j], rooms[j]->N() + 1, -1));
  finished = With(finished, Progress(*rooms.back(), 4, -1));
  out.push_back({"Selection, two rooms finished", "2.Selection", finished, nullptr, 1.5, 0});
  out.push_back({"Menu: the Rooms dot and hand", "Menu", {{"coin", 100}, {Config::CURR_LEVEL, 12}}, nullptr, 2.0, 0});
  out.push_back({"Win: Decorate", "Play",
                 {{Config::TUT_1, 1}, {Config::TUT_2, 1}, {Config::TUT_3, 1}, {Config::TUT_4, 1}, {Config::CURR_LEVEL, 12},
                  {"coin", 100}},
                 [] {
                   GamePlayManager::instance->starGroup->currStar = 3;
                   GamePlayManager::instance->SetGameWin();
                 },
                 2.5, 3.0});
  return out;
}

}  // namespace RoomShots
