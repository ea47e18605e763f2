/*
 * Serves rewarded-video requests from two ad networks and answers the caller through a success or
 * a failure action. Network reports are wrapped by OnMain and wait in a queue until Update drains
 * it, so the handlers here run on the main thread. ShowRewardedAd opens a request, ServeRequest
 * chooses the network and EndRequest closes the request. Numbered tokens tie a report to its video
 * or showing, so a late one can be told from the current one. When a showing ends, the next load
 * is asked for.
 */
#include "ads/MobAdsNetwork.h"

#include <exception>
#include <type_traits>

#include "ads/AdsLog.h"
#include "ads/AdsSettings.h"
#include "ads/RewardedVideoPlayer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SnapshotRegistry.h"

namespace {

// Runs a step that talks to a network or a caller; what it throws is logged, never
// passed on. Returns whether it ran through.
template <class F>
bool Guarded(const char* what, F&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    AdsLog::Write(std::string(what) + " failed: " + e.what());
  } catch (...) {
    AdsLog::Write(std::string(what) + " failed");
  }
  return false;
}

}  // namespace

// Listens to the second network for one showing (or for start-up and loads, show 0)
// and hands every report to the main thread.
class MobAdsNetwork::SecondReports : public SecondAdsListener {
 public:
  using Post = std::function<void(std::function<void(MobAdsNetwork&)>)>;
  SecondReports(Post post, uint64_t show) : post_(std::move(post)), show_(show) {}

  void OnInitializationComplete() override {
    post_([](MobAdsNetwork& f) { f.OnSecondInitialized(true, ""); });
  }
  void OnInitializationFailed(const std::string& error) override {
    post_([error](MobAdsNetwork& f) { f.OnSecondInitialized(false, error); });
  }
  void OnAdLoaded(const std::string& placementId) override {
    post_([placementId](MobAdsNetwork& f) { f.OnSecondLoaded(placementId, true, ""); });
  }
  void OnAdFailedToLoad(const std::string& placementId, const std::string& error) override {
    post_([placementId, error](MobAdsNetwork& f) { f.OnSecondLoaded(placementId, false, error); });
  }
  void OnShowComplete(const std::string&, ShowCompletion) override {
    // Completed or skipped, the placement was shown: the reward is earned.
    post_([show = show_](MobAdsNetwork& f) { f.OnSecondShowEnded(show, true, ""); });
  }
  void OnShowFailure(const std::string&, const std::string& error) override {
    post_([show = show_, error](MobAdsNetwork& f) { f.OnSecondShowEnded(show, false, error); });
  }

 private:
  Post post_;
  uint64_t show_;
};

// The settings are copied once, so a later change to AdsSettings does not reach these fields; the
// homepage is read when StorePageUrl runs.
MobAdsNetwork::MobAdsNetwork() {
  const AdsSettings& s = AdsSettings::Current();
  RewardedUnitId = s.rewardedUnitId;
  SecondNetworkGameId = s.secondNetworkGameId;
  RewardedPlacementId = s.rewardedPlacementId;
  TestMode = s.testMode;
  PackageName = s.packageName;
  StorePageBase = s.storePageBase;
}

template <class... A>
std::function<void(A...)> MobAdsNetwork::OnMain(
    std::type_identity_t<std::function<void(MobAdsNetwork&, A...)>> handler) {
  std::shared_ptr<MainThreadQueue> queue = queue_;
  // The wrapper shares ownership of the queue but holds the facade through a Ref, which is looked
  // up when the job runs rather than when the report arrives. If it yields null, the report is
  // dropped.
  tn::Ref<MobAdsNetwork> self(this);
  return [queue, self, handler](A... args) {
    queue->Post([self, handler, args...] {
      if (MobAdsNetwork* facade = self.get()) handler(*facade, args...);
    });
  };
}

std::shared_ptr<SecondAdsListener> MobAdsNetwork::SecondListener(uint64_t show) {
  // The wrapped argument is itself a function, so this one callable can carry every kind of report
  // SecondReports makes, each with its values already captured.
  auto post = OnMain<std::function<void(MobAdsNetwork&)>>(
      [](MobAdsNetwork& f, std::function<void(MobAdsNetwork&)> report) { report(f); });
  return std::make_shared<SecondReports>(std::move(post), show);
}

void MobAdsNetwork::Awake() {
  if (instance && instance != this) {
    // A scene holding a facade was loaded again: the first facade stays.
    duplicate_ = true;
    tn::GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  tn::GameObject::DontDestroyOnLoad(gameObject());
  tn::SnapshotRegistry::Set("ads", [](nlohmann::json& game) {
    // Looks up instance at each snapshot instead of capturing this, so nothing is written while no
    // facade is registered.
    MobAdsNetwork* f = instance;
    if (!f) return;
    nlohmann::json ads = {{"initialized", f->initialized},
                          {"isRewardedAdLoaded", f->isRewardedAdLoaded},
                          {"ready", f->IsRewardedAdReady()},
                          {"secondNetworkStarted", f->secondStarted_},
                          {"requestRunning", f->requestOpen_}};
    if (const RewardedVideoPlayer* v = RewardedVideoPlayer::Showing())
      ads["video"] = {{"countdown", v->countdown()}, {"finished", v->finished()}, {"canClose", v->CanClose()},
                      {"skippable", v->options().skippable}};
    game["ads"] = ads;
  });
}

void MobAdsNetwork::Start() {
  // If Start still runs after Awake's Destroy call, the flag keeps a second facade from starting
  // the networks again.
  if (!duplicate_) InitializeAds();
}

void MobAdsNetwork::Update() {
  if (!duplicate_) queue_->Drain();
}

void MobAdsNetwork::OnDestroy() {
  // The destruction of a duplicate must leave the first facade's instance and snapshot entry in
  // place.
  if (instance == this) {
    instance = nullptr;
    tn::SnapshotRegistry::Remove("ads");
  }
  // A request still open is dropped here without calling either action.
  requestOpen_ = false;
  successAction = nullptr;
  failAction = nullptr;
  if (rewardedAd) rewardedAd->Destroy();
}

void MobAdsNetwork::InitializeAds() {
  if (initialized || initStarted_ || duplicate_) return;
  // Set before the networks are called, because initialized turns true only when the queued report
  // is drained. A second call in between would otherwise start both networks twice.
  initStarted_ = true;
  // Each network has its own guard, so an exception from the first does not stop the second from
  // starting.
  if (primaryNetwork)
    Guarded("starting the primary network", [&] {
      primaryNetwork->Initialize(OnMain<>([](MobAdsNetwork& f) { f.OnPrimaryInitialized(); }));
    });
  if (secondNetwork)
    Guarded("starting the second network", [&] {
      if (!secondNetwork->IsInitialized() && secondNetwork->IsSupported())
        secondNetwork->Initialize(SecondNetworkGameId, TestMode, SecondListener(0));
    });
}

void MobAdsNetwork::OnPrimaryInitialized() {
  initialized = true;
  CreateAndLoadRewardedAd();
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
  if (loading_ || !primaryNetwork) return;
  // Clearing heldVideo_ makes further reports of the old video miss the test in OnRewardedClosed.
  // isRewardedAdLoaded keeps its value while the replacement loads.
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
    heldVideo_ = 0;
  }
  loading_ = true;
  bool asked = Guarded("loading a rewarded video", [&] {
    primaryNetwork->LoadRewarded(
        RewardedUnitId,
        OnMain<std::shared_ptr<RewardedVideoHandle>, std::string>(
            [](MobAdsNetwork& f, std::shared_ptr<RewardedVideoHandle> video, std::string error) {
              f.OnRewardedLoaded(std::move(video), error);
            }));
  });
  // OnRewardedLoaded normally clears the flag. If the request threw, leaving it set would block
  // every later load.
  if (!asked) loading_ = false;
}

void MobAdsNetwork::OnRewardedLoaded(std::shared_ptr<RewardedVideoHandle> video, const std::string& error) {
  loading_ = false;
  if (!video) {
    isRewardedAdLoaded = false;
    AdsLog::Write("no rewarded video loaded: " + error);
    return;
  }
  rewardedAd = std::move(video);
  isRewardedAdLoaded = true;
  // Videos and placement showings draw from one counter, so their tokens differ: if lastToken_ is
  // 4, this video becomes 5 and a placement shown next becomes 6.
  uint64_t token = heldVideo_ = ++lastToken_;
  Guarded("watching the rewarded video", [&] {
    // Every showing ends with a close (or a failure to show); the next video loads then.
    rewardedAd->SetClosedHandler(OnMain<>([token](MobAdsNetwork& f) { f.OnRewardedClosed(token, ""); }));
    rewardedAd->SetShowFailedHandler(OnMain<std::string>([token](MobAdsNetwork& f, std::string error) {
      // An empty text would read as a normal close in OnRewardedClosed, so a failure without a
      // message is given one.
      f.OnRewardedClosed(token, error.empty() ? "the video could not be shown" : error);
    }));
  });
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
  // Stored before the requestOpen_ test, so a request made during a showing replaces the earlier
  // actions, which are not called.
  successAction = std::move(Success);
  failAction = std::move(Fail);
  if (requestOpen_) {
    AdsLog::Write("a request came while a video shows; the showing now answers the new request");
    return;
  }
  requestOpen_ = true;
  bool served = false;
  // An exception leaves served false and is handled like a refusal: the request fails and a load
  // is ensured.
  Guarded("showing a rewarded video", [&] { served = ServeRequest(); });
  if (served) return;
  EndRequest(false);
  EnsurePrimaryLoad();
}

bool MobAdsNetwork::ServeRequest() {
  showing_ = 0;
  // Once a primary video has loaded, a request that finds none showable fails instead of moving on
  // to the second network. That network is used only while isRewardedAdLoaded is false.
  if (isRewardedAdLoaded) {
    if (!rewardedAd || !rewardedAd->CanShow()) {
      AdsLog::Write(rewardedAd ? "the loaded video cannot be shown" : "the next video has not loaded yet");
      return false;
    }
    // The token is copied, so the reward report still names this showing after heldVideo_ has
    // moved on.
    uint64_t token = showing_ = heldVideo_;
    rewardedAd->Show(OnMain<>([token](MobAdsNetwork& f) { f.OnRewardEarned(token); }));
    return true;
  }
  if (secondNetwork && secondStarted_) {
    uint64_t token = showing_ = ++lastToken_;
    secondNetwork->Show(RewardedPlacementId, SecondListener(token));
    // The primary network has nothing: try it again for the next request.
    EnsurePrimaryLoad();
    return true;
  }
  return false;
}

void MobAdsNetwork::OnRewardEarned(uint64_t show) {
  if (!requestOpen_ || showing_ != show) {
    AdsLog::Write("a reward came after its request ended; dropped");
    return;
  }
  // Success is answered at the reward, not at the close. The close that follows finds the request
  // ended and only leads to the next load.
  EndRequest(true);
}

void MobAdsNetwork::OnRewardedClosed(uint64_t video, const std::string& failure) {
  if (!failure.empty()) AdsLog::Write("rewarded video: " + failure);
  // Closed before the reward (or never shown): the request fails.
  if (requestOpen_ && showing_ == video) EndRequest(false);
  // If a video reports both a failure and a close, the first report replaces it and the second no
  // longer matches, so the newer video is kept.
  if (video == heldVideo_) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::OnSecondInitialized(bool ok, const std::string& error) {
  if (!ok) {
    AdsLog::Write("the second network did not start: " + error);
    return;
  }
  secondStarted_ = true;
  LoadSecondPlacement();
}

void MobAdsNetwork::OnSecondLoaded(const std::string& placement, bool ok, const std::string& error) {
  if (!ok) AdsLog::Write("placement " + placement + " did not load: " + error);
}

void MobAdsNetwork::OnSecondShowEnded(uint64_t show, bool completed, const std::string& error) {
  if (!completed) AdsLog::Write("placement " + RewardedPlacementId + " was not shown: " + error);
  if (requestOpen_ && showing_ == show)
    EndRequest(completed);
  else
    AdsLog::Write("a placement report came after its request ended; dropped");
  // The placement is asked for again whether or not it was shown, and even when the report was too
  // late to answer a request.
  LoadSecondPlacement();
  if (!completed) EnsurePrimaryLoad();
}

void MobAdsNetwork::LoadSecondPlacement() {
  if (!secondNetwork) return;
  Guarded("loading the placement", [&] { secondNetwork->Load(RewardedPlacementId, SecondListener(0)); });
}

void MobAdsNetwork::EnsurePrimaryLoad() {
  if (loading_) return;
  // A showable video is kept; one that has expired, for example, is replaced.
  if (rewardedAd && rewardedAd->CanShow()) return;
  CreateAndLoadRewardedAd();
}

void MobAdsNetwork::EndRequest(bool success) {
  if (!requestOpen_) return;
  requestOpen_ = false;
  showing_ = 0;
  // The action is moved out and the request state cleared before the call, so a callback may start
  // a new request through ShowRewardedAd without its actions being wiped afterwards.
  std::function<void()> answer = success ? std::move(successAction) : std::move(failAction);
  successAction = nullptr;
  failAction = nullptr;
  if (answer) Guarded(success ? "the success callback" : "the failure callback", answer);
}

bool MobAdsNetwork::IsRewardedAdReady() const {
  bool ready = false;
  // An exception from the video counts as not ready.
  Guarded("testing the rewarded video", [&] { ready = rewardedAd && rewardedAd->CanShow(); });
  return ready;
}

std::string MobAdsNetwork::StorePageUrl() const {
  const std::string& id = PackageName.empty() ? tn::Engine::Get().device().applicationId() : PackageName;
  if (StorePageBase.empty()) return AdsSettings::Current().homepage;
  // The two parts are joined as they are, so the base must bring its own separator: "base/" and
  // "game" give "base/game".
  return StorePageBase + id;
}

void MobAdsNetwork::RateUs() {
  std::string url = StorePageUrl();
  if (url.empty()) {
    AdsLog::Write("the game has no page to rate it on");
    return;
  }
  if (!tn::Engine::Get().device().OpenURL(url)) AdsLog::Write("could not open " + url);
}
