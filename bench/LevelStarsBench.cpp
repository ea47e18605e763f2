// Reading a stored "levelStar" at start: a long hand-made list must stay linear.
#include <benchmark/benchmark.h>

#include <string>

#include "shell/LevelStars.h"

namespace {

// n entries cycling over the 1000 levels, as a list that repeats levels would hold.
std::string StoredList(int n) {
  std::string text = "[";
  for (int i = 0; i < n; ++i) text += "\"" + std::to_string(i % 1000 + 1) + "_" + std::to_string(i % 4) + "\",";
  text.back() = ']';
  return text;
}

void BM_DecodeLevelStars(benchmark::State& state) {
  const std::string text = StoredList(static_cast<int>(state.range(0)));
  std::string skipped;
  for (auto _ : state) benchmark::DoNotOptimize(LevelStars::Decode(text, skipped).Size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeLevelStars)->Arg(1000)->Arg(60000)->Arg(120000)->Unit(benchmark::kMillisecond);

}  // namespace
