/*
 * Receives the outcome of start-up and the load and show results of ad placements; each report
 * does nothing by default, so a listener overrides just those it needs and ignores the rest.
 */
#pragma once
#include <string>

// Reports of the second ad network, raised on its own thread.
class SecondAdsListener {
 public:
  enum class ShowCompletion { Completed, Skipped };
  virtual ~SecondAdsListener() = default;
  virtual void OnInitializationComplete() {}
  virtual void OnInitializationFailed(const std::string& error) {}
  virtual void OnAdLoaded(const std::string& placementId) {}
  virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& error) {}
  virtual void OnShowStart(const std::string& placementId) {}
  virtual void OnShowComplete(const std::string& placementId, ShowCompletion state) {}
  virtual void OnShowFailure(const std::string& placementId, const std::string& error) {}
};
