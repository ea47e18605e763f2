#include "backend/sdl/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace tn {

namespace {

// As near the process's start as a static can be: before main, after loading.
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();

double Ms(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

void FrameStats::Presented(Clock::time_point drawStart, Clock::time_point end, bool held, bool content) {
  double draw = Ms(end - drawStart);
  held_ += held;
  if (content && firstContentMs_ == 0) firstContentMs_ = Ms(end - kProcessStart);
  drawTotal_ += draw;
  drawWorst_ = std::max(drawWorst_, draw);
  if (frames_ == 0) {
    first_ = end;
    firstFrameMs_ = Ms(end - kProcessStart);
    firstFrameCpu_ = CpuSeconds();
  } else {
    double interval = Ms(end - last_);
    if (interval > intervalWorst_) {
      intervalWorst_ = interval;
      worstFrame_ = frames_;
    }
    if (interval > kSlowFrameMs) {
      ++slow_;
      double at = Ms(end - first_);
      bool late = at > kStartUpMs;
      lateSlow_ += late;
      // The first few of start-up and after it, to tell where they come from.
      int64_t listed = std::count_if(slowest_.begin(), slowest_.end(), [&](const Slow& f) { return (f.atS * 1000 > kStartUpMs) == late; });
      if (listed < (late ? 8 : 4)) slowest_.push_back({frames_, interval, draw, at / 1000.0});
    }
  }
  last_ = end;
  ++frames_;
}

std::string FrameStats::Json() const {
  double span = frames_ > 1 ? Ms(last_ - first_) / 1000.0 : 0;
  double fps = span > 0 ? static_cast<double>(frames_ - 1) / span : 0;
  double cpu = span > 0 ? (CpuSeconds() - firstFrameCpu_) / span * 100.0 : 0;
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"frames\": %lld, \"fps\": %.1f, \"framesOver25ms\": %lld, \"framesOver25msAfter1s\": %lld, \"worstFrameMs\": %.1f, \"worstFrame\": %lld, "
                "\"drawMs\": %.2f, \"worstDrawMs\": %.1f, \"firstFrameMs\": %.0f, \"firstContentMs\": %.0f, \"heldFrames\": %lld, "
                "\"cpuPercent\": %.1f, \"peakMB\": %.1f}",
                static_cast<long long>(frames_), fps, static_cast<long long>(slow_), static_cast<long long>(lateSlow_), intervalWorst_,
                static_cast<long long>(worstFrame_), meanDrawMs(),
                drawWorst_, firstFrameMs_, firstContentMs_, static_cast<long long>(held_), cpu, PeakMb());
  std::string out = buf;
  out.pop_back();
  out += ", \"slowFrames\": [";
  for (size_t i = 0; i < slowest_.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%s{\"frame\": %lld, \"atS\": %.2f, \"ms\": %.1f, \"drawMs\": %.1f}", i ? ", " : "",
                  static_cast<long long>(slowest_[i].frame), slowest_[i].atS, slowest_[i].intervalMs, slowest_[i].drawMs);
    out += buf;
  }
  return out + "]}";
}

}  // namespace tn
