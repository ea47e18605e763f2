#pragma once
#include <cstdint>

#include "tile/BoardSolver.h"
#include "tile/LevelData.h"

// How a level's random deals play: which a perfect player can win (the solver's verdict
// on each fresh deal), which the greedy player wins, and how long the solver takes.
struct DealSurvey {
  int deals = 0;
  // The solver's verdicts; "unknown" when the budget ran out first.
  int winnable = 0, notWinnable = 0, unknown = 0;
  // Deals the greedy player played (the first ones) and won.
  int greedyDeals = 0, greedyWins = 0;
  // The solver's time per deal, in milliseconds.
  double solveP50Ms = 0, solveP99Ms = 0, solveMaxMs = 0;

  // Share of deals a perfect player can win, "unknown" counted as winnable as the game
  // counts it.
  double PerfectShare() const { return deals ? 1.0 - static_cast<double>(notWinnable) / deals : 0; }
  // Share of deals the solver proved winnable ("unknown" not counted).
  double ProvenShare() const { return deals ? static_cast<double>(winnable) / deals : 0; }
  double GreedyShare() const { return greedyDeals ? static_cast<double>(greedyWins) / greedyDeals : 0; }
  // No deal of the survey can be won: the game would deal in vain.
  bool EveryDealLost() const { return deals > 0 && notWinnable == deals; }

  // Deals level n `deals` times from `seed`; the greedy player plays the first
  // `greedyDeals` of them (all when negative).
  static DealSurvey Run(const LevelData& level, int levelNumber, int deals, uint64_t seed, int greedyDeals = -1,
                        int64_t budget = BoardSolver::DEFAULT_BUDGET);
};
