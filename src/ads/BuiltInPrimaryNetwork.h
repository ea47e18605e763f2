#pragma once
#include <memory>
#include <random>

#include "ads/AdWorker.h"
#include "ads/PrimaryAdsNetwork.h"

// The desktop build's primary network: serves its own rewarded videos. A load takes
// loadSeconds on the network's thread and gets a video with probability fill.
class BuiltInPrimaryNetwork : public PrimaryAdsNetwork {
 public:
  struct Tuning {
    double fill = 1;
    double loadSeconds = 1;
    double videoSeconds = 6;
    double expirySeconds = 3600;
  };
  BuiltInPrimaryNetwork(std::shared_ptr<AdWorker> worker, Tuning tuning, uint32_t seed = std::random_device{}());

  void Initialize(std::function<void()> onComplete) override;
  void LoadRewarded(const std::string& unitId, LoadReport onLoaded) override;

 private:
  std::shared_ptr<AdWorker> worker_;
  Tuning tuning_;
  std::mt19937 random_;  // main thread only
};
