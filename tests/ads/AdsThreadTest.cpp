#include <atomic>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "ads/AdsObjects.h"
#include "ads/MainThreadQueue.h"

namespace {

TEST(AdsMainThreadQueueTest, JobsFromManyThreadsRunOnceEachInTheirOrderOnDrain) {
  MainThreadQueue queue;
  constexpr int kThreads = 4, kJobs = 200;
  std::vector<std::vector<int>> seen(kThreads);  // touched by the draining thread only
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&queue, &seen, t] {
      for (int i = 0; i < kJobs; ++i) queue.Post([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
    });
  size_t total = 0;
  while (total < kThreads * kJobs) {
    queue.Drain();
    total = 0;
    for (auto& s : seen) total += s.size();
  }
  for (auto& p : posters) p.join();
  queue.Drain();
  for (auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<size_t>(kJobs));
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(s[static_cast<size_t>(i)], i);
  }
}

TEST(AdsWorkerTest, ManualClockRunsJobsWhenDueInDueOrderThenPostOrder) {
  AdWorker worker(AdWorker::Clock::Manual);
  std::vector<int> ran;  // written on the worker, read after WaitIdle
  worker.Post(2, [&] { ran.push_back(3); });
  worker.Post(1, [&] { ran.push_back(1); });
  worker.Post(1, [&] { ran.push_back(2); });
  worker.Post(0, [&] { worker.Post(0, [&] { ran.push_back(0); }); });
  worker.WaitIdle();
  EXPECT_EQ(ran, (std::vector<int>{0}));
  worker.Advance(1);
  worker.WaitIdle();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  worker.Advance(0.5);
  worker.WaitIdle();
  EXPECT_EQ(ran.size(), 3u);
  worker.Advance(0.5);
  worker.WaitIdle();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

TEST(AdsWorkerTest, StoppingDropsJobsNotYetDue) {
  std::atomic<int> ran{0};
  {
    AdWorker worker(AdWorker::Clock::Manual);
    worker.Post(0, [&] { ++ran; });
    worker.Post(10, [&] { ++ran; });
    worker.WaitIdle();
  }
  EXPECT_EQ(ran, 1);
}

// The whole path on a real clock with no load delay: the networks' thread reports, the
// facade's queue hands over, the callbacks run on the main thread.
class AdsRealThreadTest : public AdsFixture {};

TEST_F(AdsRealThreadTest, BootFacadeOnARealThreadRewardsAndReloads) {
  AdsSettings::Current().loadSeconds = 0;
  AdsSettings::Current().fill = 1;
  worker = std::make_shared<AdWorker>(AdWorker::Clock::Real);
  ads = AdsObjects::CreateAdsObjects(worker);
  EXPECT_EQ(AdsObjects::CreateAdsObjects(), ads) << "boot may ask twice";
  Settle();
  ASSERT_TRUE(ads->IsRewardedAdReady());
  ASSERT_TRUE(ads->secondNetworkStarted());
  for (int round = 0; round < 3; ++round) {
    Request();
    Watch(kVideo);
    CloseVideo();
    Settle();
    EXPECT_EQ(successes, round + 1);
    EXPECT_TRUE(ads->IsRewardedAdReady());
  }
  EXPECT_EQ(failures, 0);
}

// Headless runs tie the networks' clock to the frames: the same report on the same
// frame every run.
TEST_F(AdsRealThreadTest, FrameLockedClockLoadsOnAFixedFrame) {
  AdsSettings::Current().frameLockedClock = true;
  AdsSettings::Current().loadSeconds = 1;
  ads = AdsObjects::CreateAdsObjects();
  Frames(59);
  EXPECT_TRUE(ads->initialized);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  Frames(2);
  EXPECT_TRUE(ads->IsRewardedAdReady());
  EXPECT_TRUE(ads->secondNetworkStarted());
}

}  // namespace
