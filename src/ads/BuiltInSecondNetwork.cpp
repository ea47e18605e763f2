/*
 * Simulates the second network: initialize, load a placement, then show it, with each result
 * posted to the listener on the shared worker. The calls and the posted jobs meet in the shared
 * state, which records initialization and the loaded placements, the latter under its mutex.
 */
#include "ads/BuiltInSecondNetwork.h"

#include "ads/FillRoll.h"
#include "ads/RewardedVideoPlayer.h"

BuiltInSecondNetwork::BuiltInSecondNetwork(std::shared_ptr<AdWorker> worker, Tuning tuning, uint32_t seed)
    : worker_(std::move(worker)), tuning_(tuning), random_(seed) {}

void BuiltInSecondNetwork::Initialize(const std::string& gameId, bool testMode, Listener listener) {
  if (!listener) return;
  if (gameId.empty()) {
    worker_->Post(0, [listener] { listener->OnInitializationFailed("no game id configured"); });
    return;
  }
  testMode_ = testMode;
  // The job captures the state and not this object, so it does not touch the network's own
  // members.
  worker_->Post(0, [listener, state = state_] {
    // Set before the report, so a Load made in answer to it passes the initialization check.
    state->initialized = true;
    listener->OnInitializationComplete();
  });
}

void BuiltInSecondNetwork::Load(const std::string& placementId, Listener listener) {
  if (!listener) return;
  if (!state_->initialized) {
    worker_->Post(0, [listener, placementId] { listener->OnAdFailedToLoad(placementId, "not initialized"); });
    return;
  }
  bool filled = FillRoll(random_, tuning_.fill);
  worker_->Post(tuning_.loadSeconds, [listener, placementId, filled, state = state_] {
    if (!filled) {
      listener->OnAdFailedToLoad(placementId, "no fill");
      return;
    }
    {
      // The lock ends before the listener is called, so a listener that calls Show at once does
      // not lock the same mutex twice.
      std::lock_guard<std::mutex> lock(state->mutex);
      state->loaded.insert(placementId);
    }
    listener->OnAdLoaded(placementId);
  });
}

void BuiltInSecondNetwork::Show(const std::string& placementId, Listener listener) {
  if (!listener) return;
  bool ready = false;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    // Checks and uses up the load in one step: a second Show without a new load gets
    // OnShowFailure.
    ready = state_->loaded.erase(placementId) > 0;
  }
  if (!ready) {
    worker_->Post(0, [listener, placementId] { listener->OnShowFailure(placementId, "placement not ready"); });
    return;
  }
  RewardedVideoPlayer::Options options;
  options.seconds = tuning_.videoSeconds;
  options.skippable = true;
  options.skipAfter = tuning_.skipAfterSeconds;
  options.label = testMode_ ? "Test ad" : "Video ad";
  // Posted before the player opens, so the start is queued ahead of the completion.
  worker_->Post(0, [listener, placementId] { listener->OnShowStart(placementId); });
  std::weak_ptr<AdWorker> weak = worker_;
  // No reward callback is passed; the finished flag alone decides between Completed and Skipped.
  RewardedVideoPlayer::Open(options, nullptr, [weak, listener, placementId](bool finished) {
    auto worker = weak.lock();
    if (!worker) return;
    auto state = finished ? SecondAdsListener::ShowCompletion::Completed : SecondAdsListener::ShowCompletion::Skipped;
    worker->Post(0, [listener, placementId, state] { listener->OnShowComplete(placementId, state); });
  });
}
