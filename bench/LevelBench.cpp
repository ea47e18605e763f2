// Cost of loading and checking the whole level pack, as levelcheck does before it plays:
// read, parse, invariants and the screen fit of all 1000 files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tile/LevelFit.h"
#include "tile/LevelParser.h"

namespace {

void BM_CheckLevelPack(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level";
  int sound = 0;
  for (auto _ : state) {
    sound = 0;
    for (int n = 1; n <= 1000; ++n) {
      std::string error;
      std::optional<LevelData> level = LoadLevelFile((dir / LevelFileName(n)).string(), n, &error);
      if (level && CheckBoardFitOnEveryScreen(*level, n, &error)) ++sound;
    }
    benchmark::DoNotOptimize(sound);
  }
  if (sound != 1000) state.SkipWithError("the pack has broken levels; run levelcheck");
  state.counters["levels"] = sound;
}
BENCHMARK(BM_CheckLevelPack)->Unit(benchmark::kMillisecond);

}  // namespace
