/*
 * Gathers the cost of each presented frame and turns it into one line of JSON. Presented updates
 * run-wide totals, then from the second frame on measures the gap since the previous frame's end;
 * gaps ending more than kStartUpMs after the first frame also feed the samples behind the
 * percentiles. Json derives rates from the stored marks and reads CPU time afresh, so its shares
 * depend on when it is called. Frames must be recorded in presentation order, as last_ starts the
 * next interval.
 */
#include "backend/sdl/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tn {

namespace {

// As near the process's start as a static can be: before main, after loading.
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();

double Ms(FrameStats::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// User plus system time of all the process's threads together, so a share made from it can pass
// 100 percent.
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
  // The first frame has no interval before it; it only sets the marks that later times and CPU use
  // are measured from.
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
    double at = Ms(end - first_);
    bool late = at > kStartUpMs;
    if (late) {
      // Negative means no late frame came yet. The first one sets both marks, so the late CPU
      // share stays 0 until another follows.
      if (lateCpu_ < 0) {
        lateCpu_ = CpuSeconds();
        lateStart_ = end;
      }
      lateIntervals_.push_back(static_cast<float>(interval));
      lateDraws_.push_back(static_cast<float>(draw));
    }
    if (interval > kSlowFrameMs) {
      ++slow_;
      lateSlow_ += late;
      // The first few of start-up and after it, to tell where they come from.
      int64_t listed = std::count_if(slowest_.begin(), slowest_.end(), [&](const Slow& f) { return (f.atS * 1000 > kStartUpMs) == late; });
      // Start-up has its own quota, so its slow frames cannot crowd out later ones.
      if (listed < (late ? 8 : 4)) slowest_.push_back({frames_, interval, draw, at / 1000.0});
    }
  }
  last_ = end;
  ++frames_;
}

// Takes a copy because nth_element reorders it. With 10 samples, p = 95 gives rank ceil(9.5) = 10,
// so index 9, the largest; p = 50 gives index 4.
double FrameStats::Percentile(std::vector<float> v, double p) {
  if (v.empty()) return 0;
  size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
  size_t k = std::clamp<size_t>(rank, 1, v.size()) - 1;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

std::string FrameStats::Json() const {
  double span = frames_ > 1 ? Ms(last_ - first_) / 1000.0 : 0;
  // Frames bound intervals: 61 frames spanning one second make 60 fps.
  double fps = span > 0 ? static_cast<double>(frames_ - 1) / span : 0;
  double now = CpuSeconds();
  double cpu = span > 0 ? (now - firstFrameCpu_) / span * 100.0 : 0;
  double lateSpan = lateCpu_ >= 0 ? Ms(last_ - lateStart_) / 1000.0 : 0;
  double lateCpu = lateSpan > 0 ? (now - lateCpu_) / lateSpan * 100.0 : 0;
  char buf[768];
  std::snprintf(buf, sizeof buf,
                "{\"frames\": %lld, \"fps\": %.1f, \"framesOver25ms\": %lld, \"framesOver25msAfter1s\": %lld, \"worstFrameMs\": %.1f, \"worstFrame\": %lld, "
                "\"drawMs\": %.2f, \"worstDrawMs\": %.1f, \"firstFrameMs\": %.0f, \"firstContentMs\": %.0f, \"heldFrames\": %lld, "
                "\"cpuPercent\": %.1f, \"cpuPercentAfter1s\": %.1f, \"peakMB\": %.1f, "
                "\"frameMsP50\": %.2f, \"frameMsP95\": %.2f, \"frameMsP99\": %.2f, \"drawMsP50\": %.2f, \"drawMsP95\": %.2f, \"drawMsP99\": %.2f}",
                static_cast<long long>(frames_), fps, static_cast<long long>(slow_), static_cast<long long>(lateSlow_), intervalWorst_,
                static_cast<long long>(worstFrame_), meanDrawMs(),
                drawWorst_, firstFrameMs_, firstContentMs_, static_cast<long long>(held_), cpu, lateCpu, PeakMb(),
                FramePercentileMs(50), FramePercentileMs(95), FramePercentileMs(99), DrawPercentileMs(50), DrawPercentileMs(95),
                DrawPercentileMs(99));
  // Takes off the closing brace so the slow-frame list can join the same object.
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
