#pragma once
#include <memory>

class AdWorker;
class MobAdsNetwork;

// Creates the process-wide ads facade "MobAdsNetwork" in the root that survives scene
// loads, with the desktop build's built-in networks set up from the ads settings.
class AdsObjects {
 public:
  // Call at boot, before the facade's first frame; once a facade exists it is returned
  // as it is. A worker may be given (tests
  // pass one on a manual clock); otherwise the networks get their own thread, on real
  // time or, with frameLockedClock, on the engine's frames.
  static MobAdsNetwork* CreateAdsObjects(std::shared_ptr<AdWorker> worker = nullptr);
};
