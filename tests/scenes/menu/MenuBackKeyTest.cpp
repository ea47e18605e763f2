// The back key (Escape) on the "Menu" scene: it closes the topmost of the menu's popups
// that has a close or no-thanks button, leaves alone one that has none, and with no
// popup open it does nothing at all (the menu is the tile game's home: nothing to go
// back to, and no quit is asked for).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/common/BackKey.h"
#include "meta/menu/MenuManager.h"
#include "meta/spin/SpinPopup.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "scenes/FakeAds.h"
#include "scenes/BackKeyFixture.h"
#include "scenes/menu/MenuScene.h"
#include "shell/ConfigItemShopData.h"

namespace {

class MenuBackKeyTest : public BackKeyFixture {
 protected:
  MenuBackKeyTest() {
    RegisterMenuScene(engine);
    store->SetInt(Config::CURR_LEVEL, 12);
    store->SetInt("chest_countStar", 15);
    Reload();
    engine.scenes().LoadScene("Menu");
    Frames(1);
    Seconds(1.5);
  }

  MenuManager* Menu() { return MenuManager::instance; }
};

TEST_F(MenuBackKeyTest, WithNoPopupOpenItDoesNothing) {
  const int coins = Config::currCoin;
  Back();
  Back();
  EXPECT_EQ(engine.scenes().activeName(), "Menu");
  EXPECT_EQ(Topmost(), "");
  EXPECT_FALSE(engine.device().quitRequested());
  EXPECT_EQ(Config::currCoin, coins);
  // The menu still answers its buttons.
  Press(Menu()->btnSetting);
  Seconds(0.5);
  EXPECT_EQ(Topmost(), "SettingPopup");
}

TEST_F(MenuBackKeyTest, EachPopupOpenedFromTheMenuClosesOrStays) {
  auto ads = MakeFakeAds(true);
  struct Case {
    const char* popup;
    std::function<void()> open;
    bool closes;
    double wait = 1.5;
  };
  const Case cases[] = {
      {"SettingPopup", [this] { Press(Menu()->btnSetting); }, true},
      {"LevelPopup", [this] { Press(Menu()->btnLevel); }, true},
      {"RatePopup", [this] { Menu()->OpenRatePopup(); }, true},
      {"ShopPopup2", [this] { Press(Menu()->btnShop); }, true},
      // The wheel shows its close button last, 2.2 s in.
      {"SpinPopup", [this] { Press(Menu()->btnSpin); }, true, 2.5},
      // The full chest opens from its button; its way out shows late in its sequence.
      {"ChestPopup", [this] { Press(Menu()->btnChest); }, true, 10.0},
      // "Collect" takes the prize: the back key leaves it to the player.
      {"RewardPopup", [this] { Menu()->OpenRewardPopup({ConfigItemShopData{}}, false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open();
    Seconds(c.wait);
    ASSERT_EQ(Topmost(), c.popup);
    Back();
    EXPECT_EQ(Topmost(), c.closes ? "" : c.popup);
    EXPECT_EQ(engine.scenes().activeName(), "Menu");
  }
}

TEST_F(MenuBackKeyTest, ItClosesOnlyTheTopmostOfTwo) {
  // Short of coins for a spin, the wheel sends the player to the shop over it.
  Config::SetCoin(10);
  Press(Menu()->btnSpin);
  Seconds(2.5);
  Press(SpinPopup::instance->btnCoin);
  Seconds(1.0);
  ASSERT_EQ(Topmost(), "ShopPopup2");
  Back();
  EXPECT_EQ(Topmost(), "SpinPopup");
  Back();
  EXPECT_EQ(Topmost(), "");
}

TEST_F(MenuBackKeyTest, TheChestStaysWhileItsWayOutIsNotShownYet) {
  auto ads = MakeFakeAds(true);
  Press(Menu()->btnChest);
  Seconds(1.0);
  ASSERT_EQ(Topmost(), "ChestPopup");
  Back();
  EXPECT_EQ(Topmost(), "ChestPopup");
  Seconds(9.0);
  Back();
  EXPECT_EQ(Topmost(), "");
}

}  // namespace
