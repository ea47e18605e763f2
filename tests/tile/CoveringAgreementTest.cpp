// The live board shows covering through its tiles' landings and departures (touch,
// shadow, the 0.1 s delay); a model played apart by levelcheck's greedy player must
// see the same free tiles, or the solver and the difficulty curve describe another
// game. Shipped levels are played through the real pointer path with the greedy
// player's picks, comparing every tile after each pick.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "tile/BoardFixture.h"
#include "tile/BoardModel.h"
#include "tile/BoardSimulator.h"
#include "tile/ItemData.h"

namespace {

std::string ReadLevelFile(int n) {
  std::ifstream in(std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level" / LevelFileName(n), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class CoveringAgreementTest : public BoardFixture, public testing::WithParamInterface<int> {
 protected:
  using Cell = std::tuple<int, int, int>;  // floor, x, y

  // The game's tiles by cell.
  std::map<Cell, ItemTile*> GameTiles() const {
    std::map<Cell, ItemTile*> tiles;
    for (ItemTile* t : board->TilesOnBoard()) tiles[{t->floorIndex, t->posTile.first, t->posTile.second}] = t;
    return tiles;
  }

  // Every tile the model still has on the board rests in the game, free exactly when
  // the model says so, with its shadow shown exactly when covered.
  void ExpectAgreement(const BoardModel& model, const std::string& when) {
    std::map<Cell, ItemTile*> game = GameTiles();
    int checked = 0;
    for (int i = 0; i < static_cast<int>(model.Tiles().size()); ++i) {
      if (!model.OnBoard(i)) continue;
      const BoardTile& m = model.Tiles()[i];
      ItemTile* t = game[{m.floor, m.x, m.y}];
      ASSERT_NE(t, nullptr) << when << ": no tile at floor " << m.floor << " (" << m.x << ", " << m.y << ")";
      EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR) << when;
      EXPECT_EQ(t->GetTouch_Avaiable(), model.IsFree(i))
          << when << ": floor " << m.floor << " cell (" << m.x << ", " << m.y << "), model cover count "
          << model.CoverCount(i);
      EXPECT_EQ(t->shadowShown(), model.IsCovered(i)) << when << ": floor " << m.floor << " (" << m.x << ", " << m.y << ")";
      ++checked;
    }
    EXPECT_EQ(checked, model.Remaining());
  }
};

TEST_P(CoveringAgreementTest, LiveBoardAndModelFreeTheSameTilesThroughAGreedyGame) {
  const int n = GetParam();
  // No tutorial: the greedy player picks whatever it likes, on level 1 too.
  Config::SetTut_1_Finished();
  Config::SetTut_2_Finished();
  Config::SetTut_3_Finished();
  Config::SetTut_4_Finished();
  const std::string text = ReadLevelFile(n);
  BuildAndSettle(text, n);

  // The model plays the game's own deal.
  BoardSimulator sim(Parse(text), n);
  std::map<Cell, ItemTile*> game = GameTiles();
  ASSERT_EQ(game.size(), sim.Board().Tiles().size());
  for (int i = 0; i < static_cast<int>(sim.Board().Tiles().size()); ++i) {
    const BoardTile& m = sim.Board().Tiles()[i];
    ItemTile* t = game[{m.floor, m.x, m.y}];
    ASSERT_NE(t, nullptr);
    sim.Board().SetType(i, t->itemData->Number());
  }
  ExpectAgreement(sim.Board(), "after the fly-in");

  // Long enough to uncover every floor of the larger levels, short enough to stay quick.
  constexpr int kMaxPicks = 45;
  for (int pick = 1; pick <= kMaxPicks && sim.State() == BoardSimulator::Outcome::Playing; ++pick) {
    const int i = sim.ChooseGreedy();
    ASSERT_GE(i, 0);
    const BoardTile& m = sim.Board().Tiles()[i];
    ItemTile* t = GameTiles()[{m.floor, m.x, m.y}];
    ASSERT_NE(t, nullptr);
    Tap(t);
    ASSERT_EQ(t->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT) << "pick " << pick << " was refused";
    sim.Pick(i);
    // Freed 0.1 s after the last cover leaves; a match clears its slots 0.3 s after landing.
    Seconds(0.75);
    ExpectAgreement(sim.Board(), "after pick " + std::to_string(pick));
    if (HasFailure()) return;
  }
}

// Level 1 (tutorial tiles), small and large boards, exact stacks and half-cell steps.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, CoveringAgreementTest, testing::Values(1, 2, 57, 300, 500, 1000),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
