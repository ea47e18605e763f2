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

// Rules model of a board: the cells of a level, the deal of picture types and covering.
// A tile is covered while a tile of a higher floor overlaps its 1 x 1 checker box.
class BoardModel {
 public:
  static constexpr float TILE_SIZE = BoardGeometry::TILE_SIZE;
  static constexpr float CHECKER_SIZE = BoardGeometry::CHECKER_SIZE;

  // Reads the cells in reading order; level 1 gets its three tutorial cells on floor 1.
  BoardModel(const LevelData& level, int levelNumber);

  // Deals the level's types over the cells in triples and puts every tile back on the board.
  void Deal(std::mt19937_64& rng);
  // The same deal with draws from another source (the engine's generator in tests).
  void Deal(const TripleDeal::DrawBelow& draw);

  // Whether two tiles' checker boxes overlap.
  static bool Overlaps(const BoardTile& a, const BoardTile& b);

  const std::vector<BoardTile>& Tiles() const { return tiles_; }
  // Types of the last deal in their shuffled order.
  const std::vector<int>& ShuffledTypes() const { return shuffled_; }
  // Tiles of lower floors that tile i overlaps.
  const std::vector<int>& Covers(int i) const { return covers_[At(i)]; }

  bool OnBoard(int i) const { return onBoard_[At(i)]; }
  // True while a tile still on the board lies above tile i and overlaps it.
  bool IsCovered(int i) const { return coverCount_[At(i)] > 0; }
  // Number of board tiles covering tile i.
  int CoverCount(int i) const { return coverCount_[At(i)]; }
  bool IsFree(int i) const { return onBoard_[At(i)] && coverCount_[At(i)] == 0; }
  int Remaining() const { return remaining_; }
  // Takes tile i off the board (picked into the bar); uncovers what lay below.
  void Remove(int i);
  // Puts every tile back on the board, keeping the deal.
  void ResetBoard();
  // Changes the type of tile i (tests build exact boards with it).
  void SetType(int i, int type) { tiles_[At(i)].type = type; }

 private:
  // Tile i's index; one outside the board is the caller's bug.
  size_t At(int i) const {
    TN_ASSERT(i >= 0 && i < static_cast<int>(tiles_.size()), "board model index out of range");
    return static_cast<size_t>(i);
  }
  // Level 1 with its three tutorial cells appended.
  bool HasTutorialCells() const;

  std::vector<BoardTile> tiles_;
  std::vector<int> items_;
  std::vector<int> shuffled_;
  std::vector<std::vector<int>> covers_;
  std::vector<int> coverCount_;
  std::vector<char> onBoard_;
  int levelNumber_ = 0;
  int remaining_ = 0;
};
