// Deals proven when they are dealt: the board deals as before, and deals again while the
// solver finds the deal lost; the shuffle and the continue leave a board that can be won.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Random.h"
#include "tile/BoardFixture.h"
#include "tile/BoardModel.h"
#include "tile/BoardSolver.h"

namespace {

// A column: one tile on each floor, each on the one below, so the picks come in one
// order; `types` types in triples.
std::string Column(int types) {
  std::string s = "items";
  for (int t = 1; t <= types; ++t) s += " " + std::to_string(t);
  s += "\n";
  for (int f = 0; f < 3 * types; ++f) s += "floor " + std::to_string(f) + " offset 0 0 origin 0 0\n| # |\n";
  return s;
}

std::string ShippedLevel(int n) {
  std::ifstream in(std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level" / LevelFileName(n), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// How many seeds each shipped level is started with; TN_DEAL_SEEDS raises it for a
// longer run.
int SeedCount() {
  const char* v = std::getenv("TN_DEAL_SEEDS");
  return v ? std::max(1, std::atoi(v)) : 6;
}

class DealProofTest : public BoardFixture {
 protected:
  // The live board as a model position: the tiles on its floors with their pictures,
  // the bar's pictures.
  BoardModel Position(const std::string& text, int number) const {
    BoardModel m(Parse(text), number);
    for (int i = 0; i < m.Size(); ++i) m.Remove(i);
    for (ItemTile* t : board->TilesOnBoard()) {
      m.Restore(t->indexShowTile);
      m.SetType(t->indexShowTile, t->itemData->Number());
    }
    std::vector<int> bar;
    for (ItemTileSlot* s : board->listItemSlots) bar.push_back(s->itemTile->itemData->Number());
    m.SetBar(bar);
    return m;
  }
  static BoardSolver::Answer Proof(const BoardModel& m) { return BoardSolver::Solve(m, 5000000).answer; }
  void Destroy() {
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
};

TEST_F(DealProofTest, ALostFirstDealIsDealtAgainBeforeAnyTileIsMade) {
  // Four types: lost when three pairs and a single wait in the bar at once.
  const std::string level = Column(4);
  int redrawn = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine.random().Seed(seed);
    Build(level);
    // The deal the board used to keep: the same draws after the entry sides.
    tn::Random draws;
    draws.Seed(seed);
    for (int k = 4; k >= 1; --k) draws.Range(0, k);
    BoardModel first(Parse(level), 5);
    first.Deal([&draws](int n) { return draws.Range(0, n); });
    const bool firstLost = Proof(first) == BoardSolver::Answer::NotWinnable;
    EXPECT_EQ(board->dealProof.tries > 1, firstLost) << "seed " << seed;
    redrawn += firstLost;
    // One set of tiles, made once, on a deal that can be won.
    EXPECT_EQ(board->TilesOnBoard().size(), 12u);
    EXPECT_EQ(Proof(Position(level, 5)), BoardSolver::Answer::Winnable) << "seed " << seed;
    Destroy();
  }
  EXPECT_GT(redrawn, 2) << "the column loses often enough to be dealt again";
}

TEST_F(DealProofTest, ALevelNoDealOfWhichCanBeWonStillStartsWithAMessage) {
  // Twenty types in one column: at some point seven are in the bar at once.
  engine.random().Seed(4);
  testing::internal::CaptureStderr();
  BuildAndSettle(Column(20));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(board->dealProof.tries, ProvenDeal::MAX_TRIES);
  EXPECT_FALSE(board->dealProof.Playable());
  EXPECT_NE(err.find("level 5: no deal in 20 tries can be won"), std::string::npos) << err;
  EXPECT_EQ(board->TilesOnBoard().size(), 60u);
}

TEST_F(DealProofTest, ShippedLevelsStartOnProvenDealsAndTheShuffleAndTheContinueKeepThemWinnable) {
  // Levels 30, 40 and 711, the others with a lost deal in levelcheck's 1200 (60, 150),
  // and the ten whose deals it proves winnable least often.
  const std::vector<int> levels{30, 40, 711, 60, 150, 540, 380, 344, 830, 360, 610, 860, 690, 420};
  Config::SetTut_1_Finished();
  Config::SetTut_2_Finished();
  Config::SetTut_3_Finished();
  Config::SetTut_4_Finished();
  const int seeds = SeedCount();
  for (int n : levels) {
    const std::string text = ShippedLevel(n);
    for (int seed = 1; seed <= seeds; ++seed) {
      engine.random().Seed(static_cast<uint64_t>(n) * 1000 + static_cast<uint64_t>(seed));
      BuildAndSettle(text, n);
      EXPECT_EQ(Proof(Position(text, n)), BoardSolver::Answer::Winnable)
          << "level " << n << " seed " << seed << ": dealt after " << board->dealProof.tries << " tries, "
          << BoardSolver::Name(board->dealProof.answer) << " at deal time";

      // A few picks into the bar, then the shuffle: the board with its bar can be won.
      for (int k = 0; k < 3; ++k)
        for (ItemTile* t : board->TilesOnBoard())
          if (t->GetTouch_Avaiable()) {
            board->PickTile(t);
            break;
          }
      Seconds(0.5);
      board->SetShuffle();
      Seconds(0.4);
      if (board->shuffleProof.Playable()) {
        EXPECT_EQ(Proof(Position(text, n)), BoardSolver::Answer::Winnable) << "level " << n << " seed " << seed << " shuffle";
      }

      // The continue: the bar back on the board, then a shuffle.
      board->Revive();
      Seconds(0.5);
      EXPECT_TRUE(board->listItemSlots.empty());
      if (board->shuffleProof.Playable()) {
        EXPECT_EQ(Proof(Position(text, n)), BoardSolver::Answer::Winnable) << "level " << n << " seed " << seed << " continue";
      }
      EXPECT_TRUE(board->shuffleProof.Playable()) << "level " << n << " seed " << seed;
      Destroy();
    }
  }
}

}  // namespace
