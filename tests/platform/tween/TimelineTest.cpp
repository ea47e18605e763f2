// A sequence lands on the same values and fires the same callbacks in the same order
// whether it is played in small frames or in one long one.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "platform/tween/DOTo.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace {

using tn::Ease;
using tn::LoopType;

constexpr int kLanes = 3;

struct Outcome {
  std::string log;
  std::array<float, kLanes> lanes{};
};

// Builds a random sequence from a seed: tweens on a few lanes, each lane's tweens one
// after another, plus callbacks at random times.
void Build(uint32_t seed, Outcome& run) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % uint32_t(n)); };
  auto sixteenths = [&](int lo, int hi) { return float(lo + pick(hi - lo + 1)) / 16; };
  std::array<float, kLanes> cursor{};
  tn::Sequence s = tn::Sequence::Create();
  const int parts = 4 + pick(8);
  for (int i = 0; i < parts; ++i) {
    const std::string name = std::to_string(i);
    if (pick(3) == 0) {
      s.InsertCallback(sixteenths(0, 40), [&run, name] { run.log += "c" + name + " "; });
      continue;
    }
    const int lane = pick(kLanes);
    float* v = &run.lanes[size_t(lane)];
    const float duration = sixteenths(1, 8);
    const int loops = 1 + pick(3);
    const LoopType type = static_cast<LoopType>(pick(3));
    const float delay = pick(2) ? 0 : sixteenths(1, 4);
    tn::Tween t = tn::DOTo([v] { return *v; }, [v](float x) { *v = x; }, float(pick(20)) - 10, duration)
                      .SetEase(static_cast<Ease>(pick(int(Ease::InOutElastic) + 1)))
                      .SetLoops(loops, type)
                      .SetDelay(delay)
                      .SetRelative(pick(2) == 0)
                      .OnComplete([&run, name] { run.log += "t" + name + " "; });
    s.Insert(cursor[size_t(lane)], t);
    cursor[size_t(lane)] += delay + duration * float(loops) + sixteenths(0, 3);
  }
  s.SetLoops(1 + pick(3)).OnComplete([&run] { run.log += "end"; });
}

Outcome Play(uint32_t seed, float step) {
  tn::TweenManager tweens;
  tn::TweenManager::SetCurrent(&tweens);
  Outcome run;
  Build(seed, run);
  const float total = 60;
  for (float t = 0; t < total; t += step) tweens.Update(step, step);
  tn::TweenManager::SetCurrent(nullptr);
  return run;
}

TEST(Timeline, LongFramesMatchShortOnes) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const Outcome big = Play(seed, 60);
    const float steps[] = {1.0f / 64, 1.0f / 60, 0.37f};
    for (float step : steps) {
      const Outcome small = Play(seed, step);
      EXPECT_EQ(small.log, big.log) << "seed " << seed << " step " << step;
      for (int i = 0; i < kLanes; ++i)
        EXPECT_NEAR(small.lanes[size_t(i)], big.lanes[size_t(i)], 1e-4f) << "seed " << seed << " lane " << i;
    }
    EXPECT_NE(big.log.find("end"), std::string::npos) << seed;
  }
}

}  // namespace
