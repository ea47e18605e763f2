#pragma once
#include <functional>
#include <vector>

// The deal of a level's picture types over its cells, in triples. The board deals with the
// engine's shared generator, the level checker with its own: both hand their draws in here,
// so the two can never deal differently.
struct TripleDeal {
  // Draws a whole number uniform in [0, n), n >= 1.
  using DrawBelow = std::function<int(int n)>;

  // Type indices (into the level's type list) in their shuffled order.
  std::vector<int> shuffled;
  // The type index of each cell, in reading order; -1 for cells past the last whole triple.
  std::vector<int> cells;
  // The type index of level 1's three tutorial tiles; -1 when there are none.
  int tutorial = -1;

  // Shuffles the types, gives them out in turn three at a time, hands the bag out over the
  // cells at random and, when asked, draws one more type for the tutorial triple. Draws in
  // that order; with no types nothing is drawn and every cell stays -1.
  static TripleDeal Deal(int typeCount, int cellCount, bool tutorialTriple, const DrawBelow& draw);
};
