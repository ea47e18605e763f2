#pragma once
#include <vector>

class GameLevelManager;
class ItemTile;
struct ItemData;

// The boosters' work on a board: undo, undo all, shuffle, suggest, and the continue
// after a loss. The board's operations of the same names hand over to these.
class BoardBoosters {
 public:
  // Takes the most recently picked tile still in the bar back to its cell.
  static void Undo(GameLevelManager& board);
  // Takes every tile of the bar back to its cell at once.
  static void UndoAll(GameLevelManager& board);
  // Deals the pictures of the tiles on the board anew, a winnable arrangement when the
  // tries find one.
  static void Shuffle(GameLevelManager& board);
  // Searches for a suggestion and, if found, takes its tiles into the bar.
  static void Suggest(GameLevelManager& board);
  // The suggestion for the board as it stands (rebuilds the working lists, moves nothing).
  static std::vector<ItemTile*> FindSuggestion(GameLevelManager& board);
  // Continue after a loss: the bar's tiles back at once, then a shuffle.
  static void Revive(GameLevelManager& board);

  // New pictures for `tiles` (tiles on the board, in the board's order): a random order
  // of their pictures drawn from the engine's generator, drawn again while the solver
  // finds the board with the bar as it stands not winnable (bounded tries).
  static std::vector<const ItemData*> ProvenShuffle(GameLevelManager& board, const std::vector<ItemTile*>& tiles);
};
