#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "tile/BoardModel.h"

// A short-sighted player: plays a level by the board model's rules, each pick the best
// by a greedy score, to estimate how hard a level is for a player who does not plan.
// No boosters.
class BoardSimulator {
 public:
  static constexpr int BAR_SIZE = BoardModel::BAR_SIZE;

  using Outcome = BoardModel::Outcome;

  BoardSimulator(const LevelData& level, int levelNumber);

  // Starts a new game with a fresh deal.
  void NewDeal(std::mt19937_64& rng);
  // Picks free tile i into the bar: it joins its type, a triple vanishes.
  Outcome Pick(int i);
  // The tile the greedy player picks next, or -1 when nothing is free.
  int ChooseGreedy() const;
  // Plays one fresh deal to the end; true on a win.
  bool PlayOnce(std::mt19937_64& rng);
  // Plays the deal on the board to the end; true on a win.
  bool PlayDeal();
  // Share of `deals` games won, each deal drawn from a generator seeded with `seed`.
  double WinRate(int deals, uint64_t seed);

  // Place a new tile of `type` takes: right after the last tile of its type, else the end.
  static int FindPlace(const std::vector<int>& bar, int type) { return BoardModel::FindPlace(bar, type); }

  const std::vector<int>& Bar() const { return board_.Bar(); }
  BoardModel& Board() { return board_; }
  const BoardModel& Board() const { return board_; }
  Outcome State() const { return board_.State(); }

 private:
  int CountInBar(int type) const;
  int Score(int i, const std::vector<int>& freeByType) const;

  BoardModel board_;
};
