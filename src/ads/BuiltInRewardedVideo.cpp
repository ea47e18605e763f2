/*
 * Plays a loaded video once and passes the player's callbacks on as jobs of the ad worker. The
 * worker is held weakly, so a video does not keep it alive; once it is gone the video cannot be
 * shown and reports are dropped.
 */
#include "ads/BuiltInRewardedVideo.h"

#include "ads/RewardedVideoPlayer.h"

BuiltInRewardedVideo::BuiltInRewardedVideo(std::weak_ptr<AdWorker> worker, double videoSeconds, double expiresAt)
    : worker_(std::move(worker)), videoSeconds_(videoSeconds), expiresAt_(expiresAt) {}

bool BuiltInRewardedVideo::CanShow() const {
  if (shown_ || destroyed_) return false;
  auto worker = worker_.lock();
  return worker && worker->Now() < expiresAt_;
}

void BuiltInRewardedVideo::Show(std::function<void()> onRewardEarned) {
  if (!CanShow()) {
    std::string why = shown_ ? "the video was shown already" : destroyed_ ? "the video was destroyed" : "the video expired";
    if (auto failed = onShowFailed_) Report([failed, why] { failed(why); });
    return;
  }
  // Set before the player opens, so a second Show during playback is refused.
  shown_ = true;
  RewardedVideoPlayer::Options options;
  options.seconds = videoSeconds_;
  // The player calls back on the main thread; the handler posted to the network's
  // thread is a copy, so that thread never reads this object.
  std::weak_ptr<BuiltInRewardedVideo> self = weak_from_this();
  RewardedVideoPlayer::Open(
      options,
      [self, reward = std::move(onRewardEarned)] {
        auto video = self.lock();
        // The video may have been released or destroyed while playing; either way the reward is
        // not reported.
        if (video && !video->destroyed_ && reward) video->Report(reward);
      },
      [self](bool) {
        auto video = self.lock();
        if (video && !video->destroyed_ && video->onClosed_) video->Report(video->onClosed_);
      });
}

void BuiltInRewardedVideo::Destroy() {
  destroyed_ = true;
  // Clearing the handlers releases what they captured. A report already posted holds its own copy
  // and still runs.
  onClosed_ = nullptr;
  onShowFailed_ = nullptr;
}

void BuiltInRewardedVideo::Report(std::function<void()> report) const {
  if (auto worker = worker_.lock()) worker->Post(0, std::move(report));
}
