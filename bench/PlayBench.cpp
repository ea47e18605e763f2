// One frame of the whole "Play" scene (game screen, board at rest, star meter, idle
// hint) on the largest level of the pack, headless: logic, triggers, tweens and the
// draw list.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/PlayScene.h"
#include "shell/Config.h"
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

}  // namespace
