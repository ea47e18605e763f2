// One frame of the whole "Play" scene (game screen, board at rest, star meter, idle
// hint) on the largest level of the pack, headless: logic, triggers, tweens and the
// draw list. The game runs as the program runs it: the SQLite store in a temporary
// folder and every scene registered.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "GameBench.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "platform/Random.h"
#include "platform/GameObject.h"
#include "platform/ui/DrawListBuilder.h"
#include "scenes/play/Autoplay.h"
#include "tile/GameLevelManager.h"
#include "tile/MatchBurst.h"

namespace {

// Starts "Play" on the largest level and runs until the board has settled; its number.
int StartLargestLevel(tn::Engine& engine, const bench::TempFolder& folder) {
  const int level = bench::LargestLevel(engine.resources());
  bench::StartGame(engine, folder.path(), level);
  engine.scenes().LoadScene("Play");
  for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i) engine.Frame();
  engine.RunFrames(60);
  return level;
}

void BM_PlaySceneFrame(benchmark::State& state) {
  bench::TempFolder folder;
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  const int level = StartLargestLevel(engine, folder);
  for (auto _ : state) engine.Frame();
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

// Building the draw list of that frame alone (what a window draws; headless runs
// without a screenshot skip it).
void BM_BuildPlaySceneDrawList(benchmark::State& state) {
  bench::TempFolder folder;
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  const int level = StartLargestLevel(engine, folder);
  tn::DrawList list;
  for (auto _ : state) {
    tn::BuildDrawList(engine, list);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["items"] = static_cast<double>(list.items.size());
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_BuildPlaySceneDrawList)->Unit(benchmark::kMicrosecond);

// The same frame while matches burst at the bar: three bursts of a third combo let out
// every third of a second, so particles are always in flight.
void BM_PlaySceneFrameBurst(benchmark::State& state) {
  bench::TempFolder folder;
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  const int level = StartLargestLevel(engine, folder);
  GameLevelManager* board = GameLevelManager::instance;
  MatchBurst* fx = board ? board->gameObject()->GetComponent<MatchBurst>() : nullptr;
  if (!fx) {
    state.SkipWithError("no board");
    return;
  }
  const float barY = board->posSlotBG.y;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 20 == 0)
      for (int i = 0; i < 3; ++i) fx->Emit({-1.2f + 1.2f * static_cast<float>(i), barY}, MatchBurst::BurstColours(Config::THEME_TYPE::fruits, 1), 3);
    engine.Frame();
  }
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_PlaySceneFrameBurst)->Unit(benchmark::kMicrosecond);

// A whole level played by the autoplay bot through the pointer path, headless as the
// program plays it without a screenshot (no pixels, no draw lists); "x_realtime" is game
// time over the wall time it took. Level 0 is the largest.
void BM_AutoplayLevel(benchmark::State& state) {
  int level = static_cast<int>(state.range(0));
  double game = 0, wall = 0, cpu = 0;
  // A returning player's store: made once, each run starts the level again.
  bench::TempFolder folder;
  tn::SqlitePreferenceStore::Open(folder.path());
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::clock_t cpuStart = std::clock();
    // The program's own headless backend, as a run without a screenshot sets it up.
    tn::SdlBackend::Options options;
    options.headless = true;
    options.keepDrawLists = false;
    tn::SdlBackend backend(options);
    tn::Engine engine(backend);
    if (level == 0) level = bench::LargestLevel(engine.resources());
    bench::StartGame(engine, folder.path(), level);
    engine.random().Seed(1);
    engine.scenes().LoadScene("Play");
    Autoplay* bot = Autoplay::Install([&backend](const tn::InputEvent& e) { backend.Inject(e); });
    bot->onFinished = [](const std::string&) {};
    while (!engine.device().quitRequested() && engine.time().time() < Autoplay::GIVE_UP_SECONDS + 5) engine.Frame();
    game += engine.time().time();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  }
  // Over wall time, store writes included (a rate counter would divide by CPU time).
  state.counters["x_realtime"] = wall > 0 ? game / wall : 0;
  // Over the process's CPU time (every thread's), which a busy machine does not stretch.
  state.counters["x_cpu"] = cpu > 0 ? game / cpu : 0;
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_AutoplayLevel)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
