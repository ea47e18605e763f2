#include "tile/BoardSolver.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tile/ProvenDeal.h"

namespace {

// The plain answer: every order of picks, no memo, no ordering, no budget.
bool Exhaustive(const BoardModel& m) {
  if (m.State() != BoardModel::Outcome::Playing) return m.State() == BoardModel::Outcome::Won;
  for (int i = 0; i < m.Size(); ++i) {
    if (!m.IsFree(i)) continue;
    BoardModel next = m;
    next.Pick(i);
    if (Exhaustive(next)) return true;
  }
  return false;
}

// A small random level: up to `floors` floors, each half a cell off the one below, cells
// drawn from a 3 x 3 (then 2 x 2, ...) block, trimmed to whole triples.
LevelData RandomLevel(std::mt19937_64& rng, int tiles, int floors, int types) {
  LevelData level;
  for (int t = 1; t <= types; ++t) level.items.push_back(t);
  std::vector<std::tuple<int, int, int>> cells;
  for (int f = 0; f < floors; ++f) {
    const int side = std::max(1, 3 - f / 2);
    for (int x = 0; x < side; ++x)
      for (int y = 0; y < side; ++y) cells.emplace_back(f, x, y);
  }
  std::shuffle(cells.begin(), cells.end(), rng);
  cells.resize(std::min<size_t>(cells.size(), static_cast<size_t>(tiles)));
  level.floors.resize(static_cast<size_t>(floors));
  for (int f = 0; f < floors; ++f) {
    level.floors[static_cast<size_t>(f)].offsetX = 0.6f * static_cast<float>(f % 2);
    level.floors[static_cast<size_t>(f)].offsetY = 0.6f * static_cast<float>(f % 2);
  }
  for (auto [f, x, y] : cells) level.floors[static_cast<size_t>(f)].cells.emplace_back(x, y);
  return level;
}

// Replays the solver's picks on the model: they must be legal and clear the board.
void ExpectPicksWin(BoardModel m, const std::vector<int>& picks) {
  for (int i : picks) {
    ASSERT_TRUE(m.IsFree(i)) << "pick " << i << " is not free";
    m.Pick(i);
  }
  EXPECT_EQ(m.State(), BoardModel::Outcome::Won);
}

struct Case {
  int tiles, floors, types, barSize;
  // Tiles already in the bar at the start (a game in progress), as type numbers.
  std::vector<int> bar;
};

TEST(BoardSolverTest, AgreesWithExhaustiveSearchOnSmallLevelsWithALoweredBar) {
  const std::vector<Case> cases{
      {9, 2, 3, 3, {}},  {9, 3, 3, 3, {}},  {9, 3, 2, 4, {}},     {12, 3, 4, 4, {}}, {12, 4, 4, 3, {}},
      {12, 4, 3, 5, {}}, {9, 3, 3, 4, {1}}, {9, 3, 3, 5, {1, 2}}, {6, 2, 2, 3, {1, 1}},
  };
  int winnable = 0, lost = 0;
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    std::mt19937_64 rng(1000 + k);
    for (int round = 0; round < 40; ++round) {
      LevelData level = RandomLevel(rng, c.tiles, c.floors, c.types);
      BoardModel m(level, 5);
      if (m.Size() % 3 != 0) continue;
      m.SetBarSize(c.barSize);
      m.Deal(rng);
      // A bar held from earlier picks: as many tiles of each of its types leave the board.
      bool fits = true;
      for (int t : c.bar) {
        int found = -1;
        for (int i = 0; i < m.Size() && found < 0; ++i)
          if (m.OnBoard(i) && m.Tiles()[static_cast<size_t>(i)].type == t) found = i;
        if (found < 0) fits = false;
        else m.Remove(found);
      }
      if (!fits) continue;
      m.SetBar(c.bar);
      const bool expected = Exhaustive(m);
      const BoardSolver::Result r = BoardSolver::Solve(m, 1000000);
      ASSERT_NE(r.answer, BoardSolver::Answer::Unknown) << "case " << k << " round " << round;
      EXPECT_EQ(r.answer == BoardSolver::Answer::Winnable, expected) << "case " << k << " round " << round;
      if (r.answer == BoardSolver::Answer::Winnable) ExpectPicksWin(m, r.picks);
      (expected ? winnable : lost) += 1;
    }
  }
  // Both answers are exercised, not just the easy one.
  EXPECT_GT(winnable, 40);
  EXPECT_GT(lost, 40);
}

TEST(BoardSolverTest, ABudgetTooSmallAnswersUnknownAndAnEndedGameAnswersAtOnce) {
  std::mt19937_64 rng(5);
  LevelData level = RandomLevel(rng, 27, 5, 9);
  BoardModel m(level, 5);
  ASSERT_EQ(m.Size(), 27);
  m.Deal(rng);
  EXPECT_EQ(BoardSolver::Solve(m, 1).answer, BoardSolver::Answer::Unknown);

  // Seven different types in a bar of seven: lost before any pick.
  m.SetBar({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(BoardSolver::Solve(m).answer, BoardSolver::Answer::NotWinnable);
  for (int i = 0; i < m.Size(); ++i) m.Remove(i);
  m.SetBar({});
  EXPECT_EQ(BoardSolver::Solve(m).answer, BoardSolver::Answer::Winnable);
}

TEST(ProvenDealTest, RedrawsAnUnwinnableDealAndKeepsTheLastWhenNoneCanBeWon) {
  // Two stacks of three tiles, each exactly on the one below: with a bar of three places
  // some deals are lost however they are played. A seed whose first deal is one.
  LevelData level;
  level.items = {1, 2};
  level.floors.resize(3);
  for (auto& f : level.floors) f.cells = {{0, 0}, {2, 0}};
  BoardModel m(level, 5);
  m.SetBarSize(3);
  uint64_t seed = 0;
  for (uint64_t s = 1; s < 200 && !seed; ++s) {
    std::mt19937_64 probe(s);
    BoardModel first = m;
    first.Deal(probe);
    if (BoardSolver::Solve(first).answer == BoardSolver::Answer::NotWinnable) seed = s;
  }
  ASSERT_NE(seed, 0u);
  std::mt19937_64 rng(seed);
  const ProvenDeal p = ProvenDeal::Deal(m, [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
  EXPECT_GT(p.tries, 1) << "the lost first deal was dealt again";
  EXPECT_EQ(p.answer, BoardSolver::Answer::Winnable);
  EXPECT_TRUE(Exhaustive(m));

  // With a bar of one place nothing can be won: every try is made, the last deal stays.
  m.SetBarSize(1);
  const ProvenDeal none = ProvenDeal::Deal(m, [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); });
  EXPECT_EQ(none.tries, ProvenDeal::MAX_TRIES);
  EXPECT_FALSE(none.Playable());
  std::multiset<int> types;
  for (const BoardTile& t : m.Tiles()) types.insert(t.type);
  EXPECT_EQ(types.count(1) % 3, 0u);
}

}  // namespace

namespace {

TEST(ProvenDealTest, AShuffleIsDrawnAgainWhileTheBoardWithItsBarIsLost) {
  // A column of four types: lost when three pairs and a single wait at once.
  LevelData level;
  level.items = {1, 2, 3, 4};
  level.floors.resize(12);
  for (auto& f : level.floors) f.cells = {{0, 0}};
  BoardModel m(level, 5);
  std::mt19937_64 deal(3);
  m.Deal(deal);
  std::vector<int> all;
  for (int i = 0; i < m.Size(); ++i) all.push_back(i);
  int redrawn = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    std::mt19937_64 rng(seed);
    auto draw = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // The order the first try draws, as the board's shuffle draws it.
    std::mt19937_64 probe(seed);
    std::vector<int> rest, first;
    for (int i : all) rest.push_back(m.Tiles()[static_cast<size_t>(i)].type);
    while (!rest.empty()) {
      const int r = std::uniform_int_distribution<int>(0, static_cast<int>(rest.size()) - 1)(probe);
      first.push_back(rest[static_cast<size_t>(r)]);
      rest.erase(rest.begin() + r);
    }
    BoardModel firstTry = m;
    for (int i : all) firstTry.SetType(i, first[static_cast<size_t>(i)]);
    std::vector<int> types;
    BoardModel position = m;
    const ProvenDeal p = ProvenDeal::Shuffle(position, all, draw, &types);
    EXPECT_EQ(p.tries > 1, !Exhaustive(firstTry)) << seed;
    EXPECT_TRUE(Exhaustive(position)) << seed;
    for (int i : all) EXPECT_EQ(position.Tiles()[static_cast<size_t>(i)].type, types[static_cast<size_t>(i)]);
    redrawn += p.tries > 1;
  }
  EXPECT_GT(redrawn, 2);
}

}  // namespace
