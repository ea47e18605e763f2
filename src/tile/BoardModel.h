#pragma once
#include <random>
#include <string>
#include <vector>

#include "platform/Assert.h"
#include "tile/BoardGeometry.h"
#include "tile/LevelData.h"
#include "tile/TripleDeal.h"

// One tile of the rules model: where it is and which picture it shows.
struct BoardTile {
  int floor = 0;
  int x = 0, y = 0;
  // Centre in the level's local frame (floor offset + 1.2 * cell), unscaled.
  float cx = 0, cy = 0;
  int indexOnMap = 0;
  int type = 0;
};

// The rules of a board, shared by the live board, the solver and the tools: the cells
// of a level in reading order, the deal of picture types, covering (a tile is covered
// while a tile of a higher floor still on the board overlaps its 1 x 1 checker box),
// and the seven-place bar (a tile joins its type, three of a type vanish, a full bar
// without a triple loses).
class BoardModel {
 public:
  static constexpr float TILE_SIZE = BoardGeometry::TILE_SIZE;
  static constexpr float CHECKER_SIZE = BoardGeometry::CHECKER_SIZE;
  static constexpr int BAR_SIZE = BoardGeometry::SLOT_COUNT;

  enum class Outcome { Playing, Won, Lost };

  // Reads the cells in reading order; level 1 gets its three tutorial cells on floor 1.
  BoardModel(const LevelData& level, int levelNumber);

  // Deals the level's types over the cells in triples and puts every tile back on the board.
  void Deal(std::mt19937_64& rng);
  // The same deal with draws from another source (the engine's generator in the game).
  void Deal(const TripleDeal::DrawBelow& draw);

  // Whether two tiles' checker boxes overlap.
  static bool Overlaps(const BoardTile& a, const BoardTile& b);

  const std::vector<BoardTile>& Tiles() const { return tiles_; }
  int Size() const { return static_cast<int>(tiles_.size()); }
  // The level's picture types, as it lists them.
  const std::vector<int>& Items() const { return items_; }
  // Types of the last deal in their shuffled order.
  const std::vector<int>& ShuffledTypes() const { return shuffled_; }
  // Tiles of lower floors that tile i overlaps.
  const std::vector<int>& Covers(int i) const { return covers_[At(i)]; }
  // Whether the level's three tutorial cells (level 1) end the tile list.
  bool HasTutorialCells() const;

  bool OnBoard(int i) const { return onBoard_[At(i)]; }
  // True while a tile still on the board lies above tile i and overlaps it.
  bool IsCovered(int i) const { return coverCount_[At(i)] > 0; }
  // Number of board tiles covering tile i.
  int CoverCount(int i) const { return coverCount_[At(i)]; }
  bool IsFree(int i) const { return onBoard_[At(i)] && coverCount_[At(i)] == 0; }
  int Remaining() const { return remaining_; }
  // Takes tile i off the board; uncovers what lay below. Nothing when it is off already.
  void Remove(int i);
  // Puts tile i back on the board; covers what lies below. Nothing when it is on already.
  void Restore(int i);
  // Puts every tile back on the board and empties the bar, keeping the deal.
  void ResetBoard();
  // Changes the type of tile i (a shuffle; tests build exact boards with it).
  void SetType(int i, int type) { tiles_[At(i)].type = type; }

  // ---- The bar ----
  // Picks free tile i into the bar: it joins its type, a triple vanishes, the board empty
  // with the bar wins, a full bar without a triple loses. Nothing once the game is over.
  Outcome Pick(int i);
  // Picture types of the bar's tiles, left to right.
  const std::vector<int>& Bar() const { return bar_; }
  // Starts from a bar of these types (a game in progress); the outcome is recomputed.
  void SetBar(std::vector<int> types);
  Outcome State() const { return outcome_; }
  // Places of the bar (7; the solver's tests lower it).
  int BarSize() const { return barSize_; }
  void SetBarSize(int places) { barSize_ = places; }

  // Place a new tile of `type` takes: right after the last tile of its type, else the end.
  static int FindPlace(const std::vector<int>& bar, int type);
  // Places of up to three tiles of `type` in the bar, left to right.
  static std::vector<int> FindTriple(const std::vector<int>& bar, int type);
  // How many tiles of `type` the bar holds.
  static int CountInBar(const std::vector<int>& bar, int type);
  // The bar has no free place and no triple to vanish: the game is lost.
  static bool IsFullWithoutTriple(const std::vector<int>& bar, int places = BAR_SIZE);

 private:
  // Tile i's index; one outside the board is the caller's bug.
  size_t At(int i) const {
    TN_ASSERT(i >= 0 && i < static_cast<int>(tiles_.size()), "board model index out of range");
    return static_cast<size_t>(i);
  }

  std::vector<BoardTile> tiles_;
  std::vector<int> items_;
  std::vector<int> shuffled_;
  std::vector<std::vector<int>> covers_;
  std::vector<int> coverCount_;
  std::vector<char> onBoard_;
  std::vector<int> bar_;
  Outcome outcome_ = Outcome::Playing;
  int barSize_ = BAR_SIZE;
  int levelNumber_ = 0;
  int remaining_ = 0;
};
