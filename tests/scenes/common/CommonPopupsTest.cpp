// The settings popup, the rating prompt and the toasts, on a scene of their own, with
// taps through the real pointer path.
#include <gtest/gtest.h>

#include "ads/AdsSettings.h"
#include "meta/common/ItemNotification.h"
#include "meta/common/NotificationPopup.h"
#include "meta/menu/RatePopup.h"
#include "meta/menu/SettingPopup.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneFixture.h"
#include "scenes/common/CommonPopupsBuilder.h"
#include "scenes/kit/KitCanvas.h"
#include "shell/ShellFixture.h"
#include "shell/kit/Widget.h"

namespace {

// A scene holding just the two popups and the toast host, so each test reaches them through their
// static instances with no menu or game controller behind them. A test opens a popup by calling
// it, lets time pass for its animation, taps its buttons, then reads the store, the sprites and
// the live toasts.
class PopupCommonTest : public SceneFixture {
 protected:
  PopupCommonTest() {
    engine.scenes().Register("Popups", [](tn::Scene& scene) {
      tn::GameObject* canvas = Kit::Canvas(scene, "PopupCanvas", tn::Orientation::Portrait, 10);
      PopupCommon::BuildSettingPopup(canvas);
      PopupCommon::BuildRatePopup(canvas);
      PopupCommon::BuildToastHost(scene);
    });
    engine.scenes().LoadScene("Popups");
    Frames(2);
  }
  bool RateOpen() { return RatePopup::instance->gameObject()->activeSelf(); }
  // Counts live rows only: a destroyed toast may still be listed among the children, and it adds 0
  // here.
  int ToastCount() {
    int n = 0;
    for (tn::GameObject* c : NotificationPopup::instance->gameObject()->children()) n += !c->destroyed();
    return n;
  }
};

TEST_F(PopupCommonTest, RateInSettingsOpensThePromptOnceAndAPlainCloseNever) {
  SettingPopup* settings = SettingPopup::instance;
  settings->OpenSettingPopup();
  Seconds(0.6);
  Press(settings->btnRate);
  // Press has run just two frames and 0.3 s since the tap, so the settings panel is still on its
  // way out. The 0.4 s below takes it past the end, and the prompt opens then.
  EXPECT_FALSE(RateOpen()) << "only once the panel has hidden";
  Seconds(0.4);
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  EXPECT_TRUE(RateOpen());
  Seconds(0.6);
  Press(RatePopup::instance->btnClose);
  Seconds(0.4);
  ASSERT_FALSE(RateOpen());

  // The second round ends with the close button, which shows that the earlier rate tap is not
  // remembered and replayed by a later close.
  settings->OpenSettingPopup();
  Seconds(0.6);
  Press(settings->btnClose);
  Seconds(0.6);
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  EXPECT_FALSE(RateOpen());
}

TEST_F(PopupCommonTest, SwitchesInSettingsAreStoredAndDrawn) {
  SettingPopup* settings = SettingPopup::instance;
  settings->OpenSettingPopup();
  Seconds(0.6);
  Press(settings->btnSound);
  // The -1 default makes a key that was never written fail, where a default of 0 would pass for a
  // stored "off".
  EXPECT_EQ(store->GetInt(Config::SOUND, -1), 0);
  EXPECT_EQ(settings->icon_Sound->sprite, settings->sprite_SoundOff);
  Press(settings->btnMusic);
  EXPECT_EQ(store->GetInt(Config::MUSIC, -1), 0);
  EXPECT_EQ(settings->icon_Music->sprite, settings->sprite_MusicOff);
  // Opening again draws what is stored.
  Press(settings->btnClose);
  Seconds(0.5);
  settings->OpenSettingPopup();
  EXPECT_EQ(settings->icon_Sound->sprite, settings->sprite_SoundOff);
}

TEST_F(PopupCommonTest, LikingStoresTheFlagOnlyOnceTheGamesPageOpened) {
  // The desktop game is in no store: its page is the homepage the build gave.
  AdsSettings settings;
  settings.homepage = "https://tilenest.example.org/";
  EXPECT_EQ(settings.GamePageUrl("com.tilenest.game"), "https://tilenest.example.org/");
  // With a store base set, the page is that base followed by the game's id, and the homepage is no
  // longer used.
  settings.storePageBase = "https://store.example.org/app?id=";
  EXPECT_EQ(settings.GamePageUrl("com.tilenest.game"), "https://store.example.org/app?id=com.tilenest.game");

  struct Case {
    const char* page;
    bool opens;
    bool rated;
    const char* toast;  // nullptr: none
  };
  // The flag needs both a page and a successful open. The second row has the page but the open
  // fails, so kNoPage shows; the third has no page, so the player is thanked and nothing is
  // stored.
  const Case cases[] = {
      {"https://tilenest.example.org/", true, true, nullptr},
      {"https://tilenest.example.org/", false, false, RatePopup::kNoPage},
      {"", true, false, RatePopup::kThanks},
  };
  for (const Case& c : cases) {
    store->DeleteKey(Config::RATE);
    engine.device().SetOpenUrlWorks(c.opens);
    RatePopup* rate = RatePopup::instance;
    rate->rateLinkAndorid = c.page;
    // Leaves a known last address, so the row without a page can prove that the like opened
    // nothing.
    engine.device().OpenURL("before");
    rate->OpenRatePopup();
    Seconds(0.7);
    Press(rate->btnLike);
    EXPECT_EQ(Config::GetRate(), c.rated) << c.page;
    EXPECT_EQ(store->GetInt(Config::RATE, 0), c.rated ? 1 : 0) << c.page;
    EXPECT_EQ(engine.device().lastOpenedUrl(), *c.page ? c.page : "before") << "nothing opens without a page";
    EXPECT_FALSE(RateOpen());
    if (c.toast) {
      ASSERT_EQ(ToastCount(), 1) << c.page;
      auto* toast = NotificationPopup::instance->gameObject()->children()[0]->GetComponent<ItemNotification>();
      EXPECT_EQ(toast->txtContent->text, c.toast);
    } else {
      EXPECT_EQ(ToastCount(), 0);
    }
    // Lets this row's toast leave, since the next row counts toasts from zero.
    Seconds(1);
  }
}

TEST_F(PopupCommonTest, TwoToastsInOneFrameBothShowAndBothGo) {
  NotificationPopup::instance->AddNotification("Buy Success!");
  NotificationPopup::instance->AddNotification("Not enough Coin!");
  Frames(1);
  ASSERT_EQ(ToastCount(), 2);
  auto* second = NotificationPopup::instance->gameObject()->children()[1]->GetComponent<ItemNotification>();
  EXPECT_EQ(second->txtContent->text, "Not enough Coin!");
  // Both toasts run side by side, not in a queue: at 0.3 s the two are fading, and by 0.7 s both
  // are gone.
  Seconds(0.3);
  EXPECT_EQ(ToastCount(), 2);
  EXPECT_LT(second->bg->color.a, 1.0f) << "fading";
  Seconds(0.4);
  EXPECT_EQ(ToastCount(), 0);
}

}  // namespace
