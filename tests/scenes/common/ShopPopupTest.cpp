// The booster shop and the booster popups of the "Play" scene through the real pointer
// path: the controller opens them, taps reach their kit buttons inside the list.
#include <gtest/gtest.h>

#include "meta/common/ItemNotification.h"
#include "meta/common/Menu_CoinGroup.h"
#include "meta/common/NotificationPopup.h"
#include "meta/shop/BuyItemPopup.h"
#include "meta/shop/FreeItemPopup.h"
#include "meta/shop/ItemShop.h"
#include "meta/shop/ItemShop_FreeCoin.h"
#include "meta/shop/ItemShop_VideoCoin.h"
#include "meta/shop/ShopPopup2.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/FakeAds.h"
#include "scenes/SceneFixture.h"
#include "scenes/play/PlayScene.h"
#include "shell/KwUIView.h"
#include "shell/ShellFixture.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

namespace {

using State = Config::GAME_STATE;
using Booster = Config::ITEMHELP_TYPE;

// 2026-03-10 12:00 UTC and a day later.
constexpr int64_t kDay1 = 1773144000;
// Exactly 86400 s on, so the hour stays noon UTC and just the date changes.
constexpr int64_t kDay2 = kDay1 + 86400;

// Brings the "Play" scene to a running game on a pinned clock, then works the shop as a player
// does. Play() comes first, because the shop, the offers and the balance are found through
// instances that the scene sets up; balances and booster counts are mostly stored before it.
// OpenShop() and CloseShop() wait out the panel's animation, and Entry() and Toasts() read what
// the list and the toast host hold.
class ShopPopupTest : public SceneFixture {
 protected:
  ShopPopupTest() {
    RegisterPlayScene(engine);
    for (const char* k : {Config::TUT_1, Config::TUT_2, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
    // The gift's day stamp and its countdown depend on the clock, so it is held at noon and moved
    // by hand where a test needs another time.
    TimeStamps::SetNowForTest(kDay1);
  }
  // The instance is static and MakeFakeAds puts its object in the root that survives scene loads;
  // clearing the pointer keeps a later test from starting with this one's network.
  ~ShopPopupTest() override { MobAdsNetwork::instance = nullptr; }

  void Play() {
    store->SetInt(Config::CURR_LEVEL, 9);
    engine.scenes().LoadScene("Play");
    Frames(2);
    // The wait is bounded at 600 frames, so a game that fails to start ends in the assertion below
    // and not in an endless loop.
    for (int i = 0; i < 600 && Config::gameState != State::PLAYING; ++i) Frames(1);
    ASSERT_EQ(Config::gameState, State::PLAYING);
    Seconds(0.8);
  }
  GamePlayManager* Game() { return GamePlayManager::instance; }
  ShopPopup2* Shop() { return ShopPopup2::instance; }
  // Opens the shop from the balance's add button, as a player would.
  void OpenShop() {
    // Press returns about 0.3 s after the tap, while the panel is still coming in. The further 0.6
    // s lets it finish and drop its blocker, without which the next tap would not reach an entry.
    Press(Menu_CoinGroup::instance->btnAddCoin);
    Seconds(0.6);
    ASSERT_TRUE(Shop()->IsShown());
    ASSERT_FALSE(Shown(Shop()->lockGroup)) << "the shop takes taps once it has shown";
  }
  void CloseShop() {
    Press(Shop()->btnClose);
    Seconds(0.4);
    ASSERT_FALSE(Shop()->IsShown());
  }
  // Looks the entry up by object name under the list's content. It gives nullptr both for an
  // unknown name and for an object without the component, so callers assert the result before
  // using it.
  template <class T>
  T* Entry(const std::string& name) {
    tn::GameObject* o = Shop()->scrollView->content->Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // An empty reference counts as not shown, and so does an active object under an inactive parent.
  bool Shown(const tn::Ref<tn::GameObject>& o) { return o && o->activeInHierarchy(); }
  std::vector<std::string> Toasts() {
    // Texts come in child order. Destroyed rows are skipped, so a test sees just the toasts that
    // are still live; comparing the whole list also catches an extra one.
    std::vector<std::string> out;
    for (tn::GameObject* c : NotificationPopup::instance->gameObject()->children())
      if (auto* item = c->GetComponent<ItemNotification>(); item && !c->destroyed()) out.push_back(item->txtContent->text);
    return out;
  }
  // Lets the toasts of one step leave before the next.
  void ClearToasts() { Seconds(1.0); }
};

TEST_F(ShopPopupTest, APackSellsForExactlyItsPriceAndNotForLess) {
  struct Case {
    int balance;
    const char* toast;
    int coinsAfter;
    int undoAfter;
  };
  // The two rows sit on either side of the price of 80. With 80 coins the balance goes to 0 and
  // the undo count from 2 to 2 + 3 = 5; with 79 both stay as they were. Each row sets its counts
  // before Play() loads the scene afresh.
  for (Case c : {Case{80, "Buy Success!", 0, 5}, Case{79, "Not enough Coin!", 79, 2}}) {
    SCOPED_TRACE(c.balance);
    Config::SetCount_ItemHelp(Booster::UNDO, 2);
    Config::SetCoin(c.balance);
    Play();
    OpenShop();
    ItemShop* pack = Entry<ItemShop>("ItemShop_Undo3");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->txtCounItem->text, "x3");
    EXPECT_EQ(pack->txtPrice->text, "80");
    Press(pack->btnBuy);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
    // The balance is checked in memory, in the store and on the label, since a purchase has to
    // change all three together.
    EXPECT_EQ(Config::currCoin, c.coinsAfter);
    EXPECT_EQ(store->GetInt(Config::COIN, -1), c.coinsAfter);
    EXPECT_EQ(store->GetInt("UNDO", -1), c.undoAfter);
    EXPECT_EQ(Menu_CoinGroup::instance->txtCoin->text, std::to_string(c.coinsAfter));
    EXPECT_TRUE(Shop()->IsShown()) << "the shop stays open";
    EXPECT_EQ(Config::gameState, State::PLAYING) << "the shop does not change the game state";
  }
}

TEST_F(ShopPopupTest, LoadMoreRevealsTheLargePacksUntilTheNextOpening) {
  Play();
  EXPECT_FALSE(Game()->popups.IsBlockingPopupShown());
  OpenShop();
  EXPECT_TRUE(Game()->popups.IsBlockingPopupShown()) << "the idle hint waits while the shop is open";
  ASSERT_EQ(Shop()->listLoadMore_ItemShops.size(), 3u);
  for (auto& e : Shop()->listLoadMore_ItemShops) EXPECT_FALSE(Shown(e));
  tn::RectLayout& content = Shop()->scrollView->content->transform().rect();
  // Taken before the large packs are revealed, as the measure for both the growth below and the
  // return to the short list after reopening.
  const float shortList = content.sizeDelta.y;

  Press(Shop()->btnLoadMores);
  Frames(1);
  for (auto& e : Shop()->listLoadMore_ItemShops) EXPECT_TRUE(Shown(e));
  EXPECT_FALSE(Shown(Shop()->loadMoreObj));
  EXPECT_GT(content.sizeDelta.y, shortList) << "the list grows to hold them";
  // A large pack is reached by scrolling and bought with a tap.
  Config::SetCoin(1000);
  // 0 is the bottom of the list and 1 the top. The frame after it lets the content move before
  // Press works out where the button is on screen.
  Shop()->scrollView->SetVerticalNormalizedPosition(0);
  Frames(1);
  Press(Entry<ItemShop>("ItemShop_Shuffle10")->btnBuy);
  // The fresh count of 4 plus the pack's 10 gives 14, and the pack's price of 250 leaves 750 of
  // the 1000 coins.
  EXPECT_EQ(store->GetInt("SHUFFLE", -1), 14);
  EXPECT_EQ(Config::currCoin, 750);

  CloseShop();
  EXPECT_FALSE(Game()->popups.IsBlockingPopupShown());
  OpenShop();
  for (auto& e : Shop()->listLoadMore_ItemShops) EXPECT_FALSE(Shown(e));
  EXPECT_TRUE(Shown(Shop()->loadMoreObj));
  EXPECT_FLOAT_EQ(Shop()->scrollView->verticalNormalizedPosition(), 1) << "back at the top";
  EXPECT_FLOAT_EQ(content.sizeDelta.y, shortList);
}

TEST_F(ShopPopupTest, TheDailyGiftIsTakenOncePerCalendarDay) {
  Config::SetCoin(10);
  Play();
  OpenShop();
  ItemShop_FreeCoin* gift = Entry<ItemShop_FreeCoin>("ItemShop_FreeCoin");
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->txtCounItem->text, "50");
  ASSERT_TRUE(Widget::Interactable(gift->btnBuy.get()));
  Press(gift->btnBuy);
  EXPECT_EQ(Config::currCoin, 60);
  EXPECT_EQ(store->GetInt(Config::COIN, -1), 60);
  // What is stored is the day of the claim, not its second, so the gift returns with the next date
  // and not 24 hours later.
  EXPECT_EQ(store->GetInt(Config::DAILY_FREECOIN, 0), TimeStamps::DayStamp(kDay1));
  Seconds(0.5);
  EXPECT_FALSE(Widget::Interactable(gift->btnBuy.get()));
  EXPECT_LT(gift->btnBuy->GetComponent<tn::Image>()->color.r, 1) << "the spent gift looks spent";
  // Press checks only that the button is on screen, so it can tap one that is switched off; the
  // balance has to stay at 60.
  Press(gift->btnBuy);
  EXPECT_EQ(Config::currCoin, 60) << "a tap on the spent gift gives nothing";

  CloseShop();
  OpenShop();
  EXPECT_FALSE(Widget::Interactable(gift->btnBuy.get())) << "the same day";
  // Past midnight the button stays as it is until the entry shows again.
  TimeStamps::SetNowForTest(kDay2);
  // Moving the clock alone changes nothing on the button: the entry compares the day when it is
  // shown, which is why the shop is closed and opened again next.
  Frames(1);
  EXPECT_FALSE(Widget::Interactable(gift->btnBuy.get()));
  CloseShop();
  OpenShop();
  EXPECT_TRUE(Widget::Interactable(gift->btnBuy.get()));
  Press(gift->btnBuy);
  EXPECT_EQ(Config::currCoin, 110);
}

TEST_F(ShopPopupTest, ATakenGiftSaysClaimedAndCountsDownToMidnight) {
  Play();
  OpenShop();
  ItemShop_FreeCoin* gift = Entry<ItemShop_FreeCoin>("ItemShop_FreeCoin");
  ASSERT_TRUE(gift && gift->txtNext);
  auto label = [&] { return gift->btnBuy->Find("Label")->GetComponent<tn::Text>()->text; };
  EXPECT_EQ(label(), "Free");
  EXPECT_FALSE(Shown(gift->txtNext.get()->gameObject()));
  Press(gift->btnBuy);
  // Worked out while the clock still stands at kDay1, before the loop moves it. Each row then
  // counts back from this one fixed moment.
  const int64_t midnight = kDay1 + TimeStamps::SecondsToTomorrow();
  struct Case {
    int64_t left;  // seconds to the next local midnight
    const char* next;
  };
  // Whole minutes round up: the line never says a gift is due before it is.
  // The label shows it on two lines, "Next in" over the time.
  for (Case c : {Case{12 * 3600, "Next in\n12h 0m"}, Case{5 * 3600 + 12 * 60 + 30, "Next in\n5h 13m"},
                 Case{3600, "Next in\n1h 0m"}, Case{3541, "Next in\n1h 0m"}, Case{3540, "Next in\n59m"},
                 Case{61, "Next in\n2m"}, Case{60, "Next in\n1m"}, Case{1, "Next in\n1m"}}) {
    SCOPED_TRACE(c.left);
    TimeStamps::SetNowForTest(midnight - c.left);
    Frames(1);
    EXPECT_EQ(label(), "Claimed");
    EXPECT_TRUE(Shown(gift->txtNext.get()->gameObject()));
    EXPECT_EQ(gift->txtNext->text, c.next);
  }
  // Past midnight the open entry keeps its spent button and drops the countdown; shown
  // again, the gift is there to take.
  TimeStamps::SetNowForTest(midnight + 1);
  Frames(1);
  EXPECT_EQ(label(), "Claimed");
  EXPECT_FALSE(Shown(gift->txtNext.get()->gameObject()));
  CloseShop();
  OpenShop();
  EXPECT_EQ(label(), "Free");
  EXPECT_FALSE(Shown(gift->txtNext.get()->gameObject()));
  // This test sets no balance of its own, so the gift is checked as a gain of 50 over whatever is
  // there.
  const int coins = Config::currCoin;
  Press(gift->btnBuy);
  EXPECT_EQ(Config::currCoin, coins + 50);
  Frames(1);
  EXPECT_EQ(label(), "Claimed");
  // The clock is one second past midnight, so 86399 s are left. Rounded up that is 1440 minutes,
  // which is why the line reads 24h and not 23h 59m.
  EXPECT_EQ(gift->txtNext->text, "Next in\n24h 0m");
}

TEST_F(ShopPopupTest, TheVideoEntryRewardsTenTimesADayAndNothingForAFailedVideo) {
  // The network is made before the scene loads and lives on through it, so a video is ready by the
  // time the shop opens.
  auto ads = MakeFakeAds(true);
  Config::SetCoin(0);
  Play();
  OpenShop();
  ItemShop_VideoCoin* video = Entry<ItemShop_VideoCoin>("ItemShop_VideoCoin");
  ASSERT_TRUE(video);
  EXPECT_EQ(video->txtCounItem->text, "x40");
  EXPECT_EQ(video->txtCountVideo->text, "10");

  // Closed before the end: nothing credited, the count stays.
  Press(video->btnBuy);
  EXPECT_TRUE(Shown(video->lockGroup)) << "the shop is blocked while the video runs";
  // Closing without Earn() is how the fake plays a video that was left early.
  ads->video->Close();
  Frames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Claim Reward Fail!"});
  EXPECT_FALSE(Shown(video->lockGroup));
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(video->txtCountVideo->text, "10");
  ClearToasts();

  // Each pass adds 40 coins and takes one video off the count, so the tenth ends at 400 coins and
  // a count of 0. ads->video is replaced by each load, so it has to be read anew after the wait
  // and never kept from the pass before.
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    Frames(2);  // the next video loads
    Press(video->btnBuy);
    ASSERT_TRUE(ads->video->shown);
    // Earn comes before Close, because a close with no reward earned counts as a failed video.
    ads->video->Earn();
    ads->video->Close();
    Frames(2);
    EXPECT_EQ(Config::currCoin, 40 * i);
    EXPECT_EQ(video->txtCountVideo->text, std::to_string(10 - i));
    EXPECT_FALSE(Shown(video->lockGroup));
  }
  Seconds(0.5);
  EXPECT_FALSE(Widget::Interactable(video->btnBuy.get())) << "the tenth reward turns the button off";
  EXPECT_EQ(store->GetInt(Config::COIN, -1), 400);

  TimeStamps::SetNowForTest(kDay2);
  CloseShop();
  OpenShop();
  EXPECT_EQ(video->txtCountVideo->text, "10") << "a new day refills the videos";
  EXPECT_TRUE(Widget::Interactable(video->btnBuy.get()));

  // No video to show.
  tn::GameObject::Destroy(MobAdsNetwork::instance->gameObject());
  Frames(1);
  Press(video->btnBuy);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No Video Available!"});
  EXPECT_FALSE(Shown(video->lockGroup));
  EXPECT_EQ(video->txtCountVideo->text, "10");
}

TEST_F(ShopPopupTest, ARunOutBoosterIsBoughtForThirtyCoinsAndShortCoinsOpenTheShopOverTheOffer) {
  // A count of 0 turns the undo button into the way to the offer, and a balance of exactly one
  // price lets the first purchase pass and the second fail.
  Config::SetCount_ItemHelp(Booster::UNDO, 0);
  Config::SetCoin(Config::COIN_PRICE_ITEM);
  Play();
  Press(Game()->btnUndo);
  EXPECT_EQ(Config::gameState, State::SHOP);
  BuyItemPopup* buy = BuyItemPopup::instance;
  ASSERT_TRUE(buy && buy->IsShown());
  EXPECT_FALSE(Shown(buy->btnWatchAds)) << "the buy button comes after the panel";
  Seconds(1.2);
  EXPECT_TRUE(Shown(buy->btnClose));
  EXPECT_EQ(buy->txtCount->text, "x1 ");
  EXPECT_EQ(buy->txtDes->text, "Tap to recall the first tile in the Display Bar");
  EXPECT_EQ(buy->icon->sprite, buy->sprite_Undo);

  // In this popup btnWatchAds pays with coins; no video is involved.
  Press(buy->btnWatchAds);
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(store->GetInt(Config::COIN, -1), 0);
  EXPECT_EQ(Config::GetCount_ItemHelp(Booster::UNDO), 1) << "exactly one";
  EXPECT_EQ(Widget::GetText(Game()->txtUndoCount.get()), "1") << "the counter redraws";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Buy Success!"});
  EXPECT_TRUE(buy->IsShown()) << "the offer stays open";
  ClearToasts();

  // The first purchase emptied the balance, so this tap buys nothing: it shows the toast and
  // brings up the shop over the offer.
  Press(buy->btnWatchAds);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Coin!"});
  EXPECT_EQ(Config::GetCount_ItemHelp(Booster::UNDO), 1);
  Seconds(0.6);
  ASSERT_TRUE(Shop()->IsShown());
  EXPECT_FALSE(Shown(Shop()->lockGroup));
  EXPECT_GT(Shop()->gameObject()->GetSiblingIndex(), buy->gameObject()->GetSiblingIndex()) << "the shop draws on top";
  EXPECT_TRUE(buy->IsShown());
  CloseShop();
  // Closing the shop leads back to the offer beneath it, so the state must not return to PLAYING
  // until the offer itself is closed.
  EXPECT_EQ(Config::gameState, State::SHOP) << "the offer is still open";

  Press(buy->btnClose);
  Seconds(0.4);
  EXPECT_FALSE(buy->IsShown());
  EXPECT_EQ(Config::gameState, State::PLAYING);
}

TEST_F(ShopPopupTest, TheFreeBoosterIsCreditedOncePerVideoAndAFailedVideoGivesTheButtonsBack) {
  auto ads = MakeFakeAds(true);
  Config::SetCount_ItemHelp(Booster::SUGGEST, 2);
  Play();
  Game()->OpenFreeItemPopup(Booster::SUGGEST);
  EXPECT_EQ(Config::gameState, State::SHOP);
  FreeItemPopup* free = FreeItemPopup::instance;
  ASSERT_TRUE(free && free->IsShown());
  EXPECT_TRUE(Game()->popups.IsBlockingPopupShown());
  Seconds(1.3);
  EXPECT_EQ(free->txtCount->text, "1");
  EXPECT_EQ(free->icon->sprite, free->sprite_Suggest);
  ASSERT_TRUE(Widget::Interactable(free->btnWatchAds.get()));

  // Closed early: the blocker lifts, nothing is credited, the popup stays.
  Press(free->btnWatchAds);
  EXPECT_TRUE(Shown(free->lockGroup));
  // An early close leaves the popup usable, so the same opening can try again with the next video.
  ads->video->Close();
  Frames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Claim Reward Fail!"});
  EXPECT_FALSE(Shown(free->lockGroup));
  EXPECT_TRUE(free->IsShown());
  EXPECT_EQ(Config::GetCount_ItemHelp(Booster::SUGGEST), 2);

  Frames(2);
  Press(free->btnWatchAds);
  ads->video->Earn();
  ads->video->Close();
  Frames(2);
  free->WatchAds_Finished();  // a late second success
  EXPECT_EQ(Config::GetCount_ItemHelp(Booster::SUGGEST), 3) << "one booster per opening";
  // No close tap is needed after a reward: the popup hides itself, and the state changes only at
  // the end of that, within the 0.5 s below.
  EXPECT_EQ(Config::gameState, State::SHOP) << "play resumes once the panel has hidden";
  Seconds(0.5);
  EXPECT_FALSE(free->IsShown());
  EXPECT_EQ(Config::gameState, State::PLAYING);
  EXPECT_EQ(Widget::GetText(Game()->txtSuggestCount.get()), "3");
}

TEST_F(ShopPopupTest, WithoutAVideoTheFreeBoosterCannotBeWatchedAndClosingResumesPlay) {
  // The network is there but reports "no fill", so the popup opens with its watch button off
  // instead of failing after a tap.
  MakeFakeAds(false);
  Play();
  Game()->OpenFreeItemPopup(Booster::SHUFFLE);
  FreeItemPopup* free = FreeItemPopup::instance;
  Seconds(1.3);
  EXPECT_EQ(free->icon->sprite, free->sprite_Shuffle);
  EXPECT_FALSE(Widget::Interactable(free->btnWatchAds.get()));
  Press(free->btnWatchAds);
  EXPECT_FALSE(Shown(free->lockGroup)) << "the off button does nothing";
  Press(free->btnClose);
  Seconds(0.4);
  EXPECT_FALSE(free->IsShown());
  EXPECT_EQ(Config::gameState, State::PLAYING);
  // 4 is the count a fresh store starts with, as this test sets none.
  EXPECT_EQ(Config::GetCount_ItemHelp(Booster::SHUFFLE), 4);
}

}  // namespace
