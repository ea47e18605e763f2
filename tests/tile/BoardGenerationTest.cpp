/*
 * Builds real boards from level text on the headless engine and checks how they are dealt,
 * numbered, flown in and handed over to play, and which inputs give no playing board. A test
 * usually calls Build, whose first frame creates the tiles, then reads the board's lists or runs
 * more time and reads what the controller recorded. Seeding the engine's random source fixes both
 * the entry sides and the deal. Tests that build several boards destroy each one and run a frame
 * before the next, since Config and GameLevelManager::instance are shared by all boards.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/TempDir.h"
#include "tile/BoardFixture.h"
#include "tile/BoardGeometry.h"
#include "tile/BoardModel.h"

namespace {

class BoardGenerationTest : public BoardFixture {};

// Gives n floors of one three-cell row each, so the cell count is 3n and passes the
// multiple-of-three rule for any n. The floors share offset and origin and lie exactly on top of
// each other.
std::string Floors(int n) {
  std::string s = "items 1 2 3\n";
  for (int f = 0; f < n; ++f) s += "floor " + std::to_string(f) + " offset 0 0 origin 1 0\n| # # # |\n";
  return s;
}

// Runs over eight seeds, because the sides are drawn at random and a single seed could meet the
// rule by luck.
TEST_F(BoardGenerationTest, FloorsEnterFromDifferentSidesAndTheFifthRepeatsTheFirst) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    engine.random().Seed(seed);
    Build(Floors(2));
    ASSERT_EQ(Config::listStartMoveType.size(), 2u);
    EXPECT_NE(Config::listStartMoveType[0], Config::listStartMoveType[1]);
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);

    // There are four sides, so five floors are the smallest board that must repeat one. A set of
    // the first four entries has size 4 only if they all differ.
    Build(Floors(5));
    ASSERT_EQ(Config::listStartMoveType.size(), 5u);
    std::set<Config::START_MOVE_TYPE> first4(Config::listStartMoveType.begin(), Config::listStartMoveType.begin() + 4);
    EXPECT_EQ(first4.size(), 4u);
    EXPECT_EQ(Config::listStartMoveType[4], Config::listStartMoveType[0]);
    // Each tile starts off its cell by its floor's planned offset, which goes out by the
    // floor's side (from the bottom, it comes from above: that way crosses the bar).
    using S = Config::START_MOVE_TYPE;
    ASSERT_EQ(board->listStartOffsets.size(), 5u);
    for (size_t f = 0; f < 5; ++f) {
      const tn::Vec2 off = board->listStartOffsets[f];
      switch (Config::listStartMoveType[f]) {
        case S::LEFT: EXPECT_TRUE(off.x < 0 && off.y == 0) << f; break;
        case S::RIGHT: EXPECT_TRUE(off.x > 0 && off.y == 0) << f; break;
        default: EXPECT_TRUE(off.y > 0 && off.x == 0) << f; break;
      }
    }
    // The tiles are looked at one frame after creation, so x and y get a small tolerance around
    // rest position plus floor offset. Depth has none: z must already be the tile's final pZ.
    for (ItemTile* t : board->TilesOnBoard()) {
      tn::Vec2 off = board->listStartOffsets[static_cast<size_t>(t->floorIndex)];
      tn::Vec3 p = t->transform().localPosition();
      EXPECT_NEAR(p.x, t->RestPosition().x + off.x, 0.05f);
      EXPECT_NEAR(p.y, t->RestPosition().y + off.y, 0.05f);
      EXPECT_EQ(p.z, t->pZ);
    }
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

// 27 cells are 9 triples. Dealt in turn to 4 types, two rounds use 8 triples and the ninth goes to
// one type, which gets 9 tiles while the others get 6. The multiset compares only the sizes, since
// the type with the extra triple depends on the seed.
TEST_F(BoardGenerationTest, TwentySevenCellsWithFourTypesDealNineTriples) {
  const std::string level = "items 2 5 7 11\nfloor 0 offset 0 0 origin 4 1\n| # # # # # # # # # |\n| # # # # # # # # # |\n| # # # # # # # # # |\n";
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    engine.random().Seed(seed);
    Build(level);
    std::map<int, int> count;
    for (ItemTile* t : board->TilesOnBoard()) ++count[t->itemData->Number()];
    std::multiset<int> sizes;
    for (auto [type, n] : count) sizes.insert(n);
    EXPECT_EQ(sizes, (std::multiset<int>{6, 6, 6, 9})) << "seed " << seed;
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

// The board and the level checker deal through one function: fed the same draws they give
// every cell the same type, so the checker's win rates describe the game that is played.
TEST_F(BoardGenerationTest, BoardAndCheckerDealTheSameTypes) {
  struct Case {
    std::string text;
    int number;
  };
  // The first case has 27 + 3 cells on two floors. The second is level 1, where three tutorial
  // tiles join 12 + 3 cells; the dots on its floor 1 keep x -2 to 0 empty for them.
  const Case cases[] = {
      {"items 2 5 7 11\nfloor 0 offset 0 0 origin 4 1\n| # # # # # # # # # |\n| # # # # # # # # # |\n"
       "| # # # # # # # # # |\nfloor 1 offset 0.6 0.6 origin 1 0\n| # # # |\n",
       5},
      {"items 1 2 3 4 5\nfloor 0 offset 0 0 origin 2 1\n| # # # # # # |\n| # # # # # # |\nfloor 1 offset 0 0 origin 2 0\n"
       "| . . . # # # |\n",
       1},
  };
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      engine.random().Seed(seed);
      Build(c.text, c.number);
      // This local hides the fixture's board member, so the manager is reached as this->board down
      // to the end of the loop.
      std::vector<int> board;
      for (const ItemTileData& d : this->board->listItemTileDatas) board.push_back(d.itemData->Number());

      // The same draws: the board's entry sides come first.
      tn::Random draws;
      draws.Seed(seed);
      // The board spends four draws, with ranges 4, 3, 2 and 1, on the entry sides even when it
      // has two floors. The checker has to use up the same four, or its deal would start at a
      // different point of the sequence.
      for (int k = 4; k >= 1; --k) draws.Range(0, k);
      BoardModel model(Parse(c.text), c.number);
      model.Deal([&draws](int n) { return draws.Range(0, n); });
      std::vector<int> checker;
      for (const BoardTile& t : model.Tiles()) checker.push_back(t.type);

      // The first check compares cell by cell, the second ignores order. If only the first fails,
      // both sides dealt the same set of types but placed them differently.
      EXPECT_EQ(board, checker) << "level " << c.number << " seed " << seed;
      EXPECT_EQ(std::multiset<int>(board.begin(), board.end()), std::multiset<int>(checker.begin(), checker.end()));
      tn::GameObject::Destroy(this->board->gameObject());
      Frames(1);
    }
  }
}

// Rows are written top first but numbered from the bottom: the lower row gets 1 and 2, the single
// cell above it gets 3, and the dot takes no number. Floor 1 carries on at 4 instead of starting
// again.
TEST_F(BoardGenerationTest, ReadingOrderNumbersCellsBottomRowFirstAcrossFloors) {
  Build("items 1 2 3\nfloor 0 offset 0 0 origin 0 0\n| # . |\n| # # |\nfloor 1 offset 0.6 0.6 origin 0 0\n| # # # |\n");
  std::vector<std::tuple<int, int, int, int>> got;
  for (const ItemTileData& d : board->listItemTileDatas) got.emplace_back(d.indexOnMap, d.floorIndex, d.posTile.first, d.posTile.second);
  EXPECT_EQ(got, (std::vector<std::tuple<int, int, int, int>>{{1, 0, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 1, 0, 0}, {5, 1, 1, 0}, {6, 1, 2, 0}}));
  // This tile has indexOnMap 5 but is entry 4 of the list, and its object is named after the
  // zero-based entry.
  ItemTile* t = TileAt(1, 1, 0);
  EXPECT_EQ(t->pZ, 795.0f);
  EXPECT_EQ(t->gameObject()->name(), "4");
  EXPECT_EQ(t->gameObject()->parent(), board->listFloors[1]);
}

// Floor 1 has no cells of its own in the text. The nine cells of floor 0 take entries 0 to 8, so
// the tutorial tiles follow as entries 9 to 11, running from x = 0 to the left.
TEST_F(BoardGenerationTest, LevelOneAddsThreeTutorialTilesOfOneTypeOnFloorOne) {
  Build("items 1 2 3 4\nfloor 0 offset 0 0 origin 1 1\n| # # # |\n| # # # |\n| # # # |\nfloor 1 offset 0 0 origin 2 0\n| . . . |\n", 1);
  ASSERT_EQ(board->listItemTileDatas.size(), 12u);
  const ItemData* type = board->listItemTileDatas[9].itemData;
  for (int k = 0; k < 3; ++k) {
    const ItemTileData& d = board->listItemTileDatas[static_cast<size_t>(9 + k)];
    EXPECT_EQ(d.floorIndex, 1);
    EXPECT_EQ(d.indexOnMap, 100 + k);
    EXPECT_EQ(d.posTile, std::pair(-k, 0));
    EXPECT_EQ(d.itemData, type);
    ItemTile* t = TileAt(1, -k, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isTileTutorial);
    EXPECT_EQ(t->layerName(), "Tut");
  }
  EXPECT_EQ(board->listItemTile_Tutorials.size(), 3u);
  EXPECT_FALSE(TileAt(0, 0, 0)->isTileTutorial);
}

TEST_F(BoardGenerationTest, WhileTutorialOneIsDueOnlyItsTilesReact) {
  // The offset of -3.6 is three cells of 1.2, which puts the tutorial tiles below the block so
  // that they cover nothing on floor 0. The plain tile is therefore ignored because of the
  // tutorial, not because it is covered.
  BuildAndSettle("items 1 2 3 4\nfloor 0 offset 0 0 origin 1 1\n| # # # |\n| # # # |\n| # # # |\nfloor 1 offset 0 -3.6 origin 2 0\n| . . . |\n", 1);
  ItemTile* plain = TileAt(0, 1, 1);
  // Press and release are sent separately, unlike in Tap, so that the layer can be checked while
  // the pointer is still down.
  backend.Press(ScreenOf(plain));
  Frames(1);
  EXPECT_EQ(plain->layerName(), "Floor1");
  backend.Release(ScreenOf(plain));
  Frames(1);
  EXPECT_EQ(plain->itemTileState, Config::ITEMTILE_STATE::FLOOR);

  for (int k = 0; k < 3; ++k) {
    Tap(TileAt(1, -k, 0));
    EXPECT_EQ(board->listItemTile_Tutorials.size(), static_cast<size_t>(2 - k));
  }
  // All three tiles are of one type, yet right after the last tap they are still in the bar, and
  // TileAt finds them there. The hint is hidden once for the whole tutorial, not once per tap.
  EXPECT_EQ(board->listItemSlots.size(), 3u);
  EXPECT_EQ(controller.tut1Hidden, 1);
  EXPECT_EQ(TileAt(1, 0, 0)->layerName(), "TutMove");
}

// Checks the state on both sides of the 1.17 s delay, at 1.15 s and 1.25 s, then the recorded
// start time to within one and a half frames at 60 per second.
TEST_F(BoardGenerationTest, PlayStartsOneSeventeenSecondsAfterTheTilesWithThreeFloors) {
  Build(Floors(3));
  // The tiles are made in the first frame's Start; waits count from the frame after.
  const double created = controller.Now();
  EXPECT_NEAR(board->HandOverDelay(), 1.17f, 1e-5);
  Seconds(1.15);
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
  Seconds(0.1);
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
  EXPECT_NEAR(controller.startedAt - created, 1.17, 1.5 / 60);
  // Every tile has landed by then.
  for (ItemTile* t : board->TilesOnBoard()) EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
}

// The bar's position never changes here; only its vertical scale moves. 0.6 s falls inside the
// bounce and 1.1 s after it.
TEST_F(BoardGenerationTest, TheEmptySlotBarStandsFromTheFirstFrameAndSettlesAtHalfASecond) {
  Build(Floors(1));
  EXPECT_TRUE(board->slotBG->activeSelf());
  EXPECT_EQ(board->slotBG->transform().localPosition().y, 0);
  Seconds(0.6);
  EXPECT_NE(board->slotBG->transform().localScale().y, 1.0f);  // the settling bounce
  Seconds(0.5);
  EXPECT_NEAR(board->slotBG->transform().localScale().y, 1.0f, 1e-4);
  EXPECT_EQ(board->slotBG->transform().localPosition().y, 0);
}

// One sound by 0.3 s and three by 0.8 s shows that the floors enter one after another. The
// recorder keeps stopped voices too, so a repeated sound would raise the count.
TEST_F(BoardGenerationTest, EachFloorPlaysItsEntrySoundOnce) {
  Build(Floors(3));
  Seconds(0.3);
  EXPECT_EQ(CountClip("Sound/showBoard"), 1);
  Seconds(0.5);
  EXPECT_EQ(CountClip("Sound/showBoard"), 3);
}

TEST_F(BoardGenerationTest, TallBoardIsFittedOnlyInPlayTestWithANineRowSpan) {
  auto column = [](int rows) {
    // Scale 0.8 and position 0.5 1 differ from the fitted values, so the test can tell whether the
    // board kept the level's own placement. With three cells a row, any row count is a multiple of
    // three.
    std::string s = "items 1 2 3\nscale 0.8\nposition 0.5 1\nfloor 0 offset 0 0 origin 0 0\n";
    for (int r = 0; r < rows; ++r) s += "| # # # |\n";
    return s;
  };
  struct Case {
    int rows;
    bool playTest;
    bool fitted;
  };
  // Only the first case meets both conditions; each of the others drops one of them.
  for (Case c : {Case{9, true, true}, Case{9, false, false}, Case{8, true, false}}) {
    // Does the work of Build by hand, because Build passes a fixed slot position. Here x = 2 and z
    // = 4 show that posSlotBG keeps x but drops z, while the bar's parent still stands at x = 0.
    levelNumber = 5;
    board = GameLevelManager::CreateLevel(Parse(column(c.rows)), 5);
    board->isPlayTest = c.playTest;
    board->InitSlotPosition({2, -5.3f, 4});
    Frames(1);
    tn::Transform& t = board->boardRoot->transform();
    if (c.fitted) {
      EXPECT_EQ(t.localScale(), (tn::Vec3{1, 1, 1}));
      EXPECT_EQ(t.localPosition(), (tn::Vec3{0, -0.5f, 0}));
      EXPECT_EQ(board->posSlotBG, (tn::Vec3{2, -5.3f, 0}));
    } else {
      EXPECT_EQ(t.localScale(), (tn::Vec3{0.8f, 0.8f, 0.8f})) << c.rows;
      EXPECT_EQ(t.localPosition(), (tn::Vec3{0.5f, 1, 0}));
    }
    EXPECT_EQ(board->slotBG->parent()->transform().position(), (tn::Vec3{0, -5.3f, 0}));
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

// Two seconds is well past the 1.17 s a three-floor board needs, so a start would have shown by
// then. startedAt keeps its initial -1.
TEST_F(BoardGenerationTest, CellCountNotAMultipleOfThreeLogsAndNeverStarts) {
  testing::internal::CaptureStderr();
  Build("items 1 2\nfloor 0 offset 0 0 origin 0 0\n| # # # # |\n");
  Seconds(2);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Số phần tử phải là x3: 4"), std::string::npos) << err;
  EXPECT_TRUE(board->TilesOnBoard().empty());
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
  EXPECT_EQ(controller.startedAt, -1);
  EXPECT_EQ(CountClip("Sound/showBoard"), 0);
}

TEST_F(BoardGenerationTest, BoardWithoutTilesOrTypesNeverStarts) {
  // The first text has a type but no cells, and zero passes a plain multiple-of-three test. The
  // second has three cells but no types to deal.
  for (const char* text : {"items 1\nfloor 0 offset 0 0 origin 0 0\n| . . |\n", "floor 0 offset 0 0 origin 0 0\n| # # # |\n"}) {
    testing::internal::CaptureStderr();
    Build(text);
    Seconds(1.5);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(board->TilesOnBoard().empty());
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

// Level 6 has no file, level 7 has a bad character in its third line, and level 8 parses but has
// four cells. Loading by number refuses that last one with null, whereas a board made from the
// same kind of data exists but never starts.
TEST_F(BoardGenerationTest, MissingOrBrokenLevelFileGivesNoBoard) {
  tn::test::TempDir temp;
  const std::string& dir = temp.path();
  std::filesystem::create_directories(dir + "/DM_Level");
  std::ofstream(dir + "/DM_Level/Level7.txt") << "items 1 2 3\nfloor 0 offset 0 0 origin 0 0\n| # x # |\n";
  std::ofstream(dir + "/DM_Level/Level8.txt") << "items 1 2 3\nfloor 0 offset 0 0 origin 0 0\n| # # # # |\n";
  engine.resources().SetRoot(dir);
  struct Case {
    int level;
    std::string message;
  };
  for (const Case& c : {Case{6, "has no level file"}, Case{7, "Level7.txt:3:"}, Case{8, "Số phần tử phải là x3: 4"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameLevelManager::CreateLevel(c.level), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  EXPECT_EQ(GameLevelManager::instance, nullptr);
}

// Uses the default resource root. Only a lower bound on the floors is checked, so the level's
// layout may change without failing this test.
TEST_F(BoardGenerationTest, ShippedLevelLoadsFromItsResource) {
  GameLevelManager* m = GameLevelManager::CreateLevel(1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "Level1");
  EXPECT_EQ(GameLevelManager::instance, m);
  EXPECT_GE(m->listFloors.size(), 2u);
}

}  // namespace
