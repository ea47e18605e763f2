#include "tile/DealSurvey.h"

#include <gtest/gtest.h>

#include "tile/LevelParser.h"

namespace {

// One tile on each floor, each on the one below: the picks come in one order.
LevelData Column(int types) {
  LevelData level;
  for (int t = 1; t <= types; ++t) level.items.push_back(t);
  level.floors.resize(static_cast<size_t>(3 * types));
  for (LevelFloor& f : level.floors) f.cells = {{0, 0}};
  return level;
}

TEST(DealSurveyTest, CountsBothPlayersOnTheSameDealsAndFindsALevelNoDealOfWhichCanBeWon) {
  // Three types never fill seven places: every deal is won, by both players.
  const DealSurvey easy = DealSurvey::Run(Column(3), 5, 40, 1, 10);
  EXPECT_EQ(easy.deals, 40);
  EXPECT_EQ(easy.winnable, 40);
  EXPECT_EQ(easy.greedyDeals, 10);
  EXPECT_EQ(easy.greedyWins, 10);
  EXPECT_EQ(easy.PerfectShare(), 1.0);
  EXPECT_FALSE(easy.EveryDealLost());

  // Twenty: seven tiles are always waiting at some point.
  const DealSurvey lost = DealSurvey::Run(Column(20), 5, 30, 1);
  EXPECT_EQ(lost.notWinnable, 30);
  EXPECT_EQ(lost.greedyWins, 0);
  EXPECT_TRUE(lost.EveryDealLost());
  EXPECT_EQ(lost.PerfectShare(), 0.0);

  // Four: some deals are lost whatever the play, and the greedy player wins no more
  // than perfect play does.
  const DealSurvey some = DealSurvey::Run(Column(4), 5, 60, 1);
  EXPECT_GT(some.notWinnable, 0);
  EXPECT_GT(some.winnable, 0);
  EXPECT_EQ(some.winnable + some.notWinnable + some.unknown, 60);
  EXPECT_LE(some.greedyWins, some.winnable);
}

}  // namespace
