#include <map>

#include "platform/Random.h"
#include "tile/BoardFixture.h"

namespace {

class PlayThroughTest : public BoardFixture {
 protected:
  // Bar count of a type.
  int InBar(const ItemData* d) const { return board->CountItemTileSlot_Have_ItemData(d); }

  // A greedy player: complete a pair, else grow a single, else take the type with the
  // most free tiles. Returns null when nothing is free.
  ItemTile* Choose() const {
    std::map<const ItemData*, int> free;
    for (ItemTile* t : board->TilesOnBoard())
      if (t->GetTouch_Avaiable()) ++free[t->itemData];
    ItemTile* best = nullptr;
    int bestScore = -1;
    for (ItemTile* t : board->TilesOnBoard()) {
      if (!t->GetTouch_Avaiable()) continue;
      int score = InBar(t->itemData) * 100 + free[t->itemData];
      if (score > bestScore) {
        bestScore = score;
        best = t;
      }
    }
    return best;
  }
};

// Shipped levels played through the pointer to the end: every tile is picked exactly
// once, matched in threes, and the board is won.
TEST_F(PlayThroughTest, ShippedLevelsArePlayedToAWin) {
  for (int level : {5, 6, 8}) {
    engine.random().Seed(static_cast<uint64_t>(level));
    levelNumber = level;
    controller = RecordingController{};
    board = GameLevelManager::CreateLevel(level);
    ASSERT_NE(board, nullptr);
    board->controller = &controller;
    board->InitSlotPosition({0, -5.3f, 0});
    Seconds(1.6);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    const size_t total = board->TilesOnBoard().size();
    size_t picks = 0;
    while (controller.wins == 0 && controller.losses == 0 && picks <= total) {
      ItemTile* t = Choose();
      if (!t) break;
      Tap(t);
      ASSERT_EQ(t->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT) << "level " << level << " pick " << picks;
      ++picks;
      Seconds(0.45);
    }
    Seconds(1.2);
    EXPECT_EQ(controller.wins, 1) << "level " << level;
    EXPECT_EQ(controller.losses, 0) << "level " << level;
    EXPECT_EQ(picks, total);
    EXPECT_TRUE(board->TilesOnBoard().empty());
    EXPECT_TRUE(board->listItemSlots.empty());
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
    Config::gameState = Config::GAME_STATE::START;
  }
}

}  // namespace
