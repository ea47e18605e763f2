#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "ads/AdWorker.h"
#include "ads/SecondAdsNetwork.h"

// The desktop build's second network: serves its own skippable placements. A load
// takes loadSeconds on the network's thread and fills with probability fill; a
// placement is shown once per load.
class BuiltInSecondNetwork : public SecondAdsNetwork {
 public:
  struct Tuning {
    double fill = 1;
    double loadSeconds = 1;
    double videoSeconds = 6;
    double skipAfterSeconds = 2;
  };
  BuiltInSecondNetwork(std::shared_ptr<AdWorker> worker, Tuning tuning, uint32_t seed = std::random_device{}());

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return state_->initialized; }
  void Initialize(const std::string& gameId, bool testMode, Listener listener) override;
  void Load(const std::string& placementId, Listener listener) override;
  void Show(const std::string& placementId, Listener listener) override;

 private:
  // What the network's thread and the main thread share.
  struct State {
    std::atomic<bool> initialized{false};
    std::mutex mutex;
    std::set<std::string> loaded;
  };
  std::shared_ptr<AdWorker> worker_;
  Tuning tuning_;
  std::mt19937 random_;  // main thread only
  std::shared_ptr<State> state_ = std::make_shared<State>();
  bool testMode_ = false;
};
