#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/MobAdsNetwork.h"
#include "ads/PrimaryAdsNetwork.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

// A primary ad network that answers at once on the calling thread; its video is
// watched and closed by the test.
class FakeVideo : public RewardedVideoHandle {
 public:
  bool CanShow() const override { return !shown && !destroyed; }
  void Show(std::function<void()> onRewardEarned) override {
    shown = true;
    earn_ = std::move(onRewardEarned);
  }
  void SetClosedHandler(std::function<void()> onClosed) override { closed_ = std::move(onClosed); }
  void SetShowFailedHandler(std::function<void(const std::string&)>) override {}
  void Destroy() override { destroyed = true; }
  // The player watched to the end.
  void Earn() {
    if (earn_) earn_();
  }
  void Close() {
    if (closed_) closed_();
  }
  bool shown = false;
  bool destroyed = false;

 private:
  std::function<void()> earn_, closed_;
};

class FakePrimaryNetwork : public PrimaryAdsNetwork {
 public:
  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void LoadRewarded(const std::string&, LoadReport onLoaded) override {
    if (!fill) {
      onLoaded(nullptr, "no fill");
      return;
    }
    video = std::make_shared<FakeVideo>();
    onLoaded(video, "");
  }
  bool fill = true;
  std::shared_ptr<FakeVideo> video;  // the latest loaded
};

// The ads facade on the fake network, in the root that survives scene loads; it has
// its video after two frames.
inline std::shared_ptr<FakePrimaryNetwork> MakeFakeAds(bool fill) {
  auto net = std::make_shared<FakePrimaryNetwork>();
  net->fill = fill;
  MobAdsNetwork::instance = nullptr;
  tn::GameObject* o = tn::Engine::Get().scenes().persistent().CreateObject("MobAdsNetwork");
  o->AddComponent<MobAdsNetwork>()->primaryNetwork = net;
  return net;
}
