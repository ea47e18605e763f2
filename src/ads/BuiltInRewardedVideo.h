#pragma once
#include <memory>

#include "ads/AdWorker.h"
#include "ads/RewardedVideoHandle.h"

// A video of the built-in primary network: shown once through RewardedVideoPlayer,
// showable until it expires; every report is raised on the network's thread. Made
// with std::make_shared (the player's reports hold it weakly).
class BuiltInRewardedVideo : public RewardedVideoHandle, public std::enable_shared_from_this<BuiltInRewardedVideo> {
 public:
  BuiltInRewardedVideo(std::weak_ptr<AdWorker> worker, double videoSeconds, double expiresAt);

  bool CanShow() const override;
  void Show(std::function<void()> onRewardEarned) override;
  void SetClosedHandler(std::function<void()> onClosed) override { onClosed_ = std::move(onClosed); }
  void SetShowFailedHandler(std::function<void(const std::string&)> onFailed) override {
    onShowFailed_ = std::move(onFailed);
  }
  void Destroy() override;

 private:
  // Raises a report on the network's thread.
  void Report(std::function<void()> report) const;

  std::weak_ptr<AdWorker> worker_;
  double videoSeconds_;
  double expiresAt_;
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void()> onClosed_;
  std::function<void(const std::string&)> onShowFailed_;
};
