// One frame of the whole "Play" scene (game screen, board at rest, star meter, idle
// hint) on the largest level of the pack, headless: logic, triggers, tweens and the
// draw list.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/play/Autoplay.h"
#include "scenes/play/PlayScene.h"
#include "shell/Config.h"
#include "shell/SettingKwUIButton.h"
#include "tile/LevelParser.h"

namespace {

// The level with the most cells (the first of them).
int LargestLevel(tn::Resources& res) {
  int best = 1;
  size_t most = 0;
  for (int n = 1; n <= Config::MAX_LEVEL; ++n) {
    auto text = res.LoadText("DM_Level/Level" + std::to_string(n));
    if (!text) continue;
    std::string error;
    auto level = ParseLevel(*text, "", &error);
    if (!level) continue;
    size_t cells = 0;
    for (const LevelFloor& f : level->floors) cells += f.cells.size();
    if (cells > most) {
      most = cells;
      best = n;
    }
  }
  return best;
}

void BM_PlaySceneFrame(benchmark::State& state) {
  tn::HeadlessBackend backend;
  tn::Engine engine(backend);
  Config::ResetState();
  RegisterPlayScene(engine);
  const int level = LargestLevel(engine.resources());
  engine.prefs().SetInt(Config::CURR_LEVEL, level);
  engine.scenes().LoadScene("Play");
  for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i) engine.Frame();
  engine.RunFrames(60);
  for (auto _ : state) engine.Frame();
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

// A whole level played by the autoplay bot through the pointer path, headless without
// pixels; "x_realtime" is game time over the time it took. Level 0 is the largest.
void BM_AutoplayLevel(benchmark::State& state) {
  int level = static_cast<int>(state.range(0));
  double game = 0;
  for (auto _ : state) {
    tn::HeadlessBackend backend;
    tn::Engine engine(backend);
    if (level == 0) level = LargestLevel(engine.resources());
    Config::ResetState();
    SettingKwUIButton::Reset();
    RegisterPlayScene(engine);
    engine.random().Seed(1);
    engine.prefs().SetInt(Config::CURR_LEVEL, level);
    engine.scenes().LoadScene("Play");
    Autoplay* bot = Autoplay::Install([&backend](const tn::InputEvent& e) { backend.Push(e); });
    bot->onFinished = [](const std::string&) {};
    while (!engine.device().quitRequested() && engine.time().time() < Autoplay::GIVE_UP_SECONDS + 5) engine.Frame();
    game += engine.time().time();
  }
  state.counters["x_realtime"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
  state.counters["level"] = level;
  Config::ResetState();
}
BENCHMARK(BM_AutoplayLevel)->Arg(100)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
