#pragma once
#include <cstdint>
#include <vector>

#include "tile/BoardModel.h"
#include "tile/BoardSolver.h"
#include "tile/TripleDeal.h"

// Deals a player can win, proven before any tile is made: deal, ask the solver, and deal
// again with the next draws while the answer is "not winnable", a bounded number of
// times ("unknown" counts as winnable). With no winnable deal in all the tries, the
// last one stays.
struct ProvenDeal {
  // Deals tried at most, for a level and for a reshuffle.
  static constexpr int MAX_TRIES = 20;

  // Deals made (1 when the first one was kept).
  int tries = 0;
  // The solver's answer on the deal kept.
  BoardSolver::Answer answer = BoardSolver::Answer::Unknown;
  // Solver nodes over all tries.
  int64_t nodes = 0;

  // Whether the deal kept may be won (winnable or unknown).
  bool Playable() const { return answer != BoardSolver::Answer::NotWinnable; }

  // Deals the level's types over the model's cells with `draw` until the deal is not
  // ruled out.
  static ProvenDeal Deal(BoardModel& model, const TripleDeal::DrawBelow& draw, int maxTries = MAX_TRIES,
                         int64_t budget = BoardSolver::DEFAULT_BUDGET);

  // A shuffle of the pictures of `tiles` (model indices, in the board's order), which
  // keeps the model's bar: each try draws a random order of their types as the board
  // does (a tile drawn from those left, its type to the next place). Sets the types of
  // the kept try in the model; *types gets them in the order of `tiles`.
  static ProvenDeal Shuffle(BoardModel& position, const std::vector<int>& tiles, const TripleDeal::DrawBelow& draw,
                            std::vector<int>* types, int maxTries = MAX_TRIES,
                            int64_t budget = BoardSolver::SHUFFLE_BUDGET);
};
