#pragma once
// The "Play" scene with its wheel, chest and reward popups, driven through real taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/common/ItemNotification.h"
#include "meta/common/NotificationPopup.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "scenes/FakeAds.h"
#include "scenes/SceneFixture.h"
#include "scenes/play/PlayScene.h"
#include "shell/Config.h"
#include "shell/KwUIButton.h"
#include "shell/ShellFixture.h"
#include "shell/TimeStamps.h"
#include "shell/kit/Widget.h"
#include "tile/GamePlayManager.h"

class SpinTestFixture : public SceneFixture {
 protected:
  // A Unix time well after 2020 for the pinned clock.
  static constexpr int64_t kNow = 1800000000;

  SpinTestFixture() {
    RegisterPlayScene(engine);
    engine.random().Seed(11);
    for (const char* k : {Config::TUT_1, Config::TUT_3, Config::TUT_4}) store->SetInt(k, 1);
    TimeStamps::SetNowForTest(kNow);
    Config::currCoin = Config::GetCoin();  // as boot loads it
  }
  ~SpinTestFixture() override { MobAdsNetwork::instance = nullptr; }

  // Loads "Play" and runs until play has started.
  void Play() {
    store->SetInt(Config::CURR_LEVEL, 9);
    engine.scenes().LoadScene("Play");
    Frames(2);
    for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i) Frames(1);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    Seconds(0.8);
  }
  // The time stamp (seconds since 2020) of the pinned clock.
  static int64_t Stamp() { return TimeStamps::FromUnix(kNow); }
  void StoreLastSpin(const std::string& text) { store->SetString(Config::SPIN_LASTTIME, text); }
  void StoreLastSpin(int64_t stamp) { StoreLastSpin(std::to_string(stamp)); }
  // Moves the pinned clock on by that many seconds from kNow.
  static void ClockAt(int64_t secondsAfter) { TimeStamps::SetNowForTest(kNow + secondsAfter); }

  static bool Shown(const tn::Ref<tn::GameObject>& o) { return o && o->activeInHierarchy(); }
  static bool Interactable(const tn::Ref<tn::GameObject>& o) { return Widget::Interactable(o.get()); }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (tn::GameObject* c : NotificationPopup::instance->gameObject()->children())
      if (auto* item = c->GetComponent<ItemNotification>(); item && !c->destroyed()) out.push_back(item->txtContent->text);
    return out;
  }
  // Watches the fake network's video to the end.
  void WatchVideo(FakePrimaryNetwork& ads) {
    ASSERT_TRUE(ads.video && ads.video->shown);
    ads.video->Earn();
    ads.video->Close();
    Frames(2);
  }
  static int Boosters(Config::ITEMHELP_TYPE t) { return Config::GetCount_ItemHelp(t); }
};
