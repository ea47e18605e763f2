// One tween update against the number of running float tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/DOTo.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace {

void BM_TweenUpdate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tn::TweenManager tweens;
  tn::TweenManager* previous = tn::TweenManager::Current();
  tn::TweenManager::SetCurrent(&tweens);
  std::vector<float> values(static_cast<size_t>(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    // Long enough to keep running through every iteration.
    tn::DOTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + float(i), 1e6f);
  }
  tweens.Update(0, 0);  // start them: start values are read on the first update
  for (auto _ : state) {
    tweens.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_tween"] = benchmark::Counter(
      double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tn::TweenManager::SetCurrent(previous);
}
BENCHMARK(BM_TweenUpdate)->Arg(1024)->Arg(16384);

// Sequences like the tile flight: three nested tweens and two callbacks each, long
// enough to keep running.
void BM_SequenceUpdate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  tn::TweenManager tweens;
  tn::TweenManager* previous = tn::TweenManager::Current();
  tn::TweenManager::SetCurrent(&tweens);
  std::vector<float> values(static_cast<size_t>(n) * 3, 0.0f);
  int calls = 0;
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<size_t>(i) * 3];
    auto to = [](float* p, float end, float d) {
      return tn::DOTo([p] { return *p; }, [p](float x) { *p = x; }, end, d);
    };
    tn::Sequence::Create()
        .Append(to(v, 1, 1e5f))
        .Join(to(v + 1, 2, 2e5f))
        .Append(to(v + 2, 3, 1e5f))
        .InsertCallback(5e4f, [&calls] { ++calls; })
        .AppendCallback([&calls] { ++calls; });
  }
  tweens.Update(0, 0);
  for (auto _ : state) {
    tweens.Update(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["ns_per_sequence"] = benchmark::Counter(
      double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  tn::TweenManager::SetCurrent(previous);
}
BENCHMARK(BM_SequenceUpdate)->Arg(1024);

}  // namespace
