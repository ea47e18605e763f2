// The room's own rewards: the bonus balance, the video reward under its pop-up lock and
// the tappable coins, played through the pointer.
#include <climits>

#include "room/RoomFixture.h"
#include "platform/ui/Text.h"
#include "room/rewards/CoinGetScript.h"
#include "room/rewards/RewardedVideoScript.h"
#include "shell/GameManager1.h"
#include "shell/SoundManager.h"

namespace {

std::string TextOf(tn::GameObject* o) { return o->GetComponent<tn::Text>()->text; }

}  // namespace

class RoomRewardsTest : public RoomFixture {
 protected:
  tn::GameObject* Amount() { return Obj("HUD/RoomCoin/AmountText"); }
  tn::Text& AmountText() { return *Amount()->GetComponent<tn::Text>(); }
  std::string Label() { return TextOf(Obj("HUD/RoomCoin/coinText")); }
  bool Locked() {
    return !Obj("HUD/btnHome")->activeSelf() && !Widget::Interactable(Obj("HUD/Menu_CoinGroup/btnAddCoin"));
  }
  bool Released() {
    return Obj("HUD/btnHome")->activeSelf() && Widget::Interactable(Obj("HUD/Menu_CoinGroup/btnAddCoin"));
  }
};

TEST_F(RoomRewardsTest, TheBonusBalanceIsGrantedOnceThenReadBack) {
  Enter();
  EXPECT_EQ(Stored("StarterCoinGiven"), 1);
  EXPECT_EQ(Stored("CurrentCoinAmount"), 50);
  EXPECT_EQ(Label(), "50");
  EXPECT_EQ(SpriteOf("Coins/Coin0"), "Sprite/room/ui/bonus_coin");

  Enter({{"CurrentCoinAmount", 70}});
  EXPECT_EQ(Label(), "70");
  EXPECT_EQ(Stored("StarterCoinGiven"), 1);
}

TEST_F(RoomRewardsTest, VideoRewardFliesCoinsRaisesTheAmountAndReleasesTheLock) {
  Enter({}, 100);
  // The cleaning pop-up is open, so its broom could be dragged during the reward.
  TapObj(Task(0) + "/FrontBtn");
  Seconds(0.5);
  const tn::Vec3 broom = Draggable(0)->transform().position();

  Press(Obj("HUD/btnVideo"));
  EXPECT_TRUE(Obj("VideoAdPopUp")->activeSelf());
  EXPECT_FALSE(Obj("HUD/btnVideo")->activeSelf());
  EXPECT_TRUE(GameManager1::gamePaused);
  EXPECT_TRUE(Locked());

  Press(Obj("VideoAdPopUp/Panel/btnYes"));
  EXPECT_FALSE(Obj("VideoAdPopUp")->activeSelf());
  EXPECT_GT(Scale("RewardCoins/Panel"), 0);
  // A drag while the coins fly moves nothing and pays nothing.
  Drag(Draggable(0), Target(0));
  EXPECT_EQ(Draggable(0)->transform().position().x, broom.x);
  EXPECT_EQ(Stored("coin"), 100);
  EXPECT_EQ(Stored("TaskNo", 0), 0);

  // The text fades in green, rises 50 and only then is the amount counted.
  // Every one of the eight coins flies (shrinks on its way) before the amount counts.
  const float restY = Amount()->transform().rect().anchoredPosition.y;
  std::vector<bool> flew(8, false);
  int frames = 0;
  while (Stored("CurrentCoinAmount") == 50 && frames++ < 600) {
    Frames(1);
    for (int k = 0; k < 8; ++k)
      if (Scale("RewardCoins/Panel/Coin" + std::to_string(k)) < 0.5f) flew[static_cast<size_t>(k)] = true;
  }
  EXPECT_EQ(flew, std::vector<bool>(8, true));
  EXPECT_EQ(Stored("CurrentCoinAmount"), 75);
  EXPECT_EQ(Label(), "75");
  EXPECT_EQ(AmountText().text, "+ 25");
  EXPECT_NEAR(AmountText().color.r, 34 / 255.0f, 1e-4);
  EXPECT_NEAR(AmountText().color.g, 176 / 255.0f, 1e-4);
  EXPECT_NEAR(AmountText().color.b, 19 / 255.0f, 1e-4);
  EXPECT_NEAR(AmountText().color.a, 1, 1e-3);
  EXPECT_NEAR(Amount()->transform().rect().anchoredPosition.y, restY + 50, 1e-3);
  EXPECT_EQ(Scale("RewardCoins/Panel"), 0);
  EXPECT_EQ(Scale("RewardCoins/Panel/Coin3"), 1);

  // It stays 0.25 s, then fades over the game speed and the lock goes.
  Seconds(0.2);
  EXPECT_NEAR(AmountText().color.a, 1, 1e-3);
  EXPECT_TRUE(GameManager1::gamePaused);
  Seconds(0.3);
  EXPECT_LT(AmountText().color.a, 0.9f);
  Seconds(0.5);
  EXPECT_NEAR(AmountText().color.a, 0, 1e-3);
  EXPECT_NEAR(Amount()->transform().rect().anchoredPosition.y, restY, 1e-3);
  EXPECT_FALSE(GameManager1::gamePaused);
  EXPECT_TRUE(Released());
  EXPECT_TRUE(Obj("HUD/btnVideo")->activeSelf());
  EXPECT_EQ(Stored("coin"), 100);
}

// The quit pop-up over the video reward's pop-up: its No gives back only what the lock
// does not hold, so Home and Settings stay away until the reward ends.
TEST_F(RoomRewardsTest, TheVideoLockHoldsThroughTheQuitPopUp) {
  Enter();
  Press(Obj("HUD/btnVideo"));
  ASSERT_TRUE(Locked());
  backend.Key(tn::Key::Escape);
  Frames(1);
  ASSERT_TRUE(Obj("PopupCanvas/ExitPopUp/ExitPopBg")->activeSelf());
  Press(Obj("PopupCanvas/ExitPopUp/ExitPopBg/No"));
  EXPECT_FALSE(Obj("PopupCanvas/ExitPopUp/ExitPopBg")->activeSelf());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(GameManager1::gamePaused);
  Press(Obj("VideoAdPopUp/Panel/btnNo"));
  EXPECT_TRUE(Released());
  // Without the lock, No gives everything back.
  backend.Key(tn::Key::Escape);
  Frames(1);
  Press(Obj("PopupCanvas/ExitPopUp/ExitPopBg/No"));
  EXPECT_TRUE(Released());
}

TEST_F(RoomRewardsTest, NoAndTheErrorPopUpsGiveNothingAndReleaseTheLock) {
  Enter();
  Press(Obj("HUD/btnVideo"));
  Press(Obj("VideoAdPopUp/Panel/btnNo"));
  EXPECT_FALSE(Obj("VideoAdPopUp")->activeSelf());
  EXPECT_FALSE(GameManager1::gamePaused);
  EXPECT_TRUE(Released());
  EXPECT_TRUE(Obj("HUD/btnVideo")->activeSelf());
  Seconds(4);
  EXPECT_EQ(Stored("CurrentCoinAmount"), 50);

  // Offline, the no-network pop-up takes the yes/no pop-up's place; its OK unlocks.
  RewardedVideoScript* video = engine.FindObjectOfType<RewardedVideoScript>();
  ASSERT_TRUE(video);
  Press(Obj("HUD/btnVideo"));
  engine.device().SetNetworkReachable(false);
  video->ShowRewardedAd();
  Frames(1);
  EXPECT_FALSE(Obj("VideoAdPopUp")->activeSelf());
  Press(Obj("NoInternetPopUp/Panel/btnOk"));
  EXPECT_FALSE(Obj("NoInternetPopUp")->activeSelf());
  EXPECT_FALSE(GameManager1::gamePaused);
  EXPECT_TRUE(Released());

  Press(Obj("HUD/btnVideo"));
  video->RewardFailed();
  Frames(1);
  Press(Obj("NotAvailablePopUp/Panel/btnOk"));
  EXPECT_FALSE(GameManager1::gamePaused);
  EXPECT_TRUE(Released());
  EXPECT_EQ(Stored("CurrentCoinAmount"), 50);
}

TEST_F(RoomRewardsTest, ATappedCoinAddsFiveVanishesAndIsBackNextVisit) {
  Enter();
  auto wins = [&] {
    int n = 0;
    for (const auto& v : audio().voices) n += v.clip == SoundManager::instance->win;
    return n;
  };
  const int before = wins();
  TapObj("Coins/Coin0");
  TapObj("Coins/Coin0");  // a second tap during its flight pays nothing more
  Seconds(0.6);
  EXPECT_EQ(wins(), before + 1) << "one sound";
  EXPECT_FALSE(Obj("Coins/Coin0")->activeSelf());
  Seconds(0.5);
  EXPECT_EQ(Stored("CurrentCoinAmount"), 55);
  EXPECT_EQ(AmountText().text, "+ 5");
  Seconds(1);
  EXPECT_NEAR(AmountText().color.a, 0, 1e-3);
  EXPECT_TRUE(Obj("Coins/Coin1")->activeSelf());

  Enter();
  EXPECT_TRUE(Obj("Coins/Coin0")->activeSelf());
  EXPECT_EQ(Label(), "55");
}

// Every coin pays, however close the taps: a second coin's rising text replaces the
// first one's, not its five coins; coins still rising when the room closes count too.
TEST_F(RoomRewardsTest, CoinsTappedCloseTogetherEachPay) {
  for (double apart : {0.0, 0.1, 0.3, 0.45}) {
    SCOPED_TRACE(apart);
    store->DeleteAll();
    Enter();
    TapObj("Coins/Coin0");
    Seconds(apart);
    TapObj("Coins/Coin1");
    Seconds(2);
    EXPECT_EQ(Stored("CurrentCoinAmount"), 60);
    EXPECT_EQ(Label(), "60");
  }
  store->DeleteAll();
  Enter();
  TapObj("Coins/Coin0");
  TapObj("Coins/Coin1");
  Seconds(0.6);
  engine.scenes().LoadScene("Test");
  Frames(2);
  EXPECT_EQ(Stored("CurrentCoinAmount"), 60);
}

TEST_F(RoomRewardsTest, ACoinIsIgnoredWhileAPopUpHoldsTheRoom) {
  Enter();
  Press(Obj("HUD/btnVideo"));
  // The dimmer covers the room, so reach the coin past it.
  Obj("Coins/Coin1")->GetComponent<CoinGetScript>()->OnMouseDown();
  Seconds(1);
  EXPECT_TRUE(Obj("Coins/Coin1")->activeSelf());
  EXPECT_EQ(Stored("CurrentCoinAmount"), 50);
}

// Damaged scene data or a hand-edited store: no crash, and the reward is still right.
TEST_F(RoomRewardsTest, RewardsHoldWithFewCoinsAndNearTheIntLimit) {
  Enter({{"StarterCoinGiven", 1}, {"CurrentCoinAmount", INT_MAX - 2}});
  CoinCollectionSystem& coins = *CoinCollectionSystem::instance;
  coins.rewardCoins.resize(3);
  coins.ShowOnDisplay(25, true);
  Seconds(2);
  EXPECT_EQ(Stored("CurrentCoinAmount"), INT_MAX);
  EXPECT_EQ(Label(), std::to_string(INT_MAX));

  Enter({{"StarterCoinGiven", 1}, {"CurrentCoinAmount", INT_MIN + 1}});
  CoinCollectionSystem::instance->ShowOnDisplay(5, false);
  Seconds(2);
  EXPECT_EQ(Stored("CurrentCoinAmount"), INT_MIN);
  EXPECT_EQ(AmountText().text, "- 5");
  EXPECT_NEAR(AmountText().color.r, 145 / 255.0f, 1e-4);
  EXPECT_NEAR(AmountText().color.g, 2 / 255.0f, 1e-4);
}
