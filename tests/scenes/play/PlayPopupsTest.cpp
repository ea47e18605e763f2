// The popups of the "Play" scene through the real pointer path: the controller opens
// them as a level ends or pauses, and taps reach their kit buttons.
#include <gtest/gtest.h>

#include "meta/common/Complete_CoinGroup.h"
#include "meta/common/ItemNotification.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/NotificationPopup.h"
#include "meta/menu/RatePopup.h"
#include "meta/result/LosePopup2.h"
#include "meta/result/PausePopup2.h"
#include "meta/result/WinPopup2.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FakeAds.h"
#include "scenes/SceneFixture.h"
#include "scenes/play/PlayScene.h"
#include "shell/KwUIView.h"
#include "shell/MusicManager.h"
#include "shell/ShellAudio.h"
#include "shell/ShellFixture.h"
#include "shell/kit/Widget.h"
#include "tile/GameLevelManager.h"
#include "tile/GamePlayManager.h"
#include "tile/StarGroup.h"

namespace {

using State = Config::GAME_STATE;

// Most tests set the coins, call Play, end the level with Win or SetGameLose, wait for the popup
// and press its buttons. Each Play loads the scene anew, so popup and game pointers have to be
// fetched again after it.
class PopupPlayTest : public SceneFixture {
 protected:
  PopupPlayTest() {
    RegisterPlayScene(engine);
    engine.random().Seed(5);
    // No tutorial in the way.
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
  }
  // The pointer is static and would otherwise carry over into the next test, after this test's
  // objects are gone.
  ~PopupPlayTest() override { MobAdsNetwork::instance = nullptr; }

  // Loads "Play" on a stored level and runs until play has started.
  void Play(int storedLevel = 9) {
    store->SetInt(Config::CURR_LEVEL, storedLevel);
    engine.scenes().LoadScene("Play");
    Frames(2);
    // The cap of 600 frames turns a level that does not start into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 600 && Config::gameState != State::PLAYING; ++i) Frames(1);
    ASSERT_EQ(Config::gameState, State::PLAYING);
    Seconds(0.8);
  }
  GamePlayManager* Game() { return GamePlayManager::instance; }
  void Win(int stars) {
    // The stars come first, because the win works out its coins and the chest count from them.
    Game()->starGroup->currStar = stars;
    Game()->SetGameWin();
  }
  bool Shown(const tn::Ref<tn::GameObject>& o) { return o && o->activeInHierarchy(); }
  bool Shown(const tn::Ref<KwUIView>& v) { return v && v->gameObject()->activeInHierarchy(); }
  // The default of -1 tells a balance that was not stored from a stored 0.
  int StoredCoin() { return store->GetInt(Config::COIN, -1); }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    // Destroyed toasts are skipped, since an object marked as destroyed can still be listed among
    // the children.
    for (tn::GameObject* c : NotificationPopup::instance->gameObject()->children())
      if (auto* item = c->GetComponent<ItemNotification>(); item && !c->destroyed()) out.push_back(item->txtContent->text);
    return out;
  }
};

TEST_F(PopupPlayTest, AWinCreditsItsCoinsOnceAndTheXRewardOnceMore) {
  struct Case {
    int stars;
    int coins;
  };
  // Ten coins a star. With three stars the balance goes 50, 80 after the win, then 110 after the
  // video; with none both credits are 0, but the offer still runs its course.
  for (Case c : {Case{3, 30}, Case{1, 10}, Case{0, 0}}) {
    SCOPED_TRACE(c.stars);
    // Each round needs its own ad network, so the old one is destroyed at the end of the loop.
    auto ads = MakeFakeAds(true);
    Config::SetCoin(50);
    Play();
    Win(c.stars);
    EXPECT_EQ(Config::currCoin, 50 + c.coins);
    EXPECT_EQ(StoredCoin(), 50 + c.coins) << "the controller stores the credit";
    // Gives the stars and the buttons time to come in before they are counted and pressed.
    Seconds(1.2);
    WinPopup2* win = WinPopup2::instance;
    int starsShown = 0;
    for (auto& s : win->listStars) starsShown += Shown(s);
    EXPECT_EQ(starsShown, c.stars);
    EXPECT_EQ(win->xReward, c.coins);
    EXPECT_EQ(Complete_CoinGroup::instance->txtCoin->text, std::to_string(c.coins));
    EXPECT_FALSE(Shown(win->lockGroup));
    EXPECT_FALSE(Shown(win->popupAction));

    Press(win->btnClaimxReward);
    ASSERT_TRUE(ads->video->shown);
    // A watched video reports the reward first and its closing second; the frames after that let
    // the game act on it.
    ads->video->Earn();
    ads->video->Close();
    Frames(2);
    EXPECT_EQ(Config::currCoin, 50 + 2 * c.coins);
    EXPECT_EQ(StoredCoin(), 50 + 2 * c.coins);
    EXPECT_EQ(Complete_CoinGroup::instance->txtCoin->text, std::to_string(2 * c.coins)) << "doubled once";
    Seconds(0.3);
    EXPECT_FALSE(Shown(win->btnClaimxReward)) << "the offer is gone: one x-reward per win";
    EXPECT_FALSE(Shown(win->lockGroup));
    // Any change of the balance makes the label write itself again. It must then show the single
    // amount, so the doubling was meant for the x-reward's own change and is not kept.
    Config::SetCoin(Config::currCoin + 5);
    EXPECT_EQ(Complete_CoinGroup::instance->txtCoin->text, std::to_string(c.coins)) << "a later change: single again";
    // The balance label counts everything: for three stars 50 + 30 + 30 + 5 = 115.
    EXPECT_EQ(Menu_CoinGroup::instance->txtCoin->text, std::to_string(55 + 2 * c.coins));
    // The frame after Destroy lets the removal finish before the next round makes a new network.
    tn::GameObject::Destroy(MobAdsNetwork::instance->gameObject());
    Frames(1);
  }
}

// When the last two triples land together the board reports the win twice; a network
// may report a video both as watched and as failed. Each is credited once.
TEST_F(PopupPlayTest, AWinReportedTwiceAndAVideoEndingTwiceCreditOnce) {
  auto ads = MakeFakeAds(true);
  Config::SetCoin(50);
  Config::SetChestCountStar(2);
  Play();
  GameLevelManager* board = GameLevelManager::instance;
  ASSERT_NE(board, nullptr);
  Game()->starGroup->currStar = 3;
  // Goes through the board instead of Game(), the path on which the double report arises.
  board->SetGameWin();
  board->SetGameWin();
  Seconds(0.6);
  board->SetGameWin();  // and once more while the popup opens
  Seconds(0.8);
  WinPopup2* win = WinPopup2::instance;
  // 50 + 30, not 110 or 140: the second and third reports add nothing.
  EXPECT_EQ(Config::currCoin, 80);
  EXPECT_EQ(StoredCoin(), 80);
  // 2 + 3 = 5; counting the win again would give 8.
  EXPECT_EQ(Config::GetChestCountStar(), 5) << "the chest gains the win's stars once";
  // The level moves on by one from 9, however often the win is reported.
  EXPECT_EQ(Config::currLevel, 10);
  EXPECT_EQ(win->xReward, 30);
  EXPECT_EQ(Complete_CoinGroup::instance->txtCoin->text, "30");
  int starsShown = 0;
  for (auto& star : win->listStars) starsShown += Shown(star);
  EXPECT_EQ(starsShown, 3);

  Press(win->btnClaimxReward);
  ASSERT_TRUE(ads->video->shown);
  ads->video->Earn();
  ads->video->Close();
  // Both endings are called directly after the video has already paid, so neither may pay again:
  // 80 + 30 = 110.
  win->Fail();
  win->Complete();
  Frames(2);
  EXPECT_EQ(Config::currCoin, 110) << "the x-reward is credited once";
  EXPECT_EQ(StoredCoin(), 110);
  Seconds(0.3);
  EXPECT_FALSE(Shown(win->btnClaimxReward));
}

TEST_F(PopupPlayTest, WithoutAVideoTheXRewardToastsAndStaysOffered) {
  // The result is not kept, as there is no video to drive.
  MakeFakeAds(false);
  Play();
  Win(2);
  Seconds(1.2);
  WinPopup2* win = WinPopup2::instance;
  Press(win->btnClaimxReward);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No Video Available!"});
  // The lock has to be off again after the failure, or the player could press neither the offer
  // nor the next button.
  EXPECT_FALSE(Shown(win->lockGroup));
  EXPECT_TRUE(Shown(win->btnClaimxReward));
  EXPECT_EQ(Config::currCoin, Config::GetCoin()) << "nothing more credited";
  // Next level reloads the scene at once.
  GamePlayManager* before = Game();
  Press(win->btnNextLevel);
  // A different controller shows that the scene was loaded again; the old pointer is compared and
  // not followed.
  EXPECT_NE(Game(), before);
  EXPECT_EQ(Game()->level, 10);
}

// Stars for the chest: this win's stars less the record of the picked level.
TEST_F(PopupPlayTest, TheChestCountFollowsTheRecordOfThePickedLevel) {
  struct Case {
    const char* what;
    bool picked;
    int recorded;  // on the picked level (7), or on level 1 when nothing was picked
    int chestBefore;
    int stars;
    int chestAfter;
    int recordAfter;
  };
  // Chest after = chest before + stars - record, up to 15. Fewer: 5 + 1 - 3 = 3, and the record
  // stays 3. More: 5 + 3 - 1 = 7. Capped: 14 + 3 - 0 = 17, cut to 15. First win: 4 + 2 - 3 = 3,
  // using level 1's record although level 12 is played.
  for (Case c : {Case{"replay with fewer", true, 3, 5, 1, 3, 3}, Case{"replay with more", true, 1, 5, 3, 7, 3},
                 Case{"capped", true, 0, 14, 3, 15, 3},
                 Case{"first win after start: level 1's record counts", false, 3, 4, 2, 3, 2}}) {
    SCOPED_TRACE(c.what);
    // Each case starts from nothing. DeleteAll removes the tutorial keys too, so they are written
    // again before the level loads.
    Config::ResetState();
    store->DeleteAll();
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
    Config::SetLevelStar(c.picked ? 7 : 1, c.recorded);
    Config::SetChestCountStar(c.chestBefore);
    Config::isSelectLevel = c.picked;
    // With nothing picked the value is 1, which is why the record of level 1 enters the sum in the
    // last case.
    Config::currSelectLevel = c.picked ? 7 : 1;
    // 12 is the stored progress; a picked level takes precedence over it, so three of the cases
    // play level 7.
    Play(12);
    ASSERT_EQ(Game()->level, c.picked ? 7 : 12);
    Win(c.stars);
    EXPECT_EQ(Config::GetChestCountStar(), c.chestAfter);
    // The record is kept for the level really played, and a worse result does not lower it.
    EXPECT_EQ(Config::LevelStar(Game()->level), c.recordAfter);
  }
}

TEST_F(PopupPlayTest, ContinuingForExactlyTheRevivePriceLeavesNothingAndTheNextLossOffersOnlyRestartAndHome) {
  // The exact price tests the edge of the comparison: a balance equal to the price is enough.
  Config::SetCoin(Config::PRICE_COIN_REVIVE);
  Play();
  Game()->SetGameLose();
  Seconds(0.5);
  LosePopup2* lose = LosePopup2::instance;
  EXPECT_TRUE(Shown(lose->btnContinue_Video));
  EXPECT_FALSE(Shown(lose->btnNoThanks)) << "no-thanks comes later";
  EXPECT_FALSE(Shown(lose->popupAction));
  Press(lose->btnContinue_Coin);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(StoredCoin(), 0);
  // The game goes on at once, while the popup is still hiding its panel.
  EXPECT_EQ(Config::gameState, State::PLAYING);
  EXPECT_TRUE(Game()->isRevive);
  Seconds(0.5);
  EXPECT_FALSE(lose->gameObject()->activeSelf()) << "the popup closes once its panel has hidden";
  EXPECT_EQ(store->GetInt(Config::DAILY_FREEREVIVE, 0), 0) << "coins do not write the day stamp";

  // The revive is used up for this level, so the second loss leads straight to restart and home.
  Game()->SetGameLose();
  Seconds(0.5);
  EXPECT_FALSE(Shown(lose->popupReward));
  EXPECT_TRUE(Shown(lose->btnRestart));
  EXPECT_TRUE(Shown(lose->btnHome));
  GamePlayManager* before = Game();
  Press(lose->btnRestart);
  EXPECT_NE(Game(), before) << "restart reloads the scene";
}

TEST_F(PopupPlayTest, BelowTheRevivePriceTheShopOpensAndNothingIsTaken) {
  // One coin short, the other side of the same edge.
  Config::SetCoin(Config::PRICE_COIN_REVIVE - 1);
  Play();
  int shopOpened = 0;
  // Replaces the controller's hook with a counter, so the request is counted without a real shop
  // covering the loss popup.
  Game()->popups.OpenShopPopup = [&] { ++shopOpened; };
  Game()->SetGameLose();
  Seconds(0.5);
  LosePopup2* lose = LosePopup2::instance;
  Press(lose->btnContinue_Coin);
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(Config::currCoin, Config::PRICE_COIN_REVIVE - 1);
  // Asking for the shop leaves the level lost and the offer open, so the player can come back and
  // pay.
  EXPECT_EQ(Config::gameState, State::LOSE);
  EXPECT_TRUE(Shown(lose->popupReward));
  EXPECT_TRUE(Shown(lose->btnContinue_Coin));
}

TEST_F(PopupPlayTest, AContinueVideoRevivesWhenWatchedAndToastsWhenClosedEarly) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    auto ads = MakeFakeAds(true);
    Play();
    Game()->SetGameLose();
    Seconds(0.5);
    LosePopup2* lose = LosePopup2::instance;
    Press(lose->btnContinue_Video);
    ASSERT_TRUE(ads->video->shown);
    // Closing without Earn is what a video stopped early looks like to the game.
    if (watched) ads->video->Earn();
    ads->video->Close();
    Frames(2);
    if (watched) {
      EXPECT_EQ(Config::gameState, State::PLAYING);
      // Unlike a revive for coins, one by video stores the current day.
      EXPECT_EQ(store->GetInt(Config::DAILY_FREEREVIVE, 0), Config::GetCurrDayTime());
    } else {
      EXPECT_EQ(Config::gameState, State::LOSE);
      EXPECT_EQ(Toasts(), std::vector<std::string>{"Revive Fail!"});
      EXPECT_TRUE(Shown(lose->popupReward));
      // The lock is lifted so that the player can try again or choose another way on.
      EXPECT_FALSE(Shown(lose->lockGroup));
    }
    tn::GameObject::Destroy(MobAdsNetwork::instance->gameObject());
    Frames(1);
  }
}

TEST_F(PopupPlayTest, NoThanksLeadsToRestartAndHome) {
  Play();
  Game()->SetGameLose();
  // No-thanks is still hidden at 0.5 s, so this test waits longer than the ones that press
  // continue.
  Seconds(3.0);
  LosePopup2* lose = LosePopup2::instance;
  Press(lose->btnNoThanks);
  Seconds(0.5);
  EXPECT_FALSE(Shown(lose->popupReward));
  EXPECT_TRUE(Shown(lose->btnRestart));
  EXPECT_TRUE(Shown(lose->btnHome));
  EXPECT_FALSE(Shown(lose->lockGroup));
  // "Menu" is not built yet: it is reported and the popup stays usable.
  Press(lose->btnHome);
  Frames(1);
  EXPECT_EQ(engine.scenes().activeName(), "Play");
  // The lock must not stay on after a scene change that did not happen, or the popup would accept
  // no more taps.
  EXPECT_FALSE(Shown(lose->lockGroup));
}

TEST_F(PopupPlayTest, MusicAndSoundSwitchesInPauseActAtOnceAndAreStored) {
  // The music manager has to exist and be playing before the switch can be seen to stop it.
  ShellAudio::CreateAudioObjects();
  Frames(1);
  MusicManager::instance->PlayMusicBG();
  ASSERT_TRUE(MusicManager::instance->audioMusic->isPlaying());
  Play();
  Press(Game()->btnPause);
  PausePopup2* pause = engine.FindObjectOfType<PausePopup2>();
  ASSERT_TRUE(pause);
  Seconds(0.6);
  EXPECT_FALSE(Shown(pause->lockGroup));
  EXPECT_TRUE(Shown(pause->btnClose));

  Press(pause->btnMusic);
  // The music stops with the press itself; the stored 0 is what keeps it off later.
  EXPECT_FALSE(MusicManager::instance->audioMusic->isPlaying());
  EXPECT_EQ(store->GetInt(Config::MUSIC, -1), 0);
  EXPECT_EQ(pause->iconMusic->sprite, pause->musicOff);
  Press(pause->btnSound);
  EXPECT_EQ(store->GetInt(Config::SOUND, -1), 0);
  EXPECT_EQ(pause->iconSound->sprite, pause->soundOff);
  Press(pause->btnMusic);
  EXPECT_TRUE(MusicManager::instance->audioMusic->isPlaying());
  EXPECT_EQ(pause->iconMusic->sprite, pause->musicOn);

  // Close plays the hide, then the game goes on.
  Press(pause->btnClose);
  // The state stays PAUSE while the panel hides, so the game does not run behind it.
  EXPECT_EQ(Config::gameState, State::PAUSE);
  Seconds(0.5);
  EXPECT_EQ(Config::gameState, State::PLAYING);
  EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(PopupPlayTest, LeavingTheWindowPausesTheLevelAndComingBackContinuesIt) {
  using T = tn::InputEvent::Type;
  // The short time comes back while the pause panel is still on its way in, the long one when it
  // has settled. Both must end in a running game with the popup closed.
  for (double away : {0.05, 2.0}) {  // back before the panel is in, and after
    SCOPED_TRACE(away);
    Play();
    backend.Push({T::Pause});
    Frames(1);
    EXPECT_EQ(Config::gameState, State::PAUSE);
    EXPECT_TRUE(engine.audio().allPaused()) << "music goes quiet";
    PausePopup2* pause = engine.FindObjectOfType<PausePopup2>();
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    Seconds(away);
    backend.Push({T::Resume});
    Frames(1);
    EXPECT_FALSE(engine.audio().allPaused());
    // Time for the pause popup to hide before play resumes.
    Seconds(0.6);
    EXPECT_EQ(Config::gameState, State::PLAYING);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
  }
  // A pause the player chose stays when they leave and come back.
  Press(Game()->btnPause);
  Seconds(0.6);
  backend.Push({T::Pause});
  Frames(1);
  backend.Push({T::Resume});
  Seconds(0.6);
  // The pause that was already there before leaving belongs to the player, so Resume must not lift
  // it.
  EXPECT_EQ(Config::gameState, State::PAUSE);
  EXPECT_TRUE(engine.FindObjectOfType<PausePopup2>()->gameObject()->activeSelf());
}

TEST_F(PopupPlayTest, HomeAndRestartFromPauseSwitchScenesWithoutTheHideAnimation) {
  // An empty scene is enough for home to have a place to go, because the fixture registers just
  // "Play".
  engine.scenes().Register("Menu", [](tn::Scene&) {});
  for (const char* which : {"restart", "home"}) {
    SCOPED_TRACE(which);
    Play();
    Press(Game()->btnPause);
    Seconds(0.6);
    PausePopup2* pause = engine.FindObjectOfType<PausePopup2>();
    GamePlayManager* before = Game();
    // Game time stands still from here, so a switch that waited for an animation on scaled time
    // would not come.
    engine.time().SetTimeScale(0);
    const tn::Ref<tn::GameObject>& button = std::string(which) == "home" ? pause->btnHome : pause->btnRestart;
    tn::Vec2 p = Widget::ScreenPoint(button.get());
    // Press and release go in separate frames, so that the button sees both as one click.
    backend.Press(p);
    Frames(1);
    backend.Release(p);
    Frames(1);
    // The click's own animation, then the switch in the frame after: no hide.
    Seconds(0.2);
    Frames(2);
    // The switch has to restore the scale itself, or the next scene would start frozen.
    EXPECT_EQ(engine.time().timeScale(), 1);
    if (std::string(which) == "home") {
      EXPECT_EQ(engine.scenes().activeName(), "Menu");
    } else {
      EXPECT_EQ(engine.scenes().activeName(), "Play");
      EXPECT_NE(Game(), before);
    }
  }
}

TEST_F(PopupPlayTest, RateInPauseOpensTheRatingPromptHalfASecondLater) {
  Play();
  Press(Game()->btnPause);
  Seconds(0.6);
  PausePopup2* pause = engine.FindObjectOfType<PausePopup2>();
  Press(pause->btnRate);
  // The prompt must not be open straight after the press; half a second later it is.
  EXPECT_FALSE(RatePopup::instance->gameObject()->activeSelf());
  Seconds(0.5);
  EXPECT_TRUE(RatePopup::instance->gameObject()->activeSelf());
}

TEST_F(PopupPlayTest, ASecondCoinContinueWhileThePanelLeavesDoesNotPayAgain) {
  // Enough for two revives, so a second payment would show in the balance instead of failing for
  // lack of coins.
  Config::SetCoin(2 * Config::PRICE_COIN_REVIVE);
  Play();
  Game()->SetGameLose();
  Seconds(0.5);
  LosePopup2* lose = LosePopup2::instance;
  // Called directly, because the lock shown by the first call would stop a second tap before it
  // reached the button.
  lose->TouchContinue_Coin();
  lose->TouchContinue_Coin();
  EXPECT_EQ(Config::currCoin, Config::PRICE_COIN_REVIVE);
  EXPECT_TRUE(Shown(lose->lockGroup)) << "the leaving panel takes no more taps";
}

}  // namespace
