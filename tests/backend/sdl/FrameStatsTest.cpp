#include "backend/sdl/FrameStats.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

using Clock = FrameStats::Clock;
using Ms = std::chrono::duration<double, std::milli>;

Clock::time_point At(Clock::time_point t0, double ms) { return t0 + std::chrono::duration_cast<Clock::duration>(Ms(ms)); }

// Frames are fed as time points, so nothing here depends on the machine's speed.
class FrameStatsTest : public ::testing::Test {
 protected:
  // A frame ending at endMs after the start whose drawing took drawMs.
  void Frame(double endMs, double drawMs) { stats.Presented(At(t0, endMs - drawMs), At(t0, endMs)); }

  FrameStats stats;
  Clock::time_point t0 = Clock::now();
};

// The start-up second is left out; the rest is ranked by nearest rank.
TEST_F(FrameStatsTest, PercentilesLeaveOutTheFirstSecond) {
  EXPECT_EQ(stats.DrawPercentileMs(95), 0) << "no frame yet";
  Frame(0, 50);
  for (int i = 1; i <= 62; ++i) Frame(i * 16.0, 30);  // start-up: slow drawing, not counted
  // 100 frames after the first second, drawing 1..100 ms (in a shuffled order), one
  // 40 ms interval among 16 ms ones.
  double t = 62 * 16.0;
  for (int i = 0; i < 100; ++i) {
    t += i == 50 ? 40 : 16;
    Frame(t, static_cast<double>((i * 37) % 100 + 1));
  }
  const struct {
    double p, draw;
  } cases[] = {{50, 50}, {95, 95}, {99, 99}, {100, 100}, {0.5, 1}};
  for (const auto& c : cases) EXPECT_NEAR(stats.DrawPercentileMs(c.p), c.draw, 1e-3) << "p" << c.p;
  EXPECT_NEAR(stats.FramePercentileMs(50), 16, 1e-3);
  EXPECT_NEAR(stats.FramePercentileMs(100), 40, 1e-3);
  EXPECT_EQ(stats.lateSlowFrames(), 1);

  const std::string json = stats.Json();
  EXPECT_NE(json.find("\"drawMsP95\": 95.00"), std::string::npos) << json;
  EXPECT_NE(json.find("\"cpuPercentAfter1s\""), std::string::npos) << json;
}

}  // namespace
}  // namespace tn
