#pragma once
#include <cstdint>

namespace tn {

// Frame time: scaled and unscaled delta, time scale, real time and frame count.
class Time {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game time since start (stops at time scale 0).
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  // Real time since start, advanced by the engine's clock.
  double realtimeSinceStartup() const { return realtime_; }
  int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // The largest game delta of one frame, so a stall does not jump the game ahead.
  float maximumDeltaTime() const { return maxDelta_; }
  void SetMaximumDeltaTime(float s) { maxDelta_ = s; }

  // Starts a frame that lasted realDelta seconds of real time.
  void Advance(double realDelta) {
    realtime_ += realDelta;
    float d = static_cast<float>(realDelta);
    if (d > maxDelta_) d = maxDelta_;
    unscaledDeltaTime_ = d;
    deltaTime_ = d * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = 60;
  float maxDelta_ = 1.0f / 3.0f;
};

}  // namespace tn
