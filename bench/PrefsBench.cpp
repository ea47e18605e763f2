// Cost of one committed preference write (the game writes on every coin or level change).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

void BM_PrefsWrite(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "tn-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("cannot make a temp dir");
    return;
  }
  {
    std::unique_ptr<tn::PreferenceStore> store = tn::SqlitePreferenceStore::Open(dir);
    int i = 0;
    for (auto _ : state) store->SetInt("coin", ++i);
    benchmark::DoNotOptimize(store->GetInt("coin"));
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
