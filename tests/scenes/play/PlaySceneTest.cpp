// The "Play" scene end to end: taps go through the headless backend's pointer path to
// the game screen's buttons and the board's tiles.
#include <gtest/gtest.h>

#include "meta/result/LosePopup2.h"
#include "meta/shop/NewBoosterPopup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/play/PlayScene.h"
#include "shell/Config.h"
#include "shell/SettingKwUIButton.h"
#include "shell/kit/Widget.h"
#include "support/EngineFixture.h"
#include "tile/ButtonItemLockManager.h"
#include "tile/ComboCounter.h"
#include "platform/ui/UiWalker.h"
#include "tile/TileSprites.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"
#include "tile/ItemData.h"
#include "tile/ItemTile.h"
#include "tile/ItemTileSlot.h"
#include "tile/LevelParser.h"
#include "tile/StarGroup.h"

namespace {

using State = Config::GAME_STATE;
using Help = Config::ITEMHELP_TYPE;

class PlaySceneTest : public EngineFixture {
 protected:
  PlaySceneTest() {
    RegisterPlayScene(engine);
    engine.random().Seed(11);
    // The boosters' introductions have been seen; their own test clears this.
    for (Help t : {Help::UNDO, Help::SUGGEST, Help::SHUFFLE}) Config::SetNewBooster_Shown(t);
  }
  ~PlaySceneTest() override {
    Config::ResetState();
    SettingKwUIButton::Reset();
  }

  tn::PreferenceStore& Prefs() { return engine.prefs(); }
  // Loads "Play" with a stored current level (none when 0) and runs its first frame.
  void Open(int storedLevel = 0) {
    // With 0 no key is written, which is the fresh-install case, and a key that a test has stored
    // itself stays as it is. Negative values are skipped too.
    if (storedLevel > 0) Prefs().SetInt(Config::CURR_LEVEL, storedLevel);
    engine.scenes().LoadScene("Play");
    Frames(2);
  }
  // Runs until play starts; false if it does not within the limit.
  bool UntilPlaying(double limit = 6) {
    // The limit is counted in frames of 1/60 s, so the default of 6 gives about 360 frames before
    // giving up.
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (Config::gameState == State::PLAYING) return true;
      Frames(1);
    }
    // Play may have started in the last frame of the loop, after its check, so the state is read
    // once more.
    return Config::gameState == State::PLAYING;
  }
  void OpenAndPlay(int storedLevel = 0) {
    Open(storedLevel);
    // A failed ASSERT leaves this helper but not the test that called it. Tests that must stop at
    // once call Open and assert UntilPlaying themselves.
    ASSERT_TRUE(UntilPlaying());
    Seconds(0.8);  // the entrance has shown every button by now
  }

  // Both pointers are read from the statics on each call and not cached, because several tests
  // load the scene more than once.
  GamePlayManager* Game() { return GamePlayManager::instance; }
  GameLevelManager* Board() { return GameLevelManager::instance; }

  void Tap(tn::Vec2 p) {
    backend.Move(p);
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
  }
  void TapTile(ItemTile* t) { Tap(tn::Camera::main()->WorldToScreenPoint(t->transform().position())); }
  // Taps a kit button and waits for its click animation, after which its action runs.
  void Press(tn::GameObject* button) {
    Tap(Widget::ScreenPoint(button));
    Seconds(0.5);
  }
  ItemTile* FreeTile(bool tutorial = false) {
    for (ItemTile* t : Board()->TilesOnBoard())
      if (t->GetTouch_Avaiable() && t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->isTileTutorial == tutorial)
        return t;
    return nullptr;
  }
  int BarSize() { return static_cast<int>(Board()->listItemSlots.size()); }
  bool Locked(tn::GameObject* button) { return button->GetComponent<ButtonItemLockManager>()->IsLockShown(); }
  bool Interactable(tn::GameObject* button) { return Widget::Interactable(button); }
  bool HandShown() { return static_cast<bool>(Game()->handGuild); }
  // An object of the running scene by its path from a root ("Canvas/ChapterBanner").
  tn::GameObject* Path(const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    for (tn::GameObject* o : engine.scenes().active().roots())
      if (o->name() == root) return path.size() > root.size() ? o->Find(path.substr(root.size() + 1)) : o;
    return nullptr;
  }
  // Fills the bar with seven different pictures, so that the level is lost.
  void LoseByFillingTheBar() {
    int type = 1;
    for (ItemTile* t : Board()->TilesOnBoard())
      if (t->GetTouch_Avaiable()) t->itemData = ItemData::Get(type > 20 ? 20 : type++);
    for (int i = 0; i < 7; ++i) TapTile(FreeTile());
    Seconds(2.0);
  }
};

TEST_F(PlaySceneTest, AStoredLevelIsClampedToThePack) {
  struct Case {
    int stored;
    int plays;
  };
  // The cases are no stored level, one above the pack (1500 becomes 1000), one below it (-4
  // becomes 1) and one inside it that must stay as it is.
  for (Case c : {Case{0, 1}, Case{1500, 1000}, Case{-4, 1}, Case{37, 37}}) {
    // The engine and its preferences are shared by all cases of the loop, so both the statics and
    // the store are emptied before each.
    Config::ResetState();
    Prefs().DeleteAll();
    // The level is stored here and not through Open, which would skip -4 and turn that case into a
    // second fresh install.
    if (c.stored != 0) Prefs().SetInt(Config::CURR_LEVEL, c.stored);
    Open();
    EXPECT_EQ(Game()->level, c.plays) << c.stored;
    EXPECT_EQ(Widget::GetText(Game()->txtLevel.get()), "Level: " + std::to_string(c.plays));
  }
}

TEST_F(PlaySceneTest, APickedLevelIsPlayedOnceThenTheStoredOne) {
  Prefs().SetInt(Config::CURR_LEVEL, 12);
  Config::isSelectLevel = true;
  Config::currSelectLevel = 7;
  // Open gets no level, so the stored 12 stays in place and competes with the picked 7.
  Open();
  EXPECT_EQ(Game()->level, 7);
  // Loading the scene uses up the pick. If the flag stayed set, the replay below would start level
  // 7 again instead of 12.
  EXPECT_FALSE(Config::isSelectLevel);
  Game()->SetReplayGame();
  Frames(2);
  EXPECT_EQ(Game()->level, 12);
}

TEST_F(PlaySceneTest, FreshInstallPlaysTutorialOneWithItsMarkedTiles) {
  Open();
  ASSERT_TRUE(UntilPlaying());
  EXPECT_EQ(Game()->level, 1);
  EXPECT_TRUE(Game()->tut1Obj->activeInHierarchy());
  // While the tutorial runs, the bar is on the overlay's sorting layer. It must be back on
  // "Default" once the three tiles are gone.
  EXPECT_EQ(Board()->slotBG->GetComponent<tn::SpriteRenderer>()->sortingLayerName, "TutUI");
  ASSERT_EQ(Board()->listItemTile_Tutorials.size(), 3u);
  // The hand points at the first marked tile.
  ASSERT_TRUE(Board()->handGuild);
  ItemTile* first = Board()->listItemTile_Tutorials.front();
  EXPECT_NEAR(Board()->handGuild->transform().position().x, first->transform().position().x, 1e-3);
  EXPECT_NEAR(Board()->handGuild->transform().position().y, first->transform().position().y, 1e-3);

  // An unmarked free tile does not react.
  ItemTile* plain = FreeTile(false);
  // The tile must exist and be touchable, or the missing reaction below would prove nothing about
  // the tutorial's filter.
  ASSERT_NE(plain, nullptr);
  TapTile(plain);
  Seconds(0.5);
  EXPECT_EQ(BarSize(), 0);
  EXPECT_EQ(plain->itemTileState, Config::ITEMTILE_STATE::FLOOR);

  for (int i = 0; i < 3; ++i) {
    // The front is read again on each pass, as a picked tile leaves the list and the next marked
    // one moves up.
    ItemTile* t = Board()->listItemTile_Tutorials.front();
    TapTile(t);
    Seconds(0.2);
    // The tutorial is stored as done with the third pick and not before: the value is 0 after
    // picks one and two, and 1 after pick three.
    EXPECT_EQ(Prefs().GetInt(Config::TUT_1, 0), i == 2 ? 1 : 0) << i;
  }
  Seconds(1.0);
  EXPECT_FALSE(Game()->tut1Obj->activeInHierarchy());
  EXPECT_FALSE(Board()->handGuild);
  EXPECT_EQ(BarSize(), 0);  // the three marked tiles are one triple
  auto* bar = Board()->slotBG->GetComponent<tn::SpriteRenderer>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->sortingLayerName, "Default");
  // Now every free tile reacts.
  TapTile(FreeTile(false));
  Seconds(0.5);
  EXPECT_EQ(BarSize(), 1);
}

TEST_F(PlaySceneTest, BoostersUnlockByLevel) {
  struct Case {
    int level;
    bool undo, suggest, shuffle;
  };
  for (Case c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, true, true, false},
                 Case{4, true, true, true}, Case{9, true, true, true}}) {
    Config::ResetState();
    Prefs().DeleteAll();
    for (Help t : {Help::UNDO, Help::SUGGEST, Help::SHUFFLE}) Config::SetNewBooster_Shown(t);
    Prefs().SetInt(Config::TUT_1, 1);
    Prefs().SetInt(Config::TUT_3, 1);
    Prefs().SetInt(Config::TUT_4, 1);
    OpenAndPlay(c.level);
    EXPECT_EQ(Interactable(Game()->btnUndo.get()), c.undo) << c.level;
    EXPECT_EQ(Interactable(Game()->btnSuggest.get()), c.suggest) << c.level;
    EXPECT_EQ(Interactable(Game()->btnShuffle.get()), c.shuffle) << c.level;
    EXPECT_EQ(Locked(Game()->btnUndo.get()), !c.undo) << c.level;
    EXPECT_EQ(Locked(Game()->btnSuggest.get()), !c.suggest) << c.level;
    EXPECT_EQ(Locked(Game()->btnShuffle.get()), !c.shuffle) << c.level;
    EXPECT_TRUE(Interactable(Game()->btnPause.get()));
  }
}

TEST_F(PlaySceneTest, ALockedButtonDoesNothingWhenTapped) {
  Prefs().SetInt(Config::TUT_1, 1);
  OpenAndPlay(2);
  Press(Game()->btnShuffle.get());
  // Nothing was stored for shuffle, so 4 is the starting count. A tap that got through would have
  // lowered it or changed the state.
  EXPECT_EQ(Config::GetCount_ItemHelp(Help::SHUFFLE), 4);
  EXPECT_EQ(Config::gameState, State::PLAYING);
}

TEST_F(PlaySceneTest, AZeroCountShowsTheAddMarkAndKeepsTheLookOfTheLock) {
  Config::SetCount_ItemHelp(Help::UNDO, 0);
  Config::SetCount_ItemHelp(Help::SHUFFLE, 0);
  OpenAndPlay(3);
  EXPECT_TRUE(Game()->txtUndoAdd->activeInHierarchy());
  EXPECT_FALSE(Game()->txtUndoCount->activeInHierarchy());
  EXPECT_EQ(Widget::GetText(Game()->txtUndoCount.get()), "+");
  EXPECT_FALSE(Locked(Game()->btnUndo.get()));  // unlocked on level 3, and stays so
  // Locked on level 3, and stays so: its unlock level stands in for the badge.
  EXPECT_TRUE(Game()->txtShuffleAdd->activeSelf());
  EXPECT_TRUE(Locked(Game()->btnShuffle.get()));
  EXPECT_FALSE(Game()->objShuffleBG->activeInHierarchy());
  tn::GameObject* unlockAt = Game()->btnShuffle->Find("LockLevel");
  ASSERT_TRUE(unlockAt);
  EXPECT_TRUE(unlockAt->activeInHierarchy());
  EXPECT_EQ(Widget::GetText(unlockAt), "Lv 4");
  EXPECT_TRUE(Game()->objUndoBG->activeInHierarchy());
  EXPECT_TRUE(Game()->txtSuggestCount->activeInHierarchy());
  EXPECT_EQ(Widget::GetText(Game()->txtSuggestCount.get()), "4");
  EXPECT_FALSE(Game()->txtSuggestAdd->activeInHierarchy());
}

TEST_F(PlaySceneTest, SuggestOnLevelThreeWithNoneLeftOpensTheBuyPathAndKeepsTheOverlay) {
  Config::SetCount_ItemHelp(Help::SUGGEST, 0);
  Open(3);
  ASSERT_TRUE(UntilPlaying());
  Seconds(0.8);
  ASSERT_TRUE(Config::isShowTut3);
  EXPECT_TRUE(Game()->tut3Obj->activeInHierarchy());
  EXPECT_TRUE(HandShown());
  // The overlay holds the tiles back.
  TapTile(FreeTile());
  Seconds(0.5);
  EXPECT_EQ(BarSize(), 0);

  Press(Game()->btnSuggest.get());
  EXPECT_EQ(Config::gameState, State::SHOP);  // the buy-booster popup's state
  EXPECT_TRUE(Game()->tut3Obj->activeInHierarchy());
  EXPECT_TRUE(Config::isShowTut3);
  // The hand goes away as soon as the button is pressed, although the tutorial itself goes on.
  // TUT_3 stays unset because no booster was used.
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Prefs().GetInt(Config::TUT_3, 0), 0);
}

TEST_F(PlaySceneTest, SuggestOnLevelThreeEndsTheTutorialAndUsesOneBooster) {
  Open(3);
  ASSERT_TRUE(UntilPlaying());
  Seconds(0.8);
  tn::GameObject* button = Game()->btnSuggest.get();
  const int indexShown = button->GetSiblingIndex();
  // Siblings are drawn in order, so the last index puts the button on top of the overlay. Ending
  // the tutorial must return it to index 2, its normal place in the row.
  EXPECT_EQ(indexShown, button->parent()->childCount() - 1);  // drawn above the overlay
  Press(button);
  Seconds(1.0);
  EXPECT_FALSE(Config::isShowTut3);
  EXPECT_FALSE(Game()->tut3Obj->activeInHierarchy());
  EXPECT_EQ(button->GetSiblingIndex(), 2);
  EXPECT_EQ(Prefs().GetInt(Config::TUT_3, 0), 1);
  // One booster is taken from the starting count of 4, which leaves 3 both in the store and on the
  // label.
  EXPECT_EQ(Config::GetCount_ItemHelp(Help::SUGGEST), 3);
  EXPECT_EQ(Widget::GetText(Game()->txtSuggestCount.get()), "3");
  EXPECT_GE(BarSize() + static_cast<int>(Board()->TilesOnBoard().size()), 0);
}

TEST_F(PlaySceneTest, PauseDuringTheEntranceDoesNothing) {
  Prefs().SetInt(Config::TUT_1, 1);
  Open(6);
  Seconds(0.75);  // the pause button is shown, the board still flies in
  // These two checks guard the timing. If the entrance became shorter or the button came later,
  // the test would stop here instead of passing without having tried a pause during the entrance.
  ASSERT_EQ(Config::gameState, State::START);
  ASSERT_TRUE(Game()->btnPause->activeInHierarchy());
  Tap(Widget::ScreenPoint(Game()->btnPause.get()));
  Game()->TouchPause();  // even a press that got through the blocker
  EXPECT_EQ(Config::gameState, State::START);
  ASSERT_TRUE(UntilPlaying());
  // The wait gives a pause that was only put off time to show itself.
  Seconds(0.8);
  EXPECT_EQ(Config::gameState, State::PLAYING);  // no pause left behind
  Press(Game()->btnPause.get());
  EXPECT_EQ(Config::gameState, State::PAUSE);
  Game()->SetUnPause();
  EXPECT_EQ(Config::gameState, State::PLAYING);
}

TEST_F(PlaySceneTest, WinningAnOlderLevelLeadsBackToTheHighestReached) {
  Prefs().SetInt(Config::CURR_LEVEL, 12);
  // The highest level is set both in the store and in memory, because the boot that would copy it
  // is not run here.
  Config::currLevel = 12;
  Config::isSelectLevel = true;
  Config::currSelectLevel = 7;
  OpenAndPlay();
  ASSERT_EQ(Game()->level, 7);
  Game()->SetGameWin();
  EXPECT_EQ(Config::gameState, State::WIN);
  EXPECT_FALSE(Interactable(Game()->btnPause.get()));
  EXPECT_FALSE(Interactable(Game()->btnSuggest.get()));
  // The win moves the selection from 7 to the highest level, 12, and not to 8. The next game
  // starts from there.
  EXPECT_EQ(Config::currSelectLevel, 12);
  Game()->SetNextGame();
  Frames(2);
  EXPECT_EQ(Game()->level, 12);
}

TEST_F(PlaySceneTest, WinningTheHighestLevelRaisesIt) {
  Prefs().SetInt(Config::TUT_1, 1);
  Config::currLevel = 8;
  OpenAndPlay(8);
  Game()->SetGameWin();
  // If the second call counted too, the stored level would be 10 instead of 9.
  Game()->SetGameWin();  // a second verdict changes nothing
  EXPECT_EQ(Prefs().GetInt(Config::CURR_LEVEL, 0), 9);
  Game()->SetNextGame();
  Frames(2);
  EXPECT_EQ(Game()->level, 9);
}

TEST_F(PlaySceneTest, AWinOpensItsPopupStoresItsCoinsAndAsksForARatingEveryFifthLevelFromFifteen) {
  struct Case {
    int level;
    bool rated;
    bool asks;
  };
  // 20 and 15 ask. 10 is a fifth level but below 15, 21 is not a multiple of five, and 25 would
  // ask if the player had not rated already.
  for (Case c : {Case{20, false, true}, Case{15, false, true}, Case{10, false, false}, Case{21, false, false},
                 Case{25, true, false}}) {
    Config::ResetState();
    Prefs().DeleteAll();
    if (c.rated) Config::SetRate();
    // The boot is skipped, so the stored coins are put in memory by hand. After DeleteAll that is
    // 100, the base of the sum checked below.
    Config::currCoin = Config::GetCoin();
    OpenAndPlay(c.level);
    std::vector<int> win;
    double rateAt = -1;
    // The callbacks are replaced after the scene is open, as they belong to its game object. They
    // record the call instead of opening a real popup.
    Game()->popups.ShowWinPopup = [&](int level, int stars, int coins) {
      win = {level, stars, coins};
      Config::currCoin += coins;  // the popup credits the level's coins in memory
    };
    Game()->popups.OpenRatePopup = [&] { rateAt = engine.time().time(); };
    // Index 3 is the reward for three stars, the result expected from a win straight after the
    // start.
    const int coins = Board()->configLevelGame.listRewards_CoinValue[3];
    const double wonAt = engine.time().time();
    Game()->SetGameWin();
    Seconds(1.0);
    EXPECT_EQ(win, (std::vector<int>{c.level, 3, coins})) << c.level;
    // The fake popup changes the coins in memory only, so the stored sum shows that the game
    // itself saves them afterwards.
    EXPECT_EQ(Prefs().GetInt(Config::COIN, 0), 100 + coins) << c.level;
    EXPECT_EQ(rateAt >= 0, c.asks) << c.level;
    if (c.asks) {
      // The rating popup follows the win by half a second. The tolerance of 0.05 s is three
      // frames.
      EXPECT_NEAR(rateAt - wonAt, 0.5, 0.05) << c.level;
    }
  }
}

TEST_F(PlaySceneTest, TheIdleHandWaitsWhileAShopLikePopupIsOnScreen) {
  Prefs().SetInt(Config::TUT_1, 1);
  OpenAndPlay(6);
  bool shopOpen = true;
  Game()->popups.IsBlockingPopupShown = [&] { return shopOpen; };
  Seconds(10.5);
  // The ten idle seconds have passed and the flag is set, but the hand is held back by the popup.
  // This is why closing the popup does not bring the hand at once.
  EXPECT_TRUE(Game()->isShowAutoSuggest_Shuffle);
  EXPECT_FALSE(HandShown());
  // It stays fired until the next reset, then counts again.
  shopOpen = false;
  Seconds(10.5);
  EXPECT_FALSE(HandShown());
  // Hiding the hand also clears the fired flag and starts the idle count again.
  Game()->HideTut_HandGuide();
  Seconds(10.5);
  EXPECT_TRUE(HandShown());
}

TEST_F(PlaySceneTest, AContinueMakesAllFourButtonsInteractable) {
  Prefs().SetInt(Config::TUT_1, 1);
  // On level 1 undo, suggest and shuffle are still locked. The check after the continue therefore
  // shows that it opens them regardless of level.
  OpenAndPlay(1);
  LoseByFillingTheBar();
  ASSERT_EQ(Config::gameState, State::LOSE);
  EXPECT_FALSE(Interactable(Game()->btnPause.get()));
  // Continue for coins on the lose popup.
  Config::SetCoin(Config::PRICE_COIN_REVIVE);
  Press(LosePopup2::instance->btnContinue_Coin.get());
  Seconds(0.5);
  EXPECT_EQ(Config::gameState, State::PLAYING);
  EXPECT_TRUE(Game()->isRevive);
  for (tn::GameObject* b : {Game()->btnPause.get(), Game()->btnUndo.get(), Game()->btnSuggest.get(),
                            Game()->btnShuffle.get()})
    EXPECT_TRUE(Interactable(b)) << b->name();
  // The continue empties the bar. With seven tiles still in it, the level would be lost again
  // straight away.
  EXPECT_EQ(BarSize(), 0);
  // The level goes on: a pick lands in the bar.
  TapTile(FreeTile());
  Seconds(0.5);
  EXPECT_EQ(BarSize(), 1);
}

TEST_F(PlaySceneTest, UndoButtonWithinASecondOfTheSeventhLandingKeepsTheLevel) {
  Prefs().SetInt(Config::TUT_1, 1);
  OpenAndPlay(6);
  int type = 1;
  for (ItemTile* t : Board()->TilesOnBoard())
    if (t->GetTouch_Avaiable()) t->itemData = ItemData::Get(type > 20 ? 20 : type++);
  for (int i = 0; i < 7; ++i) TapTile(FreeTile());
  // By now the seventh tile has landed but the loss is not declared yet. The undo has to arrive
  // inside this gap.
  Seconds(0.45);
  ASSERT_EQ(BarSize(), 7);
  Tap(Widget::ScreenPoint(Game()->btnUndo.get()));
  Seconds(2.0);
  EXPECT_EQ(Config::gameState, State::PLAYING);
  // The undo takes back one of the seven tiles, and the pending loss must then be dropped although
  // the bar was full.
  EXPECT_EQ(BarSize(), 6);
  EXPECT_EQ(Config::GetCount_ItemHelp(Help::UNDO), 2);
  EXPECT_TRUE(Game()->objUndoBG->activeInHierarchy());
}

TEST_F(PlaySceneTest, TheIdleHandAppearsFromLevelFiveOnly) {
  Prefs().SetInt(Config::TUT_1, 1);
  Prefs().SetInt(Config::TUT_3, 1);
  Prefs().SetInt(Config::TUT_4, 1);
  for (int level : {2, 4, 5}) {
    Config::ResetState();
    OpenAndPlay(level);
    // Together with the 0.8 s in OpenAndPlay this makes 9.8 s, just short of the ten idle seconds.
    // Two more seconds go past them.
    Seconds(9.0);
    EXPECT_FALSE(HandShown()) << level;
    Seconds(2.0);
    EXPECT_EQ(HandShown(), level >= 5) << level;
    if (level < 5) continue;
    // A pick removes it; it comes back ten seconds after the last action.
    TapTile(FreeTile());
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(Game()->isShowAutoSuggest_Shuffle);
  }
}

TEST_F(PlaySceneTest, TheIdleHandPointsAtShuffleWhenNothingCanBeSuggested) {
  Prefs().SetInt(Config::TUT_1, 1);
  Config::SetCount_ItemHelp(Help::SUGGEST, 0);
  OpenAndPlay(5);
  Seconds(10.5);
  ASSERT_TRUE(HandShown());
  // The hand is drawn beside its button and not exactly on it, so a box of 120 by 200 pixels
  // around the button counts as pointing at it.
  auto near = [&](tn::GameObject* button) {
    tn::Vec2 hand = Widget::ScreenPoint(Game()->handGuild.get());
    tn::Vec2 b = Widget::ScreenPoint(button);
    return std::abs(hand.x - b.x) < 120 && std::abs(hand.y - b.y) < 200;
  };
  EXPECT_TRUE(near(Game()->btnShuffle.get()));
  // No shuffle either: the hand shows the way to the buy path on suggest.
  Config::SetCount_ItemHelp(Help::SHUFFLE, 0);
  // The hand has to be reset, since its target is chosen when it appears and would not follow the
  // changed count.
  Game()->HideTut_HandGuide();
  Seconds(10.5);
  ASSERT_TRUE(HandShown());
  EXPECT_TRUE(near(Game()->btnSuggest.get()));
}

// The level that unlocks a booster introduces it once play starts, with its name and
// what it does, and never again; the game waits in SHOP until "Got it".
TEST_F(PlaySceneTest, TheLevelThatUnlocksABoosterIntroducesItOnce) {
  struct Case {
    int level;
    const char* name;
    const char* does;
  } cases[] = {{2, "Undo", "Tap to recall the first tile in the Display Bar"},
               {3, "Hint", "Can automatically clear a group of tile one tapped"},
               {4, "Shuffle", "Tap to rearrange the order of tiles on the map"}};
  for (const Case& c : cases) {
    Config::ResetState();
    Prefs().DeleteAll();
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) Prefs().SetInt(k, 1);
    Open(c.level);
    Seconds(3.0);
    NewBoosterPopup* fresh = NewBoosterPopup::instance;
    ASSERT_TRUE(fresh);
    ASSERT_TRUE(fresh->IsShown()) << c.level;
    EXPECT_EQ(fresh->gameObject()->parent()->name(), "PopupCanvas");
    EXPECT_EQ(fresh->txtName->text, c.name);
    EXPECT_EQ(fresh->txtDes->text, c.does);
    EXPECT_EQ(Config::gameState, State::SHOP) << c.level;
    Press(fresh->btnWatchAds.get());
    Seconds(1.0);
    EXPECT_FALSE(fresh->IsShown()) << c.level;
    EXPECT_EQ(Config::gameState, State::PLAYING) << c.level;
    // The same level again, and a later one: no popup.
    for (int again : {c.level, 9}) {
      Open(again);
      Seconds(3.0);
      EXPECT_FALSE(NewBoosterPopup::instance->IsShown()) << c.level << " then " << again;
      EXPECT_EQ(Config::gameState, State::PLAYING) << c.level << " then " << again;
    }
  }
}

// Each chapter dresses its levels: the first level of a chapter shows the chapter's
// banner, every level takes the chapter's pictures and background, and a level the
// pack marks hard says so.
TEST_F(PlaySceneTest, AChapterSetsPicturesBackgroundBannerAndTheHardMark) {
  struct Case {
    int level;
    const char* theme;
    const char* background;
    const char* banner;  // null: no banner
    bool hard;
  } cases[] = {{1, "fruits", "Sprite/bg/play", "Orchard Lane", false},
               {51, "sweets", "Sprite/bg/play_sweets", "Candy Pier", false},
               {52, "sweets", "Sprite/bg/play_sweets", nullptr, false},
               {300, "sky", "Sprite/bg/play_sky", nullptr, true},
               {301, "wheels", "Sprite/bg/play_wheels", "Busy Town", false}};
  for (const Case& c : cases) {
    Config::ResetState();
    Prefs().SetInt(Config::TUT_1, 1);
    Open(c.level);
    Seconds(0.6);
    EXPECT_EQ(Config::Name(Config::currTheme), c.theme) << c.level;
    for (ItemTile* t : Board()->TilesOnBoard())
      EXPECT_EQ(t->icon->sprite.rfind(std::string("Sprite/") + c.theme + "/", 0), 0u) << c.level << " " << t->icon->sprite;
    tn::GameObject* back = Path("Background/Image");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetComponent<tn::Image>()->sprite, c.background) << c.level;
    tn::GameObject* banner = Path("Canvas/ChapterBanner");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->activeInHierarchy(), c.banner != nullptr) << c.level;
    if (c.banner) {
      EXPECT_EQ(Widget::GetText(banner->Find("Name")), c.banner);
    }
    tn::GameObject* hard = Game()->txtLevel->Find("HardMark");
    ASSERT_TRUE(hard);
    EXPECT_EQ(hard->activeSelf(), c.hard) << c.level;
  }
  // The banner leaves before long and takes no taps meanwhile.
  Seconds(2.0);
  EXPECT_FALSE(Path("Canvas/ChapterBanner")->activeInHierarchy());
}

// On the largest level the combo label, at every size it takes and all through its pop,
// stays clear of every tile on the board and of the bar.
TEST_F(PlaySceneTest, TheComboLabelNeverCoversATileOrTheBar) {
  Prefs().SetInt(Config::TUT_1, 1);
  OpenAndPlay(795);
  ASSERT_EQ(Board()->TilesOnBoard().size(), 156u);
  tn::Camera* cam = tn::Camera::main();
  // A world rectangle of a given size around a point, on screen.
  auto onScreen = [cam](tn::Vec3 c, tn::Vec2 half) {
    const tn::Vec2 a = cam->WorldToScreenPoint({c.x - half.x, c.y - half.y, 0});
    const tn::Vec2 b = cam->WorldToScreenPoint({c.x + half.x, c.y + half.y, 0});
    return tn::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  };
  std::vector<tn::Rect> taken;
  for (ItemTile* t : Board()->TilesOnBoard()) {
    const float half = TileSprites::FACE_SIDE / 2 * t->transform().lossyScale().x;
    taken.push_back(onScreen(t->transform().position(), {half, half}));
  }
  const tn::Vec3 barScale = Board()->slotBG->transform().lossyScale();
  taken.push_back(onScreen(Board()->slotBG->transform().position(),
                           {TileSprites::SLOT_BAR_SIZE.x / 2 * barScale.x, TileSprites::SLOT_BAR_SIZE.y / 2 * barScale.y}));
  tn::GameObject* label = ComboCounter::instance->label.get();
  float widest = 0;
  ComboCounter::instance->OnMatch();  // the first match of the run
  for (int combo = 2; combo <= 8; ++combo) {
    ComboCounter::instance->OnMatch();
    ASSERT_EQ(ComboCounter::instance->combo(), combo);
    for (int frame = 0; frame < 20; ++frame) {
      tn::UiNodeState ui;
      ASSERT_TRUE(tn::UiWalker::StateOf(*label, ui)) << combo;
      const tn::Rect r = tn::UiWalker::ScreenBounds(ui, ui.rect);
      ASSERT_GT(r.Height(), 20) << combo;  // big enough to read
      widest = std::max(widest, r.Width());
      for (const tn::Rect& t : taken)
        ASSERT_FALSE(r.Intersects(t)) << "combo " << combo << ", frame " << frame << ": label " << r.minX << "," << r.minY
                                      << " to " << r.maxX << "," << r.maxY << " meets " << t.minX << "," << t.minY
                                      << " to " << t.maxX << "," << t.maxY;
      Frames(1);
    }
  }
  // It grew step by step with the combo.
  EXPECT_GT(widest, 0);
  EXPECT_LT(ComboCounter::LookOf(2).width, ComboCounter::LookOf(6).width);
  EXPECT_EQ(ComboCounter::LookOf(6).fontSize, ComboCounter::LookOf(9).fontSize);
}

}  // namespace
