#pragma once
#include <memory>
#include <string>

#include "ads/SecondAdsListener.h"

// The second ad network: rewarded placements. Called on the main thread; listeners
// hear from it on its own thread.
class SecondAdsNetwork {
 public:
  using Listener = std::shared_ptr<SecondAdsListener>;
  virtual ~SecondAdsNetwork() = default;
  // Whether the network runs on this device at all.
  virtual bool IsSupported() const = 0;
  // Whether start-up has completed.
  virtual bool IsInitialized() const = 0;
  // Starts the network for a game; the listener hears how start-up went.
  virtual void Initialize(const std::string& gameId, bool testMode, Listener listener) = 0;
  // Loads a placement; the listener hears whether it loaded.
  virtual void Load(const std::string& placementId, Listener listener) = 0;
  // Shows a loaded placement; the listener hears how the showing ended.
  virtual void Show(const std::string& placementId, Listener listener) = 0;
};
