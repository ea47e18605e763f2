/*
 * Passes the pointer's arrival and departure to the current room presenter, if there is one.
 */
#include "room/core/EditBadge.h"

#include "room/core/RoomPresenter.h"

void EditBadge::OnMouseEnter() {
  if (RoomPresenter* p = RoomPresenter::instance) p->SetHovered(index, true);
}

void EditBadge::OnMouseExit() {
  if (RoomPresenter* p = RoomPresenter::instance) p->SetHovered(index, false);
}
