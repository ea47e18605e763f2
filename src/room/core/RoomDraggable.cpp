/*
 * Lets the player drag a task's picture onto its target, then either hands the drop to the unlock
 * controller or sends the picture home. Start records the resting sorting orders, a press raises
 * them and fixes the home position, and a release over the target restores them before asking for
 * the payment. An accepted payment ends the gesture on the spot; the other releases raise
 * ActionUpEvent and go through GoHome. The collider is switched off during the flight and doubles
 * as the sign that one is running.
 */
#include "room/core/RoomDraggable.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/core/RoomController.h"
#include "room/core/UnlockController.h"
#include "shell/GameManager1.h"

namespace {

constexpr float kLessRise = 1.7f;
constexpr float kLessSeconds = 0.5f;

// A missing collider on either side, or one on the target that is inactive or disabled, counts as
// no hit, so the drop is treated as a miss.
bool Colliding(const tn::GameObject& a, const tn::GameObject* target) {
  auto* mine = a.GetComponent<tn::BoxCollider2D>();
  auto* theirs = target ? target->GetComponent<tn::BoxCollider2D>() : nullptr;
  return mine && theirs && theirs->isActiveAndEnabled() && mine->Intersects(*theirs);
}

}  // namespace

void RoomDraggable::Start() {
  if (GameManager1* gm = GameManager1::instance) gm->is_coll = false;
  SetInstance(true);
  // Emptied first so that a repeated Start does not append a second set; SortChanged relies on
  // entry j belonging to the j-th child with a sprite.
  childSortingInd.clear();
  auto* sr = gameObject()->GetComponent<tn::SpriteRenderer>();
  if (!sr) return;
  mySortingOrdder = sr->sortingOrder;
  for (tn::GameObject* ch : gameObject()->children())
    if (auto* csr = ch->GetComponent<tn::SpriteRenderer>()) childSortingInd.push_back(csr->sortingOrder);
}

void RoomDraggable::OnDestroy() { SetInstance(false); }

int RoomDraggable::Category() const {
  const std::string& n = gameObject()->name();
  int v = -1;
  auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
  // The whole name must be a number: "3" gives 3, while "3a", "-1" and an empty name give -1.
  if (ec != std::errc() || end != n.data() + n.size() || v < 0) return -1;
  return v;
}

tn::Vec3 RoomDraggable::PointerWorld() const {
  tn::Camera* cam = tn::Camera::main();
  tn::Vec2 p = tn::Engine::Get().input().mousePosition();
  return cam ? cam->ScreenToWorldPoint(p) : tn::Vec3{p.x, p.y, screenPoint.z};
}

void RoomDraggable::Lift(int by) {
  auto* sr = gameObject()->GetComponent<tn::SpriteRenderer>();
  if (!sr) return;
  sr->sortingOrder += by;
  for (tn::GameObject* ch : gameObject()->children())
    if (auto* csr = ch->GetComponent<tn::SpriteRenderer>()) csr->sortingOrder += by;
}

void RoomDraggable::OnMouseDown() {
  if (GameManager1::gamePaused) return;
  // The unlock controller acts on the draggable in hand, not on the one that
  // happened to start last.
  SetInstance(true);
  // Keeps the grip point: a picture at x 2 grabbed at x 2.5 has offset -0.5, so with the pointer
  // at x 4 it stands at 3.5.
  offset = transform().position() - PointerWorld();
  Lift(kDragLift);
  // Home is fixed at the first press. Later presses may start where an accepted drop left the
  // picture, and must not make that spot its home.
  if (!positionSet) {
    positionSet = true;
    Location = transform().position();
  }
  ActionDownEvent.Raise();
}

void RoomDraggable::OnMouseDrag() {
  if (GameManager1::gamePaused) return;
  tn::Vec3 w = PointerWorld();
  transform().SetPosition({w.x + offset.x, w.y + offset.y, 0});
  ActionMoveEvent.Raise();
}

void RoomDraggable::OnMouseUp() {
  if (GameManager1::gamePaused) return;
  if (Colliding(*gameObject(), myMainObj.get())) {
    // An accepted drop returns before GoHome, so the lift has to be undone here.
    SortChanged();
    // passObj is kept up to date for its readers; the payment finds the group by category.
    if (RoomController* room = links.room ? links.room() : nullptr) {
      tn::GameObject* pop = gameObject()->parent();
      room->passObj = pop ? pop->parent() : nullptr;
    }
    const int c = Category();
    UnlockController* u = links.unlock ? links.unlock() : nullptr;
    if (c >= 0 && u) {
      // An accepted drop leaves the picture where it was let go; a refused one has
      // already sent it home.
      if (u->LockButtonPressed(c)) return;
    } else {
      if (c < 0) std::fprintf(stderr, "tilenest: draggable '%s' names no task\n", gameObject()->name().c_str());
      if (GameManager1* gm = GameManager1::instance) gm->is_coll = false;
    }
  }
  ActionUpEvent.Raise();
  GoHome();
}

void RoomDraggable::GoHome() {
  auto* col = gameObject()->GetComponent<tn::BoxCollider2D>();
  // A disabled collider means a flight already runs. When a refused payment has started it through
  // Lesstextplus, the second call from OnMouseUp ends here.
  if (!col || !col->enabled()) return;
  col->SetEnabled(false);
  flying_ = true;
  tn::Ref<RoomDraggable> keep(this);
  // Speed based, so the time follows the distance: 10 units at 20 per second take half a second.
  tn::DOMove(transform(), Location, kHomeSpeed)
      .SetSpeedBased()
      .SetEase(tn::Ease::Linear)
      .OnComplete([keep]() {
        // The draggable may be destroyed before the flight ends, so it is looked up again through
        // the reference.
        RoomDraggable* d = keep.get();
        if (!d) return;
        d->flying_ = false;
        if (auto* c = d->gameObject()->GetComponent<tn::BoxCollider2D>()) c->SetEnabled(true);
        d->SortChanged();
      });
}

void RoomDraggable::SortChanged() {
  auto* sr = gameObject()->GetComponent<tn::SpriteRenderer>();
  if (!sr) return;
  // Writes the recorded values instead of subtracting the lift, so calling it twice does no harm:
  // 60 raised to 110 goes back to 60 either way.
  sr->sortingOrder = mySortingOrdder;
  size_t j = 0;
  for (tn::GameObject* ch : gameObject()->children())
    if (auto* csr = ch->GetComponent<tn::SpriteRenderer>(); csr && j < childSortingInd.size())
      csr->sortingOrder = childSortingInd[j++];
}

void RoomDraggable::PlaceItem() {
  tn::GameObject* target = myMainObj.get();
  if (!isCompleted || !target) return;
  // The parent changes first, because the zero position below is local and must mean the target's
  // own origin.
  gameObject()->SetParent(target);
  transform().SetLocalPosition({0, 0, 0});
}

void RoomDraggable::Lesstextplus() {
  RoomController* room = links.room ? links.room() : nullptr;
  tn::GameObject* target = myMainObj.get();
  if (room && target)
    if (tn::GameObject* less = room->lessText.get()) {
      tn::Vec3 at = target->transform().position();
      less->transform().SetPosition({at.x + 3, at.y, 1});
      tn::Ref<tn::GameObject> keep(less);
      // The text starts at the target's height but ends at a height measured from the room object,
      // then is hidden.
      tn::DOMoveY(less->transform(), room->transform().position().y + kLessRise, kLessSeconds).OnComplete([keep]() {
        if (tn::GameObject* o = keep.get()) o->SetActive(false);
      });
    }
  ActionUpEvent.Raise();
  GoHome();
}
