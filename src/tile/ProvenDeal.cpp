/*
 * Runs a bounded loop of dealing types into the model and asking the solver, ending at the first
 * deal it does not rule out. The model is changed in place and keeps the last try, while nodes add
 * up over the tries.
 */
#include "tile/ProvenDeal.h"

ProvenDeal ProvenDeal::Deal(BoardModel& model, const TripleDeal::DrawBelow& draw, int maxTries, int64_t budget) {
  ProvenDeal p;
  while (p.tries < maxTries) {
    model.Deal(draw);
    ++p.tries;
    const BoardSolver::Result r = BoardSolver::Solve(model, budget);
    p.nodes += r.nodes;
    p.answer = r.answer;
    if (p.Playable()) break;
  }
  return p;
}

ProvenDeal ProvenDeal::Shuffle(BoardModel& position, const std::vector<int>& tiles, const TripleDeal::DrawBelow& draw,
                               std::vector<int>* types, int maxTries, int64_t budget) {
  ProvenDeal p;
  std::vector<int> before;
  // Taken before the loop, because each try overwrites the types in the model.
  for (int i : tiles) before.push_back(position.Tiles()[static_cast<size_t>(i)].type);
  types->clear();
  while (p.tries < maxTries) {
    // Each try starts from the same types, so a shuffle only reorders them.
    std::vector<int> rest = before;
    types->clear();
    while (!rest.empty()) {
      const int r = draw(static_cast<int>(rest.size()));
      types->push_back(rest[static_cast<size_t>(r)]);
      rest.erase(rest.begin() + r);
    }
    for (size_t k = 0; k < tiles.size(); ++k) position.SetType(tiles[k], (*types)[k]);
    ++p.tries;
    const BoardSolver::Result r = BoardSolver::Solve(position, budget);
    p.nodes += r.nodes;
    p.answer = r.answer;
    if (p.Playable()) break;
  }
  return p;
}
