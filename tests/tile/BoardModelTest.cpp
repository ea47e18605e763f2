/*
 * Checks the board rules without an engine: which tiles cover which, how types are dealt, and how
 * a simulated game fills its bar, wins or loses. Levels are parsed from short texts into a
 * BoardModel, whose tiles are addressed by their index in Tiles(). BoardSimulator adds the bar and
 * the picking on top of such a model. Random draws come from seeded standard generators, so each
 * run repeats.
 */
#include "tile/BoardModel.h"

#include <gtest/gtest.h>

#include <map>

#include "tile/BoardSimulator.h"
#include "tile/LevelParser.h"

namespace {

// A parse error is reported without stopping the test, which then goes on with an empty level.
LevelData Parse(const std::string& text) {
  std::string error;
  std::optional<LevelData> level = ParseLevel(text, "test.txt", &error);
  EXPECT_TRUE(level.has_value()) << error;
  return level.value_or(LevelData{});
}

// Floor 0: a 3 x 3 block centred on cell (0, 0); floor 1 and 2 as given.
LevelData Stack(const std::string& upper) {
  // Origin 1 1 makes the middle cell (0, 0), so x and y run from -1 to 1. The upper text is
  // appended as it is and must start with its own floor line.
  return Parse("items 1 2 3\nfloor 0 offset 0 0 origin 1 1\n| # # # |\n| # # # |\n| # # # |\n" + upper);
}

// Finds the index that the model's methods take. It gives -1 when the cell has no tile, which is
// not a valid index to pass on.
int TileAt(const BoardModel& b, int floor, int x, int y) {
  for (int i = 0; i < static_cast<int>(b.Tiles().size()); ++i)
    if (b.Tiles()[i].floor == floor && b.Tiles()[i].x == x && b.Tiles()[i].y == y) return i;
  return -1;
}

// Cells are 1.2 apart, so the upper tile is centred at (0.6, 0.6), 0.6 away on both axes from four
// tiles below. The tiles at -1.2 are 1.8 away and stay free.
TEST(BoardModelTest, HalfCellOffsetCoversFourTilesBelow) {
  BoardModel b(Stack("floor 1 offset 0.6 0.6 origin 0 0\n| # |\n"), 5);
  const int top = TileAt(b, 1, 0, 0);
  EXPECT_TRUE(b.IsFree(top));
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}})
    EXPECT_TRUE(b.IsCovered(TileAt(b, 0, x, y))) << x << "," << y;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, -1}, {-1, 0}, {0, -1}, {1, -1}, {-1, 1}})
    EXPECT_TRUE(b.IsFree(TileAt(b, 0, x, y))) << x << "," << y;
  b.Remove(top);
  EXPECT_TRUE(b.IsFree(TileAt(b, 0, 1, 1)));
}

TEST(BoardModelTest, TileCoveredByTwoStaysCoveredUntilBothAreGone) {
  // The middle tile is shifted by 0.6 and the top one not at all, so both lie over cell (0, 0),
  // and the top one also covers the middle one.
  BoardModel b(Stack("floor 1 offset 0.6 0 origin 0 0\n| # |\nfloor 2 offset 0 0 origin 0 0\n| # |\n"), 5);
  const int below = TileAt(b, 0, 0, 0);
  const int mid = TileAt(b, 1, 0, 0);
  const int top = TileAt(b, 2, 0, 0);
  EXPECT_EQ(b.CoverCount(below), 2);
  EXPECT_TRUE(b.IsCovered(mid));
  b.Remove(mid);  // taken out of order on purpose: the model only counts coverers
  EXPECT_TRUE(b.IsCovered(below));
  b.Remove(top);
  EXPECT_TRUE(b.IsFree(below));
  // Put back (an undo), a tile covers again; twice changes nothing.
  b.Restore(top);
  // A second Restore must not count the tile again: the cover count would become 2 and the
  // remaining tiles 11.
  b.Restore(top);
  EXPECT_EQ(b.CoverCount(below), 1);
  EXPECT_EQ(b.Remaining(), 10) << "nine below, the top back";
}

TEST(BoardModelTest, SameOrLowerFloorsNeverCoverAndEdgesDoNotOverlap) {
  // Same floor neighbours are 1.2 apart; an upper tile exactly 1.0 off cell (0, 0) only touches it.
  BoardModel b(Stack("floor 1 offset 1.0 0 origin 0 0\n| # |\n"), 5);
  const int covered = TileAt(b, 0, 1, 0);
  for (int i = 0; i < static_cast<int>(b.Tiles().size()); ++i) {
    if (i == covered) continue;
    EXPECT_TRUE(b.IsFree(i)) << i;
  }
  EXPECT_TRUE(b.IsCovered(covered));

  // Tests the overlap rule on bare centres. The distance must be below 1.0 on both axes, and its
  // sign does not matter.
  BoardTile a, c;
  a.cx = 0;
  c.cx = 1.0f;
  EXPECT_FALSE(BoardModel::Overlaps(a, c));
  c.cx = 0.99f;
  c.cy = -0.99f;
  EXPECT_TRUE(BoardModel::Overlaps(a, c));
}

// Nine triples go round four types, so the first shuffled type gets triples 1, 5 and 9, which is 9
// tiles, and the others get 6. Dealing five times on one model also shows that a new deal replaces
// the old types.
TEST(BoardModelTest, DealsTypesInTurnInTriples) {
  LevelData level = Parse("items 4 7 9 12\nfloor 0 offset 0 0 origin 0 0\n| # # # # # # # # # |\n| # # # # # # # # # |\n"
                          "| # # # # # # # # # |\n");
  BoardModel b(level, 5);
  std::mt19937_64 rng(42);
  for (int round = 0; round < 5; ++round) {
    b.Deal(rng);
    std::map<int, int> count;
    for (const BoardTile& t : b.Tiles()) ++count[t.type];
    ASSERT_EQ(b.ShuffledTypes().size(), 4u);
    EXPECT_EQ(count[b.ShuffledTypes()[0]], 9);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(count[b.ShuffledTypes()[k]], 6);
  }
}

// Floor 0 has six cells, so the tutorial tiles are indices 6 to 8. The last check builds level 2
// from the same data and gets six tiles: the level number adds them, not the text.
TEST(BoardModelTest, LevelOneAddsThreeTutorialTilesOfOneType) {
  LevelData level =
      Parse("items 1 2 3\nfloor 0 offset 0 0 origin 2 0\n| # # # # # # |\nfloor 1 offset 0 0 origin 2 0\n| . . . |\n");
  BoardModel b(level, 1);
  ASSERT_EQ(b.Tiles().size(), 9u);
  std::mt19937_64 rng(7);
  b.Deal(rng);
  const std::vector<std::pair<int, int>> cells{{0, 0}, {-1, 0}, {-2, 0}};
  for (int k = 0; k < 3; ++k) {
    const BoardTile& t = b.Tiles()[6 + k];
    EXPECT_EQ(t.floor, 1);
    EXPECT_EQ(std::make_pair(t.x, t.y), cells[k]);
    EXPECT_EQ(t.indexOnMap, 100 + k);
    EXPECT_EQ(t.type, b.Tiles()[6].type);
    EXPECT_TRUE(b.IsFree(6 + k));
  }
  EXPECT_EQ(BoardModel(level, 2).Tiles().size(), 6u);
}

TEST(BoardSimulatorTest, BarGroupsTypesAndMatchesTriples) {
  // A tile goes right behind the last one of its type, or to the end if there is none.
  EXPECT_EQ(BoardSimulator::FindPlace({1, 2, 3}, 1), 1);
  EXPECT_EQ(BoardSimulator::FindPlace({1, 2, 3}, 4), 3);
  EXPECT_EQ(BoardSimulator::FindPlace({}, 4), 0);

  // Seven single tiles of seven types plus two more of each: picking one of each loses.
  std::string row = "| # # # # # # # # # # # # # # # # # # # # # |\n";
  LevelData level = Parse("items 1 2 3 4 5 6 7\nfloor 0 offset 0 0 origin 0 0\n" + row);
  BoardSimulator sim(level, 5);
  std::mt19937_64 rng(1);
  sim.NewDeal(rng);
  // Overwrites the random deal so that index i has type 1 + i % 7. Indices 0, 7 and 14 are then
  // the three tiles of type 1, and index 8 is a second 2.
  for (int i = 0; i < 21; ++i) sim.Board().SetType(i, 1 + i % 7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sim.Pick(i), BoardSimulator::Outcome::Playing);
  EXPECT_EQ(sim.Pick(7), BoardSimulator::Outcome::Playing);
  EXPECT_EQ(sim.Bar(), (std::vector<int>{1, 1, 2, 3, 4, 5})) << "a second 1 joins its single";
  EXPECT_EQ(sim.Pick(14), BoardSimulator::Outcome::Playing) << "the seventh tile completes a triple";
  EXPECT_EQ(sim.Bar(), (std::vector<int>{2, 3, 4, 5}));
  // Types 6 and 7 bring the bar from four tiles to six, all different. The next pick, a second 2,
  // fills the seventh place without a triple.
  sim.Pick(5);
  sim.Pick(6);
  EXPECT_EQ(sim.Pick(8), BoardSimulator::Outcome::Lost) << "7 places, no triple";
  EXPECT_EQ(sim.Pick(9), BoardSimulator::Outcome::Lost) << "nothing moves after the loss";
  EXPECT_EQ(sim.Bar().size(), 7u);
}

// Without a triple the bar holds at most two tiles of each of the 3 types, so six at most. A
// seventh always completes a triple, and no order of picks can lose.
TEST(BoardSimulatorTest, GreedyWinsATrivialLevelAndRepeatsItsGames) {
  LevelData level = Parse(
      "items 1 2 3\nfloor 0 offset 0 0 origin 1 1\n| # # # |\n| # . # |\n| # # # |\n"
      "floor 1 offset 0.6 0.6 origin 1 1\n| # # |\n| # # |\n");
  std::string error;
  ASSERT_TRUE(CheckLevelInvariants(level, 5, &error)) << error;
  BoardSimulator sim(level, 5);
  EXPECT_EQ(sim.WinRate(50, 3), 1.0) << "12 tiles of 3 types never fill 7 places";

  std::mt19937_64 rng(11);
  sim.PlayOnce(rng);
  EXPECT_EQ(sim.State(), BoardSimulator::Outcome::Won);
  EXPECT_EQ(sim.Board().Remaining(), 0);
  EXPECT_TRUE(sim.Bar().empty());

  // Two equal floors of 60 cells with 20 types give 120 tiles, six of each type, so the bar can
  // fill up and picks matter.
  LevelData hard = Parse("items 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                         "floor 0 offset 0 0 origin 0 0\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n"
                         "| # # # # # # # # # # |\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n"
                         "floor 1 offset 0 0 origin 0 0\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n"
                         "| # # # # # # # # # # |\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n| # # # # # # # # # # |\n");
  BoardSimulator hardSim(hard, 5);
  // Both calls use one simulator, so the second also shows that nothing left over from the first
  // 50 games changes the result.
  EXPECT_EQ(hardSim.WinRate(50, 3), hardSim.WinRate(50, 3)) << "same seed, same games";
}

#if defined(TN_ASSERTS)
// Three tiles have indices 0 to 2, so 3 is the first one past the end and -1 lies just before the
// start. The checks exist only in builds with TN_ASSERTS, hence the condition around the test.
TEST(BoardModelDeathTest, AnIndexOutsideTheBoardIsABug) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  BoardModel b(Parse("items 1\nfloor 0 offset 0 0 origin 0 0\n| # # # |\n"), 5);
  EXPECT_DEATH(b.Remove(3), "board model index out of range");
  EXPECT_DEATH((void)b.IsFree(-1), "board model index out of range");
}
#endif

}  // namespace
