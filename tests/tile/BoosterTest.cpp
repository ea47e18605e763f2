// The boosters' work on a real board, driven by taps through the headless pointer path.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/Camera.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"
#include "tile/GameBoardListener.h"
#include "tile/GameLevelManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/LevelParser.h"

namespace {

using TileState = Config::ITEMTILE_STATE;

// Takes the controller's place and counts the board's reports, so a test can check that a report
// came and also that none did.
struct Spy : GameBoardListener {
  int wins = 0, losses = 0, suggests = 0;
  void SetGameWin() override { ++wins; }
  void SetGameLose() override { ++losses; }
  void SetSuggestSuccess() override { ++suggests; }
};

// Floor 0: nine tiles in a row at x = 0..8; floor 1: three tiles half a cell to the
// right over x = 0..3, so floor-0 tiles 0 to 3 start covered.
const char* kRowLevel =
    "items 1 2 3\n"
    "floor 0 offset -4.8 0 origin 0 0\n"
    "| # # # # # # # # # |\n"
    "floor 1 offset -4.2 0 origin 0 0\n"
    "| # # # |\n";

class BoosterTest : public EngineFixture {
 protected:
  // Tap needs the main camera to turn a tile's position into a screen point. Play is switched on
  // only after the fly-in, when the tiles are at rest.
  void SetUp() override {
    tn::GameObject* cam = Make("Main Camera");
    cam->AddComponent<tn::Camera>()->orthographicSize = 9.6f;
    std::string error;
    auto data = ParseLevel(kRowLevel, "row.txt", &error);
    ASSERT_TRUE(data) << error;
    board = GameLevelManager::CreateLevel(*data, 5);
    board->controller = &spy;
    Seconds(2.0);  // fly-in
    Config::gameState = Config::GAME_STATE::PLAYING;
  }
  // The game state is static and would otherwise carry over into the next test.
  void TearDown() override { Config::ResetState(); }

  // Tile at cell x of a floor.
  ItemTile* At(int floor, int x) {
    // Looks on the board first and then in the bar, since a picked tile keeps its floor and cell.
    // Comparing x alone is enough because each floor is a single row.
    for (ItemTile* t : board->TilesOnBoard())
      if (t->floorIndex == floor && t->posTile.first == x) return t;
    for (ItemTileSlot* s : board->listItemSlots)
      if (s->itemTile && s->itemTile->floorIndex == floor && s->itemTile->posTile.first == x) return s->itemTile.get();
    // A matched tile is in neither place, so null also means "cleared".
    return nullptr;
  }
  // Gives floor 0's tiles x = 0.. the types of `types` ("AABC...": A = 1) and floor 1's the rest.
  void Deal(const std::string& floor0, const std::string& floor1) {
    // Changes only the item record of each tile, cell by cell, so the strings must not be longer
    // than the rows: At would return null for the extra letter.
    for (size_t i = 0; i < floor0.size(); ++i) At(0, static_cast<int>(i))->itemData = ItemData::Get(floor0[i] - 'A' + 1);
    for (size_t i = 0; i < floor1.size(); ++i) At(1, static_cast<int>(i))->itemData = ItemData::Get(floor1[i] - 'A' + 1);
  }
  void Tap(ItemTile* t) {
    // A failed check leaves only this helper; the calling test carries on.
    ASSERT_NE(t, nullptr);
    tn::Vec2 p = tn::Camera::main()->WorldToScreenPoint(t->transform().position());
    backend.Move(p);
    backend.Press(p);
    // Press and release each get a frame of their own, so the game sees the pointer go down before
    // it comes up.
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  // Reads the slots in list order as letters, with '?' for a slot without a tile. The length of
  // the text is therefore the number of slots, not of tiles that have landed.
  std::string Bar() const {
    std::string s;
    for (ItemTileSlot* slot : board->listItemSlots)
      s += slot->itemTile ? static_cast<char>('A' + slot->itemTile->itemData->Number() - 1) : '?';
    return s;
  }

  // The board holds this object's address as its controller.
  Spy spy;
  GameLevelManager* board = nullptr;
};

TEST_F(BoosterTest, TheFixtureStartsWithCoveredAndFreeTiles) {
  EXPECT_FALSE(At(0, 0)->GetTouch_Avaiable());
  // Each upper tile lies over two lower ones, x and x + 1. Upper tile 2 thus covers lower tiles 2
  // and 3, which makes 4 the first free one.
  EXPECT_FALSE(At(0, 3)->GetTouch_Avaiable());
  EXPECT_TRUE(At(0, 4)->GetTouch_Avaiable());
  EXPECT_TRUE(At(1, 0)->GetTouch_Avaiable());
}

TEST_F(BoosterTest, UndoTakesBackInReversePickOrder) {
  Deal("AABBCCDDE", "EEF");
  Tap(At(0, 4));  // C
  Tap(At(0, 6));  // D
  Seconds(0.5);
  EXPECT_EQ(Bar(), "CD");
  board->SetUndo();
  Seconds(0.4);
  EXPECT_EQ(Bar(), "C");
  EXPECT_EQ(At(0, 6)->itemTileState, TileState::FLOOR);
  EXPECT_TRUE(At(0, 6)->GetTouch_Avaiable());
  board->SetUndo();
  Seconds(0.4);
  EXPECT_EQ(Bar(), "");
  EXPECT_EQ(At(0, 4)->itemTileState, TileState::FLOOR);
  // Nothing left to undo: nothing happens.
  EXPECT_FALSE(board->CheckUndoAvaiable());
  board->SetUndo();
  Frames(2);
  EXPECT_EQ(Bar(), "");
}

TEST_F(BoosterTest, UndoAfterATripleTakesBackThePickBeforeIt) {
  Deal("AABBCCDDE", "EEF");
  Tap(At(0, 8));  // E
  Tap(At(1, 0));  // E, frees nothing yet
  Tap(At(0, 6));  // D
  Seconds(0.5);
  Tap(At(1, 1));  // E completes the triple
  Seconds(0.8);
  EXPECT_EQ(Bar(), "D");
  // The last pick was an E, but it left with its triple. Undo must skip matched tiles and return
  // the D, which was picked before it.
  board->SetUndo();
  Seconds(0.4);
  EXPECT_EQ(Bar(), "");
  EXPECT_EQ(At(0, 6)->itemTileState, TileState::FLOOR);
}

TEST_F(BoosterTest, AnUndoneTileIsCoveredAgainByWhatLiesAbove) {
  Deal("AABBCCDDE", "EEF");
  // Lower tile 0 has only this tile over it, while lower tile 1 is also covered by upper tile 1.
  Tap(At(1, 0));
  Seconds(0.5);
  // The tile above went: the lower one is free 0.1 s later.
  EXPECT_TRUE(At(0, 0)->GetTouch_Avaiable());
  board->SetUndo();
  Seconds(0.5);
  EXPECT_FALSE(At(0, 0)->GetTouch_Avaiable());
  EXPECT_TRUE(At(1, 0)->GetTouch_Avaiable());
}

TEST_F(BoosterTest, ShuffleKeepsCellsCoveringAndTheMixOfTypes) {
  engine.random().Seed(7);
  std::map<std::pair<int, int>, bool> freeBefore;
  std::multiset<int> typesBefore;
  for (ItemTile* t : board->TilesOnBoard()) {
    // Keyed by cell and not by tile, because a shuffle may put another tile or type there while
    // the covering of the cell must stay the same.
    freeBefore[{t->floorIndex, t->posTile.first}] = t->GetTouch_Avaiable();
    typesBefore.insert(t->itemData->Number());
  }
  board->SetShuffle();
  Seconds(0.5);
  std::multiset<int> typesAfter;
  for (ItemTile* t : board->TilesOnBoard()) {
    EXPECT_EQ(t->GetTouch_Avaiable(), (freeBefore[{t->floorIndex, t->posTile.first}]));
    EXPECT_EQ(t->itemTileState, TileState::FLOOR);
    tn::Vec3 rest = t->RestPosition();
    EXPECT_NEAR(t->transform().localPosition().x, rest.x, 1e-4);
    typesAfter.insert(t->itemData->Number());
  }
  // Multisets keep duplicates, so a type that gained or lost a tile would show.
  EXPECT_EQ(typesBefore, typesAfter);
}

TEST_F(BoosterTest, SuggestCompletesAPairWithAFreeTile) {
  Deal("AABBCCDDE", "EEF");
  Tap(At(0, 8));
  Tap(At(1, 0));
  Tap(At(0, 6));
  Seconds(0.5);
  EXPECT_EQ(Bar(), "EED");
  // The third E is upper tile 1, which is free, so one move finishes the pair.
  board->SetSuggest();
  // Counted before any frame has run: the success is reported during the call, not when the tiles
  // land.
  EXPECT_EQ(spy.suggests, 1);
  Seconds(1.0);
  EXPECT_EQ(Bar(), "D");
  EXPECT_EQ(spy.losses, 0);
}

TEST_F(BoosterTest, SuggestTakesCoveredTilesWhenNothingFreeHelps) {
  // The only A tiles are covered: an empty bar gets the three of them.
  Deal("AAABCDDEF", "BEC");
  // A is the only type with three tiles left; B, C, D and E have two each and F has one.
  board->SetSuggest();
  Seconds(1.2);
  EXPECT_EQ(spy.suggests, 1);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(At(0, x), nullptr) << x;  // matched and gone
  EXPECT_EQ(Bar(), "");
}

TEST_F(BoosterTest, SuggestFillsTheSeventhPlaceWithTheLastScannedTile) {
  // Bar [A, C, C, D, E, F]; the third C (floor 0, x = 2) stays covered.
  Deal("AACDADEFD", "CCB");
  for (auto [floor, x] : std::vector<std::pair<int, int>>{{0, 4}, {1, 0}, {1, 1}, {0, 5}, {0, 6}, {0, 7}}) Tap(At(floor, x));
  Seconds(0.5);
  ASSERT_EQ(Bar(), "ACCDEF");
  ItemTile* lastC = At(0, 2);
  // Upper tile 1 is in the bar, but upper tile 2, a B, still lies over this one.
  ASSERT_FALSE(lastC->GetTouch_Avaiable());
  // One place is left, so only a type with two in the bar can be completed. A, D, E and F would
  // each need two more tiles, which leaves C. Its third tile fills the seventh place and clears
  // the triple instead of losing.
  board->SetSuggest();
  Seconds(1.5);
  EXPECT_EQ(spy.suggests, 1);
  EXPECT_EQ(Bar(), "ADEF");
  EXPECT_EQ(spy.losses, 0);
}

TEST_F(BoosterTest, AFullBarGetsNoSuggestion) {
  Deal("ABCDEFGAB", "CDE");
  // These five are E, F, G, A and B; the two upper tiles add C and D. Seven different types fill
  // the bar without a match.
  for (int x : {4, 5, 6, 7, 8}) Tap(At(0, x));
  Tap(At(1, 0));
  Tap(At(1, 1));
  Seconds(0.5);
  ASSERT_EQ(Bar().size(), 7u);
  EXPECT_FALSE(board->CheckSuggestAvaiable());
  board->SetSuggest();
  EXPECT_EQ(spy.suggests, 0);
}

TEST_F(BoosterTest, UndoWithinASecondOfTheSeventhLandingKeepsTheLevel) {
  Deal("ABCDEFGAB", "CDE");
  for (int x : {4, 5, 6, 7, 8}) Tap(At(0, x));
  Tap(At(1, 0));
  Tap(At(1, 1));
  Seconds(0.5);  // landed; the verdict is due 1 s after the landing
  // Taking one tile back leaves six, so the pending verdict must look at the bar again when it
  // comes due, or be dropped.
  board->SetUndo();
  Seconds(1.5);
  EXPECT_EQ(spy.losses, 0);
  EXPECT_EQ(Bar().size(), 6u);
}

TEST_F(BoosterTest, ReviveEmptiesTheBarAndShufflesTheBoard) {
  Deal("ABCDEFGAB", "CDE");
  for (int x : {4, 5, 6, 7, 8}) Tap(At(0, x));
  Tap(At(1, 0));
  Tap(At(1, 1));
  // Long enough for the landing and the one-second wait after it, so the loss has been reported
  // before the continue.
  Seconds(1.6);
  EXPECT_EQ(spy.losses, 1);
  // The type on each cell before the continue, and the mix of types.
  auto cells = [this] {
    std::map<std::pair<int, int>, int> out;
    for (int floor : {0, 1})
      for (int x = 0; x < (floor == 0 ? 9 : 3); ++x)
        if (ItemTile* t = At(floor, x)) out[{floor, x}] = t->itemData->Number();
    return out;
  };
  auto mix = [](const std::map<std::pair<int, int>, int>& c) {
    std::multiset<int> out;
    for (const auto& [cell, type] : c) out.insert(type);
    return out;
  };
  const auto before = cells();
  ASSERT_EQ(before.size(), 12u);
  board->Revive();
  Seconds(0.6);
  EXPECT_EQ(Bar(), "");
  EXPECT_EQ(board->TilesOnBoard().size(), 12u);
  for (ItemTile* t : board->TilesOnBoard()) EXPECT_EQ(t->itemTileState, TileState::FLOOR);
  // Upper tile 0 was in the bar, so this cell is covered again only if that place was refilled.
  EXPECT_FALSE(At(0, 0)->GetTouch_Avaiable());
  const auto after = cells();
  ASSERT_EQ(after.size(), 12u);
  EXPECT_EQ(mix(after), mix(before)) << "the same tiles, dealt again";
  int moved = 0;
  // Counts the cells whose type changed. A shuffle may well give a cell the type it had, so the
  // check asks for at least one change, not for all of them.
  for (const auto& [cell, type] : after) moved += before.at(cell) != type;
  EXPECT_GT(moved, 0) << "the board was shuffled";
}

}  // namespace
