// The back key (Escape) on the "Play" scene: it closes the topmost popup that has a
// close or no-thanks button, leaves alone a popup that has none, and pauses the game
// when no popup is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "meta/common/BackKey.h"
#include "meta/result/LosePopup2.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/KwUIView.h"
#include "scenes/FakeAds.h"
#include "scenes/BackKeyFixture.h"
#include "scenes/play/PlayScene.h"
#include "shell/ConfigItemShopData.h"
#include "tile/GamePlayManager.h"

namespace {

using State = Config::GAME_STATE;

class BackKeyTest : public BackKeyFixture {
 protected:
  BackKeyTest() {
    RegisterPlayScene(engine);
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
    store->SetInt(Config::CURR_LEVEL, 9);
    engine.scenes().LoadScene("Play");
    Frames(2);
    for (int i = 0; i < 600 && Config::gameState != State::PLAYING; ++i) Frames(1);
    Seconds(0.8);
  }

  GamePlayManager* Game() { return GamePlayManager::instance; }
};

TEST_F(BackKeyTest, WithNoPopupItPausesAndThenClosesThePause) {
  ASSERT_EQ(Config::gameState, State::PLAYING);
  Back();
  EXPECT_EQ(Config::gameState, State::PAUSE);
  EXPECT_EQ(Topmost(), "PausePopup2");
  Back();
  EXPECT_EQ(Topmost(), "");
  EXPECT_EQ(Config::gameState, State::PLAYING);
}

TEST_F(BackKeyTest, EachPopupWithAWayOutClosesAndTheOthersStay) {
  struct Case {
    const char* popup;
    std::function<void(GamePlayManager&)> open;
    bool closes;
    double wait = 2.0;  // until the way out is shown: the booster popups show it at 1.2 s
  };
  const Case cases[] = {
      {"ShopPopup2", [](GamePlayManager& g) { g.OpenShopPopup(); }, true},
      {"BuyItemPopup", [](GamePlayManager& g) { g.OpenBuyItemPopup(Config::ITEMHELP_TYPE::UNDO); }, true},
      {"FreeItemPopup", [](GamePlayManager& g) { g.OpenFreeItemPopup(Config::ITEMHELP_TYPE::UNDO); }, true},
      {"SpinPopup", [](GamePlayManager& g) { g.OpenSpinPopup(); }, true},
      {"ChestPopup", [](GamePlayManager& g) { g.OpenChestPopup(false); }, true, 6.5},
      {"RatePopup", [](GamePlayManager& g) { g.popups.OpenRatePopup(); }, true},
      // "Collect" takes the prize; the back key does not do it for the player.
      {"RewardPopup", [](GamePlayManager& g) { g.OpenRewardPopup({ConfigItemShopData{}}, false); }, false},
      // Next and home both leave the level.
      {"WinPopup2", [](GamePlayManager& g) { g.SetGameWin(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open(*Game());
    Seconds(c.wait);
    ASSERT_EQ(Topmost(), c.popup);
    Back();
    EXPECT_EQ(Topmost(), c.closes ? "" : c.popup);
    if (!c.closes) break;  // the win ends the level: it is the last case
  }
}

TEST_F(BackKeyTest, OnTheLossItTakesNoThanksOnceAndThenStays) {
  Game()->SetGameLose();
  Seconds(3.0);
  LosePopup2* lose = LosePopup2::instance;
  ASSERT_TRUE(lose->popupReward->gameObject()->activeInHierarchy());
  Back();
  EXPECT_FALSE(lose->popupReward->gameObject()->activeInHierarchy());
  EXPECT_TRUE(lose->btnRestart->activeInHierarchy());
  // Restart and home are left to the player.
  Back();
  EXPECT_EQ(Topmost(), "LosePopup2");
  EXPECT_EQ(engine.scenes().activeName(), "Play");
}

}  // namespace
