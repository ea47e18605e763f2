#pragma once
#include <memory>
#include <thread>

#include "ads/AdWorker.h"
#include "ads/AdsSettings.h"
#include "ads/BuiltInPrimaryNetwork.h"
#include "ads/BuiltInSecondNetwork.h"
#include "ads/MobAdsNetwork.h"
#include "ads/RewardedVideoPlayer.h"
#include "shell/ShellFixture.h"

// The facade on the built-in networks, whose thread runs on a manual clock: a load
// takes exactly kLoad seconds of that clock and a fill of 0 or 1 decides it, so every
// test is exact without sleeping.
class AdsFixture : public ShellFixture {
 public:  // the case tables drive it from outside
  static constexpr double kLoad = 1.0;
  static constexpr double kVideo = 0.5;
  static constexpr double kSkipAfter = 0.2;
  static constexpr double kExpiry = 5.0;
  static constexpr double kNoSecond = -1;

  AdsFixture() : saved_(AdsSettings::Current()) {
    AdsSettings& s = AdsSettings::Current();
    s.loadSeconds = kLoad;
    s.videoSeconds = kVideo;
    s.skipAfterSeconds = kSkipAfter;
    s.expirySeconds = kExpiry;
  }
  ~AdsFixture() override { AdsSettings::Current() = saved_; }

  // A facade in the persistent root; a negative secondFill leaves the second network out.
  MobAdsNetwork* MakeFacade(double primaryFill, double secondFill) {
    tn::GameObject* obj = engine.scenes().persistent().CreateObject("MobAdsNetwork");
    ads = obj->AddComponent<MobAdsNetwork>();
    ads->primaryNetwork =
        std::make_shared<BuiltInPrimaryNetwork>(worker, BuiltInPrimaryNetwork::Tuning{primaryFill, kLoad, kVideo, kExpiry});
    if (secondFill >= 0)
      ads->secondNetwork = std::make_shared<BuiltInSecondNetwork>(
          worker, BuiltInSecondNetwork::Tuning{secondFill, kLoad, kVideo, kSkipAfter});
    return ads;
  }
  // Starts the facade and lets the first loads finish.
  MobAdsNetwork* Started(double primaryFill, double secondFill) {
    MakeFacade(primaryFill, secondFill);
    Settle();
    Advance(kLoad);
    return ads;
  }

  // Runs the network's thread and the main thread until neither has anything due.
  void Settle() {
    for (int i = 0; i < 50; ++i) {
      worker->WaitIdle();
      if (i > 0 && (!MobAdsNetwork::instance || ads->pendingReports() == 0)) return;
      Frames(1);
    }
    ADD_FAILURE() << "the ads never settled";
  }
  // Moves the network's clock on and settles.
  void Advance(double seconds) {
    worker->Advance(seconds);
    Settle();
  }
  // Plays the video on screen this long (real time of the engine), then settles.
  void Watch(double seconds) {
    Frames(static_cast<int>(seconds * 60) + 1);
    Settle();
  }
  // Closes the video on screen with the back key.
  void CloseVideo() {
    backend.Key(tn::Key::Escape);
    Frames(1);
    Settle();
  }

  // Makes a request that counts its answers and checks they come on this thread.
  void Request() {
    ads->ShowRewardedAd(
        [this] {
          ++successes;
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
        },
        [this] {
          ++failures;
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
        });
  }

  std::shared_ptr<AdWorker> worker = std::make_shared<AdWorker>(AdWorker::Clock::Manual);
  MobAdsNetwork* ads = nullptr;
  int successes = 0;
  int failures = 0;
  std::thread::id mainThread = std::this_thread::get_id();

 private:
  AdsSettings saved_;
};
