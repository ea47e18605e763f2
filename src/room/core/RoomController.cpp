/*
 * Runs a room scene from its definition: it restores the stored state, then handles choosing,
 * confirming and re-editing looks, and leaving. The task counter and done keys in the preferences
 * decide what is shown. The unlock controller's lockButton holds the task groups in play and
 * RemainingBtns those still waiting, and this code moves groups from one to the other. A front
 * button selects a category whose strip the tick later closes, while re-editing keeps its own
 * selection in gridNumber.
 */
#include "room/core/RoomController.h"

#include <cstdio>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/menu/EnableDisableItems.h"
#include "room/core/MyButton.h"
#include "room/core/RoomAnimation.h"
#include "room/core/RoomGrid.h"
#include "room/core/StoredRoomProgress.h"
#include "room/core/UnlockController.h"
#include "shell/GameManager1.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kCameraDown = -2.7f;
tn::PreferenceStore& Prefs() { return tn::Engine::Get().prefs(); }

// Returns null for an index outside the list, which lets callers pass c - 1 even for category 0.
template <class T>
T* At(const std::vector<tn::Ref<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void SetButtonOn(tn::GameObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->GetComponent<tn::Button>()) b->interactable = on;
  if (auto* b = o->GetComponent<MyButton>()) b->SetEnabled(on);
}

}  // namespace

RoomController::RoomController(const RoomDef& d, const RoomLinks& l) : def(d), links(l) {
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    // The category is captured by value, so each operation keeps its own: in the guest room,
    // rugPressed with argument 1 runs VariantPressed(3, 1).
    Bind(item.operation, [this, c](int k) { VariantPressed(c, k); });
  }
  // The operations world buttons (MyButton) address by name; every other button is
  // wired to its member by the scene builder.
  Bind("FrontButtonsPressed", [this](int c) { FrontButtonsPressed(c); });
  Bind("DirectObjectsPressed", [this](int g) { DirectObjectsPressed(g); });
  itemNumbers.assign(static_cast<size_t>(def.N()), 0);
  itemSprites.resize(static_cast<size_t>(def.N()));
}

UnlockController* RoomController::unlock() const { return links.unlock ? links.unlock() : nullptr; }

int RoomController::TaskCount() const { return Prefs().GetInt(def.taskKey, 0); }

// A task group's object name doubles as its done key, so renaming the object in the scene breaks
// this test and the name search in CatchUp.
bool RoomController::Done(const tn::GameObject* group) { return group && Prefs().GetInt(group->name(), 0) == 1; }

tn::GameObject* RoomController::ItemObject(int c) const { return At(objects, c - 1); }

tn::GameObject* RoomController::TaskGroup(int c) const {
  tn::GameObject* popup = At(frontDragPoUps, c);
  return popup ? popup->parent() : nullptr;
}

void RoomController::Start() {
  SetInstance(true);
  active = this;
  // Comes before the reads below, which all work from the stored values.
  StoredRoomProgress::Mend(def, Prefs());
  UnlockController* u = unlock();
  if (u && !u->lockButton.empty() && Done(u->lockButton[0].get())) {
    if (auto* o = cleanWall.get()) o->SetActive(true);
    if (auto* o = dirtyWall.get()) o->SetActive(false);
  }
  ApplyStoredLooks();
  startT_ = TaskCount();
  if (startT_ <= 0 || !u) return;
  const int n = def.N();
  // Puts the first T - 1 waiting groups in play, so a counter of 4 adds three. This precedes
  // ShowPlaced, which derives its item count from the size of lockButton.
  if (startT_ <= n)
    for (int i = 0; i <= startT_ - 2 && i < static_cast<int>(u->RemainingBtns.size()); ++i)
      u->lockButton.push_back(u->RemainingBtns[static_cast<size_t>(i)]);
  ShowPlaced(startT_, u->lockButton.size());
  // Trimmed at once with this T: a payment made soon after entering must not be
  // counted twice (a later trim reading the new counter skipped a task).
  Delay2();
  ShowUndoneGroups(true);
}

void RoomController::OnDestroy() {
  SetInstance(false);
  // Cleared only if still this one, so a controller that has become active since keeps its place.
  if (active == this) active = nullptr;
}

void RoomController::ApplyStoredLooks() {
  for (int c = 1; c <= def.N(); ++c) {
    const RoomItemDef& item = *def.Item(c);
    if (Prefs().GetInt(item.flagKey, 0) != 1) continue;
    const auto& looks = itemSprites[static_cast<size_t>(c - 1)];
    // The index counts only when the flag reads 1; if the index key is absent, the item's current
    // number is used.
    int k = Prefs().GetInt(item.indexKey, itemNumbers[static_cast<size_t>(c - 1)]);
    tn::GameObject* o = ItemObject(c);
    auto* sr = o ? o->GetComponent<tn::SpriteRenderer>() : nullptr;
    if (k < 0 || k >= static_cast<int>(looks.size())) {
      std::fprintf(stderr, "tilenest: stored look %d of '%s' is out of range; keeping the scene's picture\n", k,
                   item.indexKey.c_str());
      continue;
    }
    if (sr) sr->sprite = looks[static_cast<size_t>(k)];
  }
}

void RoomController::ShowPlaced(int t, size_t lockCount) {
  const int n = def.N();
  int count = 0;
  // Two groups in play are not counted: with 11 items, a counter of 4 and five groups in play,
  // items 1 to 3 are shown. At N and N + 1 every object is shown, and at any other counter none.
  if (t >= 1 && t <= n - 1) count = static_cast<int>(lockCount) - 2;
  else if (t == n || t == n + 1) count = static_cast<int>(objects.size());
  for (int a = 0; a < count; ++a) {
    if (auto* o = At(objects, a)) tn::DOScale(o->transform(), 1.0f, 0.1f);
    if (auto* b = At(afterButton, a)) {
      b->SetActive(true);
      SetButtonOn(b, true);
    }
  }
}

void RoomController::Delay2() {
  UnlockController* u = unlock();
  if (trimmed_ || !u) return;
  trimmed_ = true;
  // With a counter of 4 and ten groups waiting, min(10, 4) - 2 drops the first two. A group may
  // stay in both lists, because CatchUp skips names already in play.
  int drop = std::min(static_cast<int>(u->RemainingBtns.size()), startT_) - 2;
  if (drop <= 0) return;
  u->RemainingBtns.erase(u->RemainingBtns.begin(), u->RemainingBtns.begin() + drop);
}

// Counts as ShowPlaced does, but from the present counter and lockButton size, so groups newly in
// play must be added before this is called.
void RoomController::AfterButtonRule(bool show) {
  UnlockController* u = unlock();
  if (!u) return;
  const int t = TaskCount(), n = def.N();
  int count = 0;
  if (t >= 1 && t <= n - 1) count = static_cast<int>(u->lockButton.size()) - 2;
  else if (t == n || t == n + 1) count = static_cast<int>(objects.size());
  for (int a = 0; a < count; ++a) {
    tn::GameObject* b = At(afterButton, a);
    if (!b) continue;
    b->SetActive(show);
    SetButtonOn(b, show);
  }
}

void RoomController::ShowUndoneGroups(bool on) {
  UnlockController* u = unlock();
  if (!u) return;
  for (auto& g : u->lockButton)
    if (tn::GameObject* o = g.get(); o && !Done(o)) o->SetActive(on);
}

bool RoomController::StripUp(const tn::GameObject* grid) const {
  // A strip counts as up once past the midpoint between its hidden and shown heights, so a sliding
  // one already takes taps. Second strips are measured against the same midpoint, though their
  // hidden height may differ.
  return grid && RoomGrid::Y(*grid) > (def.gridShownY + def.gridHiddenY) / 2;
}

void RoomController::VariantPressed(int c, int k) {
  const RoomItemDef* item = def.Item(c);
  if (!item) return;
  // A strip resting below the screen (reachable by a tap off the room, or in the bar
  // of a taller window) takes no taps, and no look is stored for an item not paid for.
  if (!StripUp(At(grids, c - 1)) && !StripUp(At(gridsSecond, c - 1))) return;
  if (static_cast<size_t>(c) >= def.doneKeys.size() || Prefs().GetInt(def.doneKeys[static_cast<size_t>(c)], 0) != 1) return;
  const auto& looks = itemSprites[static_cast<size_t>(c - 1)];
  if (k < 0 || k >= static_cast<int>(looks.size())) {
    std::fprintf(stderr, "tilenest: '%s' has no look %d\n", item->object.c_str(), k);
    return;
  }
  itemNumbers[static_cast<size_t>(c - 1)] = k;
  tn::GameObject* o = ItemObject(c);
  if (auto* sr = o ? o->GetComponent<tn::SpriteRenderer>() : nullptr) sr->sprite = looks[static_cast<size_t>(k)];
  // ApplyStoredLooks reads the index only when this flag is 1, so the two are written together.
  Prefs().SetInt(item->flagKey, 1);
  Prefs().SetInt(item->indexKey, k);
  // Surfaces change picture without the punch.
  if (o && !item->surface) RoomAnimation::PlayDefault(*o);
  if (auto* ps = At(hitPS, randomMaterialIndex); ps && o) ps->transform().SetPosition(o->transform().position());
  PlayParticle();
}

void RoomController::PlayParticle() {
  if (!hitPS.empty()) {
    randomMaterialIndex = tn::Engine::Get().random().Range(0, static_cast<int>(hitPS.size()));
    if (auto* ps = At(hitPS, randomMaterialIndex)) ps->Play();
  }
  if (SoundManager* s = SoundManager::instance) s->PlaySound_Random();
}

void RoomController::FrontButtonsPressed(int c) {
  tn::GameObject* front = At(frontBtns, c);
  tn::GameObject* popup = At(frontDragPoUps, c);
  if (!front || !popup) return;
  PlayParticle();
  btnSelectedNo = c;
  // While this is set DirectObjectsPressed ignores taps, so no re-edit strip opens over the task
  // in hand.
  test = true;
  Prefs().SetInt(def.selectedKey, c);
  // Disabled at once so that the same button cannot be pressed again.
  if (auto* col = front->GetComponent<tn::BoxCollider2D>()) col->SetEnabled(false);
  passObj = popup->parent();
  front->SetActive(false);
  tn::DOScale(popup->transform(), 0.8f, 0.4f).SetEase(tn::Ease::OutBounce);
  for (tn::GameObject* ch : popup->children())
    if (auto* col = ch->GetComponent<tn::BoxCollider2D>()) col->SetEnabled(true);
  // Opening the cleaning leaves the other task groups visible; opening an item's pop-up hides
  // them.
  if (c < 1) return;
  for (size_t i = 0; i < frontBtns.size(); ++i) {
    tn::GameObject* other = frontBtns[i].get();
    // Buttons under the same parent are skipped, as hiding that parent would hide the pop-up just
    // opened.
    if (!other || other == front || !other->parent() || other->parent() == front->parent()) continue;
    other->parent()->SetActive(false);
  }
}

void RoomController::CatchUp() {
  UnlockController* u = unlock();
  if (!u) return;
  // Tasks 0..T are in play, whatever order they were paid in (the cleaning and the
  // first item start in play together).
  const int last = std::min(std::max(TaskCount(), 1), def.N());
  auto inPlay = [u](const std::string& name) {
    for (auto& g : u->lockButton)
      if (g && g->name() == name) return true;
    return false;
  };
  for (int c = 0; c <= last; ++c) {
    const std::string& name = def.doneKeys[static_cast<size_t>(c)];
    if (inPlay(name)) continue;
    for (auto& g : u->RemainingBtns) {
      if (!g || g->name() != name) continue;
      u->lockButton.push_back(g);
      break;
    }
  }
}

void RoomController::TickButtonPressed() {
  // Also drops a repeated tap once the closing strip has passed the midpoint. Category 0 has no
  // strip, so its index of -1 ends here too.
  if (!StripUp(At(grids, btnSelectedNo - 1))) return;
  PlayParticle();
  // Comes before ShowUndoneGroups and AfterButtonRule, which both work from lockButton and would
  // otherwise miss the groups just added.
  CatchUp();
  // The category chosen last, as the drop set it (the stored key holds the same).
  if (tn::GameObject* g = At(grids, btnSelectedNo - 1)) RoomGrid::MoveY(*g, def.gridHiddenY);
  ShowUndoneGroups(true);
  MoveCamera(0, 0.5f);
  AfterButtonRule(true);
}

void RoomController::DirectObjectsPressed(int g) {
  if (test) return;
  // g counts from 0 and categories from 1, so g = 2 is category 3.
  const RoomItemDef* item = def.Item(g + 1);
  tn::GameObject* grid = At(gridsSecond, g);
  if (!item || !grid) return;
  PlayParticle();
  gridNumber = g;
  // The buttons stay visible but take no presses until AfterButtonRule turns them on again when
  // the strip closes.
  for (auto& b : afterButton) SetButtonOn(b.get(), false);
  if (item->presentation != RoomPresentation::Pop) MoveCamera(kCameraDown, 0.4f);
  RoomGrid::MoveY(*grid, def.gridShownY);
  ShowUndoneGroups(false);
}

void RoomController::TickFromDirectTapped() {
  // gridNumber was set when the strip opened; a tick on a strip that is down does nothing.
  if (!StripUp(At(gridsSecond, gridNumber))) return;
  PlayParticle();
  if (tn::GameObject* grid = At(gridsSecond, gridNumber)) RoomGrid::MoveY(*grid, def.secondGridHiddenY);
  ShowUndoneGroups(true);
  MoveCamera(0, 0.5f);
  AfterButtonRule(true);
}

void RoomController::PopItem(int c) {
  tn::GameObject* o = ItemObject(c);
  if (!o) return;
  if (auto* ps = At(hitPS, randomMaterialIndex)) ps->transform().SetPosition(o->transform().position());
  PlayParticle();
  tn::DOScale(o->transform(), 1.0f, 0.4f).SetEase(tn::Ease::OutBounce);
}

void RoomController::MoveCamera(float y, float seconds, std::function<void()> done) {
  tn::Camera* cam = tn::Camera::main();
  if (!cam) {
    // Without a camera the end callback runs at once, so whatever waits for the move still goes
    // on.
    if (done) done();
    return;
  }
  tn::Transform& t = cam->gameObject()->transform();
  // Has to precede the new move, since it ends whatever tween is running on the camera's
  // transform.
  tn::DOKill(t, true);
  auto tw = tn::DOMoveY(t, y, seconds);
  if (done) tw.OnComplete(std::move(done));
}

void RoomController::MiniGameButtonPressed() {
  // HomePressed tests the same flag, so a second tap on either exit cannot start another
  // transition.
  if (leaving_) return;
  leaving_ = true;
  StartRoutine(SceneTransition(5));
}

void RoomController::HomePressed() {
  if (leaving_) return;
  leaving_ = true;
  // Switches the interactive items off before the transition begins.
  if (EnableDisableItems* items = EnableDisableItems::instance) items->DisableInteractiveItems();
  // From a room this is always the selection (1); the tile game's menu from it.
  const int next = tn::Engine::Get().scenes().active().name() == "2.Selection" ? 0 : 1;
  StartRoutine(SceneTransition(next, [] { GameManager1::gamePaused = false; }));
}
