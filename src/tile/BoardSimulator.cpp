/*
 * Estimates a level's difficulty by playing it with a player that looks barely one pick ahead.
 * ChooseGreedy counts the free tiles of each type, rates each free tile with Score and returns the
 * best; PlayDeal feeds that choice to the board model until the game ends. WinRate repeats this
 * over fresh deals, all drawn from one seeded generator.
 */
#include "tile/BoardSimulator.h"

#include <algorithm>

#include "tile/LevelParser.h"

BoardSimulator::BoardSimulator(const LevelData& level, int levelNumber) : board_(level, levelNumber) {}

void BoardSimulator::NewDeal(std::mt19937_64& rng) { board_.Deal(rng); }

int BoardSimulator::CountInBar(int type) const { return BoardModel::CountInBar(board_.Bar(), type); }

BoardSimulator::Outcome BoardSimulator::Pick(int i) { return board_.Pick(i); }

// Higher is better. Completing a triple comes first, then building on a pair, then on
// a single; a pick that would fill the bar without a triple is a last resort.
int BoardSimulator::Score(int i, const std::vector<int>& freeByType) const {
  const BoardModel& b = board_;
  const int type = b.Tiles()[i].type;
  const int inBar = CountInBar(type);
  std::vector<int> freed;
  // A count of 1 means tile i is the only cover left, so this pick frees c.
  for (int c : b.Covers(i))
    if (b.OnBoard(c) && b.CoverCount(c) == 1) freed.push_back(c);
  const int frees = static_cast<int>(freed.size());
  const int others = freeByType[type] - 1;
  if (inBar == 2) return 100000 + 10 * frees;

  const int barAfter = static_cast<int>(Bar().size()) + 1;
  if (barAfter >= BAR_SIZE) return -100000 + frees;
  int score = 0;
  if (inBar == 1) score = 30000 + (others >= 1 ? 10000 : 0);
  else score = 10000 + (others >= 2 ? 5000 : others == 1 ? 2000 : 0);
  // For example, a type with one tile in the bar, one more copy free and two tiles freed scores
  // 30000 + 10000 + 200 + 10 = 40210.
  score += 100 * frees + 10 * others;

  // With one place left after this pick, the next pick must complete a triple.
  if (barAfter == BAR_SIZE - 1) {
    bool triple = false;
    for (int t = 0; t < static_cast<int>(freeByType.size()) && !triple; ++t) {
      int count = CountInBar(t) + (t == type ? 1 : 0);
      if (count != 2) continue;
      // Tile i itself is gone by then, but copies it uncovers can be picked next.
      int freeCopies = freeByType[t] - (t == type ? 1 : 0);
      for (int c : freed)
        if (b.Tiles()[c].type == t) ++freeCopies;
      triple = freeCopies > 0;
    }
    if (!triple) score -= 60000;
  }
  return score;
}

int BoardSimulator::ChooseGreedy() const {
  const int n = static_cast<int>(board_.Tiles().size());
  std::vector<int> freeByType(kMaxItemType + 1, 0);
  for (int i = 0; i < n; ++i)
    if (board_.IsFree(i)) ++freeByType[board_.Tiles()[i].type];
  int best = -1, bestScore = 0;
  for (int i = 0; i < n; ++i) {
    if (!board_.IsFree(i)) continue;
    int s = Score(i, freeByType);
    // Scores can be negative, so a best below 0 marks the first candidate; on a tie the earlier
    // tile stays.
    if (best < 0 || s > bestScore) {
      best = i;
      bestScore = s;
    }
  }
  return best;
}

bool BoardSimulator::PlayOnce(std::mt19937_64& rng) {
  NewDeal(rng);
  return PlayDeal();
}

bool BoardSimulator::PlayDeal() {
  while (State() == Outcome::Playing) {
    int i = ChooseGreedy();
    if (i < 0) return false;
    Pick(i);
  }
  return State() == Outcome::Won;
}

double BoardSimulator::WinRate(int deals, uint64_t seed) {
  if (deals <= 0) return 0;
  std::mt19937_64 rng(seed);
  int wins = 0;
  for (int d = 0; d < deals; ++d) wins += PlayOnce(rng) ? 1 : 0;
  return static_cast<double>(wins) / deals;
}
