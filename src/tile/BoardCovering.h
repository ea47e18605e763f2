#pragma once

class GameLevelManager;
class ItemTile;

// Covering on the live board, as the board's model counts it: a tile that comes to rest
// covers the tiles below it at once; a tile that leaves frees those it alone covered
// 0.1 s later.
class BoardCovering {
 public:
  // A tile came to rest on its floor (landing, undo) or left it (pick, suggest).
  static void OnResting(GameLevelManager& board, ItemTile* tile, bool resting);
  // Shows tile i covered when the model counts a cover (touch off, shadow on).
  static void Show(GameLevelManager& board, int i);
};
