#include "platform/SnapshotRegistry.h"
#include "tile/BoardFixture.h"

namespace {

class SlotBarTest : public BoardFixture {
 protected:
  // A centred row of cells with the given types; play has started.
  void Row(const std::string& types) {
    BuildAndSettle(RowLevel(static_cast<int>(types.size())));
    SetRowTypes(types);
    n = types.size();
  }
  void Pick(int i) { Tap(RowTile(i, n)); }
  // Picks and waits for the tile to land.
  void PickAndLand(int i, double wait = 0.35) {
    Pick(i);
    Seconds(wait);
  }
  // Runs frame by frame until a clip has played; returns the time it played.
  double UntilClip(const std::string& clip) {
    for (int f = 0; f < 120 && CountClip(clip) == 0; ++f) Frames(1);
    EXPECT_EQ(CountClip(clip), 1) << clip;
    return controller.Now();
  }
  size_t n = 0;
};

TEST_F(SlotBarTest, NewTileGoesRightAfterTheLastOfItsType) {
  struct Case {
    std::string row;
    std::vector<int> picks;
    std::string bar;
  };
  const Case cases[] = {
      {"ABCADE", {0, 1, 2, 3}, "AABC"},  // A after the A
      {"ABCDEF", {0, 1, 2, 3}, "ABCD"},  // a new type at the right end
      {"ABADEF", {0, 1, 2}, "AAB"},      // A, B, A picked quickly: the second A before B
      {"ABABEF", {0, 1, 2, 3}, "AABB"},
  };
  for (const Case& c : cases) {
    Row(c.row);
    for (int i : c.picks) Pick(i);
    // Shown at once, before the tiles land.
    EXPECT_EQ(BarTypes(), c.bar) << c.row;
    EXPECT_EQ(RowTile(c.picks.back(), n)->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
    Seconds(0.5);
    for (size_t i = 0; i < board->listItemSlots.size(); ++i) {
      EXPECT_NEAR(board->listItemSlots[i]->transform().localPosition().x, 1.2f * (static_cast<float>(i) - 3), 1e-4);
      EXPECT_EQ(board->listItemSlots[i]->itemTile->sortingOrder(), 10 * static_cast<int>(i));
    }
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

TEST_F(SlotBarTest, TripleVanishesAndTheGapClosesAfterThreeTenths) {
  Row("AABAEF");
  Pick(0);
  Pick(1);
  Pick(2);
  Seconds(0.4);
  ASSERT_EQ(BarTypes(), "AAB");
  ItemTileSlot* b = board->listItemSlots[2];
  Pick(3);
  EXPECT_EQ(BarTypes(), "AAAB");
  Seconds(0.3);  // landed: matched
  EXPECT_EQ(BarTypes(), "B");
  EXPECT_EQ(CountClip("Sound/free_block"), 1);
  EXPECT_NEAR(b->transform().localPosition().x, 0.0f, 1e-4);
  Seconds(0.25);
  EXPECT_NEAR(b->transform().localPosition().x, 0.0f, 1e-4);
  Seconds(0.3);
  EXPECT_NEAR(b->transform().localPosition().x, -3.6f, 1e-4);
  EXPECT_EQ(board->listCheckUndo_ItemTileSlots, std::vector<ItemTileSlot*>{b});
  EXPECT_EQ(AllTiles().size(), 3u);  // the triple is gone with its slots
}

TEST_F(SlotBarTest, SeventhLandingWithoutATripleLosesOneSecondLater) {
  Row("ABCDEFGAB");
  // Slow picks: each earlier landing's check has passed before the bar is full.
  for (int i = 0; i < 6; ++i) PickAndLand(i, 1.5);
  Pick(6);
  const double landed = UntilClip("Sound/no_more_move");
  // A full bar refuses a pick.
  Pick(7);
  EXPECT_EQ(RowTile(7, n)->itemTileState, Config::ITEMTILE_STATE::FLOOR);
  EXPECT_EQ(board->listItemSlots.size(), 7u);
  Seconds(0.9);
  EXPECT_EQ(controller.losses, 0);
  Seconds(0.2);
  EXPECT_EQ(controller.losses, 1);
  EXPECT_NEAR(controller.lostAt - landed, 1.0, 1.5 / 60);
}

// The last two picks at any distance: the loss comes one second after the seventh
// landing, never from the check of the sixth, and an undo within that second saves it.
class LossGraceTest : public SlotBarTest, public testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(LossGraceTest, VerdictOneSecondAfterTheLandingThatFilledTheBar) {
  const auto [gap, undo] = GetParam();
  Row("ABCDEFGAB");
  for (int i = 0; i < 5; ++i) PickAndLand(i, 1.5);
  Pick(5);
  Seconds(gap);
  Pick(6);
  // Frame by frame until the seventh tile has landed.
  for (int f = 0; f < 120 && RowTile(6, n)->itemTileState != Config::ITEMTILE_STATE::SLOT; ++f) Frames(1);
  const double landed = controller.Now();
  EXPECT_EQ(controller.losses, 0);
  Seconds(0.5);
  EXPECT_EQ(controller.losses, 0);
  if (undo) board->SetUndo();
  Seconds(0.4);
  EXPECT_EQ(controller.losses, 0);
  Seconds(0.2);
  EXPECT_EQ(controller.losses, undo ? 0 : 1);
  if (!undo) {
    EXPECT_NEAR(controller.lostAt - landed, 1.0, 1.5 / 60);
  }
}

INSTANTIATE_TEST_SUITE_P(LastTwoPicks, LossGraceTest,
                         testing::Combine(testing::Values(0.05, 0.4, 0.7, 0.9, 1.0, 1.1, 1.3, 2.0), testing::Bool()));

TEST_F(SlotBarTest, SeventhTileThatCompletesATripleKeepsTheGameGoing) {
  Row("BCDEAAAFG");
  for (int i = 0; i < 6; ++i) PickAndLand(i);
  Pick(6);
  EXPECT_EQ(board->listItemSlots.size(), 7u);
  Seconds(2.0);
  EXPECT_EQ(controller.losses, 0);
  EXPECT_EQ(BarTypes(), "BCDE");
  EXPECT_EQ(CountClip("Sound/no_more_move"), 0);
}

TEST_F(SlotBarTest, LastMatchPlaysTheClearSoundAndWinsHalfASecondLater) {
  Row("AAA");
  Pick(0);
  Pick(1);
  EXPECT_FALSE(board->CheckGameFinished());
  Pick(2);
  EXPECT_TRUE(board->CheckGameFinished());
  const double matched = UntilClip("Sound/blockClear");
  Seconds(0.4);
  EXPECT_EQ(controller.wins, 0);
  Seconds(0.2);
  EXPECT_EQ(controller.wins, 1);
  EXPECT_NEAR(controller.wonAt - matched, 0.5, 1.5 / 60);
}

TEST_F(SlotBarTest, EachMatchFeedsTheStarMeter) {
  tn::GameObject* meter = Make("StarGroup");
  controller.stars = meter->AddComponent<StarGroup>();
  controller.stars->InitStarGroup(ConfigLevelGame{});
  controller.stars->score = 50;
  Row("AAABBB");
  Pick(0);
  Pick(1);
  Pick(2);
  Seconds(0.35);
  EXPECT_NEAR(controller.stars->score, 53, 0.01);
  EXPECT_LT(controller.stars->countDownTimeA, 0.2f);
}

TEST_F(SlotBarTest, SnapshotListsTilesOnTheBoardOrFlyingAndTheBar) {
  Row("ABABEF");
  Pick(0);
  Pick(1);
  Seconds(0.4);
  Pick(2);
  nlohmann::json game;
  tn::SnapshotRegistry::Write(game);
  EXPECT_EQ(game["slots"], nlohmann::json::parse("[1, 1, 2]"));
  // B, E and F on the board, then the second A flying.
  ASSERT_EQ(game["tiles"].size(), 4u);
  const nlohmann::json& rest = game["tiles"][0];
  ItemTile* t = RowTile(3, n);
  tn::Vec2 p = ScreenOf(t);
  EXPECT_EQ(rest, nlohmann::json({{"type", 2},
                                  {"floor", 0},
                                  {"cell", {0, 0}},
                                  {"state", "FLOOR"},
                                  {"free", true},
                                  {"layer", "Floor1"},
                                  {"order", 400},
                                  {"screen", {std::lround(p.x), std::lround(p.y)}}}));
  EXPECT_EQ(game["tiles"][3]["state"], "MOVE_TO_SLOT");
  EXPECT_EQ(game["tiles"][3]["layer"], "Move");
  EXPECT_EQ(game["tiles"][3]["order"], 10);
}

}  // namespace
