/*
 * Tests the ads facade from request to answer: a request must end in one success or one failure,
 * on the main thread, whatever the networks do. Loads run on the worker's manual clock, moved by
 * Advance, while videos play on engine frames, run by Watch; the tests step the two separately to
 * stop between a report and its delivery. A fill of 1 or 0 decides whether a load brings a video.
 */
#include <stdexcept>

#include "AdsFixture.h"

namespace {

using Player = RewardedVideoPlayer;

// Follows one video through its whole life: loaded, shown, rewarded, closed and replaced. The
// reward belongs to the end of the video and the reload to its closing, so the test checks the
// state between these two.
TEST_F(AdsFixture, LoadedVideoRewardsOnceOnTheMainThreadAndReloadsAfterItCloses) {
  Started(1, kNoSecond);
  ASSERT_TRUE(ads->initialized);
  ASSERT_TRUE(ads->isRewardedAdLoaded);
  ASSERT_TRUE(ads->IsRewardedAdReady());

  Request();
  ASSERT_NE(Player::Showing(), nullptr);
  EXPECT_FALSE(Player::Showing()->options().skippable);
  // The reward is reported on the network's thread; nothing reacts before the frame.
  for (int i = 0; i < 60 && !Player::Showing()->finished(); ++i) Frames(1);
  // Waits for the worker without running a frame. Settle would run frames and deliver the report,
  // and the queued state could not be seen.
  worker->WaitIdle();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(ads->pendingReports(), 1u);
  Settle();
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(ads->loading()) << "the next video loads when this one closes";

  CloseVideo();
  EXPECT_EQ(Player::Showing(), nullptr);
  EXPECT_TRUE(ads->loading());
  EXPECT_EQ(ads->rewardedAd, nullptr);
  EXPECT_TRUE(ads->isRewardedAdLoaded) << "discarding the held video leaves the flag";
  // The replacement arrives after one load time, and closing and reloading must not bring a second
  // reward.
  Advance(kLoad);
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

// The first load has already ended empty, so nothing is pending when the request comes. It is not
// held back for the load it starts: the failure is immediate and that load serves a later request.
TEST_F(AdsFixture, NothingLoadedAndNoSecondNetworkFailsAtOnceAndStartsALoad) {
  Started(0, kNoSecond);
  ASSERT_FALSE(ads->isRewardedAdLoaded);
  ASSERT_FALSE(ads->loading());

  Request();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(ads->requestRunning());
  EXPECT_TRUE(ads->loading());
  EXPECT_EQ(Player::Showing(), nullptr);
}

TEST_F(AdsFixture, RequestBeforeStartUpFailsAtOnce) {
  // No frame runs between creating the facade and the request, so start-up has not happened yet.
  MakeFacade(1, 1);
  Request();
  EXPECT_EQ(failures, 1);
  Settle();
  Advance(kLoad);
  // The video that loads afterwards must not answer the old request a second time.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(ads->IsRewardedAdReady());
}

// With no primary video, the second network's placement is shown; skipped or watched
// to the end, the reward is earned, and the placement loads again.
TEST_F(AdsFixture, SecondNetworkShownWhenPrimaryHasNoneSkippedStillSucceeds) {
  Started(0, 1);
  ASSERT_TRUE(ads->secondNetworkStarted());
  // Skipping comes first, so the second round also proves that the placement loaded again after a
  // skip.
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped" : "completed");
    int before = successes;
    Request();
    ASSERT_NE(Player::Showing(), nullptr);
    EXPECT_TRUE(Player::Showing()->options().skippable);
    EXPECT_FALSE(Player::Showing()->Close()) << "no skip before the skip button shows";
    // 13 frames, about 0.22 seconds, just pass the skip delay of 0.2; 31 frames, about 0.52
    // seconds, pass the whole video of 0.5.
    Watch(skip ? kSkipAfter : kVideo);
    EXPECT_EQ(successes, before) << "the reward comes when the placement closes";
    CloseVideo();
    EXPECT_EQ(successes, before + 1);
    EXPECT_EQ(failures, 0);
    Advance(kLoad);  // the placement loads again
  }
}

TEST_F(AdsFixture, SecondRequestReplacesTheFirstRequestsCallbacks) {
  Started(1, kNoSecond);
  int first = 0;
  // Both callbacks raise the same counter, so any answer to the replaced request shows up, success
  // or failure.
  ads->ShowRewardedAd([&] { ++first; }, [&] { ++first; });
  ASSERT_TRUE(ads->requestRunning());
  Request();
  EXPECT_EQ(failures, 0) << "the running showing answers the new request";
  Watch(kVideo);
  CloseVideo();
  Advance(kLoad);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
}

// The situations that would otherwise end without any callback each end with exactly
// one failure, and nothing arrives for them later.
TEST_F(AdsFixture, EverySilentSituationEndsInExactlyOneFailure) {
  // Each case is a fill for the two networks plus one step before the request and one after it.
  // The shared loop then checks for the single failure.
  struct Case {
    const char* name;
    double primaryFill, secondFill;
    std::function<void(AdsFixture&)> before;  // brings the facade into the situation
    std::function<void(AdsFixture&)> after;   // what happens once requested
  };
  // The first case lets the loaded video outlive its 5 seconds. The second closes it halfway,
  // before the reward at 0.5 seconds. The third gives both networks a fill of 0. The last spends
  // the video on a request with empty callbacks, which leaves the counters alone, and asks again
  // before the clock has reached the end of the reload.
  const Case cases[] = {
      {"the loaded video cannot be shown", 1, kNoSecond, [](AdsFixture& f) { f.Advance(kExpiry); },
       [](AdsFixture&) {}},
      {"the video is closed before the reward", 1, kNoSecond, [](AdsFixture&) {},
       [](AdsFixture& f) {
         f.Watch(kVideo / 2);
         f.CloseVideo();
       }},
      {"the second network cannot show its placement", 0, 0, [](AdsFixture&) {},
       [](AdsFixture& f) { f.Settle(); }},
      {"the next video has not loaded after a showing", 1, kNoSecond,
       [](AdsFixture& f) {
         f.ads->ShowRewardedAd([] {}, [] {});
         f.Watch(kVideo);
         f.CloseVideo();
       },
       [](AdsFixture&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The facade of the case before must be gone before Started makes the next, since a second
    // facade destroys itself while a first exists. In the first round there is none and null is
    // passed.
    tn::GameObject::Destroy(ads ? ads->gameObject() : nullptr);
    Frames(1);
    successes = failures = 0;
    Started(c.primaryFill, c.secondFill);
    c.before(*this);
    Request();
    c.after(*this);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ads->requestRunning());
    // Leaves room for a late answer: a whole video, its closing and another load go by before the
    // failure is counted again.
    Watch(kVideo);
    if (Player::Showing()) CloseVideo();
    Advance(kLoad);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    // With a primary fill of 0 no video can have loaded, so readiness is checked just for the
    // other cases.
    if (c.primaryFill > 0) {
      EXPECT_TRUE(ads->IsRewardedAdReady()) << "a new video was loaded";
    }
  }
}

// The facade goes while its video is on screen. The video's end and close then have nobody to
// report to, and neither callback of the open request may run.
TEST_F(AdsFixture, ReportsForADestroyedFacadeAreDropped) {
  Started(1, kNoSecond);
  Request();
  tn::GameObject::Destroy(ads->gameObject());
  Frames(1);
  EXPECT_EQ(MobAdsNetwork::instance, nullptr);
  Watch(kVideo);
  if (Player::Showing()) Player::Showing()->Close();
  Frames(2);
  EXPECT_EQ(successes + failures, 0);
}

TEST_F(AdsFixture, SecondFacadeDestroysItselfAndTheFirstStays) {
  MobAdsNetwork* first = MakeFacade(1, kNoSecond);
  Frames(1);
  // Created as an ordinary object, unlike the first, which sits in the persistent root; that root
  // is what carries the first through the scene load below.
  tn::GameObject* again = tn::GameObject::Create("MobAdsNetwork");
  again->AddComponent<MobAdsNetwork>();
  Frames(1);
  EXPECT_EQ(MobAdsNetwork::instance, first);
  EXPECT_EQ(engine.Find("MobAdsNetwork"), first->gameObject());
  engine.scenes().LoadScene("Test");
  Frames(1);
  EXPECT_EQ(MobAdsNetwork::instance, first) << "the facade survives scene loads";
}

// A network that throws: the request still ends with one failure.
class ThrowingNetwork : public PrimaryAdsNetwork {
 public:
  // Start-up succeeds at once, so the error comes from the load and not from initializing.
  void Initialize(std::function<void()> done) override { done(); }
  void LoadRewarded(const std::string&, LoadReport) override { throw std::runtime_error("network down"); }
};

TEST_F(AdsFixture, ThrowingNetworkOrCallbackNeverReachesTheCaller) {
  tn::GameObject* obj = engine.scenes().persistent().CreateObject("MobAdsNetwork");
  ads = obj->AddComponent<MobAdsNetwork>();
  ads->primaryNetwork = std::make_shared<ThrowingNetwork>();
  Frames(2);
  // The throw during the first load must not leave the facade believing that a load is still
  // running.
  EXPECT_FALSE(ads->loading());
  // Two faults meet here: the network throws when asked to load, and the failure callback throws
  // as well. The counter goes up before the throw, so it proves the callback ran although the
  // error never got out.
  EXPECT_NO_THROW(ads->ShowRewardedAd([] {}, [this] {
    ++failures;
    throw std::runtime_error("caller fault");
  }));
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(ads->requestRunning());
}

// The link is the base followed by an identifier: the device's application id at first, then
// PackageName once that has been set.
TEST_F(AdsFixture, RateUsOpensTheStorePageOfThePackage) {
  MakeFacade(1, kNoSecond);
  ads->StorePageBase = "https://store.example/app?id=";
  ads->RateUs();
  EXPECT_EQ(backend.device().lastOpenedUrl(), "https://store.example/app?id=" + backend.device().applicationId());
  ads->PackageName = "com.example.tiles";
  ads->RateUs();
  EXPECT_EQ(backend.device().lastOpenedUrl(), "https://store.example/app?id=com.example.tiles");
}

TEST(AdsSettingsTest, CommandLineValuesAreCheckedBeforeTheyApply) {
  AdsSettings saved = AdsSettings::Current();
  struct Case {
    const char* option;
    const char* value;
    bool ok;
  };
  // The bounds 0 and 1 belong to the valid fills. NaN needs its own case because it compares false
  // with both bounds, and 3s because a number parser may stop at the letter and accept the 3.
  const Case cases[] = {{"--ads-fill", "0", true},           {"--ads-fill", "0.25", true},
                        {"--ads-fill", "1", true},           {"--ads-fill", "1.5", false},
                        {"--ads-fill", "-0.1", false},       {"--ads-fill", "nan", false},
                        {"--ads-fill", "half", false},       {"--ads-fill", "", false},
                        {"--ads-load-seconds", "0", true},   {"--ads-load-seconds", "2.5", true},
                        {"--ads-load-seconds", "-1", false}, {"--ads-load-seconds", "inf", false},
                        {"--ads-load-seconds", "3s", false}, {"--ads-colour", "1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value);
    // Starts each case from the saved values, so an accepted value cannot carry over into the
    // next.
    AdsSettings::Current() = saved;
    std::string error;
    EXPECT_EQ(AdsSettings::ApplyOption(c.option, c.value, error), c.ok);
    EXPECT_EQ(error.empty(), c.ok);
    // The unknown option also lands on the load time here, which does no harm: the field is read
    // only for accepted options.
    double& field = std::string(c.option) == "--ads-fill" ? AdsSettings::Current().fill : AdsSettings::Current().loadSeconds;
    if (c.ok) {
      EXPECT_EQ(field, std::stod(c.value));
    }
  }
  AdsSettings::Current() = saved;
  std::string error;
  // 7 lies outside 0 to 1, so it must be refused and the earlier fill kept.
  EXPECT_FALSE(AdsSettings::ApplyOption("--ads-fill", "7", error));
  EXPECT_EQ(AdsSettings::Current().fill, saved.fill) << "a bad value changes nothing";
}

}  // namespace
