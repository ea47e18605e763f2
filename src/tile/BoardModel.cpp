/*
 * Lays out a level's tiles once, works out which lower tiles each one overlaps, and then plays on
 * that fixed layout. A tile is free when it is on the board and its cover count is zero; Remove
 * and Restore adjust those counts instead of testing the geometry again. Pick ties the parts
 * together: it takes a free tile off, inserts it into the bar beside its type, clears a triple and
 * settles the outcome. Types must be dealt or set before picks mean anything.
 */
#include "tile/BoardModel.h"

#include <algorithm>
#include <cmath>

namespace {

BoardTile MakeTile(const LevelData& level, int floor, int x, int y, int indexOnMap) {
  BoardTile t;
  t.floor = floor;
  t.x = x;
  t.y = y;
  t.cx = level.floors[floor].offsetX + BoardModel::TILE_SIZE * x;
  t.cy = level.floors[floor].offsetY + BoardModel::TILE_SIZE * y;
  t.indexOnMap = indexOnMap;
  return t;
}

std::vector<BoardTile> ReadTiles(const LevelData& level, int levelNumber) {
  std::vector<BoardTile> tiles;
  int c = 0;
  for (int f = 0; f < static_cast<int>(level.floors.size()); ++f) {
    // Reading order: bottom row first, left to right.
    std::vector<std::pair<int, int>> cells = level.floors[f].cells;
    std::sort(cells.begin(), cells.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    // The counter is raised before use, so indexOnMap starts at 1 and runs on across the floors.
    for (const auto& [x, y] : cells) tiles.push_back(MakeTile(level, f, x, y, ++c));
  }
  // These go last, whatever their floor, because Deal splits them off the end of the list and
  // HasTutorialCells recognises them by the last tile.
  if (levelNumber == 1 && level.floors.size() > TUTORIAL_FLOOR) {
    int index = TUTORIAL_FIRST_INDEX;
    for (const auto& [x, y] : TUTORIAL_CELLS) tiles.push_back(MakeTile(level, TUTORIAL_FLOOR, x, y, index++));
  }
  return tiles;
}

}  // namespace

BoardModel::BoardModel(const LevelData& level, int levelNumber)
    : tiles_(ReadTiles(level, levelNumber)), items_(level.items), levelNumber_(levelNumber) {
  const int n = static_cast<int>(tiles_.size());
  covers_.assign(n, {});
  // Covers reach every lower floor, not just the next one down, and tiles of one floor never cover
  // each other.
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      if (tiles_[a].floor > tiles_[b].floor && Overlaps(tiles_[a], tiles_[b])) covers_[a].push_back(b);
  ResetBoard();
}

bool BoardModel::Overlaps(const BoardTile& a, const BoardTile& b) {
  // The comparison is strict, so boxes that only touch do not overlap: with a box of 1, centres
  // 0.6 apart on both axes overlap, while neighbours 1.2 apart do not.
  return std::fabs(a.cx - b.cx) < CHECKER_SIZE && std::fabs(a.cy - b.cy) < CHECKER_SIZE;
}

void BoardModel::ResetBoard() {
  const int n = static_cast<int>(tiles_.size());
  onBoard_.assign(n, 1);
  coverCount_.assign(n, 0);
  for (int a = 0; a < n; ++a)
    for (int b : covers_[a]) ++coverCount_[b];
  remaining_ = n;
  bar_.clear();
  outcome_ = n == 0 ? Outcome::Won : Outcome::Playing;
}

void BoardModel::Remove(int i) {
  const size_t k = At(i);
  // Without this check a second removal would lower the counts below twice, and a tile still
  // covered could pass for free.
  if (!onBoard_[k]) return;
  onBoard_[k] = 0;
  --remaining_;
  for (int b : covers_[k]) --coverCount_[static_cast<size_t>(b)];
}

void BoardModel::Restore(int i) {
  const size_t k = At(i);
  if (onBoard_[k]) return;
  onBoard_[k] = 1;
  ++remaining_;
  for (int b : covers_[k]) ++coverCount_[static_cast<size_t>(b)];
}

void BoardModel::Deal(std::mt19937_64& rng) {
  Deal([&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
}

void BoardModel::Deal(const TripleDeal::DrawBelow& draw) {
  ResetBoard();
  if (items_.empty()) return;
  // The tutorial cells of level 1 are dealt apart, after the others.
  const bool tutorial = HasTutorialCells();
  const int n = static_cast<int>(tiles_.size()) - (tutorial ? 3 : 0);
  const TripleDeal deal = TripleDeal::Deal(static_cast<int>(items_.size()), n, tutorial, draw);
  shuffled_.clear();
  for (int t : deal.shuffled) shuffled_.push_back(items_[static_cast<size_t>(t)]);
  for (size_t j = 0; j < static_cast<size_t>(n); ++j)
    if (const int t = deal.cells[j]; t >= 0) tiles_[j].type = items_[static_cast<size_t>(t)];
  if (tutorial)
    for (size_t j = static_cast<size_t>(n); j < tiles_.size(); ++j) tiles_[j].type = items_[static_cast<size_t>(deal.tutorial)];
}

bool BoardModel::HasTutorialCells() const {
  return levelNumber_ == 1 && tiles_.size() >= 3 && tiles_.back().indexOnMap == TUTORIAL_FIRST_INDEX + 2;
}

// ---- The bar ----

int BoardModel::FindPlace(const std::vector<int>& bar, int type) {
  // Searching from the right finds the end of the type's run: in a bar of 4, 4, 7 a new 4 goes to
  // place 2 and a 9 to place 3.
  for (int i = static_cast<int>(bar.size()) - 1; i >= 0; --i)
    if (bar[static_cast<size_t>(i)] == type) return i + 1;
  return static_cast<int>(bar.size());
}

std::vector<int> BoardModel::FindTriple(const std::vector<int>& bar, int type) {
  std::vector<int> places;
  for (int i = 0; i < static_cast<int>(bar.size()) && places.size() < 3; ++i)
    if (bar[static_cast<size_t>(i)] == type) places.push_back(i);
  return places;
}

int BoardModel::CountInBar(const std::vector<int>& bar, int type) {
  return static_cast<int>(std::count(bar.begin(), bar.end(), type));
}

bool BoardModel::IsFullWithoutTriple(const std::vector<int>& bar, int places) {
  if (static_cast<int>(bar.size()) < places) return false;
  for (int type : bar)
    if (CountInBar(bar, type) >= 3) return false;
  return true;
}

void BoardModel::SetBar(std::vector<int> types) {
  bar_ = std::move(types);
  outcome_ = IsFullWithoutTriple(bar_, barSize_) ? Outcome::Lost
             : remaining_ == 0 && bar_.empty()   ? Outcome::Won
                                                 : Outcome::Playing;
}

BoardModel::Outcome BoardModel::Pick(int i) {
  if (outcome_ != Outcome::Playing || !IsFree(i) || static_cast<int>(bar_.size()) >= barSize_) return outcome_;
  const int type = tiles_[At(i)].type;
  Remove(i);
  bar_.insert(bar_.begin() + FindPlace(bar_, type), type);
  const std::vector<int> triple = FindTriple(bar_, type);
  // The triple is cleared before the loss test, so a pick that takes the last place survives when
  // it completes three: six tiles become seven, then four.
  if (triple.size() == 3) {
    // Equal tiles stand together, so the first three of the type are neighbours.
    bar_.erase(bar_.begin() + triple[0], bar_.begin() + triple[0] + 3);
    if (remaining_ == 0 && bar_.empty()) outcome_ = Outcome::Won;
    return outcome_;
  }
  if (IsFullWithoutTriple(bar_, barSize_)) outcome_ = Outcome::Lost;
  return outcome_;
}
