#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "ads/MainThreadQueue.h"
#include "ads/PrimaryAdsNetwork.h"
#include "ads/SecondAdsNetwork.h"
#include "platform/Component.h"
#include "platform/ResetRegistry.h"

// The one way the game uses advertising: keeps a rewarded video of the primary network
// loaded, shows it on request (or the second network's placement when the primary has
// none) and ends every request with exactly one of its two callbacks. The networks
// report on their own threads; every report waits in a queue that this component
// drains on the main thread each frame, so callbacks and state changes happen there.
// Lives for the whole process.
class MobAdsNetwork : public tn::Component {
 public:
  // The facade; set by the first one created.
  static inline MobAdsNetwork* instance = nullptr;

  // The networks; set before the facade's first frame.
  std::shared_ptr<PrimaryAdsNetwork> primaryNetwork;
  std::shared_ptr<SecondAdsNetwork> secondNetwork;

  // The loaded primary video; empty when none is held.
  std::shared_ptr<RewardedVideoHandle> rewardedAd;
  bool isRewardedAdLoaded = false;
  // The primary network has finished its start-up.
  bool initialized = false;
  // The callbacks of the request being served.
  std::function<void()> successAction, failAction;

  std::string RewardedUnitId;
  std::string SecondNetworkGameId;
  std::string RewardedPlacementId;
  bool TestMode = false;
  // The game in the app store; empty means the application identifier.
  std::string PackageName;
  std::string StorePageBase;

  // Takes the identifiers from the ads settings.
  MobAdsNetwork();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts both networks; runs on the first frame, once.
  void InitializeAds();
  // Shows a rewarded video; Success runs when the reward is earned, Fail when no video
  // can be shown. Exactly one of them runs, on the main thread; a request made while
  // another is showing takes the running showing over, and the earlier callbacks
  // never run.
  void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
  // Whether a primary video is ready to be shown (callers test it before offering one).
  bool IsRewardedAdReady() const;
  // Loads the next primary video, discarding the held one; nothing while one loads.
  void CreateAndLoadRewardedAd();
  // Opens the game's page in the app store (its homepage on the desktop; nothing when
  // it has none).
  void RateUs();
  // The address RateUs opens.
  std::string StorePageUrl() const;

  // Whether a request is waiting for its showing to end.
  bool requestRunning() const { return requestOpen_; }
  // Whether a primary load is under way.
  bool loading() const { return loading_; }
  // Whether the second network reported its start-up complete.
  bool secondNetworkStarted() const { return secondStarted_; }
  // Reports waiting for the main thread.
  size_t pendingReports() const { return queue_->Size(); }

 private:
  class SecondReports;
  // Wraps a handler so that, called on any thread, it runs on the main thread while
  // this facade lives.
  template <class... A>
  std::function<void(A...)> OnMain(std::type_identity_t<std::function<void(MobAdsNetwork&, A...)>> handler);
  std::shared_ptr<SecondAdsListener> SecondListener(uint64_t show);

  void OnPrimaryInitialized();
  void OnRewardedLoaded(std::shared_ptr<RewardedVideoHandle> video, const std::string& error);
  void OnRewardEarned(uint64_t show);
  void OnRewardedClosed(uint64_t video, const std::string& failure);
  void OnSecondInitialized(bool ok, const std::string& error);
  void OnSecondLoaded(const std::string& placement, bool ok, const std::string& error);
  void OnSecondShowEnded(uint64_t show, bool completed, const std::string& error);
  // Serves the stored request; false when nothing could be shown.
  bool ServeRequest();
  // Ends the open request with one of its callbacks.
  void EndRequest(bool success);
  // Starts a primary load unless a video is held or one is loading.
  void EnsurePrimaryLoad();
  void LoadSecondPlacement();

  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  bool duplicate_ = false;
  bool initStarted_ = false;
  bool loading_ = false;
  bool secondStarted_ = false;
  bool requestOpen_ = false;
  uint64_t showing_ = 0;       // the showing that ends the open request
  uint64_t heldVideo_ = 0;     // token of rewardedAd
  uint64_t lastToken_ = 0;
};

TN_RESET_INSTANCE(MobAdsNetwork);
