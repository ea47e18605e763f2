/*
 * Decides whether a drop in a room is paid for and applies what the payment changes.
 * LockButtonPressed finds the price, compares it with the balance and passes on to Accept, which
 * shows the deduction, plays the item's presentation, marks the task done and saves. A refusal
 * shows the price and, half a second later, the mini-game pop-up. A task group's object name
 * doubles as its done key in the store, so renaming a group changes where its progress is kept.
 */
#include "room/core/UnlockController.h"

#include <cstdio>

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "room/rewards/CoinCollectionSystem.h"
#include "room/core/RoomController.h"
#include "room/core/RoomDraggable.h"
#include "room/core/RoomGrid.h"
#include "room/core/RoomMath.h"
#include "room/core/StoredRoomProgress.h"
#include "shell/Config.h"
#include "shell/GameManager1.h"
#include "shell/SoundManager.h"

namespace {

constexpr float kCameraDown = -2.7f;
tn::PreferenceStore& Prefs() { return tn::Engine::Get().prefs(); }

void SetColl(bool on) {
  if (GameManager1* gm = GameManager1::instance) gm->is_coll = on;
}

// The label of the not-enough-coins text: its first child's first child.
tn::Text* LessLabel(tn::GameObject* lessText) {
  // A missing level gives null, and the caller then shows the text without writing the price into
  // it.
  if (!lessText || lessText->childCount() == 0) return nullptr;
  tn::GameObject* first = lessText->GetChild(0);
  if (first->childCount() == 0) return nullptr;
  return first->GetChild(0)->GetComponent<tn::Text>();
}

}  // namespace

UnlockController::UnlockController(const RoomDef& d, const RoomLinks& l) : def(d), links(l) {
  // Prices are copied from the definition, index 0 being the cleaning, so a change to this list
  // does not reach the definition.
  amountRequiredToUnlock = def.prices;
}

void UnlockController::Awake() {
  if (def.unlockRegistersAtCreation) Register();
}

void UnlockController::Start() { Register(); }

void UnlockController::OnDestroy() { SetInstance(false); }

// Rooms whose definition asks for it get here from Awake, the others from Start. The flag makes
// the second call do nothing, so the mending runs once per controller.
void UnlockController::Register() {
  if (registered_) return;
  registered_ = true;
  SetInstance(true);
  // Before the first read of the room's keys.
  StoredRoomProgress::Mend(def, Prefs());
  // This has to follow the mending, which may delete a done key; a group hidden before that would
  // stay hidden although its task is open again.
  for (auto& g : lockButton)
    if (tn::GameObject* o = g.get(); o && Prefs().GetInt(o->name(), 0) == 1) o->SetActive(false);
}

bool UnlockController::LockButtonPressed(int index) {
  RoomController* room = links.room ? links.room() : nullptr;
  RoomDraggable* drag = links.draggable ? links.draggable() : nullptr;
  // Kept up to date for whatever reads them; the category travels on as a parameter.
  if (room) room->btnSelectedNo = index;
  Prefs().SetInt(def.selectedKey, index);
  // An index outside the price list becomes -1: with five prices, 0 to 4 are looked up and 5 is
  // refused below.
  const int price = index >= 0 && index < static_cast<int>(amountRequiredToUnlock.size())
                        ? amountRequiredToUnlock[static_cast<size_t>(index)]
                        : -1;
  if (price < 0) {
    // No price for that category: nothing is paid and the draggable goes home.
    std::fprintf(stderr, "tilenest: no price for task %d; the drop is refused\n", index);
    SetColl(false);
    return false;
  }
  CoinCollectionSystem* coins = CoinCollectionSystem::instance;
  // Without a coin system in the scene the balance is compared directly.
  const bool enough = coins ? coins->CheckAmount(price) : Config::currCoin >= price;
  // Accept is tried only when the coins suffice. It can still return false while the game is
  // paused, and the drop then takes the refusal path below.
  if (enough && Accept(index)) {
    if (drag) drag->PlaceItem();
    SetColl(true);
    if (drag) drag->isCompleted = true;
    return true;
  }
  if (room) {
    if (tn::GameObject* less = room->lessText.get()) {
      less->SetActive(true);
      if (tn::Text* label = LessLabel(less)) label->text = std::to_string(price);
    }
  }
  SetColl(false);
  if (drag) drag->Lesstextplus();
  if (SoundManager* s = SoundManager::instance) s->PlaySound_Uhmm();
  Invoke([this]() { DelayMiniGamePop(); }, 0.5f);
  return false;
}

void UnlockController::UnlockButtonPressed(bool pressed) {
  if (!pressed) return;
  RoomController* room = links.room ? links.room() : nullptr;
  // Without a room the category comes from the stored selection, which LockButtonPressed writes on
  // each drop.
  Accept(room ? room->btnSelectedNo : Prefs().GetInt(def.selectedKey, 0));
}

// The pause test comes before any change, so a false return leaves scene and store as they were.
// Category 0 is the cleaning and swaps the walls; the others are items found through the
// definition. Both paths then meet to hide the task's group, set its key and raise the counter.
bool UnlockController::Accept(int c) {
  if (GameManager1::gamePaused) return false;
  RoomController* room = links.room ? links.room() : nullptr;
  tn::Engine::Get().time().SetTimeScale(1);
  if (auto* o = unlockPopUp.get()) o->SetActive(false);
  if (buttonIndex >= 0 && buttonIndex < static_cast<int>(lockButton.size()))
    if (tn::GameObject* o = lockButton[static_cast<size_t>(buttonIndex)].get())
      if (auto* b = o->GetComponent<tn::Button>()) b->interactable = false;
  if (c >= 0 && c < static_cast<int>(amountRequiredToUnlock.size()))
    if (CoinCollectionSystem* coins = CoinCollectionSystem::instance)
      coins->ShowSubtractedCoins(amountRequiredToUnlock[static_cast<size_t>(c)]);
  if (!room) return true;
  if (const RoomItemDef* item = def.Item(c)) {
    // Categories of items start at 1 and grids at 0, so category 3 moves grids[2].
    if (c - 1 < static_cast<int>(room->grids.size()))
      if (tn::GameObject* g = room->grids[static_cast<size_t>(c - 1)].get()) RoomGrid::MoveY(*g, def.gridShownY);
    switch (item->presentation) {
      case RoomPresentation::Camera:
        room->MoveCamera(kCameraDown, 1.0f);
        break;
      case RoomPresentation::CameraThenPop: {
        // The camera takes a second to arrive, so the callback holds a Ref and checks it; a raw
        // pointer could dangle if the room were destroyed meanwhile.
        tn::Ref<RoomController> keep(room);
        room->MoveCamera(kCameraDown, 1.0f, [keep, c]() {
          if (RoomController* r = keep.get()) r->PopItem(c);
        });
        break;
      }
      case RoomPresentation::Pop:
        room->PopItem(c);
        break;
      case RoomPresentation::Plain:
        break;
    }
    // Categories 0 and 1 are in play from the start, so the waiting list shrinks only from
    // category 2 on, one entry from the front per payment.
    if (c >= 2 && !RemainingBtns.empty()) RemainingBtns.erase(RemainingBtns.begin());
  } else if (c == 0) {
    if (auto* ps = room->cloudParticles.get()) ps->Play();
    if (auto* o = room->cleanWall.get()) o->SetActive(true);
    if (auto* o = room->dirtyWall.get()) o->SetActive(false);
    SetColl(false);
    GameManager1::gamePaused = false;
    // Groups and front buttons are paired by index, and the loop stops at the shorter list. A
    // group already done keeps its front button's parent as it is, which matters when an item was
    // paid for before the cleaning.
    for (size_t i = 0; i < lockButton.size() && i < room->frontBtns.size(); ++i) {
      tn::GameObject* group = lockButton[i].get();
      tn::GameObject* front = room->frontBtns[i].get();
      if (group && front && front->parent() && !RoomController::Done(group)) front->parent()->SetActive(true);
    }
  }
  // The task in progress is the group of category c (passObj, kept up to date by the
  // front button and the drop, names the same group).
  if (tn::GameObject* task = room->TaskGroup(c)) {
    room->passObj = task;
    task->SetActive(false);
    Prefs().SetInt(task->name(), 1);
  }
  // The counter goes up by one for the key set above, and both are saved together. The mending
  // keeps the same rule at the next load: with two tasks done and a counter of 1, it rewrites the
  // counter to 2.
  Prefs().SetInt(def.taskKey, RoomMath::Add(Prefs().GetInt(def.taskKey, 0), 1));
  Prefs().Save();
  room->test = false;
  room->AfterButtonRule(false);
  // The cleaning has no tick: the task its payment brings and the badges of the items
  // placed before it show now (an item paid before the cleaning waits for it).
  if (c == 0) {
    room->CatchUp();
    room->ShowUndoneGroups(true);
    room->AfterButtonRule(true);
  }
  return true;
}

void UnlockController::DelayMiniGamePop() {
  // The room is looked up again because this runs half a second after the refusal, when it may no
  // longer be there.
  RoomController* room = links.room ? links.room() : nullptr;
  tn::GameObject* pop = room ? room->miniGamePop.get() : nullptr;
  if (!pop) return;
  pop->SetActive(true);
  if (pop->childCount() > 0) tn::DOScale(pop->GetChild(0)->transform(), 0.6f, 0.4f).SetEase(tn::Ease::OutBounce);
}

void UnlockController::DisplayUnlockPopUp() {
  if (GameManager1::gamePaused) return;
  if (auto* o = unlockPopUp.get()) o->SetActive(true);
  // A time scale of 0 holds the game while the pop-up shows; Accept and OkButtonPressed set it
  // back to 1.
  tn::Engine::Get().time().SetTimeScale(0);
}

void UnlockController::OkButtonPressed() {
  if (GameManager1::gamePaused) return;
  tn::Engine::Get().time().SetTimeScale(1);
  if (auto* o = notEnoughCoinPopUp.get()) o->SetActive(false);
  if (buttonIndex >= 0 && buttonIndex < static_cast<int>(lockButton.size()))
    if (tn::GameObject* o = lockButton[static_cast<size_t>(buttonIndex)].get()) o->SetActive(true);
}

void UnlockController::DisableButton() {
  if (buttonIndex >= 0 && buttonIndex < static_cast<int>(lockButton.size()))
    if (tn::GameObject* o = lockButton[static_cast<size_t>(buttonIndex)].get()) o->SetActive(false);
}
