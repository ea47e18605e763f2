/*
 * Deals one level again and again from a seeded generator and tallies the outcome. Each deal goes
 * first to the solver, whose run is timed with a steady clock, and the early ones then to the
 * greedy player. The times are sorted at the end, since the quantiles and the maximum are read by
 * position.
 */
#include "tile/DealSurvey.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "tile/BoardSimulator.h"

namespace {

double Quantile(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  // Four values at q = 0.5 give index 2, the third; the min keeps q = 1 on the last element.
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
}

}  // namespace

DealSurvey DealSurvey::Run(const LevelData& level, int levelNumber, int deals, uint64_t seed, int greedyDeals,
                           int64_t budget) {
  DealSurvey s;
  BoardSimulator sim(level, levelNumber);
  std::mt19937_64 rng(seed);
  std::vector<double> ms;
  for (int d = 0; d < deals; ++d) {
    sim.NewDeal(rng);
    const auto start = std::chrono::steady_clock::now();
    const BoardSolver::Answer a = BoardSolver::Solve(sim.Board(), budget).answer;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++s.deals;
    if (a == BoardSolver::Answer::Winnable) ++s.winnable;
    else if (a == BoardSolver::Answer::NotWinnable) ++s.notWinnable;
    else ++s.unknown;
    // A limit of 0 plays no greedy games, a negative one plays them all.
    if (greedyDeals >= 0 && d >= greedyDeals) continue;
    ++s.greedyDeals;
    if (sim.PlayDeal()) ++s.greedyWins;
  }
  std::sort(ms.begin(), ms.end());
  s.solveP50Ms = Quantile(ms, 0.5);
  s.solveP99Ms = Quantile(ms, 0.99);
  s.solveMaxMs = ms.empty() ? 0 : ms.back();
  return s;
}
