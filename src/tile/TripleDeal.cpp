/*
 * Deals picture types over cells by drawing without replacement, first to order the types and then
 * to empty a bag of whole triples. Each random choice goes through the caller's draw function, so
 * the same draws give the same deal.
 */
#include "tile/TripleDeal.h"

#include <algorithm>

TripleDeal TripleDeal::Deal(int typeCount, int cellCount, bool tutorialTriple, const DrawBelow& draw) {
  TripleDeal d;
  d.cells.assign(static_cast<size_t>(std::max(cellCount, 0)), -1);
  if (typeCount <= 0) return d;

  std::vector<int> rest;
  for (int t = 0; t < typeCount; ++t) rest.push_back(t);
  while (!rest.empty()) {
    const int r = draw(static_cast<int>(rest.size()));
    // The drawn entry leaves the list, so each type appears once in the order.
    d.shuffled.push_back(rest[static_cast<size_t>(r)]);
    rest.erase(rest.begin() + r);
  }
  // Types in turn, cycling through the shuffled order: the first ones may get more triples.
  std::vector<int> bag;
  // With 4 types and 18 cells there are 6 triples: the first two shuffled types get two each, the
  // others one.
  for (int k = 0; k < cellCount / 3; ++k)
    for (int j = 0; j < 3; ++j) bag.push_back(d.shuffled[static_cast<size_t>(k % typeCount)]);
  // With 20 cells the bag holds 18 entries, so the last two cells keep -1.
  for (size_t j = 0; j < d.cells.size() && !bag.empty(); ++j) {
    const int r = draw(static_cast<int>(bag.size()));
    d.cells[j] = bag[static_cast<size_t>(r)];
    bag.erase(bag.begin() + r);
  }
  if (tutorialTriple) d.tutorial = draw(typeCount);
  return d;
}
