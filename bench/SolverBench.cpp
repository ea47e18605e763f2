// Proving deals: the solver on a fresh deal of every level of the pack (median and 99th
// percentile per level), and the largest level's deal as the board proves it at deal
// time. BM_ProveEveryLevel writes its per-level table to solver-times.csv in the
// working folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "tile/BoardModel.h"
#include "tile/BoardSolver.h"
#include "tile/LevelParser.h"
#include "tile/ProvenDeal.h"

namespace {

// Holds the parsed levels for both benchmarks, indexed by level number, so slot 0 stays empty and
// 1000 levels need 1001 slots. A level that fails to load leaves its slot as nullopt.
struct Pack {
  std::vector<std::optional<LevelData>> levels;
  int largest = 0;

  Pack() : levels(1001) {
    size_t most = 0;
    for (int n = 1; n <= 1000; ++n) {
      const std::string path = (std::filesystem::path(TN_SOURCE_ASSETS) / "DM_Level" / LevelFileName(n)).string();
      levels[static_cast<size_t>(n)] = LoadLevelFile(path, n, nullptr);
      if (!levels[static_cast<size_t>(n)]) continue;
      const size_t tiles = static_cast<size_t>(BoardModel(*levels[static_cast<size_t>(n)], n).Size());
      // Strictly greater, so of several levels with the same tile count the lowest number wins.
      if (tiles > most) {
        most = tiles;
        largest = n;
      }
    }
  }
  static const Pack& Get() {
    // Built on the first call and kept for the process. Both benchmarks call this before their
    // timed loop, so reading the files is not measured.
    static const Pack pack;
    return pack;
  }
};

// Takes the samples by value, so sorting leaves the caller's order alone. The index is q times the
// count, rounded down and capped at the last: with 200 samples, 0.5 picks index 100, 0.99 picks
// 198, and 1.0 gives 200, capped to 199, the maximum.
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
  return v[k];
}

// Milliseconds to deal and prove level n, `deals` times from seed.
std::vector<double> ProveTimes(const LevelData& level, int n, int deals, uint64_t seed, int* unknown, int* lost) {
  BoardModel model(level, n);
  std::mt19937_64 rng(seed);
  // Draws evenly from 0 to below - 1, so below must be at least 1. The generator is captured by
  // reference and carries on from deal to deal.
  const TripleDeal::DrawBelow draw = [&rng](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
  std::vector<double> ms;
  for (int d = 0; d < deals; ++d) {
    const auto start = std::chrono::steady_clock::now();
    const ProvenDeal p = ProvenDeal::Deal(model, draw);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (p.answer == BoardSolver::Answer::Unknown) ++*unknown;
    // Counts a deal once however many tries it took. Both counts add to the caller's totals, which
    // run on across levels.
    if (p.tries > 1) ++*lost;
  }
  return ms;
}

// The largest level: one proven deal per iteration, as the board makes it.
void BM_ProveLargestLevel(benchmark::State& state) {
  const Pack& pack = Pack::Get();
  const LevelData& level = *pack.levels[static_cast<size_t>(pack.largest)];
  BoardModel model(level, pack.largest);
  std::mt19937_64 rng(1);
  const TripleDeal::DrawBelow draw = [&rng](int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng); };
  // Each deal is also timed by hand, because percentiles need the single samples.
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ProvenDeal::Deal(model, draw));
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["level"] = pack.largest;
  state.counters["tiles"] = model.Size();
  state.counters["p50_ms"] = Quantile(ms, 0.5);
  state.counters["p99_ms"] = Quantile(ms, 0.99);
}
// The fixed count sets the sample size: p99 reads index 1980 of 2000, with 19 samples above it.
BENCHMARK(BM_ProveLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(2000);

// Every level, 200 deals each: the slowest level's median and 99th percentile.
void BM_ProveEveryLevel(benchmark::State& state) {
  const Pack& pack = Pack::Get();
  constexpr int kDeals = 200;
  for (auto _ : state) {
    double worstP50 = 0, worstP99 = 0;
    int worstLevel = 0, unknown = 0, redrawn = 0;
    std::FILE* csv = std::fopen("solver-times.csv", "w");
    if (csv) std::fprintf(csv, "level,tiles,p50_ms,p99_ms,max_ms\n");
    for (int n = 1; n <= 1000; ++n) {
      const auto& level = pack.levels[static_cast<size_t>(n)];
      if (!level) continue;
      // The seed depends only on the level number (level 2 gets 15838), so a level's deals don't
      // change when another level is missing.
      const std::vector<double> ms = ProveTimes(*level, n, kDeals, 7919u * static_cast<uint64_t>(n), &unknown, &redrawn);
      const double p50 = Quantile(ms, 0.5), p99 = Quantile(ms, 0.99);
      if (csv)
        std::fprintf(csv, "%d,%d,%.4f,%.4f,%.4f\n", n, BoardModel(*level, n).Size(), p50, p99, Quantile(ms, 1.0));
      // The two maxima are tracked separately and may come from different levels; worstLevel
      // belongs to the p99 one.
      worstP50 = std::max(worstP50, p50);
      if (p99 > worstP99) {
        worstP99 = p99;
        worstLevel = n;
      }
    }
    if (csv) std::fclose(csv);
    state.counters["worst_p50_ms"] = worstP50;
    state.counters["worst_p99_ms"] = worstP99;
    state.counters["worst_p99_level"] = worstLevel;
    state.counters["unknown_deals"] = unknown;
    state.counters["redrawn_deals"] = redrawn;
  }
}
BENCHMARK(BM_ProveEveryLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
