#pragma once
#include <functional>
#include <string>

// A rewarded video the primary network has loaded. Main thread only; the reports it
// raises come on the network's own thread.
class RewardedVideoHandle {
 public:
  virtual ~RewardedVideoHandle() = default;
  // Whether the video can be shown now (not shown yet, not expired, not destroyed).
  virtual bool CanShow() const = 0;
  // Shows the video full screen; onRewardEarned reports that the player earned the
  // reward.
  virtual void Show(std::function<void()> onRewardEarned) = 0;
  // Reports that the video's full-screen content was closed.
  virtual void SetClosedHandler(std::function<void()> onClosed) = 0;
  // Reports that a Show could not open the video.
  virtual void SetShowFailedHandler(std::function<void(const std::string& error)> onFailed) = 0;
  // Frees the video; it can no longer be shown and reports nothing more.
  virtual void Destroy() = 0;
};
