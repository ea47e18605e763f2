#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tn {

// What a windowed run costs, for `--frame-stats` and `make bench-window`: frame
// intervals (frames per second, frames over 25 ms), the time drawing and presenting
// takes, when the first frame and the first with something in it came, how many frames showed the one before again
// while a new screen was being rasterised, and the process's CPU share after the
// first frame and its peak memory. Percentiles and a second CPU share leave out the
// first second (start-up: the first rasters, fonts, the first scene built).
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  // Records one presented frame whose drawing began at drawStart; held: it showed
  // the frame before it again while a new screen's pictures were being made;
  // content: it drew something (the frames before the first scene is built do not).
  void Presented(Clock::time_point drawStart, Clock::time_point end, bool held = false, bool content = true);
  // One JSON line of the figures so far.
  std::string Json() const;

  int64_t frames() const { return frames_; }
  int64_t slowFrames() const { return slow_; }
  // Slow frames after the first second from the first frame (start-up left out).
  int64_t lateSlowFrames() const { return lateSlow_; }
  int64_t heldFrames() const { return held_; }
  // Whether a frame with something in it was presented yet.
  bool showedContent() const { return firstContentMs_ > 0; }
  double meanDrawMs() const { return frames_ ? drawTotal_ / static_cast<double>(frames_) : 0; }
  // The p-th percentile (0 < p <= 100, nearest rank) of the frame intervals or the
  // drawing times after the first second; 0 before there is one.
  double FramePercentileMs(double p) const { return Percentile(lateIntervals_, p); }
  double DrawPercentileMs(double p) const { return Percentile(lateDraws_, p); }
  // A frame interval above this is a visible stutter.
  static constexpr double kSlowFrameMs = 25.0;
  static constexpr double kStartUpMs = 1000.0;

 private:
  static double Percentile(std::vector<float> v, double p);

  int64_t frames_ = 0;
  int64_t slow_ = 0;
  int64_t lateSlow_ = 0;
  int64_t held_ = 0;
  double drawTotal_ = 0;  // ms
  double drawWorst_ = 0;  // ms
  double intervalWorst_ = 0;  // ms, after the first frame
  int64_t worstFrame_ = 0;
  double firstFrameMs_ = 0;  // from the start of the process
  double firstContentMs_ = 0;  // likewise, the first frame with something drawn
  double firstFrameCpu_ = 0;  // process CPU seconds at the first frame
  double lateCpu_ = -1;  // likewise, at the first frame after the first second
  Clock::time_point lateStart_{};
  std::vector<float> lateIntervals_, lateDraws_;  // ms, frames after the first second
  struct Slow {
    int64_t frame;
    double intervalMs, drawMs;
    double atS;  // seconds after the first frame
  };
  std::vector<Slow> slowest_;  // the first few slow frames, to tell where they come from
  Clock::time_point first_{};
  Clock::time_point last_{};
};

}  // namespace tn
