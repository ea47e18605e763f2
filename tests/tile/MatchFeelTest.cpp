// What the bar shows around matches: the danger pulse of a bar one tile from full, the
// combo of quick matches and their bursts. All of it is decoration: the tests also hold
// that the game's state does not change with it.
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tile/BarDanger.h"
#include "tile/BoardFixture.h"
#include "tile/ComboCounter.h"
#include "tile/MatchBurst.h"

#include <algorithm>
#include <filesystem>

#include "shell/SoundManager.h"
#include "tile/ItemTileSlot.h"

namespace {

class MatchFeelTest : public BoardFixture {
 protected:
  void Row(const std::string& types) {
    BuildAndSettle(RowLevel(static_cast<int>(types.size())));
    SetRowTypes(types);
    n = types.size();
  }
  void Pick(int i) { Tap(RowTile(i, n)); }
  tn::GameObject* Glow() const { return board->gameObject()->Find("SlotBar/DangerGlow"); }
  bool Danger() const { return board->gameObject()->Find("SlotBar")->GetComponent<BarDanger>()->danger(); }
  int Bursts() const {
    int k = 0;
    for (tn::GameObject* c : board->gameObject()->children())
      if (auto* e = c->GetComponent<tn::ParticleEmitter>(); e && !c->destroyed()) k += e->particleCount() > 0;
    return k;
  }
  size_t n = 0;
};

TEST_F(MatchFeelTest, DangerIsSixTilesWithoutAPendingTriple) {
  struct Case {
    std::string row;
    std::vector<int> picks;
    bool danger;
  };
  const Case cases[] = {
      {"ABCDEFGHI", {0, 1, 2, 3, 4}, false},     // five tiles
      {"ABCDEFGHI", {0, 1, 2, 3, 4, 5}, true},   // six, all different
      {"AABBCCGHI", {0, 1, 2, 3, 4, 5}, true},   // six in pairs: the next pick may still lose
      {"AAABCDGHI", {3, 4, 5, 0, 1, 2}, false},  // the third A flies in: it will clear
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Row(c.row);
    for (int i : c.picks) Pick(i);
    Frames(1);
    EXPECT_EQ(Danger(), c.danger);
    EXPECT_EQ(Glow()->activeSelf(), c.danger);
    tn::GameObject::Destroy(board->gameObject());
    Frames(1);
  }
}

TEST_F(MatchFeelTest, DangerEndsWhenATripleClearsTheBar) {
  Row("AABBCCAXY");
  for (int i : {0, 1, 2, 3, 4, 5}) Pick(i);
  Seconds(0.4);
  ASSERT_TRUE(Danger());
  // The frame pulses red while in danger.
  auto* frame = board->slotBG->GetComponent<tn::SpriteRenderer>();
  Seconds(0.1);
  EXPECT_LT(frame->color.g, 1.0f);
  Pick(6);
  Frames(1);
  EXPECT_FALSE(Danger());  // the triple is on its way
  Seconds(1.0);
  EXPECT_EQ(BarTypes(), "BBCC");
  EXPECT_FALSE(Danger());
  EXPECT_FALSE(Glow()->activeSelf());
  EXPECT_EQ(frame->color, tn::Color::White());
  EXPECT_EQ(controller.losses, 0);
}

TEST_F(MatchFeelTest, QuickMatchesCountAsACombo) {
  tn::GameObject* hud = Make("Hud");
  tn::GameObject* label = Make("ComboLabel");
  label->AddComponent<tn::Text>();
  auto* combo = hud->AddComponent<ComboCounter>();
  combo->label = label;
  Row("AAABBBCCCDEF");
  for (int i : {0, 1, 2}) Pick(i);
  Seconds(0.4);
  EXPECT_EQ(combo->combo(), 1);
  EXPECT_GT(Bursts(), 0);
  EXPECT_FALSE(label->activeSelf());  // one match is no combo
  for (int i : {3, 4, 5}) Pick(i);
  Seconds(0.4);
  EXPECT_EQ(combo->combo(), 2);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(label->GetComponent<tn::Text>()->text, "Combo x2");
  // A pause longer than the window starts over.
  Seconds(ComboCounter::kWindow + 0.5);
  EXPECT_EQ(combo->combo(), 0);
  EXPECT_FALSE(label->activeSelf());
  for (int i : {6, 7, 8}) Pick(i);
  Seconds(0.4);
  EXPECT_EQ(combo->combo(), 1);
  // Decoration only: the stars' score and the game state are the board's.
  EXPECT_EQ(controller.wins, 0);
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

// A match is the reward: the two outer tiles slide onto the middle one, and where they
// meet a flash and a burst go off; the bar closes the gap once the three are gone.
TEST_F(MatchFeelTest, TheOuterTilesSlideOntoTheMiddleOneAndBurstWhereTheyMeet) {
  Row("AAABCDEFG");
  Pick(3);
  Pick(0);
  Pick(1);
  Seconds(0.5);
  Pick(2);
  // Run until the triple matches (its slots leave the bar's list).
  std::vector<ItemTile*> three;
  for (ItemTileSlot* s : board->listItemSlots)
    if (s->itemTile->itemData->Number() == 1) three.push_back(s->itemTile.get());
  ASSERT_EQ(three.size(), 3u);
  for (int i = 0; i < 60 && board->listItemSlots.size() != 1; ++i) Frames(1);
  ASSERT_EQ(board->listItemSlots.size(), 1u);
  auto flashes = [this] {
    int k = 0;
    for (tn::GameObject* c : board->gameObject()->children()) k += c->name() == "Flash" && !c->destroyed();
    return k;
  };
  EXPECT_EQ(flashes(), 0);  // nothing goes off before they meet
  // The middle of the three, by place in the bar.
  std::sort(three.begin(), three.end(), [](ItemTile* a, ItemTile* b) { return a->transform().position().x < b->transform().position().x; });
  const float middle = three[1]->transform().position().x;
  Seconds(ItemTile::MATCH_MEET_SECONDS + 0.02);
  for (ItemTile* t : three) EXPECT_NEAR(t->transform().position().x, middle, 0.05f);
  EXPECT_EQ(flashes(), 1);
  EXPECT_GT(Bursts(), 0);
  // Gone by the end of the vanishing; the tile left slides to the first place.
  Seconds(ItemTile::MATCH_SECONDS);
  EXPECT_EQ(BarTypes(), "B");
  EXPECT_EQ(controller.wins, 0);
}

// The match sound rises a step for each further match of a combo, up to a cap, and every
// step's clip is there.
TEST_F(MatchFeelTest, TheMatchSoundRisesAStepPerComboUpToACap) {
  struct Case {
    int combo;
    const char* clip;
  } cases[] = {{1, "Sound/free_block"},   {2, "Sound/free_block_2"}, {3, "Sound/free_block_3"},
               {6, "Sound/free_block_6"}, {7, "Sound/free_block_6"}, {40, "Sound/free_block_6"}};
  Frames(1);
  ASSERT_TRUE(SoundManager::instance && SoundManager::instance->audioSound);
  ASSERT_TRUE(Config::isSound);
  for (const Case& c : cases) {
    EXPECT_EQ(SoundManager::FreeBlockClip(c.combo), c.clip) << c.combo;
    EXPECT_TRUE(std::filesystem::exists(std::string(TN_SOURCE_ASSETS) + "/" + c.clip + ".ogg")) << c.clip;
    SoundManager::instance->PlaySound_FreeBlock_Combo(c.combo);
    EXPECT_EQ(audio().Clips().back(), c.clip) << c.combo;
  }
  // In play: the second quick match of a run plays the first step up.
  tn::GameObject* hud = Make("Hud");
  hud->AddComponent<ComboCounter>();
  Row("AAABBBCDE");
  for (int i : {0, 1, 2}) Pick(i);
  Seconds(0.4);
  for (int i : {3, 4, 5}) Pick(i);
  for (int i = 0; i < 60 && board->listItemSlots.size() != 0; ++i) Frames(1);
  std::vector<std::string> clips = audio().Clips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Sound/free_block_2"), clips.end());
}

TEST(ComboCountTest, NextCountsWithinTheWindow) {
  EXPECT_EQ(ComboCounter::Next(0, -1, 5), 1);
  EXPECT_EQ(ComboCounter::Next(1, 5, 5 + ComboCounter::kWindow), 2);
  EXPECT_EQ(ComboCounter::Next(4, 5, 6), 5);
  EXPECT_EQ(ComboCounter::Next(4, 5, 5 + ComboCounter::kWindow + 0.01), 1);
  // Bursts grow with the combo up to a cap.
  EXPECT_LT(MatchBurst::BurstCount(1), MatchBurst::BurstCount(3));
  EXPECT_EQ(MatchBurst::BurstCount(5), MatchBurst::BurstCount(9));
}

}  // namespace
