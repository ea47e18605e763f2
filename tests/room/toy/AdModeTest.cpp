// The three-of-a-kind toy on its development scene, tapped through the pointer.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "platform/Random.h"
#include "platform/SnapshotRegistry.h"
#include "platform/ui/SpriteRenderer.h"
#include "room/toy/AdMode.h"
#include "room/toy/AdTile.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneFixture.h"

namespace {

// Starts each test on a freshly loaded board. Tiles are addressed as column i, then row j, and
// taps go through screen positions, so they take the same path as a player's.
class AdModeTest : public SceneFixture {
 protected:
  // The scenes must be registered before one can be loaded by name, and the frames let the board
  // deal its tiles before a test reads them.
  AdModeTest() {
    RegisterGameScenes(engine);
    engine.scenes().LoadScene("TileToy");
    Frames(2);
  }
  AdMode& board() { return *AdMode::instance; }
  tn::GameObject* At(int i, int j) { return board().adTiles[static_cast<size_t>(i)][static_cast<size_t>(j)].get(); }
  AdTile* TileAt(int i, int j) { return At(i, j)->GetComponent<AdTile>(); }
  // Gives the first tiles of column 0 chosen types.
  void Deal(std::initializer_list<int> types) {
    // Fills from row 0 down and takes at most six types, the height of the column. Tiles not
    // listed keep their random type.
    int j = 0;
    for (int t : types) TileAt(0, j++)->InIt(t);
  }
  // Works for a hidden tile too: the object still has a position, so the tap lands where the tile
  // was.
  void TapTile(int i, int j) { Tap(Widget::ScreenPoint(At(i, j))); }
  bool Framed(int i, int j) { return TileAt(i, j)->boder->activeSelf(); }
  bool Shown(int i, int j) { return At(i, j)->activeSelf(); }
};

TEST_F(AdModeTest, TheBoardIsSixBySixOfSevenPicturesOnItsGrid) {
  ASSERT_EQ(&board(), AdMode::instance);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      AdTile* t = TileAt(i, j);
      ASSERT_TRUE(t);
      EXPECT_GE(t->type, 0);
      EXPECT_LT(t->type, 7);
      // Types count from 0 and picture names from 1, so type 0 shows picture 1.
      EXPECT_EQ(t->icon->sprite, "Sprite/fruits/" + std::to_string(t->type + 1));
      const tn::Vec3 p = At(i, j)->transform().position();
      EXPECT_NEAR(p.x, i * 1.75f - 5, 1e-4);
      EXPECT_NEAR(p.y, 7 - 1.75f * j, 1e-4);
      EXPECT_NEAR(At(i, j)->transform().localScale().x, 0.8f, 1e-6);
    }
  nlohmann::json game;
  tn::SnapshotRegistry::Write(game);
  ASSERT_EQ(game["toy"]["types"].size(), 36u);
  // With six tiles to a side, index 7 is 1 * 6 + 1, tile (1, 1).
  EXPECT_EQ(game["toy"]["types"][7], TileAt(1, 1)->type);
  EXPECT_EQ(game["toy"]["hidden"][7], false);
}

TEST_F(AdModeTest, TheDealUsesEverySevenPictures) {
  // A fixed seed whose board shows them all: a deal that leaves one out shows six.
  engine.random().Seed(3);
  // The fixture has already dealt a board, so the scene is loaded again for the seed to take
  // effect.
  engine.scenes().LoadScene("TileToy");
  Frames(2);
  std::set<int> dealt;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) dealt.insert(TileAt(i, j)->type);
  EXPECT_EQ(dealt, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(AdModeTest, ThreeOfAPictureVanishAndAMismatchClearsTheFrames) {
  // Fills the whole column: rows 0 to 2 match, while rows 3 to 5 hold 4, 4, 2 and fail on the
  // third tap.
  Deal({4, 4, 4, 4, 4, 2});
  TapTile(0, 0);
  TapTile(0, 1);
  EXPECT_TRUE(Framed(0, 0) && Framed(0, 1));
  TapTile(0, 2);
  EXPECT_FALSE(Shown(0, 0) || Shown(0, 1) || Shown(0, 2));
  EXPECT_TRUE(board().SelectedTiles.empty());

  // Two equal tiles decide nothing. The third tap settles the group, and the selection is emptied
  // whether it matched or not.
  TapTile(0, 3);
  TapTile(0, 4);
  TapTile(0, 5);
  EXPECT_TRUE(Shown(0, 3) && Shown(0, 4) && Shown(0, 5));
  EXPECT_FALSE(Framed(0, 3) || Framed(0, 4) || Framed(0, 5));
  EXPECT_TRUE(board().SelectedTiles.empty());

  nlohmann::json game;
  tn::SnapshotRegistry::Write(game);
  EXPECT_EQ(game["toy"]["hidden"][0], true);
  EXPECT_EQ(game["toy"]["hidden"][3], false);
}

// The same tile may be selected repeatedly, so three taps on it count as three of a kind. A fourth
// tap at that spot selects nothing.
TEST_F(AdModeTest, OneTileTappedThriceVanishesAndAHiddenTileIsDead) {
  TapTile(2, 2);
  TapTile(2, 2);
  TapTile(2, 2);
  EXPECT_FALSE(Shown(2, 2));
  TapTile(2, 2);
  EXPECT_TRUE(board().SelectedTiles.empty());
  EXPECT_FALSE(Shown(2, 2));
}

// A template with three pictures: types stay within them, a type beyond keeps the
// picture, and a second board leaves the first one registered.
TEST_F(AdModeTest, AShortPictureListDealsOnlyItsPictures) {
  AdMode* first = &board();
  tn::GameObject* o = engine.scenes().active().CreateObject("Second");
  auto* second = o->AddComponent<AdMode>();
  // Set before the next frames run, because the board deals its tiles from this template during
  // them.
  second->tilePrb = [](tn::GameObject* parent) {
    tn::GameObject* t = parent->scene()->CreateObject("T", parent);
    auto* tile = t->AddComponent<AdTile>();
    tile->spriteList = {"Sprite/fruits/1", "Sprite/fruits/2", "Sprite/fruits/3"};
    return t;
  };
  Frames(2);
  EXPECT_EQ(AdMode::instance, first);
  // The limit comes from the template's list: three pictures allow types 0 to 2.
  for (auto& column : second->adTiles)
    for (auto& r : column) EXPECT_LT(r->GetComponent<AdTile>()->type, 3);
  AdTile* t = second->adTiles[0][0]->GetComponent<AdTile>();
  // Type 5 has no entry in a list of three, yet the tile must accept it and store the number.
  t->InIt(5);
  EXPECT_EQ(t->type, 5);
}

}  // namespace
