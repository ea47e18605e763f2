/*
 * Simulates rewarded loads by posting their outcome to the shared worker, so a report never
 * arrives inside the call that asked for it. A missing unit id is reported without the load delay.
 */
#include "ads/BuiltInPrimaryNetwork.h"

#include "ads/BuiltInRewardedVideo.h"
#include "ads/FillRoll.h"

BuiltInPrimaryNetwork::BuiltInPrimaryNetwork(std::shared_ptr<AdWorker> worker, Tuning tuning, uint32_t seed)
    : worker_(std::move(worker)), tuning_(tuning), random_(seed) {}

void BuiltInPrimaryNetwork::Initialize(std::function<void()> onComplete) {
  if (onComplete) worker_->Post(0, std::move(onComplete));
}

void BuiltInPrimaryNetwork::LoadRewarded(const std::string& unitId, LoadReport onLoaded) {
  if (!onLoaded) return;
  if (unitId.empty()) {
    worker_->Post(0, [onLoaded] { onLoaded(nullptr, "no rewarded unit id configured"); });
    return;
  }
  // Rolled before posting because the generator has no lock; the job carries only the outcome.
  bool filled = FillRoll(random_, tuning_.fill);
  std::weak_ptr<AdWorker> weak = worker_;
  double videoSeconds = tuning_.videoSeconds;
  double expiry = tuning_.expirySeconds;
  // A job never holds the worker strongly: the worker outlives its running job.
  AdWorker* raw = worker_.get();
  worker_->Post(tuning_.loadSeconds, [onLoaded, filled, weak, raw, videoSeconds, expiry] {
    if (!filled) {
      onLoaded(nullptr, "no fill");
      return;
    }
    // Expiry counts from the end of the load: one finishing at 1 s with 3600 s of life expires at
    // 3601.
    onLoaded(std::make_shared<BuiltInRewardedVideo>(weak, videoSeconds, raw->Now() + expiry), "");
  });
}
