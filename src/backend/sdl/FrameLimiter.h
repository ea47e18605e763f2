#pragma once
#include <chrono>

namespace tn {

// Holds a target frame rate by sleeping until each frame's slot comes round. A frame
// that ran late starts a new schedule instead of rushing the next ones to catch up.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameLimiter(int fps = 60) { SetTargetFrameRate(fps); }
  // Frames per second to hold; 0 or less runs unpaced.
  void SetTargetFrameRate(int fps);
  int targetFrameRate() const { return fps_; }
  // Sleeps until the next frame is due; returns the real seconds since the previous
  // call (0 on the first call).
  double Wait();
  // The real seconds since the previous call, without waiting (0 on the first call).
  double Measure();

 private:
  int fps_ = 60;
  Clock::duration period_{};
  Clock::time_point due_{};
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace tn
