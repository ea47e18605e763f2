// The star chest in the "Play" scene: the chest button's states, opening at the
// threshold, rewards credited once by video or forfeited, through real taps.
#include "meta/chest/ChestPopup.h"
#include "meta/chest/StarChestButton.h"
#include "platform/ui/Image.h"
#include "scenes/common/ChestPopupBuilder.h"
#include "scenes/common/SpinTestFixture.h"

namespace {

class ChestPopupTest : public SpinTestFixture {
 protected:
  // Puts the button on the popup's own canvas, so Play() must have loaded the scene first: without
  // it there is no ChestPopup instance to ask. The frames and the 0.3 s let the button settle
  // before a test reads or taps it.
  StarChestButton* ChestButton() {
    tn::GameObject* canvas = ChestPopup::instance->gameObject()->parent();
    StarChestButton* b = BuildStarChestButton(canvas, {300, -700});
    Frames(2);
    Seconds(0.3);
    return b;
  }
  // The coins and the three boosters are taken together, so a reward credited to the wrong kind
  // fails as well as a missing one.
  struct Held {
    int coin, undo, suggest, shuffle;
  };
  static Held Now() {
    return {Config::GetCoin(), Boosters(Config::ITEMHELP_TYPE::UNDO), Boosters(Config::ITEMHELP_TYPE::SUGGEST),
            Boosters(Config::ITEMHELP_TYPE::SHUFFLE)};
  }
  // What the chest's rewards add to what was held.
  static Held Plus(Held h, const std::vector<ConfigItemShopData>& rewards) {
    // Entries of the same kind add up: two COIN entries of 10 and 20 raise coin by 30. The
    // snapshot is passed by value, so the caller's own copy stays as it was.
    for (const ConfigItemShopData& d : rewards) {
      switch (d.shopItemType) {
        case Config::SHOPITEM::COIN: h.coin += d.countItem; break;
        case Config::SHOPITEM::UNDO: h.undo += d.countItem; break;
        case Config::SHOPITEM::SUGGEST: h.suggest += d.countItem; break;
        case Config::SHOPITEM::SHUFFLE: h.shuffle += d.countItem; break;
      }
    }
    return h;
  }
  // Uses EXPECT rather than ASSERT, so one run reports each count that differs.
  static void ExpectHeld(Held want) {
    Held got = Now();
    EXPECT_EQ(got.coin, want.coin);
    EXPECT_EQ(got.undo, want.undo);
    EXPECT_EQ(got.suggest, want.suggest);
    EXPECT_EQ(got.shuffle, want.shuffle);
  }
};

TEST_F(ChestPopupTest, FourteenStarsWaitFifteenPulseAndOpenAnEmptiedChest) {
  // Both sides of the threshold go through the same steps, and the scene is loaded anew for each
  // count. At 14 the bar stands at 14 / 15 = 0.933.
  for (int stars : {14, 15}) {
    SCOPED_TRACE(stars);
    Config::SetChestCountStar(stars);
    Play();
    StarChestButton* button = ChestButton();
    const bool full = stars == Config::CHEST_STAR_MAX;
    EXPECT_EQ(Widget::GetText(button->txtChest.get()), std::to_string(stars) + "/15");
    EXPECT_NEAR(button->imgChest->fillAmount(), stars / 15.0f, 1e-4);
    EXPECT_EQ(Interactable(button->btnChest), full);
    button->SetAnimation();
    Seconds(0.15);
    EXPECT_EQ(button->btnChest->transform().localScale().x > 1.01f, full) << "only a full chest pulses";

    // Press checks that the button is on screen, not that it is interactable, so with 14 stars a
    // real tap lands on the disabled button and must change nothing.
    Press(button->btnChest);
    ChestPopup* chest = ChestPopup::instance;
    EXPECT_EQ(chest->gameObject()->activeSelf(), full);
    EXPECT_EQ(Config::GetChestCountStar(), full ? 0 : 14) << "opening empties the chest first";
    if (!full) continue;
    EXPECT_EQ(Widget::GetText(button->txtChest.get()), "0/15");
    EXPECT_FLOAT_EQ(button->imgChest->fillAmount(), 0);
    EXPECT_FALSE(Interactable(button->btnChest));
    EXPECT_FLOAT_EQ(button->btnChest->transform().localScale().x, 1) << "the pulse stopped";
  }
}

TEST_F(ChestPopupTest, AWatchedVideoCreditsTheChestOnceAndRefreshesTheBoosterCounts) {
  auto ads = MakeFakeAds(true);
  Config::SetChestCountStar(15);
  Play();
  Press(ChestButton()->btnChest);
  ChestPopup* chest = ChestPopup::instance;
  EXPECT_FALSE(Shown(chest->btnWatchAds)) << "the chest flies in first";
  Seconds(3.4);
  ASSERT_TRUE(Shown(chest->btnWatchAds));
  EXPECT_TRUE(Interactable(chest->btnWatchAds));
  EXPECT_FALSE(Shown(chest->btnClose)) << "closing comes later";
  int labels = 0;
  // A destroyed label can still be among the children, so both conditions count; the bool adds 0
  // or 1.
  for (tn::GameObject* c : chest->contentReward->children()) labels += c->activeSelf() && !c->destroyed();
  EXPECT_EQ(labels, static_cast<int>(chest->listDatas.size()));

  // Worked out before the video, because afterwards Now() would already hold the rewards.
  const Held want = Plus(Now(), chest->listDatas);
  Press(chest->btnWatchAds);
  EXPECT_TRUE(Shown(chest->lockGroup));
  WatchVideo(*ads);
  ExpectHeld(want);
  chest->Complete();  // a network that reports twice pays once
  ExpectHeld(want);
  EXPECT_EQ(Widget::GetText(GamePlayManager::instance->txtSuggestCount.get()), std::to_string(want.suggest));
  Seconds(0.8);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  EXPECT_EQ(Config::GetChestCountStar(), 0);
}

TEST_F(ChestPopupTest, WithoutAVideoTheChestCanOnlyBeClosedAndGrantsNothing) {
  MakeFakeAds(false);
  Config::SetChestCountStar(15);
  Play();
  Press(ChestButton()->btnChest);
  ChestPopup* chest = ChestPopup::instance;
  const Held before = Now();
  Seconds(3.4);
  EXPECT_TRUE(Shown(chest->btnWatchAds));
  EXPECT_FALSE(Interactable(chest->btnWatchAds));
  // The close button comes later than the video button: it is tapped about 6.6 s after the chest
  // opened.
  Seconds(3.2);
  Press(chest->btnClose);
  Seconds(0.8);
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  ExpectHeld(before);
  EXPECT_EQ(Config::GetChestCountStar(), 0);
}

TEST_F(ChestPopupTest, AFailedVideoKeepsTheChestOpenForAnotherTry) {
  auto ads = MakeFakeAds(true);
  Config::SetChestCountStar(15);
  Play();
  Press(ChestButton()->btnChest);
  ChestPopup* chest = ChestPopup::instance;
  const Held before = Now();
  Seconds(3.4);
  Press(chest->btnWatchAds);
  // Stops here on failure, since the next step dereferences the video.
  ASSERT_TRUE(ads->video && ads->video->shown);
  ads->video->Close();  // closed before the end: no reward
  Frames(3);
  ExpectHeld(before);
  EXPECT_FALSE(Shown(chest->lockGroup));
  EXPECT_TRUE(Shown(tn::Ref<tn::GameObject>(chest->popup)));
  EXPECT_TRUE(Interactable(chest->btnWatchAds)) << "the video button can be pressed again";
  Seconds(0.5);
  // A FakeVideo cannot be shown twice, so this second try needs the video that was loaded after
  // the first one closed.
  Press(chest->btnWatchAds);
  WatchVideo(*ads);
  // The snapshot dates from before the failed try, so this also shows that the two tries together
  // paid once.
  ExpectHeld(Plus(before, chest->listDatas));
}

}  // namespace
