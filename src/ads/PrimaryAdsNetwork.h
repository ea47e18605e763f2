#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/RewardedVideoHandle.h"

// The primary ad network: a mobile-ads SDK with rewarded videos. Called on the main
// thread; its reports come on its own thread.
class PrimaryAdsNetwork {
 public:
  using LoadReport = std::function<void(std::shared_ptr<RewardedVideoHandle> video, const std::string& error)>;
  virtual ~PrimaryAdsNetwork() = default;
  // Starts the network; onComplete reports that start-up is over (in any state).
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Loads a rewarded video for a unit; the report holds the video, or no video and
  // the error.
  virtual void LoadRewarded(const std::string& unitId, LoadReport onLoaded) = 0;
};
