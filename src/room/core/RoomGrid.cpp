/*
 * Slides a variant grid to a height or reads its current height, using the anchored position for
 * UI grids and the local position for others.
 */
#include "room/core/RoomGrid.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace RoomGrid {

void MoveY(tn::GameObject& grid, float y) {
  tn::Transform& t = grid.transform();
  if (t.IsRect()) tn::DOAnchorPosY(t, y, kSeconds);
  else tn::DOLocalMoveY(t, y, kSeconds);
}

float Y(const tn::GameObject& grid) {
  const tn::Transform& t = grid.transform();
  if (const tn::RectLayout* r = t.rectOrNull()) return r->anchoredPosition.y;
  return t.localPosition().y;
}

}  // namespace RoomGrid
