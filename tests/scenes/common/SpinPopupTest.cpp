// The spin wheel in the "Play" scene: coin and video spins, the once-a-day free spin,
// the landing slot and the prize handed to the reward popup, through real taps.
#include <cmath>
#include <numeric>

#include "meta/common/RewardPopup.h"
#include "meta/shop/CountDownTimeGroup.h"
#include "meta/spin/SpinButtonManager.h"
#include "meta/spin/SpinItem.h"
#include "meta/spin/SpinPopup.h"
#include "platform/ui/Text.h"
#include "scenes/common/ChestPopupBuilder.h"
#include "scenes/common/CommonPopupsBuilder.h"
#include "scenes/common/SpinPopupBuilder.h"
#include "scenes/common/SpinTestFixture.h"
#include "scenes/kit/KitCanvas.h"
#include "shell/ShellAudio.h"

namespace {

using Item = Config::SHOPITEM;

// Takes a spin through its stages in the running game. Open() brings up the wheel through the
// controller, a tap on the coin or video button starts it, Land() waits it out, and closing the
// reward popup credits the prize. The wheel's listSpinDatas holds the prizes as they lie for this
// opening and indexResult the slot it stops on, so tests compare the label, the angle and the
// reward against those two.
class SpinPopupTest : public SpinTestFixture {
 protected:
  SpinPopup* Open() {
    GamePlayManager::instance->OpenSpinPopup();
    // The slots pop in one after another; after 2.3 s they are all up and the buttons can be
    // tapped.
    Seconds(2.3);
    return SpinPopup::instance;
  }
  // The prize label on slot k.
  static SpinItem* Label(SpinPopup* spin, size_t k) {
    // Reopening replaces the labels, so destroyed ones may still hang on the slot; the first live
    // child is the current label, and nullptr means the slot has none.
    for (tn::GameObject* c : spin->listItemsPos[k]->children())
      if (!c->destroyed()) return c->GetComponent<SpinItem>();
    return nullptr;
  }
  // Lets the wheel turn out and the reward popup come up.
  RewardPopup* Land() {
    // The first wait covers the turning, the second the reward popup coming up, so its close
    // button can be tapped on return.
    Seconds(5.2);
    Seconds(1.2);
    return RewardPopup::instance;
  }
  static float Angle(SpinPopup* spin) {
    // fmod keeps the sign of the rotation, so a wheel turned the other way gives a negative rest;
    // -90 becomes 270 and compares with the slot angles.
    float a = std::fmod(spin->spinObj->transform().localRotation(), 360.0f);
    return a < 0 ? a + 360 : a;
  }
};

TEST_F(SpinPopupTest, TheWheelCarriesEightPrizesAndWeightsThatSumToAHundred) {
  Play();
  SpinPopup* spin = Open();
  ASSERT_EQ(spin->listPercents.size(), 8u);
  EXPECT_FLOAT_EQ(std::accumulate(spin->listPercents.begin(), spin->listPercents.end(), 0.0f), 100.0f);
  ASSERT_EQ(spin->listItemsPos.size(), 8u);
  // There have to be at least as many prizes as slots, or some slot would be left without one.
  ASSERT_GE(spin->listDatas.size(), spin->listItemsPos.size());
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Shown(spin->listItemsPos[k])) << "every slot has popped in";
    SpinItem* label = Label(spin, k);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->configItemShopData.shopItemType, spin->listSpinDatas[k].shopItemType);
    EXPECT_EQ(label->txtCountItem->text, "+" + std::to_string(spin->listSpinDatas[k].countItem));
  }
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
  EXPECT_TRUE(GamePlayManager::instance->popups.IsBlockingPopupShown()) << "the idle hint waits";
}

TEST_F(SpinPopupTest, ACoinSpinPaysLandsOnThePickedSlotAndTheRewardIsCreditedOnce) {
  // Exactly one spin's price, so a balance of 0 afterwards proves a single charge.
  Config::SetCoin(Config::SPIN_PRICE);
  StoreLastSpin(Stamp() - 100);
  ShellAudio::CreateAudioObjects();
  Play();
  SpinPopup* spin = Open();
  EXPECT_FALSE(Interactable(spin->btnWatchAds)) << "the free spin was taken 100 s ago";
  int ticksBefore = 0;
  for (auto& c : audio().Clips()) ticksBefore += c == "Sound/spin";
  Press(spin->btnCoin);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Config::GetCoin(), 0);
  EXPECT_EQ(Config::GetSpinLastTime(), Stamp()) << "every spin restarts the free-spin wait as it starts";
  EXPECT_TRUE(spin->isSpin);
  EXPECT_TRUE(Shown(spin->lockGroup)) << "no second tap while it turns";
  auto layout = [spin] {
    std::vector<std::pair<Item, int>> out;
    for (const ConfigItemShopData& d : spin->listSpinDatas) out.emplace_back(d.shopItemType, d.countItem);
    return out;
  };
  // A copy taken while the wheel turns. Opening the popup again must not deal the prizes anew, or
  // the wheel would stop on something other than what was picked.
  const auto turning = layout();
  GamePlayManager::instance->OpenSpinPopup();  // opened again while it turns: nothing moves
  Frames(1);
  EXPECT_EQ(layout(), turning);
  ClockAt(7);
  RewardPopup* reward = Land();
  EXPECT_FALSE(spin->isSpin);
  // Eight slots make 45 degrees each, so slot 3 rests at 135.
  EXPECT_NEAR(Angle(spin), std::fmod(45.0f * static_cast<float>(spin->indexResult), 360.0f), 0.01f);
  // Starting from the negative count cancels the ticks played before the spin: with 2 before and
  // 11 in all, 9 remain.
  int ticks = -ticksBefore;
  for (auto& c : audio().Clips()) ticks += c == "Sound/spin";
  EXPECT_GE(ticks, 8) << "a tick for each sector passed";

  ASSERT_TRUE(reward && Shown(tn::Ref<tn::GameObject>(reward->gameObject())));
  ASSERT_EQ(reward->listDatas.size(), 1u);
  const ConfigItemShopData prize = spin->listSpinDatas[static_cast<size_t>(spin->indexResult)];
  EXPECT_EQ(reward->listDatas[0].shopItemType, prize.shopItemType);
  EXPECT_EQ(reward->listDatas[0].countItem, prize.countItem);
  // The prize is random, so the counts are noted before the reward is closed, and gained() gives
  // the expected rise for the one item won and 0 for the others.
  int undo = Boosters(Config::ITEMHELP_TYPE::UNDO), suggest = Boosters(Config::ITEMHELP_TYPE::SUGGEST),
      shuffle = Boosters(Config::ITEMHELP_TYPE::SHUFFLE);
  Press(reward->btnClose);
  // The second tap arrives while the popup is still hiding; Press would fail if the button had
  // already left the screen. It must not credit the prize again.
  Press(reward->btnClose);
  Seconds(0.6);
  auto gained = [&](Item t) { return prize.shopItemType == t ? prize.countItem : 0; };
  EXPECT_EQ(Config::GetCoin(), gained(Item::COIN)) << "credited once";
  EXPECT_EQ(Boosters(Config::ITEMHELP_TYPE::UNDO), undo + gained(Item::UNDO));
  EXPECT_EQ(Boosters(Config::ITEMHELP_TYPE::SUGGEST), suggest + gained(Item::SUGGEST));
  EXPECT_EQ(Boosters(Config::ITEMHELP_TYPE::SHUFFLE), shuffle + gained(Item::SHUFFLE));
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_TRUE(spin->gameObject()->activeSelf()) << "the wheel stays open";
  EXPECT_FALSE(Shown(spin->lockGroup));

  Press(spin->btnClose);
  Seconds(0.6);
  EXPECT_FALSE(spin->gameObject()->activeSelf());
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(SpinPopupTest, OneCoinShortToastsAndOpensTheShopWithoutPaying) {
  Config::SetCoin(Config::SPIN_PRICE - 1);
  Play();
  SpinPopup* spin = Open();
  int shops = 0;
  // The hook is swapped for a counter, so the request for the shop is seen without the shop
  // opening.
  GamePlayManager::instance->popups.OpenShopPopup = [&shops] { ++shops; };
  Press(spin->btnCoin);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Coin!"});
  EXPECT_EQ(shops, 1);
  EXPECT_EQ(Config::GetCoin(), Config::SPIN_PRICE - 1);
  EXPECT_FALSE(spin->isSpin);
}

// The free spin runs on UTC seconds: strictly more than a day after the last spin.
TEST_F(SpinPopupTest, TheVideoSpinNeedsMoreThanADaySinceTheLastSpin) {
  struct Case {
    const char* what;
    std::string stored;
    bool ready;
  };
  const int64_t now = Stamp();
  // The limit is strict: 86401 s since the last spin is enough, 86400 s is not. Text that is no
  // number reads like the fresh "0", and a stamp ahead of the clock is pulled back to now.
  for (const Case& c : {Case{"fresh install", "0", true}, Case{"a day and a second ago", std::to_string(now - 86401), true},
                        Case{"exactly a day ago", std::to_string(now - 86400), false},
                        Case{"an hour ago", std::to_string(now - 3600), false},
                        Case{"not a number: reads as never", "yesterday", true},
                        Case{"in the future: counts from now", std::to_string(now + 500000000), false}}) {
    SCOPED_TRACE(c.what);
    StoreLastSpin(c.stored);
    EXPECT_EQ(SpinPopup::FreeSpinReady(), c.ready);
    EXPECT_EQ(SpinPopup::NextFreeSpinTime(), std::min(Config::GetSpinLastTime(), now) + Config::TIME_SPIN);
  }
  // A damaged future stamp waits one day from now, not years.
  EXPECT_EQ(Config::GetSpinLastTime(), now);
  ClockAt(86400);
  EXPECT_FALSE(SpinPopup::FreeSpinReady());
  ClockAt(86401);
  // Ready a day and a second later means the corrected stamp was kept. If it were pulled back to
  // the current time on every read, the wait would start over each time and never end.
  EXPECT_TRUE(SpinPopup::FreeSpinReady());
}

TEST_F(SpinPopupTest, AVideoSpinIsFreeOnceAndAFailedVideoSpinsNothing) {
  auto ads = MakeFakeAds(true);
  StoreLastSpin(Stamp() - 86401);
  Config::SetCoin(40);
  Play();
  SpinPopup* spin = Open();
  ASSERT_TRUE(Interactable(spin->btnWatchAds));
  Press(spin->btnWatchAds);
  // The button goes off with the tap itself, before the video has ended, so one free spin cannot
  // be asked for twice.
  EXPECT_FALSE(Interactable(spin->btnWatchAds));
  EXPECT_TRUE(Shown(spin->lockGroup)) << "the blocker is up while the video plays";
  WatchVideo(*ads);
  EXPECT_TRUE(spin->isSpin);
  RewardPopup* reward = Land();
  Press(reward->btnClose);
  Seconds(0.6);
  EXPECT_EQ(Config::GetSpinLastTime(), Stamp());
  // The prize may itself be coins, so the balance can rise above 40 but must not fall below it.
  EXPECT_GE(Config::GetCoin(), 40) << "nothing paid";

  // Reopened the same day: the video spin is gone until tomorrow.
  Press(spin->btnClose);
  Seconds(0.6);
  Open();
  EXPECT_FALSE(Interactable(spin->btnWatchAds));

  // A video that fails: the blocker goes, no spin, the button stays off this opening.
  ClockAt(86401);
  Press(spin->btnClose);
  Seconds(0.6);
  // The fill is turned off before the load is asked for, so the new load reports failure; the
  // frames after it let that arrive before the wheel opens. The video button is still on then, as
  // it follows the day and not the video.
  ads->fill = false;
  ads->video.reset();
  MobAdsNetwork::instance->CreateAndLoadRewardedAd();
  Frames(3);
  Open();
  ASSERT_TRUE(Interactable(spin->btnWatchAds));
  Press(spin->btnWatchAds);
  Frames(3);
  EXPECT_FALSE(spin->isSpin);
  EXPECT_FALSE(Shown(spin->lockGroup));
  EXPECT_FALSE(Interactable(spin->btnWatchAds));
  // The stored time is still that of the first spin, a day behind the clock set above, so the
  // failed video cost the player nothing.
  EXPECT_EQ(Config::GetSpinLastTime(), Stamp()) << "no spin was made";
}

// A coin spin while the free spin is ready uses up the day: the open wheel's video
// button goes off with it, so no free spin follows at once.
TEST_F(SpinPopupTest, ACoinSpinTakesTheOpenWheelsFreeSpinWithIt) {
  StoreLastSpin(Stamp() - 86401);
  Config::SetCoin(Config::SPIN_PRICE);
  Play();
  SpinPopup* spin = Open();
  ASSERT_TRUE(Interactable(spin->btnWatchAds));
  Press(spin->btnCoin);
  RewardPopup* reward = Land();
  EXPECT_FALSE(Interactable(spin->btnWatchAds));
  Press(reward->btnClose);
  Seconds(0.6);
  EXPECT_TRUE(spin->gameObject()->activeSelf());
  // Closing the reward frees the wheel for another spin but must not switch the video button back
  // on.
  EXPECT_FALSE(Interactable(spin->btnWatchAds));
  Press(spin->btnWatchAds);
  EXPECT_FALSE(spin->isSpin);
}

TEST_F(SpinPopupTest, ReopeningReplacesEveryLabelAndTheSameSeedRepeatsTheWheel) {
  Play();
  SpinPopup* spin = Open();
  std::vector<ConfigItemShopData> first = spin->listSpinDatas;
  bool moved = false;
  // A shuffle can deal the same layout twice by chance, so up to six reopenings are tried and one
  // changed slot is enough. Each of them also checks that no old label was left behind.
  for (int i = 0; i < 6 && !moved; ++i) {
    Press(spin->btnClose);
    Seconds(0.6);
    Open();
    for (size_t k = 0; k < 8; ++k) {
      int live = 0;
      for (tn::GameObject* c : spin->listItemsPos[k]->children()) live += !c->destroyed();
      ASSERT_EQ(live, 1) << "slot " << k << " holds one label";
      moved |= spin->listSpinDatas[k].countItem != first[k].countItem ||
               spin->listSpinDatas[k].shopItemType != first[k].shopItemType;
    }
  }
  EXPECT_TRUE(moved) << "prizes change slots between openings";

  // Seeding right before the opening makes the dealing of the prizes and the pick of the slot
  // repeat. The returned pair covers both: the slot landed on, and the prize count dealt to slot
  // 0.
  auto run = [&] {
    engine.random().Seed(99);
    Config::SetCoin(1000);
    spin->OpenSpinPopup();
    Seconds(2.3);
    Press(spin->btnCoin);
    Land();
    return std::make_pair(spin->indexResult, spin->listSpinDatas[0].countItem);
  };
  auto a = run();
  // The reward popup from the first run has to be gone before the second, or it would still be in
  // the way of the coin button.
  Press(RewardPopup::instance->btnClose);
  Seconds(0.6);
  EXPECT_EQ(run(), a);
}

TEST_F(SpinPopupTest, TheSpinButtonCountsDownAndWigglesOnceTheDayHasPassed) {
  // 100 s short of a full day since the last spin, which the button shows as 00:01:40.
  StoreLastSpin(Stamp() - 86400 + 100);
  Config::SetCoin(500);
  Play();
  tn::GameObject* hud = SpinPopup::instance->gameObject()->parent();
  ASSERT_NE(hud, nullptr);
  SpinButtonManager* button = BuildSpinButton(hud, {-300, -700});
  Frames(2);
  EXPECT_TRUE(Shown(tn::Ref<tn::GameObject>(button->countDownTimeGroup->gameObject())));
  EXPECT_EQ(button->countDownTimeGroup->timeTxt->text, "00:01:40");
  EXPECT_FALSE(button->sequence_SpinButton.IsActive());
  EXPECT_TRUE(Interactable(button->buttonSpin)) << "the button always opens the wheel";

  // Exactly a day after the last spin the button already wiggles, the wheel's
  // video button is not yet usable.
  ClockAt(100);
  Frames(1);
  EXPECT_FALSE(Shown(tn::Ref<tn::GameObject>(button->countDownTimeGroup->gameObject())));
  EXPECT_TRUE(button->sequence_SpinButton.IsActive());
  Press(tn::Ref<tn::GameObject>(button->buttonSpin));
  Seconds(2.3);
  SpinPopup* spin = SpinPopup::instance;
  ASSERT_TRUE(spin->gameObject()->activeSelf());
  EXPECT_FALSE(Interactable(spin->btnWatchAds));

  // A coin spin restarts the countdown at once.
  Press(spin->btnCoin);
  // The wheel is still turning here, so the countdown starts with the spin and does not wait for
  // the prize.
  EXPECT_TRUE(button->CountingDown());
  Land();
  EXPECT_TRUE(button->CountingDown());
  EXPECT_FALSE(button->sequence_SpinButton.IsActive());
  // The tap and Land() take about 6.7 s, which the tolerance of 10 allows for.
  EXPECT_NEAR(button->countDownTimeGroup->countTime, 86400, 10) << "a full day from the spin";
}

// A scene without the game controller (as the menu is): the builders work on their own.
TEST_F(SpinPopupTest, OutsideThePlaySceneTheWheelHandsItsPrizeToTheScenesRewardPopup) {
  engine.scenes().Register("Bare", [](tn::Scene& scene) {
    tn::GameObject* canvas = Kit::Canvas(scene, "PopupCanvas", tn::Orientation::Portrait, 10);
    BuildSpinButton(canvas, {0, -700});
    BuildSpinPopup(canvas);
    BuildRewardPopup(canvas);
    PopupCommon::BuildToastHost(scene);
  });
  // The spin leaves 10 coins, so the final balance is 10, or 10 plus the prize when that is coins.
  Config::SetCoin(Config::SPIN_PRICE + 10);
  engine.scenes().LoadScene("Bare");
  Frames(2);
  ASSERT_EQ(GamePlayManager::instance, nullptr);
  SpinPopup* spin = SpinPopup::instance;
  tn::Ref<tn::GameObject> button(spin->gameObject()->parent()->Find("SpinButton"));
  Press(button);
  Seconds(2.3);
  Press(spin->btnCoin);
  RewardPopup* reward = Land();
  ASSERT_TRUE(reward->gameObject()->activeSelf());
  // Copied before the popup closes, so the check below does not depend on what the popup does with
  // its list. at() throws on an empty list instead of reading past it.
  const ConfigItemShopData prize = reward->listDatas.at(0);
  Press(reward->btnClose);
  Seconds(0.6);
  EXPECT_EQ(Config::GetCoin(), 10 + (prize.shopItemType == Item::COIN ? prize.countItem : 0));
  Press(spin->btnClose);
  Seconds(0.6);
  EXPECT_FALSE(spin->gameObject()->activeSelf());
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

}  // namespace
