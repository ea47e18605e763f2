#include "tile/ItemTileCheckCollision.h"

#include "platform/GameObject.h"

void ItemTileCheckCollision::OnEnable() {
  if (onResting && itemTile) onResting(itemTile, true);
}

void ItemTileCheckCollision::OnDisable() {
  countCollision = 0;
  // Only the checker's own switch means the tile left the board: a level torn down
  // deactivates it through its parents.
  if (gameObject()->activeSelf()) return;
  if (onResting && itemTile) onResting(itemTile, false);
}
