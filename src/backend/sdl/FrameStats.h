#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tn {

// What a windowed run costs, for `--frame-stats` and `make bench-window`: frame
// intervals (frames per second, frames over 25 ms), the time drawing and presenting
// takes, when the first frame came, and the process's CPU share after it and its
// peak memory.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  // Records one presented frame whose drawing began at drawStart.
  void Presented(Clock::time_point drawStart, Clock::time_point end);
  // One JSON line of the figures so far.
  std::string Json() const;

  int64_t frames() const { return frames_; }
  int64_t slowFrames() const { return slow_; }
  double meanDrawMs() const { return frames_ ? drawTotal_ / static_cast<double>(frames_) : 0; }
  // A frame interval above this is a visible stutter.
  static constexpr double kSlowFrameMs = 25.0;

 private:
  int64_t frames_ = 0;
  int64_t slow_ = 0;
  double drawTotal_ = 0;  // ms
  double drawWorst_ = 0;  // ms
  double intervalWorst_ = 0;  // ms, after the first frame
  double firstFrameMs_ = 0;  // from the start of the process
  double firstFrameCpu_ = 0;  // process CPU seconds at the first frame
  struct Slow {
    int64_t frame;
    double intervalMs, drawMs;
  };
  std::vector<Slow> slowest_;  // the first few slow frames, to tell where they come from
  Clock::time_point first_{};
  Clock::time_point last_{};
};

}  // namespace tn
