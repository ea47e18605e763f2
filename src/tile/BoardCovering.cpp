/*
 * Keeps touch and shadow of the tiles in step with the model's cover counts. OnResting first
 * updates the model for the tile that landed or left, then passes the new counts to the tiles
 * below it, using Show for landings.
 */
#include "tile/BoardCovering.h"

#include "platform/GameObject.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileCheckCollision.h"

void BoardCovering::OnResting(GameLevelManager& board, ItemTile* tile, bool resting) {
  const int i = tile ? tile->indexShowTile : -1;
  // Ignores a tile that is not the one the board holds at its index.
  if (!board.model || board.TileByIndex(i) != tile) return;
  BoardModel& model = *board.model;
  if (resting) {
    model.Restore(i);
    Show(board, i);
    for (int b : model.Covers(i)) {
      ItemTile* below = board.TileByIndex(b);
      if (!below || below->itemTileState != Config::ITEMTILE_STATE::FLOOR) continue;
      if (below->itemTileCheckCollision) below->itemTileCheckCollision->listCollisionObjecs.emplace_back(tile->checkerObject());
      Show(board, b);
    }
    return;
  }
  model.Remove(i);
  for (int b : model.Covers(i)) {
    ItemTile* below = board.TileByIndex(b);
    if (!below || below->itemTileState != Config::ITEMTILE_STATE::FLOOR) continue;
    if (below->itemTileCheckCollision) below->itemTileCheckCollision->countCollision = model.CoverCount(b);
    // With two covers, the first to leave drops the count to 1 and the tile stays blocked; the
    // second makes it 0 and enables touch.
    if (!model.IsCovered(b)) below->SetTouch_Enable();
  }
}

void BoardCovering::Show(GameLevelManager& board, int i) {
  ItemTile* t = board.TileByIndex(i);
  if (!t || !board.model) return;
  if (t->itemTileCheckCollision) t->itemTileCheckCollision->countCollision = board.model->CoverCount(i);
  // An uncovered tile only gets its count here; its touch and shadow stay as they are.
  if (!board.model->IsCovered(i)) return;
  t->SetTouch_Avaiable(false);
  t->SetShadow_Avaiable(true);
}
