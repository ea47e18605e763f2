#pragma once
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Points of one floor in half-cell units: a tile centre sits at (0.6 hx, 0.6 hy).
// All points of a floor share one parity, which is its half-cell offset.
using HalfPoints = std::set<std::pair<int, int>>;

// A named motif: cells on an integer grid, row 0 at the bottom.
struct Shape {
  std::string name;
  std::vector<std::pair<int, int>> cells;
  int width = 0, height = 0;
};

// Drawn motifs (animals, letters, symbols) and sized figures (rings, pyramids, ...).
class ShapeLibrary {
 public:
  ShapeLibrary();

  // A drawn motif chosen at random, or nothing fitting within maxWidth x maxHeight cells.
  const Shape* RandomArt(std::mt19937_64& rng, int maxWidth, int maxHeight) const;
  // A sized figure of roughly `cells` cells, at most maxWidth x maxHeight.
  Shape RandomFigure(std::mt19937_64& rng, int cells, int maxWidth, int maxHeight) const;

  // The motif centred on the origin in half-cell units.
  static HalfPoints Centred(const Shape& shape);

  const std::vector<Shape>& Art() const { return art_; }

 private:
  std::vector<Shape> art_;
};

// Ways to build the floor above from the floor below.
enum class StackMode { ErodeXY, ErodeX, ErodeY, Inner, ShiftUp, Border, Motif };

// Builds an upper floor from the one below. `motif` is only used by StackMode::Motif.
HalfPoints StackFloor(const HalfPoints& below, StackMode mode, const HalfPoints* motif);

// Name of a stacking mode for the level file's comment.
const char* StackModeName(StackMode mode);
