#include "app/RoomMonkey.h"

#include "app/SnapshotWriter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDef.h"
#include "room/core/RoomGrid.h"
#include "room/core/RoomRegistry.h"
#include "room/core/UnlockController.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"

namespace {

bool Shown(const tn::GameObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

// A strip is up once it is past halfway between its rest and its place on screen.
bool Up(const RoomController& r, const tn::GameObject* grid) {
  return Shown(grid) && RoomGrid::Y(*grid) > (r.def.gridShownY + r.def.gridHiddenY) / 2;
}

std::optional<tn::Vec2> At(const tn::GameObject* o) { return Shown(o) ? ScreenPoint(*o) : std::nullopt; }

// Prices of the tasks stored as done in every room.
long long Paid(tn::PreferenceStore& prefs) {
  long long sum = 0;
  for (const RoomDef* d : RoomRegistry::Rooms())
    for (size_t c = 0; c < d->doneKeys.size(); ++c)
      if (prefs.GetInt(d->doneKeys[c], 0) == 1) sum += d->Price(static_cast<int>(c));
  return sum;
}

}  // namespace

std::optional<RoomMonkey::Gesture> RoomMonkey::Next(int roll) const {
  const RoomController* r = RoomController::active;
  if (!r || GameManager1::gamePaused) return std::nullopt;
  // A strip up: a look, now and then its tick.
  for (const auto* strips : {&r->grids, &r->gridsSecond}) {
    for (const auto& g : *strips) {
      if (!Up(*r, g.get())) continue;
      const std::string button = roll % 3 == 0 ? "Tick" : "Variant" + std::to_string(roll % 3);
      if (auto p = At(g->Find(button))) return Gesture{*p, std::nullopt};
    }
  }
  // A task's pop-up open: its item onto its spot.
  if (r->test) {
    const int c = r->btnSelectedNo;
    if (c >= 0 && c < static_cast<int>(r->frontDragPoUps.size())) {
      const tn::GameObject* popup = r->frontDragPoUps[static_cast<size_t>(c)].get();
      if (popup) {
        auto from = At(popup->Find(std::to_string(c)));
        auto to = At(popup->Find("Target"));
        if (from && to) return Gesture{*from, to};
      }
    }
  }
  // A task on offer: open it.
  std::vector<tn::Vec2> fronts;
  for (const auto& f : r->frontBtns)
    if (auto p = At(f.get())) fronts.push_back(*p);
  if (!fronts.empty()) return Gesture{fronts[static_cast<size_t>(roll) % fronts.size()], std::nullopt};
  return std::nullopt;
}

std::string RoomMonkey::Check(tn::Engine& engine) {
  tn::PreferenceStore& prefs = engine.prefs();
  for (const RoomDef* d : RoomRegistry::Rooms()) {
    const int t = prefs.GetInt(d->taskKey, 0);
    auto it = counters_.find(d->taskKey);
    if (it != counters_.end() && t < it->second)
      return "task counter \"" + d->taskKey + "\" fell from " + std::to_string(it->second) + " to " + std::to_string(t);
    if (it != counters_.end()) paid_ += t - it->second;
    counters_[d->taskKey] = t;
  }
  const RoomController* r = RoomController::active;
  const double now = engine.time().time();
  if (!r) {
    visit_ = nullptr;
    offeredAt_ = now;
    return "";
  }
  const long long balance = static_cast<long long>(Config::currCoin) + Paid(prefs);
  if (visit_ != r) {
    visit_ = r;
    balance_ = balance;
    offeredAt_ = now;
  }
  if (balance != balance_)
    return "coins plus prices paid went from " + std::to_string(balance_) + " to " + std::to_string(balance);
  // A paid, unfinished room offers a task: one on screen, one in progress, or a pop-up
  // of the room in the way for a while.
  const int t = prefs.GetInt(r->def.taskKey, 0);
  bool offered = t < 1 || t > r->def.N() || r->test || GameManager1::gamePaused;
  for (const auto& f : r->frontBtns) offered = offered || Shown(f.get());
  for (const auto* strips : {&r->grids, &r->gridsSecond})
    for (const auto& g : *strips) offered = offered || Up(*r, g.get());
  if (offered) offeredAt_ = now;
  if (now - offeredAt_ > kNoTaskSeconds)
    return "room \"" + r->def.scene + "\" is paid for up to task " + std::to_string(t) + " and offers none";
  return "";
}
