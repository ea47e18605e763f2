#pragma once

class GameLevelManager;
class ItemTile;

// The board's side of tutorial 1 (level 1): the pointing hand over the tutorial tiles
// still to be picked.
class BoardTutorial {
 public:
  // Shows the pointing hand on the first remaining tutorial tile.
  static void ShowHand(GameLevelManager& board);
  // A tutorial tile was picked: the hand moves on, or tutorial 1 ends.
  static void Next(GameLevelManager& board, ItemTile* itemTile);
};
