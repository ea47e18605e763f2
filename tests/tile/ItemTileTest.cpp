/*
 * Taps, holds and waits on the tiles of a small board check when a tile can be picked, how it
 * flies to the slot bar and how it returns to its cell. A test builds a level, usually lets the
 * fly-in end with BuildAndSettle, finds its tiles by cell or row index, then sends input and lets
 * game time run with Seconds or Frames. Many effects start at once and finish later, so the length
 * and order of the waits matter: checks before a wait pin the immediate change, those after it the
 * finished one.
 */
#include "platform/ui/SpriteRenderer.h"
#include "tile/BoardFixture.h"
#include "tile/ItemTileCheckCollision.h"

namespace {

// Floor 0: four cells in a row (x -1..2); floor 1: two cells half a cell to the right,
// over floor 0's (-1, 0)+(0, 0) and (0, 0)+(1, 0). Floor 0's (0, 0) lies under both.
const char* kTwoOverOne =
    "items 1 2\n"
    "floor 0 offset 0 0 origin 1 0\n| # # # # |\n"
    "floor 1 offset 0.6 0 origin 1 0\n| # # |\n";

class ItemTileTest : public BoardFixture {};

TEST_F(ItemTileTest, CoveredTileIgnoresTapsUntilBothTilesAboveHaveLeft) {
  // Cells are 1.2 wide, so floor 0's centres are -1.2, 0, 1.2 and 2.4, and floor 1's, shifted by
  // 0.6, are -0.6 and 0.6. The upper pair spans -1.2..1.2: middle is under both, left under one,
  // and free, which starts at 1.8, under none.
  BuildAndSettle(kTwoOverOne);
  ItemTile* middle = TileAt(0, 0, 0);
  ItemTile* left = TileAt(0, -1, 0);
  ItemTile* free = TileAt(0, 2, 0);
  ItemTile* upperLeft = TileAt(1, -1, 0);
  ItemTile* upperRight = TileAt(1, 0, 0);
  EXPECT_FALSE(middle->GetTouch_Avaiable());
  EXPECT_TRUE(middle->shadowShown());
  EXPECT_EQ(middle->itemTileCheckCollision->countCollision, 2);
  EXPECT_FALSE(left->GetTouch_Avaiable());
  EXPECT_TRUE(free->GetTouch_Avaiable());
  // Tiles overlapped only by lower floors are free.
  EXPECT_TRUE(upperLeft->GetTouch_Avaiable());
  EXPECT_TRUE(upperRight->GetTouch_Avaiable());

  // A tap on the covered part of the row lands on the upper tile, which goes.
  Tap(upperLeft);
  EXPECT_EQ(upperLeft->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
  EXPECT_EQ(middle->itemTileCheckCollision->countCollision, 1);
  // The count drops with the tap, but the tile below opens a little later: still blocked after
  // 0.06 s, free after 0.13 s. Longer steps would no longer pin that delay.
  Seconds(0.06);
  EXPECT_FALSE(left->GetTouch_Avaiable());
  Seconds(0.07);
  EXPECT_TRUE(left->GetTouch_Avaiable());
  EXPECT_FALSE(left->shadowShown());
  EXPECT_FALSE(middle->GetTouch_Avaiable());

  Tap(upperRight);
  Seconds(0.13);
  EXPECT_TRUE(middle->GetTouch_Avaiable());
  EXPECT_FALSE(middle->shadowShown());
  Tap(middle);
  EXPECT_EQ(middle->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
}

TEST_F(ItemTileTest, TapsDuringTheFlyInDoNothing) {
  // Build, unlike BuildAndSettle, leaves the tiles flying in, so the first tap comes in mid-flight
  // and the second before play begins.
  Build(RowLevel(3));
  ItemTile* t = RowTile(1, 3);
  Seconds(0.5);
  Tap(t);
  Seconds(0.5);  // landed, but play has not started
  EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  Tap(t);
  EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  EXPECT_TRUE(board->listItemSlots.empty());
}

TEST_F(ItemTileTest, SlidingOffPicksNothingAndTheTileShrinksBack) {
  BuildAndSettle(RowLevel(3));
  ItemTile* t = RowTile(1, 3);
  const tn::Vec2 on = ScreenOf(t);
  // The pick comes with the release, so press and release are sent apart to let the finger leave
  // the tile in between.
  backend.Press(on);
  Seconds(0.15);
  EXPECT_EQ(t->layerName(), "Hover");
  EXPECT_NEAR(t->objGroup->transform().localScale().x, 1.1f, 1e-4);
  backend.Move({on.x, on.y + 400});
  Frames(1);
  EXPECT_EQ(t->layerName(), "Floor1");
  EXPECT_FALSE(t->isMouseDown);
  backend.Release({on.x, on.y + 400});
  Seconds(0.15);
  EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  EXPECT_TRUE(board->listItemSlots.empty());
  EXPECT_NEAR(t->objGroup->transform().localScale().x, 1.0f, 1e-4);
}

TEST_F(ItemTileTest, APickFliesIntoTheBarWithItsSounds) {
  BuildAndSettle(RowLevel(3));
  ItemTile* t = RowTile(0, 3);
  Tap(t);
  // These checks run before any wait: the tile changes layer, refuses touches and becomes a child
  // of its slot at the start of the flight, not on landing.
  EXPECT_EQ(t->layerName(), "Move");
  EXPECT_EQ(t->sortingOrder(), 0);
  EXPECT_FALSE(t->GetTouch_Avaiable());
  EXPECT_FALSE(t->checkerObject()->activeSelf());
  EXPECT_EQ(CountClip("Sound/block_click"), 1);
  ASSERT_EQ(board->listItemSlots.size(), 1u);
  EXPECT_EQ(t->gameObject()->parent(), board->listItemSlots[0]->gameObject());
  Seconds(0.32);
  EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::SLOT);
  EXPECT_EQ(CountClip("Sound/sfx_wind"), 1);
  EXPECT_EQ(CountClip("Sound/blockMoveFinish"), 1);
  // World positions are compared, because the tile's local position is now measured from the slot.
  tn::Vec3 slot = board->listItemSlots[0]->transform().position();
  tn::Vec3 at = t->transform().position();
  EXPECT_NEAR(at.x, slot.x, 1e-4);
  EXPECT_NEAR(at.y, slot.y, 1e-4);
  EXPECT_NEAR(slot.x, -3.6f, 1e-4);
  EXPECT_NEAR(slot.y, -5.3f, 1e-4);
}

TEST_F(ItemTileTest, ATileTakenWhileCoveredIsFreeAgainAfterItComesBack) {
  BuildAndSettle(kTwoOverOne);
  ItemTile* middle = TileAt(0, 0, 0);
  // Takes the tile although it is covered, which a tap cannot do.
  board->SetItemTileSuggest(middle);
  Seconds(0.4);
  // Back in its cell under both upper tiles, then both leave.
  middle->gameObject()->SetParent(board->listFloors[0], true);
  middle->SetItemTile_Undo_Now();
  Frames(1);
  EXPECT_FALSE(middle->GetTouch_Avaiable());
  // The count must be 2 again after the return, neither left over from before nor doubled.
  EXPECT_EQ(middle->itemTileCheckCollision->countCollision, 2);
  Tap(TileAt(1, -1, 0));
  Tap(TileAt(1, 0, 0));
  Seconds(0.15);
  EXPECT_TRUE(middle->GetTouch_Avaiable());
}

TEST_F(ItemTileTest, ShuffledTileKeepsItsCellLayerAndCoveringAndChangesPictureHalfway) {
  // Set before the board is built, because the sprite path expected below names this theme.
  Config::currTheme = Config::THEME_TYPE::test;
  BuildAndSettle(kTwoOverOne);
  ItemTile* middle = TileAt(0, 0, 0);
  const tn::Vec3 at = middle->transform().localPosition();
  const std::string before = middle->icon->sprite;
  // The new number surely differs: 2 when the tile has 1, otherwise 1.
  const ItemData* other = ItemData::Get(middle->itemData->Number() == 1 ? 2 : 1);
  middle->SetItemTile_Shuffle(other);
  EXPECT_EQ(middle->itemData, other);
  // The data changes at once, the picture only between 0.05 s and 0.15 s.
  Seconds(0.05);
  EXPECT_EQ(middle->icon->sprite, before);
  Seconds(0.1);
  EXPECT_EQ(middle->icon->sprite, "Sprite/test/" + std::to_string(other->Number()));
  Seconds(0.2);
  EXPECT_NEAR(middle->objGroup->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(middle->transform().localPosition(), at);
  EXPECT_EQ(middle->layerName(), "Floor1");
  EXPECT_EQ(middle->sortingOrder(), 400);
  EXPECT_FALSE(middle->GetTouch_Avaiable());
}

TEST_F(ItemTileTest, FlyingBackLandsInTheCellAndIsCoveredAgain) {
  BuildAndSettle(kTwoOverOne);
  ItemTile* middle = TileAt(0, 0, 0);
  board->SetItemTileSuggest(middle);
  Seconds(0.4);
  ASSERT_EQ(middle->itemTileState, Config::ITEMTILE_STATE::SLOT);
  // The tile goes back under its floor first, since its landing is checked as a local position,
  // which means the cell only there.
  middle->gameObject()->SetParent(board->listFloors[0], true);
  middle->SetItemTile_Undo();
  EXPECT_EQ(middle->sortingOrder(), 0);
  EXPECT_EQ(middle->layerName(), "Move");
  Seconds(0.25);
  EXPECT_EQ(middle->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  EXPECT_EQ(middle->transform().localPosition(), middle->RestPosition());
  EXPECT_EQ(middle->layerName(), "Floor1");
  EXPECT_EQ(middle->sortingOrder(), 400);
  EXPECT_FALSE(middle->GetTouch_Avaiable());
  EXPECT_TRUE(middle->shadowShown());
}

// Counts the requests for the tutorial and raises the flag that holds the tiles. Nothing here
// lowers it, so a test must clear it before the next pick can work.
class TutorialController : public RecordingController {
 public:
  void ShowTut2() override {
    ++shown;
    Config::isShowTut2 = true;
  }
  int shown = 0;
};

TEST_F(ItemTileTest, TutorialTwoIsAskedForAtEachPickAndItsPointerHoldsEveryTile) {
  store->SetInt(Config::TUT_2, 0);
  TutorialController tut;
  // The board is made by hand to give it level number 2 and this controller; the wait runs past
  // HandOverDelay so that play has begun.
  levelNumber = 2;
  board = GameLevelManager::CreateLevel(Parse(RowLevel(3)), 2);
  board->controller = &tut;
  Seconds(board->HandOverDelay() + 0.05);
  ASSERT_TRUE(Config::CheckTutorial_2());
  Tap(RowTile(0, 3));
  EXPECT_EQ(tut.shown, 1);
  ItemTile* next = RowTile(1, 3);
  // While the flag is up, a press must not even lift the tile to the Hover layer.
  backend.Press(ScreenOf(next));
  Frames(1);
  EXPECT_EQ(next->layerName(), "Floor1");
  backend.Release(ScreenOf(next));
  Frames(1);
  EXPECT_EQ(next->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  Config::isShowTut2 = false;
  Tap(next);
  EXPECT_EQ(next->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
  EXPECT_EQ(tut.shown, 2);
}

}  // namespace

namespace {

class TileTapFeelTest : public BoardFixture {};

TEST_F(TileTapFeelTest, APressSquashesAFreeTileAtOnceAndACoveredOneShakesWithoutMoving) {
  BuildAndSettle(kTwoOverOne);
  ItemTile* free = TileAt(0, 2, 0);
  backend.Press(ScreenOf(free));
  Frames(1);
  // The finger's frame already shows the squash, before any flight.
  EXPECT_LT(free->objGroup->transform().localScale().x, 1.0f);
  EXPECT_EQ(free->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  backend.Release(ScreenOf(free));
  Frames(1);
  Seconds(0.5);

  // Floor 0's (-1, 0) spans x -1.8..-0.6; the tile above it starts at -1.2.
  ItemTile* covered = TileAt(0, -1, 0);
  ASSERT_FALSE(covered->GetTouch_Avaiable());
  // The point is 0.3 left of the centre, at x -1.5 on an unscaled board, inside the strip
  // -1.8..-1.2 that the upper tile leaves bare. The lossy scale keeps it there when the board is
  // scaled.
  const tn::Vec2 onlyCovered = tn::Camera::main()->WorldToScreenPoint(
      covered->transform().position() + tn::Vec3{-0.3f * covered->transform().lossyScale().x, 0, 0});
  TapAt(onlyCovered);
  // Two frames catch the tile in mid-shake; half a second later no offset may remain.
  Frames(2);
  EXPECT_NE(covered->objGroup->transform().localPosition().x, 0.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(covered->objGroup->transform().localPosition().x, 0.0f);
  EXPECT_EQ(covered->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  EXPECT_EQ(board->listItemSlots.size(), 1u);  // only the free tile went
}

}  // namespace
