#pragma once
#include <memory>

class AdWorker;
class MobAdsNetwork;

// Creates the process-wide ads facade "MobAdsNetwork" in the root that survives scene
// loads, with the desktop build's built-in networks set up from the ads settings.
class AdsObjects {
 public:
  // Call once at boot, before the facade's first frame. A worker may be given (tests
  // pass one on a manual clock); otherwise the networks get their own thread.
  static MobAdsNetwork* CreateAdsObjects(std::shared_ptr<AdWorker> worker = nullptr);
};
